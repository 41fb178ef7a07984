// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historyfile.h"

#include "history/exercisetable.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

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
    fault_ = Fault::None;
    movedAside_.clear();

    const QFileInfo file(path_);
    if (file.isDir())
        return fail(Fault::Directory);
    if (!QDir().mkpath(file.absolutePath()))
        return fail(Fault::ReadOnly);
    // The journal lives beside the file, so its folder must take new files.
    if ((file.exists() && !file.isWritable()) || !QFileInfo(file.absolutePath()).isWritable())
        return fail(Fault::ReadOnly);

    if (file.exists() && !hasSqliteHeader(path_)) {
        if (!moveAside())
            return fail(Fault::Damaged);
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
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open())
        return Fault::ReadOnly;

    QSqlQuery q(db);
    auto failed = [&q] { return isDamageError(q.lastError()) ? Fault::Damaged : Fault::ReadOnly; };
    // SQLite's own settings: the write-ahead journal lets readers and one
    // writer work side by side and survives a killed process; NORMAL
    // syncing is safe with it.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return failed();
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A page cache the size of a year of one child's play (some 6,000
    // exercises), not SQLite's 2 MB: the check below reads the whole file
    // at every start, and what it read stays cached for the whole run.
    // Smaller still, "Mijn voortgang" reads the file from disk again for
    // each of its charts.
    q.exec(QStringLiteral("PRAGMA cache_size=-1024"));
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return failed();
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        return Fault::Damaged;
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return failed();
    const int version = q.value(0).toInt();
    q.finish();
    if (version > SchemaVersion)
        return Fault::Newer;
    if (!migrate(version))
        return fault_ == Fault::Damaged ? Fault::Damaged : Fault::WriteFailed;
    return Fault::None;
}

bool HistoryFile::migrate(int from)
{
    QSqlDatabase db = database();
    const QList<QStringList>& steps = migrations();
    for (int v = from; v < steps.size(); ++v) {
        if (!db.transaction())
            return false;
        QSqlQuery q(db);
        bool ok = true;
        for (const QString& sql : steps[v])
            ok = ok && q.exec(sql);
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version=%1").arg(v + 1));
        if (!ok || !db.commit()) {
            const bool damaged = isDamageError(q.lastError());
            db.rollback();
            if (damaged)
                fault_ = Fault::Damaged;
            return false;
        }
    }
    if (from == SchemaVersion) {
        // Nothing to bring up to date: still find out now whether the file
        // takes writes, rather than at the first exercise.
        QSqlQuery q(db);
        if (!db.transaction() || !q.exec(QStringLiteral("DELETE FROM players WHERE 1 = 0")) || !db.commit()) {
            db.rollback();
            return false;
        }
    }
    return true;
}

} // namespace lumo
