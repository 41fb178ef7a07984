// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/localhistory.h"

#include "history/exercisetable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QUuid>
#include <QVariant>
#include <QtDebug>

namespace lumo::test {

// Registers a QSQLITE connection under `connectionName`, which the destructor removes again, so
// two instances alive at once in one process need different names. If the file cannot be opened,
// the constructor returns with the connection closed. No table is made, and isOpen() then reports
// false.
LocalHistory::LocalHistory(const QString& path, const QString& connectionName) : name_(connectionName)
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db_.setDatabaseName(path);
    // A writer blocked by another connection's lock on the same file waits up to 5000 ms, instead
    // of failing at once with a busy error.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db_.open())
        return;
    QSqlQuery q(db_);
    // The table as the game's own history makes it.
    for (const QString& sql :
         {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("PRAGMA synchronous=NORMAL"),
          exercisetable::createStatement(QStringLiteral("sent INTEGER NOT NULL DEFAULT 0, series_id INTEGER"))}) {
        // A failing statement is only logged and the loop goes on. Construction never fails here,
        // so a missing table shows up later as a failing record() or a count() of -1.
        if (!q.exec(sql))
            qWarning() << "local history:" << q.lastError().text();
    }
}

// The connection object is replaced by an empty one before removeDatabase(), so this object holds
// no copy of the connection while it is removed.
LocalHistory::~LocalHistory()
{
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name_);
}

bool LocalHistory::record(const ExerciseRecord& r)
{
    QSqlQuery q(db_);
    // `series_id` is written as 1 for every row. `sent` is left to its default 0, so each recorded
    // exercise starts out unsent.
    q.prepare(QStringLiteral("INSERT INTO exercises (") + exercisetable::columnList()
              + QStringLiteral(", series_id) VALUES (") + exercisetable::placeholders() + QStringLiteral(", 1)"));
    exercisetable::bind(q, r);
    if (!q.exec()) {
        qWarning() << "local history:" << q.lastError().text();
        return false;
    }
    return true;
}

// `where` is appended to the SQL as written, e.g. count("sent = 0"). The result is -1 when the
// query fails or gives no row, else the count.
int LocalHistory::count(const QString& where)
{
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM exercises WHERE ") + where) || !q.next())
        return -1;
    return q.value(0).toInt();
}

// Every field except the uuid follows from `n`. For n = 3: figures 3, task 21 1 6, and since 3 % 4
// == 3 it is wrong. That gives answer 21 1 -1, rightPositions 2, points 2*(3-2)=2, timeBonus 0,
// secondsUsed 7, and playedAt 90 s after the fixed base time.
ExerciseRecord sampleExercise(const QString& player, const QString& machine, const QString& className, int n)
{
    ExerciseRecord r;
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = player;
    r.playedAt = QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addSecs(n * 30);
    r.figures = 3 + n % 3;
    for (int i = 0; i < r.figures; ++i)
        r.task << (n * 7 + i * 5) % 25;
    r.answer = r.task;
    r.fullyRight = n % 4 != 3;
    if (!r.fullyRight)
        r.answer.last() = -1;
    r.rightPositions = r.fullyRight ? r.figures : r.figures - 1;
    r.points = r.rightPositions * (r.figures - 2);
    r.timeBonus = r.fullyRight ? n % 10 : 0;
    r.secondsUsed = 4 + n % 6;
    r.machine = machine;
    r.className = className;
    return r;
}

// A failing QCOMPARE returns from this helper only, and skips the columns after it. That is why
// callers check QTest::currentTestFailed() afterwards.
void compareExercise(const ExerciseRecord& actual, const ExerciseRecord& expected)
{
    QCOMPARE(actual.uuid, expected.uuid);
    QCOMPARE(actual.player, expected.player);
    QCOMPARE(actual.playedAt, expected.playedAt);
    QCOMPARE(actual.figures, expected.figures);
    QCOMPARE(actual.task, expected.task);
    QCOMPARE(actual.answer, expected.answer);
    QCOMPARE(actual.rightPositions, expected.rightPositions);
    QCOMPARE(actual.fullyRight, expected.fullyRight);
    QCOMPARE(actual.points, expected.points);
    QCOMPARE(actual.timeBonus, expected.timeBonus);
    QCOMPARE(actual.secondsUsed, expected.secondsUsed);
    QCOMPARE(actual.timing, expected.timing);
    QCOMPARE(actual.levelMode, expected.levelMode);
    QCOMPARE(actual.machine, expected.machine);
    QCOMPARE(actual.className, expected.className);
}

} // namespace lumo::test
