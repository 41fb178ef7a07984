// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historystore.h"

#include "history/recordtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace lumo {

namespace {

// The key a name is known by: blanks around it and case do not count.
QString nameKey(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

// Names longer than this are kept cut, as the top 10 keeps them.
constexpr int MaxName = 1000;

QString timeText(const QDateTime& t)
{
    return recordtext::timestamp(t);
}

QDateTime timeFrom(const QVariant& v)
{
    return recordtext::timestampFrom(v.toString());
}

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
            QStringLiteral("CREATE TABLE exercises (uuid TEXT NOT NULL UNIQUE, player TEXT NOT NULL, "
                           "played_at TEXT NOT NULL, figures INTEGER NOT NULL, task TEXT NOT NULL, "
                           "answer TEXT NOT NULL, right_positions INTEGER NOT NULL, "
                           "fully_right INTEGER NOT NULL, points INTEGER NOT NULL, "
                           "time_bonus INTEGER NOT NULL, seconds_used INTEGER NOT NULL, timing TEXT, "
                           "level_mode TEXT, machine TEXT, class_name TEXT, "
                           "sent INTEGER NOT NULL DEFAULT 0, series_id INTEGER)"),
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

QStringList historyCsvColumns()
{
    return {QStringLiteral("naam"),
            QStringLiteral("datum"),
            QStringLiteral("tijd"),
            QStringLiteral("figuren"),
            QStringLiteral("opdracht"),
            QStringLiteral("antwoord"),
            QStringLiteral("juiste plaatsen"),
            QStringLiteral("helemaal juist"),
            QStringLiteral("punten"),
            QStringLiteral("tijdbonus"),
            QStringLiteral("seconden"),
            QStringLiteral("tijd"),
            QStringLiteral("niveau")};
}

QString HistoryStore::fileIn(const QString& dataFolder)
{
    return dataFolder + QStringLiteral("/history.sqlite");
}

HistoryStore::HistoryStore(QString filePath)
    : path_(std::move(filePath)), connection_(QStringLiteral("lumo-history-%1").arg(connectionCount.fetch_add(1)))
{
}

HistoryStore::~HistoryStore()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool HistoryStore::fail(Fault f)
{
    fault_ = f;
    open_ = false;
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    return false;
}

bool HistoryStore::open()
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

bool HistoryStore::moveAside()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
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

bool HistoryStore::openConnection()
{
    // The connection's handles must be gone before fail() removes it.
    const Fault f = connect();
    if (f != Fault::None)
        return fail(f);
    open_ = true;
    return true;
}

HistoryStore::Fault HistoryStore::connect()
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

bool HistoryStore::migrate(int from)
{
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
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

QString HistoryStore::remember(const QString& typed, const QDateTime& when)
{
    if (!open_)
        return QString();
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    const QString name = typed.trimmed().left(MaxName);
    const QString key = nameKey(name);
    if (!db.transaction())
        return QString();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM players WHERE name_key = ?"));
    q.addBindValue(key);
    QString kept;
    bool ok = q.exec();
    if (ok && q.next()) {
        kept = q.value(0).toString();
        q.finish();
        q.prepare(QStringLiteral("UPDATE players SET last_played = ? WHERE name_key = ?"));
        q.addBindValue(timeText(when));
        q.addBindValue(key);
        ok = q.exec();
    } else if (ok) {
        kept = name;
        q.prepare(QStringLiteral("INSERT INTO players (name, name_key, last_played) VALUES (?, ?, ?)"));
        q.addBindValue(name);
        q.addBindValue(key);
        q.addBindValue(timeText(when));
        ok = q.exec();
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return QString();
    }
    return kept;
}

QString HistoryStore::knownName(const QString& typed)
{
    if (!open_)
        return QString();
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT name FROM players WHERE name_key = ?"));
    q.addBindValue(nameKey(typed.left(MaxName + 64)));
    if (q.exec() && q.next())
        return q.value(0).toString();
    return QString();
}

QStringList HistoryStore::players()
{
    QStringList out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT name FROM players ORDER BY last_played DESC, id DESC")))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

QString HistoryStore::lastPlayer()
{
    const QStringList all = players();
    return all.isEmpty() ? QString() : all.first();
}

SettingsMap HistoryStore::settings(const QString& player)
{
    SettingsMap out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT s.setting, s.value FROM player_settings s "
                             "JOIN players p ON p.id = s.player_id WHERE p.name_key = ?"));
    q.addBindValue(nameKey(player));
    if (q.exec())
        while (q.next())
            out.insert(q.value(0).toString(), q.value(1).toString());
    return out;
}

bool HistoryStore::setSettings(const QString& player, const SettingsMap& settings)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM players WHERE name_key = ?"));
    q.addBindValue(nameKey(player));
    bool ok = q.exec() && q.next();
    const qint64 id = ok ? q.value(0).toLongLong() : 0;
    q.finish();
    if (ok) {
        q.prepare(QStringLiteral("INSERT INTO player_settings (player_id, setting, value) VALUES (?, ?, ?) "
                                 "ON CONFLICT (player_id, setting) DO UPDATE SET value = excluded.value"));
        for (auto it = settings.cbegin(); ok && it != settings.cend(); ++it) {
            q.addBindValue(id);
            q.addBindValue(it.key());
            q.addBindValue(it.value());
            ok = q.exec();
        }
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

qint64 HistoryStore::startSeries(const QString& player, const QDateTime& start, const SettingsMap& settings)
{
    if (!open_)
        return 0;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return 0;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO series (player, started_at) VALUES (?, ?)"));
    q.addBindValue(player);
    q.addBindValue(timeText(start));
    bool ok = q.exec();
    const qint64 id = ok ? q.lastInsertId().toLongLong() : 0;
    ok = ok && id > 0;
    if (ok) {
        q.prepare(QStringLiteral("INSERT INTO series_settings (series_id, setting, value) VALUES (?, ?, ?)"));
        for (auto it = settings.cbegin(); ok && it != settings.cend(); ++it) {
            q.addBindValue(id);
            q.addBindValue(it.key());
            q.addBindValue(it.value());
            ok = q.exec();
        }
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return 0;
    }
    return id;
}

bool HistoryStore::endSeries(qint64 seriesId, const QDateTime& end)
{
    if (!open_ || seriesId <= 0)
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("UPDATE series SET ended_at = ? WHERE id = ?"));
    q.addBindValue(timeText(end));
    q.addBindValue(seriesId);
    return q.exec();
}

bool HistoryStore::record(const ExerciseRecord& e, qint64 seriesId)
{
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO exercises (%1, sent, series_id) VALUES (%2, 0, ?)")
                  .arg(recordtext::columnList(), recordtext::placeholders()));
    recordtext::bind(q, e);
    q.addBindValue(seriesId > 0 ? QVariant(seriesId) : QVariant(QMetaType(QMetaType::LongLong)));
    if (!q.exec() || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

QList<ExerciseRecord> HistoryStore::exercises(const QString& player)
{
    QList<ExerciseRecord> out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    const QString columns = QStringLiteral("SELECT %1 FROM exercises").arg(recordtext::columnList());
    if (player.isNull()) {
        q.prepare(columns + QStringLiteral(" ORDER BY played_at, player"));
    } else {
        q.prepare(columns + QStringLiteral(" WHERE player = ? ORDER BY played_at"));
        q.addBindValue(knownName(player));
    }
    if (!q.exec())
        return out;
    while (q.next())
        out << recordtext::read(q);
    return out;
}

QList<PlayerOverview> HistoryStore::overview()
{
    QList<PlayerOverview> out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT p.name, p.last_played, COUNT(e.uuid), COALESCE(SUM(e.fully_right), 0), "
                               "COALESCE(MAX(CASE WHEN e.fully_right = 1 THEN e.figures ELSE 0 END), 0) "
                               "FROM players p LEFT JOIN exercises e ON e.player = p.name "
                               "GROUP BY p.id, p.name, p.last_played ORDER BY p.last_played DESC, p.id DESC")))
        return out;
    while (q.next()) {
        PlayerOverview o;
        o.name = q.value(0).toString();
        o.lastPlayed = timeFrom(q.value(1));
        o.exercises = q.value(2).toInt();
        o.fullyRight = q.value(3).toInt();
        o.longestRight = q.value(4).toInt();
        out << o;
    }
    return out;
}

QList<DayStats> HistoryStore::days(const QString& player)
{
    QList<DayStats> out;
    if (!open_)
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT substr(played_at, 1, 10) AS day, COUNT(*), SUM(fully_right), "
        "MAX(CASE WHEN fully_right = 1 THEN figures ELSE 0 END), SUM(right_positions), SUM(figures), "
        "MAX(CASE WHEN level_mode = 'vanzelf' THEN figures ELSE 0 END) "
        "FROM exercises WHERE player = ? GROUP BY substr(played_at, 1, 10) ORDER BY day"));
    q.addBindValue(knownName(player));
    if (!q.exec())
        return out;
    while (q.next()) {
        DayStats d;
        d.day = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        d.exercises = q.value(1).toInt();
        d.fullyRight = q.value(2).toInt();
        d.longestRight = q.value(3).toInt();
        d.rightPositions = q.value(4).toInt();
        d.positions = q.value(5).toInt();
        d.automaticLength = q.value(6).toInt();
        out << d;
    }
    return out;
}

bool HistoryStore::deletePlayer(const QString& player)
{
    if (!open_)
        return false;
    const QString name = knownName(player);
    if (name.isEmpty())
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction())
        return false;
    QSqlQuery q(db);
    const QStringList steps = {
        QStringLiteral("DELETE FROM exercises WHERE player = ?"),
        QStringLiteral("DELETE FROM series_settings WHERE series_id IN (SELECT id FROM series WHERE player = ?)"),
        QStringLiteral("DELETE FROM series WHERE player = ?"),
        QStringLiteral("DELETE FROM player_settings WHERE player_id IN (SELECT id FROM players WHERE name = ?)"),
        QStringLiteral("DELETE FROM players WHERE name = ?"),
    };
    bool ok = true;
    for (const QString& sql : steps) {
        ok = ok && q.prepare(sql);
        q.addBindValue(name);
        ok = ok && q.exec();
    }
    if (!ok || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

namespace {

// A field as a spreadsheet reads it back: quoted when it holds the
// separator, a quote or a line break; a text that a spreadsheet would take
// for a formula starts with an apostrophe, so a name is never run.
QString csvField(const QString& text)
{
    QString t = text;
    if (!t.isEmpty() && QStringLiteral("=+-@").contains(t.front()))
        t.prepend(QLatin1Char('\''));
    if (t.contains(QLatin1Char(';')) || t.contains(QLatin1Char('"')) || t.contains(QLatin1Char('\n'))
        || t.contains(QLatin1Char('\r'))) {
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        t = QLatin1Char('"') + t + QLatin1Char('"');
    }
    return t;
}

// Writes the whole file or leaves what was there: a half-written export
// is never left behind.
template <typename Write>
bool saveCsv(const QString& file, QString* error, Write write)
{
    auto failWith = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return failWith(out.errorString());
    if (!write(out)) {
        const QString why = out.errorString();
        out.cancelWriting();
        return failWith(why.isEmpty() ? QStringLiteral("schrijven mislukt") : why);
    }
    if (!out.commit())
        return failWith(out.errorString());
    return true;
}

} // namespace

bool HistoryStore::exportCsv(QIODevice& out)
{
    if (!open_)
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    // The numbers and figure lists are joined by the database: they hold
    // no separator, and a row then costs a handful of values, not thirteen.
    if (!q.exec(QStringLiteral(
            "SELECT player, substr(played_at, 1, 10) || ';' || substr(played_at, 12, 8) || ';' || figures "
            "|| ';' || task || ';' || answer || ';' || right_positions || ';' || "
            "CASE WHEN fully_right = 1 THEN 'ja' ELSE 'nee' END || ';' || points || ';' || time_bonus "
            "|| ';' || seconds_used, timing, level_mode FROM exercises ORDER BY player, played_at")))
        return false;

    // CRLF ends every line: spreadsheets on every system read it.
    const QByteArray eol("\r\n");
    QByteArray chunk("\xEF\xBB\xBF");
    chunk += historyCsvColumns().join(QLatin1Char(';')).toUtf8() + eol;
    QString lastName;
    QByteArray lastNameField;
    QString lastTiming;
    QByteArray lastTimingField;
    QString lastLevel;
    QByteArray lastLevelField;
    // Names, timing and level repeat from row to row: each is made into a
    // field once.
    auto field = [](const QString& v, QString& last, QByteArray& made) -> const QByteArray& {
        if (v != last || made.isNull()) {
            last = v;
            made = csvField(v).toUtf8();
        }
        return made;
    };
    while (q.next()) {
        chunk += field(q.value(0).toString(), lastName, lastNameField);
        chunk += ';';
        chunk += q.value(1).toString().toUtf8();
        chunk += ';';
        chunk += field(q.value(2).toString(), lastTiming, lastTimingField);
        chunk += ';';
        chunk += field(q.value(3).toString(), lastLevel, lastLevelField);
        chunk += eol;
        if (chunk.size() > (1 << 16)) {
            if (out.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return out.write(chunk) == chunk.size();
}

bool HistoryStore::exportCsv(const QString& file, QString* error)
{
    if (!open_) {
        if (error)
            *error = QStringLiteral("de geschiedenis kan niet worden gelezen");
        return false;
    }
    return saveCsv(file, error, [this](QIODevice& out) { return exportCsv(out); });
}

bool exportClassCsv(const QList<ExerciseRecord>& rows, QIODevice& out)
{
    const QByteArray eol("\r\n");
    QByteArray chunk("\xEF\xBB\xBF");
    chunk += (historyCsvColumns() + QStringList{QStringLiteral("klas"), QStringLiteral("computer")})
                 .join(QLatin1Char(';'))
                 .toUtf8()
        + eol;
    for (const ExerciseRecord& r : rows) {
        const QString at = recordtext::timestamp(r.playedAt);
        const QStringList fields{csvField(r.player),
                                 at.left(10),
                                 at.mid(11, 8),
                                 QString::number(r.figures),
                                 recordtext::figures(r.task),
                                 recordtext::figures(r.answer),
                                 QString::number(r.rightPositions),
                                 r.fullyRight ? QStringLiteral("ja") : QStringLiteral("nee"),
                                 QString::number(r.points),
                                 QString::number(r.timeBonus),
                                 QString::number(r.secondsUsed),
                                 csvField(r.timing),
                                 csvField(r.levelMode),
                                 csvField(r.className),
                                 csvField(r.machine)};
        chunk += fields.join(QLatin1Char(';')).toUtf8() + eol;
        if (chunk.size() > (1 << 16)) {
            if (out.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
    }
    return out.write(chunk) == chunk.size();
}

bool exportClassCsv(const QList<ExerciseRecord>& rows, const QString& file, QString* error)
{
    return saveCsv(file, error, [&rows](QIODevice& out) { return exportClassCsv(rows, out); });
}

} // namespace lumo
