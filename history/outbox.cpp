// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/outbox.h"

#include "history/exercisetable.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace lumo {

Outbox::Outbox(const QString& historyPath, const QString& connectionName)
    : path_(historyPath), name_(connectionName)
{
}

Outbox::~Outbox()
{
    close();
}

void Outbox::setDefaults(const QString& machine, const QString& className)
{
    machine_ = machine;
    className_ = className;
}

bool Outbox::open()
{
    if (db_.isValid() && db_.isOpen())
        return true;
    close();
    // Opening would create an empty file; the local store makes it.
    if (!QFileInfo(path_).isFile()) {
        errorText_ = QStringLiteral("no history file yet");
        return false;
    }
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path_);
    // The game writes the same file at the same time.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db_.open()) {
        errorText_ = db_.lastError().text();
        close();
        return false;
    }
    // A mark lost to a power cut only sends its row again, which the
    // server keeps once: the mark need not wait for the disk.
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // The sender reads a few unsent rows at a time (see HistoryFile).
    QSqlQuery(db_).exec(QStringLiteral("PRAGMA cache_size=-256"));
    if (!db_.tables().contains(QStringLiteral("exercises"))) {
        errorText_ = QStringLiteral("no exercises table yet");
        close();
        return false;
    }
    if (!prepareStatements()) {
        close();
        return false;
    }
    return true;
}

bool Outbox::prepareStatements()
{
    unsent_ = std::make_unique<QSqlQuery>(db_);
    unsent_->setForwardOnly(true);
    count_ = std::make_unique<QSqlQuery>(db_);
    count_->setForwardOnly(true);
    mark_ = std::make_unique<QSqlQuery>(db_);
    const bool ok = unsent_->prepare(QStringLiteral("SELECT ") + exercisetable::columnList()
                                     + QStringLiteral(" FROM exercises WHERE sent = 0 ORDER BY rowid LIMIT ?"))
        && count_->prepare(QStringLiteral("SELECT COUNT(*) FROM exercises WHERE sent = 0"))
        && mark_->prepare(QStringLiteral("UPDATE exercises SET sent = 1 WHERE uuid = ?"));
    if (!ok)
        errorText_ = QStringLiteral("cannot prepare the outbox's statements");
    return ok;
}

void Outbox::close()
{
    unsent_.reset();
    count_.reset();
    mark_.reset();
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
}

QList<ExerciseRecord> Outbox::unsent(int limit, bool* ok)
{
    QList<ExerciseRecord> rows;
    if (ok)
        *ok = false;
    if (!open())
        return rows;
    QSqlQuery& q = *unsent_;
    q.bindValue(0, limit);
    if (!q.exec()) {
        errorText_ = q.lastError().text();
        close();
        return rows;
    }
    while (q.next()) {
        ExerciseRecord r = exercisetable::read(q);
        if (r.machine.isEmpty())
            r.machine = machine_;
        if (r.className.isEmpty())
            r.className = className_;
        rows << r;
    }
    // Ends the read: a statement left open would keep this connection on
    // the file as it was, blind to the rows the game records next.
    q.finish();
    if (ok)
        *ok = true;
    return rows;
}

int Outbox::unsentCount(bool* ok)
{
    if (ok)
        *ok = false;
    if (!open())
        return 0;
    QSqlQuery& q = *count_;
    if (!q.exec() || !q.next()) {
        errorText_ = q.lastError().text();
        close();
        return 0;
    }
    const int n = q.value(0).toInt();
    q.finish();
    if (ok)
        *ok = true;
    return n;
}

bool Outbox::markSent(const QString& uuid)
{
    if (!open())
        return false;
    QSqlQuery& q = *mark_;
    q.bindValue(0, uuid);
    if (!q.exec()) {
        errorText_ = q.lastError().text();
        return false;
    }
    return true;
}

} // namespace lumo
