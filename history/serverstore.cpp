// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/serverstore.h"

#include "history/historyconfig.h"
#include "history/exercisetable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace lumo {

namespace {

// Serialises the first use by many computers at once: CREATE TABLE IF NOT
// EXISTS is not safe against a second session doing the same.
constexpr qint64 migrationLock = 0x4c756d6f48697374; // "LumoHist"

// The two placeholders take the same class name, and every caller binds it twice. An empty name
// makes '' = '' true, so all rows match. Any other name keeps only that class's rows.
const char* const classFilter = "(? = '' OR class_name = ?)";

} // namespace

ServerStore::ServerStore(const QString& connectionName) : name_(connectionName) {}

ServerStore::~ServerStore()
{
    // close() drops the prepared insert and the named connection, so a new store can reuse the
    // same connection name.
    close();
}

bool ServerStore::isOpen() const
{
    // close() resets db_ to a default QSqlDatabase, which is not valid, so a closed store reads as
    // not open.
    return db_.isValid() && db_.isOpen();
}

bool ServerStore::isPostgres() const
{
    return db_.driverName() == QLatin1String("QPSQL");
}

void ServerStore::close()
{
    // The prepared query uses db_, so it goes first; Qt's removeDatabase expects no query still
    // holding the connection.
    insert_.reset();
    if (db_.isValid()) {
        db_.close();
        // db_ is emptied first, so that this object holds no copy of the connection when
        // removeDatabase runs.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
}

bool ServerStore::open(const HistoryConfig& config)
{
    // An empty password means open() without one, leaving it to the user name, the connect options
    // and the driver.
    return open(config, QString());
}

bool ServerStore::open(const HistoryConfig& config, const QString& password)
{
    // Every open starts closed, with fault and text cleared, so a failure reported afterwards
    // belongs to this attempt.
    close();
    fault_ = Fault::None;
    errorText_.clear();
    if (!config.hasServer()) {
        fault_ = Fault::Failed;
        // Without a server the fault is Failed, not Unreachable. The text is the config's own
        // problem when it has one.
        errorText_ = config.problem() == HistoryConfig::Problem::None
            ? QStringLiteral("no server configured")
            : HistoryConfig::problemText(config.problem());
        return false;
    }
    // The connection is registered under this store's own name, so stores with different names do
    // not share one.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    if (!db_.isValid()) {
        fault_ = Fault::Failed;
        errorText_ = QStringLiteral("the PostgreSQL driver of Qt SQL is missing");
        return false;
    }
    const ServerParams& p = config.params();
    db_.setHostName(p.hostName);
    // A port of 0 or less leaves the driver's default port.
    if (p.port > 0)
        db_.setPort(p.port);
    db_.setDatabaseName(p.databaseName);
    db_.setConnectOptions(p.connectOptions);
    // With an empty password the comma expression sets the user name and calls open(). Otherwise
    // open(user, password) hands the password to this connection alone. Errors here are classified
    // as connecting, so an unrecognised login error counts as Unreachable.
    if (!(password.isEmpty() ? (db_.setUserName(p.userName), db_.open()) : db_.open(p.userName, password))) {
        fail(db_.lastError(), true);
        // close() leaves fault_ and errorText_ alone, so the reason set by fail() survives it.
        close();
        return false;
    }
    return finishOpen();
}

bool ServerStore::openFile(const QString& path)
{
    close();
    fault_ = Fault::None;
    errorText_.clear();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    // SQLite waits up to 10000 ms for another writer's lock instead of failing at once. That
    // matters when two processes meet migrate()'s BEGIN IMMEDIATE.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    if (!db_.open()) {
        fail(db_.lastError(), true);
        close();
        return false;
    }
    return finishOpen();
}

bool ServerStore::finishOpen()
{
    // The tables must exist before the INSERT is prepared, since preparing against a missing table
    // fails.
    if (!migrate()) {
        close();
        return false;
    }
    insert_ = std::make_unique<QSqlQuery>(db_);
    // Because of ON CONFLICT DO NOTHING, resending a uuid the server already holds still succeeds,
    // without a second copy.
    if (!insert_->prepare(QStringLiteral("INSERT INTO exercises (") + exercisetable::columnList()
                          + QStringLiteral(") VALUES (") + exercisetable::placeholders()
                          + QStringLiteral(") ON CONFLICT (uuid) DO NOTHING"))) {
        fail(*insert_);
        close();
        return false;
    }
    return true;
}

bool ServerStore::migrate()
{
    bool missing = false;
    {
        QSqlQuery probe(db_);
        // This fast path takes no transaction and no lock, so a login that may only add rows never
        // needs CREATE rights. A version above schemaVersion (say 2 against 1) also passes.
        if (probe.exec(QStringLiteral("SELECT version FROM lumo_schema")) && probe.next()
            && probe.value(0).toInt() >= schemaVersion && hasTable(QStringLiteral("exercises")))
            return true;
        // missing is true for 42P01 (no schema table) or when the probe ran but the version was
        // low, the table was empty or exercises was absent. Other errors leave it false.
        missing = probe.lastError().nativeErrorCode() == QLatin1String("42P01") || probe.isActive();
    }
    // Tables missing that this login may not make (a school's server whose
    // tables were dropped, or restored from an old backup): the school's
    // set-up makes them, and until then nothing can be sent.
    auto notMade = [this, missing](const QSqlQuery& query) {
        // A CREATE refused with NoAccess while the tables were seen missing becomes NoTables. If
        // missing is false, NoAccess stays.
        fail(query);
        if (missing && fault_ == Fault::NoAccess)
            fault_ = Fault::NoTables;
        return false;
    };
    // Each step is one transaction, under a lock, so two computers meeting
    // a new server at the same moment build its tables once.
    QSqlQuery q(db_);
    const bool pg = isPostgres();
    // On SQLite, BEGIN IMMEDIATE takes the write lock at the start, so a second process waits
    // there instead of both reading version 0.
    if (!(pg ? db_.transaction() : q.exec(QStringLiteral("BEGIN IMMEDIATE"))))
        return fail(pg ? db_.lastError() : q.lastError(), false);
    auto rollback = [&] {
        // rollback() runs plain SQL that both drivers accept and returns false. It leaves fault_
        // alone, so `return fail(q), rollback();` keeps the reason.
        QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
        return false;
    };
    if (pg) {
        // This advisory lock lasts until commit or rollback. A second session waits here and then
        // reads the version the first one wrote.
        q.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        q.addBindValue(migrationLock);
        if (!q.exec())
            return fail(q), rollback();
    }
    // The schema table is made inside the lock. A login that may not make it goes through notMade.
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS lumo_schema (version INTEGER NOT NULL)")))
        return notMade(q), rollback();
    if (!q.exec(QStringLiteral("SELECT version FROM lumo_schema")))
        return fail(q), rollback();
    const bool hasRow = q.next();
    const int version = hasRow ? q.value(0).toInt() : 0;
    // The tables are made when the version is below 1 or when exercises is gone. For example, a
    // version row of 1 with exercises dropped gets the table and index made again.
    if (version < 1 || !hasTable(QStringLiteral("exercises"))) {
        const QStringList steps{exercisetable::createStatement(),
                                QStringLiteral("CREATE INDEX IF NOT EXISTS exercises_by_player "
                                               "ON exercises (class_name, lower(trim(player)), played_at)")};
        for (const QString& sql : steps) {
            if (!q.exec(sql))
                return notMade(q), rollback();
        }
    }
    // The table keeps one row: UPDATE when a row exists, INSERT otherwise. A version above
    // schemaVersion is left as it is.
    if (version < schemaVersion) {
        q.prepare(hasRow ? QStringLiteral("UPDATE lumo_schema SET version = ?")
                         : QStringLiteral("INSERT INTO lumo_schema (version) VALUES (?)"));
        q.addBindValue(schemaVersion);
        if (!q.exec())
            return fail(q), rollback();
    }
    // A newer version, written by a newer Lumo, only ever adds: this one
    // goes on writing the columns it knows.
    if (!(pg ? db_.commit() : QSqlQuery(db_).exec(QStringLiteral("COMMIT"))))
        return fail(db_.lastError(), false), rollback();
    return true;
}

bool ServerStore::hasTable(const QString& table)
{
    QSqlQuery q(db_);
    // to_regclass gives NULL rather than an error for an unknown name. Any failure returns false,
    // which migrate() takes as a reason to make the table.
    q.prepare(isPostgres()
                  ? QStringLiteral("SELECT to_regclass(?) IS NOT NULL")
                  : QStringLiteral("SELECT COUNT(*) > 0 FROM sqlite_master WHERE type = 'table' AND name = ?"));
    q.addBindValue(table);
    return q.exec() && q.next() && q.value(0).toBool();
}

bool ServerStore::insert(const ExerciseRecord& record)
{
    // Without a prepared insert the store was never opened or was closed after a failure. The
    // caller sees Unreachable and tries again later.
    if (!insert_) {
        fault_ = Fault::Unreachable;
        errorText_ = QStringLiteral("not connected");
        return false;
    }
    exercisetable::bind(*insert_, record);
    if (!insert_->exec())
        return fail(*insert_);
    // Success clears the fault but keeps the last errorText_.
    fault_ = Fault::None;
    return true;
}

QList<ClassOverviewRow> ServerStore::classOverview(const QString& className, bool* ok)
{
    QList<ClassOverviewRow> rows;
    // ok stays false until every row is read. A closed store gives an empty list and leaves the
    // fault as it was.
    if (ok)
        *ok = false;
    if (!isOpen())
        return rows;
    // A player is a name compared trimmed and without case, within a class;
    // the name shown is the one first typed, the machine the one used last.
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // The window covers a whole class-and-player group, ordered by played_at and then uuid, so
    // each row carries the first name typed and the last machine, and MIN picks that one value.
    // For example, "Anna" on A at 10:00 and " anna" on B at 11:00 give one row: Anna, B. The
    // longest row counts only fully right exercises.
    q.prepare(
        QStringLiteral("SELECT MIN(first_name), class_name, MIN(last_machine), MAX(played_at), COUNT(*), "
                       "SUM(fully_right), MAX(CASE WHEN fully_right = 1 THEN figures ELSE 0 END) "
                       "FROM (SELECT class_name, lower(trim(player)) AS k, played_at, fully_right, figures, "
                       "FIRST_VALUE(player) OVER w AS first_name, LAST_VALUE(machine) OVER w AS last_machine "
                       "FROM exercises WHERE ")
        + QLatin1String(classFilter)
        + QStringLiteral(" WINDOW w AS (PARTITION BY class_name, lower(trim(player)) "
                         "ORDER BY played_at, uuid ROWS BETWEEN UNBOUNDED PRECEDING AND UNBOUNDED FOLLOWING)"
                         ") s GROUP BY class_name, k ORDER BY class_name, k"));
    q.addBindValue(exercisetable::text(className));
    q.addBindValue(exercisetable::text(className));
    if (!q.exec()) {
        fail(q);
        return rows;
    }
    while (q.next()) {
        ClassOverviewRow r;
        r.name = q.value(0).toString();
        r.className = q.value(1).toString();
        r.lastMachine = q.value(2).toString();
        // played_at is read as text and converted by exercisetable::timestampFrom.
        r.lastPlayed = exercisetable::timestampFrom(q.value(3).toString());
        r.exercises = q.value(4).toInt();
        // With 4 exercises of which 3 were fully right, the share is 3 / 4 = 0.75.
        r.shareFullyRight = r.exercises > 0 ? q.value(5).toDouble() / r.exercises : 0.0;
        r.longestRow = q.value(6).toInt();
        rows << r;
    }
    fault_ = Fault::None;
    if (ok)
        *ok = true;
    return rows;
}

QList<ExerciseRecord> ServerStore::exportRecords(const QString& className, bool* ok)
{
    QList<ExerciseRecord> rows;
    if (ok)
        *ok = false;
    if (!isOpen())
        return rows;
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // uuid breaks ties in played_at, so the export comes in the same order every time.
    q.prepare(QStringLiteral("SELECT ") + exercisetable::columnList() + QStringLiteral(" FROM exercises WHERE ")
              + QLatin1String(classFilter)
              + QStringLiteral(" ORDER BY class_name, lower(trim(player)), played_at, uuid"));
    q.addBindValue(exercisetable::text(className));
    q.addBindValue(exercisetable::text(className));
    if (!q.exec()) {
        fail(q);
        return rows;
    }
    while (q.next())
        rows << exercisetable::read(q);
    fault_ = Fault::None;
    if (ok)
        *ok = true;
    return rows;
}

QList<ExerciseRecord> ServerStore::ownExercises(const QString& player, const QString& className, bool* ok)
{
    QList<ExerciseRecord> rows;
    if (ok)
        *ok = false;
    if (!isOpen())
        return rows;
    // Without a class, or without a name, there is no one to show.
    if (className.isEmpty() || player.trimmed().isEmpty()) {
        if (ok)
            *ok = true;
        return rows;
    }
    const QString ownRows = QStringLiteral(" FROM exercises WHERE lower(trim(player)) = lower(trim(?)) "
                                           "AND class_name = ? ORDER BY played_at, uuid");
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // run() binds player, then class, matching both pupil_exercises(?, ?) and the two placeholders
    // in ownRows.
    auto run = [&](const QString& from) {
        if (!q.prepare(QStringLiteral("SELECT ") + exercisetable::columnList() + from))
            return false;
        q.addBindValue(exercisetable::text(player));
        q.addBindValue(exercisetable::text(className));
        return q.exec();
    };
    // PostgreSQL tries pupil_exercises first. 42883 (undefined function) sends it to the table
    // itself instead.
    bool done = run(isPostgres() ? QStringLiteral(" FROM pupil_exercises(?, ?)") : ownRows);
    // A server not set up for the school's roles has no such function (and
    // lets every reader see the table itself).
    if (!done && isPostgres() && q.lastError().nativeErrorCode() == QLatin1String("42883"))
        done = run(ownRows);
    // After a fallback, the reported error is the fallback's own.
    if (!done) {
        fail(q);
        return rows;
    }
    while (q.next())
        rows << exercisetable::read(q);
    fault_ = Fault::None;
    if (ok)
        *ok = true;
    return rows;
}

bool ServerStore::fetchExport(const HistoryConfig& config, QList<ExerciseRecord>* rows, QString* why,
                              Fault* fault)
{
    // Each call gets its own connection name and connection, which closes when the store leaves
    // scope. The atomic counter keeps the names apart across threads.
    static std::atomic<int> serial{0};
    ServerStore store(QStringLiteral("lumo-fetch-%1").arg(++serial));
    const bool connected = store.open(config);
    // exportRecords then overwrites ok. A NoAccess met while connecting is reported as Failed, so
    // the caller's NoAccess always comes from a login that was let in.
    bool ok = connected;
    if (ok)
        *rows = store.exportRecords(config.className(), &ok);
    // NoAccess: logged in, and refused the rows.
    if (!ok && fault)
        *fault = !connected && store.fault() == ServerStore::Fault::NoAccess ? ServerStore::Fault::Failed
                                                                             : store.fault();
    // With a server, why is the display URL plus detail. Without one, it is errorText, which
    // open() filled with the config's problem. For TimeLimit with a 10-second limit, the text
    // names 10 seconds.
    if (!ok && why) {
        // The two faults an administrator can act on are said in Lumo's
        // words; the rest in the server's own.
        QString detail = store.errorText().simplified();
        if (store.fault() == Fault::TimeLimit)
            detail = QStringLiteral("de server gaf binnen %1 seconden geen antwoord (%2)")
                         .arg(config.timeoutSeconds())
                         .arg(detail);
        else if (store.fault() == Fault::NoTables)
            detail = QStringLiteral("de tabellen van Lumo staan niet op de server: voer lumo --school-setup uit "
                                    "als beheerder van de server");
        *why = config.hasServer() ? config.displayUrl() + QStringLiteral(": ") + detail : store.errorText();
    }
    return ok;
}

bool ServerStore::fail(const QSqlQuery& query)
{
    // Statement errors are never classified as connecting.
    return fail(query.lastError(), false);
}

bool ServerStore::fail(const QSqlError& error, bool connecting)
{
    // classify() picks the kind, and the driver's text is kept as it is for the user.
    fault_ = classify(error, connecting);
    errorText_ = error.text();
    return false;
}

ServerStore::Fault ServerStore::classify(const QSqlError& error, bool connecting)
{
    const QString code = error.nativeErrorCode();
    // The driver and database texts are joined and lowercased, so matching ignores case.
    const QString text = (error.driverText() + QLatin1Char(' ') + error.databaseText()).toLower();
    auto has = [&text](const char* s) { return text.contains(QLatin1String(s)); };
    // Errors at login carry no SQLSTATE through the driver, only libpq's text.
    if (code == QLatin1String("28P01") || has("password authentication failed") || has("no password supplied")
        || has("authentication failed"))
        return Fault::WrongPassword;
    // The order matters: a login error that also says "password authentication failed" was already
    // taken as WrongPassword above.
    if (code == QLatin1String("3D000") || (has("database") && has("does not exist")))
        return Fault::UnknownDatabase;
    if (code == QLatin1String("42P01"))
        return Fault::NoTables;
    // query_canceled (statement_timeout) and lock_not_available (lock_timeout)
    if (code == QLatin1String("57014") || code == QLatin1String("55P03"))
        return Fault::TimeLimit;
    if (code == QLatin1String("42501") || code == QLatin1String("28000") || has("no pg_hba.conf entry")
        || has("permission denied"))
        return Fault::NoAccess;
    // While connecting, any error not matched above means Unreachable. So do class 08 connection
    // errors, 57P shutdowns, class 53 resource errors, serialization failures, deadlocks and
    // errors with no code. All of these may pass if tried later.
    if (connecting || code.isEmpty() || code.startsWith(QLatin1String("08"))
        || code.startsWith(QLatin1String("57P")) || code.startsWith(QLatin1String("53"))
        || code == QLatin1String("40001") || code == QLatin1String("40P01"))
        return Fault::Unreachable;
    // Anything else, such as a syntax error, is Failed.
    return Fault::Failed;
}

} // namespace lumo
