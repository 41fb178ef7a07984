// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historyfile.h"

#include "history/exercisetable.h"

#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <algorithm>

#include <atomic>

namespace lumo {

namespace {

// The schema, one step per version; each step runs in one transaction and
// leaves user_version at its own number.
const QList<QStringList>& migrations()
{
    static const QList<QStringList> steps = {
        // 1: players with their settings, series, exercises.
        {
            QStringLiteral("CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                           "name_key TEXT NOT NULL UNIQUE, last_played TEXT NOT NULL)"),
            QStringLiteral("CREATE TABLE player_settings (player_id INTEGER NOT NULL, "
                           "setting TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player_id, setting))"),
            QStringLiteral("CREATE TABLE series (id INTEGER PRIMARY KEY, player TEXT NOT NULL, "
                           "started_at TEXT NOT NULL, ended_at TEXT)"),
            QStringLiteral("CREATE TABLE series_settings (series_id INTEGER NOT NULL, "
                           "setting TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (series_id, setting))"),
            // This computer's own: whether the class's server has the row
            // yet, and the series it belongs to.
            exercisetable::createStatement(QStringLiteral("sent INTEGER NOT NULL DEFAULT 0, series_id INTEGER")),
            QStringLiteral("CREATE INDEX exercises_by_player ON exercises (player, played_at)"),
            QStringLiteral("CREATE INDEX exercises_unsent ON exercises (sent)"),
        },
    };
    return steps;
}

const QStringList& lumoTables()
{
    static const QStringList names{QStringLiteral("players"), QStringLiteral("player_settings"),
                                   QStringLiteral("series"), QStringLiteral("series_settings"),
                                   QStringLiteral("exercises")};
    return names;
}

std::atomic<int> connectionCount{0};

bool hasSqliteHeader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(16);
    // A file of no bytes is an empty database to SQLite.
    return head.isEmpty() || head == QByteArray("SQLite format 3\0", 16);
}

// SQLite's own codes for a damaged file and for one that is no database.
bool isDamageError(const QSqlError& e)
{
    const QString code = e.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

} // namespace

QString HistoryFile::fileIn(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/history.sqlite");
}

HistoryFile::HistoryFile(QString path)
    : path_(std::move(path)), connection_(QStringLiteral("lumo-history-%1").arg(connectionCount.fetch_add(1)))
{
}

HistoryFile::~HistoryFile()
{
    closeConnection();
}

QSqlDatabase HistoryFile::database() const
{
    return QSqlDatabase::database(connection_, false);
}

void HistoryFile::closeConnection()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool HistoryFile::fail(Fault f)
{
    fault_ = f;
    open_ = false;
    closeConnection();
    return false;
}

bool HistoryFile::open()
{
    open_ = false;
    readOnly_ = false;
    fault_ = Fault::None;
    movedAside_.clear();

    const QFileInfo file(path_);
    if (file.isDir())
        return fail(Fault::Directory);
    const QFileInfo folder(file.absolutePath());
    // The journal lives beside the file, so its folder must take new files.
    const bool writable = folder.isDir() ? folder.isWritable() && (!file.exists() || file.isWritable())
                                         : QDir().mkpath(folder.absoluteFilePath());
    if (file.exists()) {
        if (!hasSqliteHeader(path_)) {
            if (!writable)
                return fail(Fault::ReadOnly);
            if (!moveAside())
                return fail(Fault::Damaged);
        } else {
            // Looked at before anything is written: whose it is, and its
            // version.
            int version = 0;
            Fault f = inspect(&version);
            if (f == Fault::Damaged && writable) {
                if (!moveAside())
                    return fail(Fault::Damaged);
                f = Fault::None;
            } else if (f == Fault::None && !writable) {
                // Read as it is: nothing is kept, and nothing is changed.
                if (version < SchemaVersion || !openReadOnly())
                    return fail(Fault::ReadOnly);
                fault_ = Fault::ReadOnly;
                readOnly_ = true;
                open_ = true;
                return true;
            }
            if (f != Fault::None)
                return fail(f == Fault::Damaged ? Fault::ReadOnly : f);
        }
    } else if (!writable) {
        return fail(Fault::ReadOnly);
    }
    if (openConnection())
        return true;
    if (fault_ != Fault::Damaged)
        return false;
    // Damaged inside: put it aside and begin again, once.
    if (!moveAside())
        return fail(Fault::Damaged);
    fault_ = Fault::None;
    return openConnection();
}

HistoryFile::Fault HistoryFile::inspect(int* version)
{
    const QString name = connection_ + QStringLiteral("-look");
    Fault f = Fault::None;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        // Read-only; in a folder that takes no files (where no journal can
        // be made) as a file nobody changes meanwhile.
        const bool folderWritable = QFileInfo(QFileInfo(path_).absolutePath()).isWritable();
        db.setDatabaseName(folderWritable ? path_
                                          : QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded)
                                   + QStringLiteral("?immutable=1"));
        db.setConnectOptions(
            folderWritable ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs)
                           : QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (!db.open()) {
            f = Fault::ReadOnly;
        } else {
            QSqlQuery q(db);
            auto failed = [&q] { return isDamageError(q.lastError()) ? Fault::Damaged : Fault::ReadOnly; };
            qint64 id = 0;
            if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next()) {
                f = failed();
            } else {
                id = q.value(0).toLongLong();
                if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                    f = failed();
                else
                    *version = q.value(0).toInt();
            }
            if (f == Fault::None && id != 0 && id != ApplicationId)
                f = Fault::Foreign;
            // Before the mark, a file with tables that are not Lumo's is
            // someone else's.
            if (f == Fault::None && id == 0) {
                if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
                    f = failed();
                } else {
                    while (f == Fault::None && q.next()) {
                        if (!lumoTables().contains(q.value(0).toString()))
                            f = Fault::Foreign;
                    }
                }
            }
            if (f == Fault::None && *version > SchemaVersion)
                f = Fault::Newer;
            if (f == Fault::None) {
                if (!q.exec(QStringLiteral("PRAGMA quick_check")))
                    f = failed();
                else if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
                    f = Fault::Damaged;
            }
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return f;
}

bool HistoryFile::openReadOnly()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    const bool folderWritable = QFileInfo(QFileInfo(path_).absolutePath()).isWritable();
    db.setDatabaseName(folderWritable ? path_
                                      : QUrl::fromLocalFile(path_).toString(QUrl::FullyEncoded)
                               + QStringLiteral("?immutable=1"));
    db.setConnectOptions(folderWritable
                             ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs)
                             : QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
    if (!db.open()) {
        db = QSqlDatabase();
        closeConnection();
        return false;
    }
    QSqlQuery(db).exec(QStringLiteral("PRAGMA cache_size=-1024"));
    return true;
}

bool HistoryFile::attach()
{
    closeConnection();
    open_ = false;
    readOnly_ = false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return fail(Fault::ReadOnly);
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    q.exec(QStringLiteral("PRAGMA cache_size=-256"));
    open_ = true;
    return true;
}

bool HistoryFile::beginWrite()
{
    busy_ = false;
    if (!open_ || readOnly_)
        return false;
    QSqlQuery q(database());
    if (q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return true;
    // SQLITE_BUSY and SQLITE_LOCKED: another connection writes.
    const QString code = q.lastError().nativeErrorCode();
    busy_ = code == QLatin1String("5") || code == QLatin1String("6");
    return false;
}

void HistoryFile::setBusyTimeout(int ms)
{
    if (open_)
        QSqlQuery(database()).exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(std::max(0, ms)));
}

bool HistoryFile::moveAside()
{
    closeConnection();
    const QString stem = path_ + QStringLiteral(".beschadigd-") + QDate::currentDate().toString(Qt::ISODate);
    QString target = stem;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo::exists(target + QStringLiteral("-wal")); ++n)
        target = stem + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path_, target))
        return false;
    // The journal of a damaged file belongs with it, never to a fresh one.
    for (const QString& side : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(path_ + side))
            QFile::rename(path_ + side, target + side);
    movedAside_ = target;
    return true;
}

bool HistoryFile::openConnection()
{
    // The connection's handles must be gone before fail() removes it.
    const Fault f = connect();
    if (f != Fault::None)
        return fail(f);
    open_ = true;
    return true;
}

HistoryFile::Fault HistoryFile::connect()
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path_);
    // Another game on the same account may be writing a moment.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
    if (!db.open())
        return Fault::ReadOnly;
    open_ = true; // for beginWrite(); fail() undoes it

    QSqlQuery q(db);
    auto failed = [&q] { return isDamageError(q.lastError()) ? Fault::Damaged : Fault::ReadOnly; };
    // SQLite's own settings: the write-ahead journal lets readers and one
    // writer work side by side and survives a killed process; NORMAL
    // syncing is safe with it.
    // Switching a new file to it needs the file alone for a moment: a
    // second game starting at the same moment is told "busy" at once, not
    // after the busy timeout, and tries again.
    const QDeadlineTimer patience(BusyTimeoutMs);
    while (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        const QString code = q.lastError().nativeErrorCode();
        if ((code != QLatin1String("5") && code != QLatin1String("6")) || patience.hasExpired())
            return failed();
        QThread::msleep(10);
    }
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A page cache the size of a year of one child's play (some 6,000
    // exercises), not SQLite's 2 MB: the check at opening reads the whole
    // file, and what it read stays cached for the whole run. Smaller
    // still, "Mijn voortgang" reads the file from disk again for each of
    // its charts.
    q.exec(QStringLiteral("PRAGMA cache_size=-1024"));
    q.finish();
    return migrate();
}

HistoryFile::Fault HistoryFile::migrate()
{
    // One transaction holding the write lock: a second game started at the
    // same moment waits for it, then finds the tables made.
    QSqlDatabase db = database();
    if (!beginWrite())
        return Fault::WriteFailed;
    QSqlQuery q(db);
    auto rollback = [&](Fault f) {
        const bool damaged = isDamageError(q.lastError());
        q.finish();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return damaged ? Fault::Damaged : f;
    };
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return rollback(Fault::WriteFailed);
    const int from = q.value(0).toInt();
    if (!q.exec(QStringLiteral("PRAGMA application_id")) || !q.next())
        return rollback(Fault::WriteFailed);
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    // Made meanwhile by a newer game, or by another program.
    if (id != 0 && id != ApplicationId)
        return rollback(Fault::Foreign);
    if (from > SchemaVersion)
        return rollback(Fault::Newer);
    const QList<QStringList>& steps = migrations();
    bool ok = true;
    for (int v = from; ok && v < steps.size(); ++v) {
        for (const QString& sql : steps[v])
            ok = ok && q.exec(sql);
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(v + 1));
    }
    if (ok && id != ApplicationId)
        ok = q.exec(QStringLiteral("PRAGMA application_id=%1").arg(ApplicationId));
    // With nothing to bring up to date, this still finds out now whether
    // the file takes writes, rather than at the first exercise.
    if (ok && from == SchemaVersion)
        ok = q.exec(QStringLiteral("DELETE FROM players WHERE 1 = 0"));
    if (!ok || !QSqlQuery(db).exec(QStringLiteral("COMMIT")))
        return rollback(Fault::WriteFailed);
    return Fault::None;
}

} // namespace lumo
