// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historystore.h"

#include "history/exercisetable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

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
    return exercisetable::timestamp(t);
}

QDateTime timeFrom(const QVariant& v)
{
    return exercisetable::timestampFrom(v.toString());
}

} // namespace

// The name is trimmed and cut to MaxName before its key is taken, so the stored name and key
// always come from the same text. A player already known keeps the spelling first typed, and only
// last_played moves. The empty string comes back when the store is closed, the write lock is not
// got, or any query or the commit fails.
QString HistoryStore::remember(const QString& typed, const QDateTime& when)
{
    if (!isOpen())
        return QString();
    QSqlDatabase db = file_.database();
    const QString name = typed.trimmed().left(MaxName);
    const QString key = nameKey(name);
    // The SELECT and the UPDATE or INSERT that follows run in one transaction that holds the write
    // lock. Two games therefore cannot both find no row and both insert the same key.
    if (!file_.beginWrite())
        return QString();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM players WHERE name_key = ?"));
    q.addBindValue(key);
    QString kept;
    bool ok = q.exec();
    if (ok && q.next()) {
        kept = q.value(0).toString();
        // finish() releases the SELECT's result before the same query object is prepared again for
        // the UPDATE.
        q.finish();
        q.prepare(QStringLiteral("UPDATE players SET last_played = ? WHERE name_key = ?"));
        q.addBindValue(timeText(when));
        q.addBindValue(key);
        ok = q.exec();
    } else if (ok) {
        // The SELECT succeeded but found no row, so the name is new and is stored as trimmed and
        // cut.
        kept = name;
        q.prepare(QStringLiteral("INSERT INTO players (name, name_key, last_played) VALUES (?, ?, ?)"));
        q.addBindValue(name);
        q.addBindValue(key);
        q.addBindValue(timeText(when));
        ok = q.exec();
    }
    // A failed SELECT, UPDATE or INSERT, or a failed commit, rolls the whole transaction back, so
    // nothing is half kept.
    if (!ok || !db.commit()) {
        db.rollback();
        return QString();
    }
    return kept;
}

// Looks a player up by key alone and returns the spelling stored, or the empty string when no
// player matches or the query fails. exercises(), days() and deletePlayer() use it to turn
// whatever was typed into the stored name.
QString HistoryStore::knownName(const QString& typed)
{
    if (!isOpen())
        return QString();
    QSqlQuery q(file_.database());
    q.prepare(QStringLiteral("SELECT name FROM players WHERE name_key = ?"));
    q.addBindValue(nameKey(typed.left(MaxName + 64)));
    if (q.exec() && q.next())
        return q.value(0).toString();
    return QString();
}

QStringList HistoryStore::players()
{
    QStringList out;
    if (!isOpen())
        return out;
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    // Timestamps are compared as text. id DESC breaks a tie between equal last_played values, so
    // the player added later comes first.
    if (q.exec(QStringLiteral("SELECT name FROM players ORDER BY last_played DESC, id DESC")))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

QString HistoryStore::lastPlayer()
{
    // Reads the whole list and takes its head; empty when there is no player or the store is
    // closed.
    const QStringList all = players();
    return all.isEmpty() ? QString() : all.first();
}

SettingsMap HistoryStore::settings(const QString& player)
{
    SettingsMap out;
    if (!isOpen())
        return out;
    QSqlQuery q(file_.database());
    // The join goes through players by name key, so any spelling of a known name finds the same
    // settings. An unknown player or a failed query gives an empty map.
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
    if (!isOpen())
        return false;
    QSqlDatabase db = file_.database();
    if (!file_.beginWrite())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id FROM players WHERE name_key = ?"));
    q.addBindValue(nameKey(player));
    // The player must already exist. For an unknown one, ok is false, nothing is inserted, and the
    // empty transaction is rolled back with false returned.
    bool ok = q.exec() && q.next();
    const qint64 id = ok ? q.value(0).toLongLong() : 0;
    q.finish();
    if (ok) {
        // The upsert on (player_id, setting) overwrites a setting already stored and adds new
        // ones. Settings missing from the map stay as they were. An empty map writes nothing,
        // commits and returns true.
        q.prepare(QStringLiteral("INSERT INTO player_settings (player_id, setting, value) VALUES (?, ?, ?) "
                                 "ON CONFLICT (player_id, setting) DO UPDATE SET value = excluded.value"));
        // The loop stops at the first failed insert, and the rollback below then drops the
        // settings already inserted in this call.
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
    if (!isOpen())
        return 0;
    QSqlDatabase db = file_.database();
    if (!file_.beginWrite())
        return 0;
    QSqlQuery q(db);
    // The player text is stored as given, not looked up by key. deletePlayer() finds this series
    // only when that text equals the player's stored name.
    q.prepare(QStringLiteral("INSERT INTO series (player, started_at) VALUES (?, ?)"));
    q.addBindValue(player);
    q.addBindValue(timeText(start));
    bool ok = q.exec();
    const qint64 id = ok ? q.lastInsertId().toLongLong() : 0;
    // An id of 0 is what this method returns for "not written", so a non-positive id is treated as
    // a failure.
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
    // The rollback also removes the series row, so a failure leaves no series without its
    // settings.
    if (!ok || !db.commit()) {
        db.rollback();
        return 0;
    }
    return id;
}

bool HistoryStore::endSeries(qint64 seriesId, const QDateTime& end)
{
    // Ids from startSeries() are positive, so the 0 of a failed start is refused without touching
    // the file.
    if (!isOpen() || seriesId <= 0)
        return false;
    QSqlDatabase db = file_.database();
    if (!file_.beginWrite())
        return false;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE series SET ended_at = ? WHERE id = ?"));
    q.addBindValue(timeText(end));
    q.addBindValue(seriesId);
    // An id with no row changes nothing, yet exec and commit succeed and true is returned.
    if (!q.exec() || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

bool HistoryStore::record(const ExerciseRecord& e, qint64 seriesId)
{
    if (!isOpen())
        return false;
    QSqlDatabase db = file_.database();
    if (!file_.beginWrite())
        return false;
    QSqlQuery q(db);
    // The column list and placeholders come from exercisetable in the order bind() adds values.
    // sent is always 0 on insert, and series_id is the one value bound after them.
    q.prepare(QStringLiteral("INSERT INTO exercises (%1, sent, series_id) VALUES (%2, 0, ?)")
                  .arg(exercisetable::columnList(), exercisetable::placeholders()));
    exercisetable::bind(q, e);
    // A seriesId of 0 or less is stored as a NULL of type LongLong, so the exercise belongs to no
    // series.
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
    if (!isOpen())
        return out;
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    const QString columns = QStringLiteral("SELECT %1 FROM exercises").arg(exercisetable::columnList());
    // isNull, not isEmpty, chooses every player's exercises: the default argument QString() is
    // null.
    if (player.isNull()) {
        q.prepare(columns + QStringLiteral(" ORDER BY played_at, player"));
    } else {
        q.prepare(columns + QStringLiteral(" WHERE player = ? ORDER BY played_at"));
        // Exercises keep the player by stored name, not by key, so the typed name is first mapped
        // to that spelling.
        q.addBindValue(knownName(player));
    }
    if (!q.exec())
        return out;
    while (q.next())
        out << exercisetable::read(q);
    return out;
}

QList<PlayerOverview> HistoryStore::overview()
{
    QList<PlayerOverview> out;
    if (!isOpen())
        return out;
    QSqlQuery q(file_.database());
    // In the query below, the LEFT JOIN on the exact stored name keeps players with no exercise:
    // COUNT(e.uuid) is 0, the COALESCEs give 0, and last_exercise is NULL. "last_exercise IS NULL"
    // sorts false before true, so such players come after everyone who played, ordered among
    // themselves by p.last_played.
    q.setForwardOnly(true);
    // Last played is the last exercise, as on the class's server: choosing
    // a name and playing nothing does not count.
    if (!q.exec(
            QStringLiteral("SELECT p.name, MAX(e.played_at) AS last_exercise, COUNT(e.uuid), "
                           "COALESCE(SUM(e.fully_right), 0), "
                           "COALESCE(MAX(CASE WHEN e.fully_right = 1 THEN e.figures ELSE 0 END), 0) "
                           "FROM players p LEFT JOIN exercises e ON e.player = p.name "
                           "GROUP BY p.id, p.name, p.last_played "
                           "ORDER BY last_exercise IS NULL, last_exercise DESC, p.last_played DESC, p.id DESC")))
        return out;
    while (q.next()) {
        PlayerOverview o;
        o.name = q.value(0).toString();
        // lastPlayed is the newest exercise's played_at, not players.last_played.
        o.lastPlayed = timeFrom(q.value(1));
        o.exercises = q.value(2).toInt();
        o.fullyRight = q.value(3).toInt();
        o.longestRight = q.value(4).toInt();
        out << o;
    }
    return out;
}

QList<DayStats> HistoryStore::days(const QString& player, const QDate& from)
{
    QList<DayStats> out;
    if (!isOpen())
        return out;
    // From the first day asked, on the index by player and time: a few
    // weeks of a year's history are read as quickly as a few weeks alone.
    const QString name = knownName(player);
    // The text yyyy-MM-dd is a prefix of every timestamp of that day and sorts before it, so
    // `from` itself is included. "0000" sorts at or before any text starting with a four-digit
    // year.
    const QString since = from.isValid() ? from.toString(Qt::ISODate) : QStringLiteral("0000");
    QSqlQuery q(file_.database());
    q.setForwardOnly(true);
    // A day is the first ten characters of played_at. Each group has at least one row, so the SUMs
    // are never NULL.
    q.prepare(QStringLiteral(
        "SELECT substr(played_at, 1, 10) AS day, COUNT(*), SUM(fully_right), "
        "MAX(CASE WHEN fully_right = 1 THEN figures ELSE 0 END), SUM(right_positions), SUM(figures), "
        "MAX(CASE WHEN level_mode = 'vanzelf' THEN figures ELSE 0 END) "
        "FROM exercises WHERE player = ? AND played_at >= ? GROUP BY substr(played_at, 1, 10) ORDER BY day"));
    q.addBindValue(name);
    q.addBindValue(since);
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
    // The time played, from each check's time of day, day by day.
    q.prepare(QStringLiteral("SELECT substr(played_at, 1, 10), CAST(substr(played_at, 12, 2) AS INTEGER) * 3600 "
                             "+ CAST(substr(played_at, 15, 2) AS INTEGER) * 60 + CAST(substr(played_at, 18, 2) "
                             "AS INTEGER), seconds_used FROM exercises WHERE player = ? AND played_at >= ? "
                             "ORDER BY played_at"));
    q.addBindValue(name);
    q.addBindValue(since);
    // When this second query fails, the day rows are returned with secondsPlayed left at 0.
    if (!q.exec())
        return out;
    // Both passes are sorted by day, so `next` only moves forward. A day not found in `out` sets
    // `at` to -1; its time is counted but stored nowhere.
    qsizetype at = -1; // the day in `out` being counted
    qsizetype next = 0;
    QString dayText;
    PlayTime time;
    while (q.next()) {
        // On a new day, the finished day's total is written back and a fresh PlayTime starts, so
        // no gap is counted across midnight.
        if (q.value(0).toString() != dayText) {
            if (at >= 0)
                out[at].secondsPlayed = time.seconds();
            dayText = q.value(0).toString();
            const QDate day = QDate::fromString(dayText, Qt::ISODate);
            while (next < out.size() && out[next].day < day)
                ++next;
            at = next < out.size() && out[next].day == day ? next : -1;
            time = PlayTime();
        }
        time.add(q.value(1).toInt(), q.value(2).toInt());
    }
    // The last day has no later row to trigger its write-back, so it is stored here.
    if (at >= 0)
        out[at].secondsPlayed = time.seconds();
    return out;
}

bool HistoryStore::deletePlayer(const QString& player)
{
    if (!isOpen())
        return false;
    // An unknown player returns false before any transaction is begun.
    const QString name = knownName(player);
    if (name.isEmpty())
        return false;
    QSqlDatabase db = file_.database();
    if (!file_.beginWrite())
        return false;
    QSqlQuery q(db);
    // Series settings go before their series, and player settings before their player: each
    // subquery needs the row that the following step deletes.
    const QStringList steps = {
        QStringLiteral("DELETE FROM exercises WHERE player = ?"),
        QStringLiteral("DELETE FROM series_settings WHERE series_id IN (SELECT id FROM series WHERE player = ?)"),
        QStringLiteral("DELETE FROM series WHERE player = ?"),
        QStringLiteral("DELETE FROM player_settings WHERE player_id IN (SELECT id FROM players WHERE name = ?)"),
        QStringLiteral("DELETE FROM players WHERE name = ?"),
    };
    bool ok = true;
    // After a failure, the ands skip every later prepare and exec. The single transaction is then
    // rolled back, so the player is either forgotten whole or kept whole.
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

} // namespace lumo
