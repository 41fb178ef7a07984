// SPDX-License-Identifier: GPL-3.0-or-later
// One child's progress over a year of a class: 30 children who each did
// 30 exercises on each of 200 school days (180,000 rows in a real history
// file). Reading one child's days from the history and drawing their charts
// (8 weeks, and everything) takes at most 300 ms, the first time with what
// Qt Charts sets up once; so does opening the adults' place over that
// history (its table of the class with its flags) and choosing one child.
#include "history/historystore.h"
#include "progress/adultswindow.h"
#include "progress/childcharts.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QChartView>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>

using namespace lumo;

namespace {

constexpr int Children = 30;
constexpr int SchoolDays = 200;
constexpr int PerDay = 30;

QString childName(int c)
{
    return QStringLiteral("Kind %1").arg(c, 2, 10, QLatin1Char('0'));
}

// The school days before today, Monday to Friday, the oldest first.
QList<QDate> schoolDays(const QDate& today)
{
    QList<QDate> days;
    for (QDate d = today; days.size() < SchoolDays; d = d.addDays(-1))
        if (d.dayOfWeek() <= 5)
            days.prepend(d);
    return days;
}

// Written in one transaction (the game writes one at a time; this fills).
void fill(const QString& path, const QDate& today)
{
    {
        HistoryStore s(path);
        QVERIFY(s.open());
        for (int c = 0; c < Children; ++c)
            QVERIFY(!s.remember(childName(c), QDateTime(today, QTime(8, 0))).isEmpty());
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QVERIFY(db.transaction());
    {
        QSqlQuery q(db);
        QVERIFY(
            q.prepare(QStringLiteral("INSERT INTO exercises (uuid, player, played_at, figures, task, answer, "
                                     "right_positions, fully_right, "
                                     "points, time_bonus, seconds_used, timing, level_mode, machine, class_name) "
                                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 'gewoon', ?, 'pc', '')")));
        const QList<QDate> days = schoolDays(today);
        qint64 n = 0;
        for (int c = 0; c < Children; ++c)
            for (int d = 0; d < SchoolDays; ++d) {
                // Every third day "vanzelf", the rows growing over the year.
                const bool automatic = d % 3 == 0;
                for (int e = 0; e < PerDay; ++e, ++n) {
                    const int figures = 3 + (d * 4 / SchoolDays + e % 2) % 5;
                    const bool right = (n % 5) != 0;
                    const QDateTime at(days[d], QTime(9, 0).addSecs(e * 45));
                    q.addBindValue(QStringLiteral("u%1").arg(n));
                    q.addBindValue(childName(c));
                    q.addBindValue(at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
                    q.addBindValue(figures);
                    q.addBindValue(QStringLiteral("1 2 3 4 5 6 7").left(figures * 2 - 1));
                    q.addBindValue(QStringLiteral("1 2 3 4 5 6 7").left(figures * 2 - 1));
                    q.addBindValue(right ? figures : figures - 1);
                    q.addBindValue(right ? 1 : 0);
                    q.addBindValue(figures * 2);
                    q.addBindValue(5 + e % 7);
                    q.addBindValue(automatic ? QStringLiteral("vanzelf") : QStringLiteral("gekozen"));
                    QVERIFY(q.exec());
                }
            }
    }
    QVERIFY(db.commit());
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// The CPU time this process has used, in ms: on a machine shared with
// other work the wall clock says more about the others than about us.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Draws every chart of the widget once, as the screen would.
void drawAll(ChildCharts& charts)
{
    QCoreApplication::processEvents();
    for (QChartView* view : charts.findChildren<QChartView*>())
        view->grab();
}

} // namespace

class BenchChildCharts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        path_ = HistoryStore::fileIn(dir_.path());
        today_ = QDate::currentDate();
        QElapsedTimer t;
        t.start();
        fill(path_, today_);
        qInfo("filled 180,000 rows in %.1f s", t.elapsed() / 1000.0);
    }

    // From choosing a child to their charts drawn: the days read from the
    // history (open, as the adults' place keeps it) and drawn, at the size
    // of a 1366x768 screen.
    void oneChildOverAYear_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<bool>("fromExercises");
        QTest::newRow("8 weeks, the first time") << int(ChildCharts::Span::EightWeeks) << false;
        QTest::newRow("8 weeks") << int(ChildCharts::Span::EightWeeks) << false;
        QTest::newRow("everything") << int(ChildCharts::Span::All) << false;
        QTest::newRow("8 weeks, from the exercises") << int(ChildCharts::Span::EightWeeks) << true;
        QTest::newRow("everything, from the exercises") << int(ChildCharts::Span::All) << true;
    }
    void oneChildOverAYear()
    {
        QFETCH(int, span);
        QFETCH(bool, fromExercises);
        HistoryStore store(path_);
        QVERIFY(store.open());
        ChildCharts charts(1.0);
        charts.setSpan(static_cast<ChildCharts::Span>(span));
        charts.resize(1366, 700);
        charts.show();
        QCoreApplication::processEvents();

        static int child = 0;
        const QString name = childName(++child % Children);
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        charts.setPlayer(name);
        double readMs = 0, madeMs = 0;
        if (fromExercises) {
            const QList<ExerciseRecord> rows = store.exercises(name);
            readMs = cpuMs() - cpu0;
            charts.setExercises(rows, today_);
        } else {
            const QList<DayStats> days = store.days(name);
            readMs = cpuMs() - cpu0;
            charts.setDays(days, today_);
        }
        madeMs = cpuMs() - cpu0 - readMs;
        drawAll(charts);
        const double ms = cpuMs() - cpu0;
        qInfo("%s: %.1f ms CPU (read %.1f, charts made %.1f, drawn %.1f), %.1f ms wall (goal at most 300 ms)",
              QTest::currentDataTag(), ms, readMs, madeMs, ms - readMs - madeMs, t.nsecsElapsed() / 1e6);
        QVERIFY2(ms <= 300.0, qPrintable(QString::number(ms)));
        QCOMPARE(charts.lastDay(), today_);
        QBENCHMARK
        {
            charts.setDays(store.days(childName(++child % Children)), today_);
            drawAll(charts);
        }
    }

    // The adults' place as a parent opens it (past the PIN): the table of
    // the class with its flags, then one child chosen and drawn.
    void adultsPlaceOverAYear()
    {
        HistoryStore store(path_);
        QVERIFY(store.open());
        test::TestRuntime rt;
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        AdultsWindow w(rt, store, {}, 1.0);
        w.resize(1366, 740);
        w.show();
        QCoreApplication::processEvents();
        const double openMs = cpuMs() - cpu0;
        const double openWallMs = t.nsecsElapsed() / 1e6;
        QCOMPARE(w.shownNames().size(), Children);
        const double cpu1 = cpuMs();
        t.restart();
        w.chooseChild(childName(7));
        auto* charts = w.findChild<ChildCharts*>();
        QVERIFY(charts);
        drawAll(*charts);
        const double chooseMs = cpuMs() - cpu1;
        qInfo("the adults' place over 180,000 rows: opened with the class's table in %.1f ms CPU (%.1f ms wall), "
              "one child chosen and drawn in %.1f ms CPU (%.1f ms wall); together %.1f ms CPU (goal at most "
              "300 ms)",
              openMs, openWallMs, chooseMs, t.nsecsElapsed() / 1e6, openMs + chooseMs);
        QVERIFY2(openMs + chooseMs <= 300.0, qPrintable(QString::number(openMs + chooseMs)));
        QCOMPARE(w.child(), childName(7));
    }

private:
    QTemporaryDir dir_;
    QString path_;
    QDate today_;
};

QTEST_MAIN(BenchChildCharts)
#include "bench_childcharts.moc"
