// SPDX-License-Identifier: GPL-3.0-or-later
// The history on this kind of machine: recording one exercise at its check
// (median at most 5 ms), opening "Mijn voortgang" over a year of daily play
// by 50 players (at most 150 ms, the first time with loading the progress
// library and Qt Charts) and exporting 100,000 rows (at most 1 s).
#include "history/historycsv.h"
#include "history/historystore.h"
#include "loadable/progresslibrary.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <ctime>
#include <memory>

using namespace lumo;

namespace {

// 25 names as long as the real ones.
PictureNames benchPictureNames()
{
    PictureNames names;
    for (int n = 0; n < 25; ++n)
        names << QStringLiteral("figuurnaam%1").arg(n);
    return names;
}

ExerciseRecord exercise(const QString& player, const QDateTime& at, int n)
{
    ExerciseRecord r;
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = player;
    r.playedAt = at;
    r.figures = 3 + n % 3;
    for (int p = 0; p < r.figures; ++p) {
        r.task << (n + 7 * p) % 25;
        r.answer << (p == 1 && n % 4 == 0 ? -1 : (n + 7 * p) % 25);
    }
    r.rightPositions = n % 4 == 0 ? r.figures - 1 : r.figures;
    r.fullyRight = r.rightPositions == r.figures;
    r.points = r.rightPositions * 2;
    r.secondsUsed = 4;
    return r;
}

// `count` exercises spread over a year, for `players` players, written in
// one transaction (the game writes one at a time; this only fills).
void fill(const QString& path, int players, int count)
{
    QStringList names;
    {
        HistoryStore s(path);
        QVERIFY(s.open());
        for (int p = 0; p < players; ++p)
            names << s.remember(QStringLiteral("Speler %1").arg(p), QDateTime::currentDateTime().addDays(-p));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QVERIFY(db.transaction());
    {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO exercises (uuid, player, played_at, figures, task, answer, "
                                 "right_positions, fully_right, points, time_bonus, seconds_used, timing, "
                                 "level_mode, machine, class_name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                 "?, ?, ?)"));
        const QDateTime start = QDateTime::currentDateTime().addDays(-365);
        for (int n = 0; n < count; ++n) {
            const ExerciseRecord r =
                exercise(names[n % players], start.addSecs(qint64(n) * 365 * 86400 / count), n);
            QStringList task, answer;
            for (int f : r.task)
                task << QString::number(f);
            for (int f : r.answer)
                answer << (f < 0 ? QStringLiteral("-") : QString::number(f));
            for (const QVariant& v :
                 {QVariant(r.uuid), QVariant(r.player),
                  QVariant(r.playedAt.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))), QVariant(r.figures),
                  QVariant(task.join(' ')), QVariant(answer.join(' ')), QVariant(r.rightPositions),
                  QVariant(r.fullyRight ? 1 : 0), QVariant(r.points), QVariant(0), QVariant(r.secondsUsed),
                  QVariant(r.timing), QVariant(r.levelMode), QVariant(QStringLiteral("pc")),
                  QVariant(QStringLiteral(""))})
                q.addBindValue(v);
            QVERIFY(q.exec());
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

double median(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns[ns.size() / 2] / 1e6;
}

} // namespace

class BenchHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void recordOneExercise()
    {
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        const QString anna = s.remember(QStringLiteral("Anna"), QDateTime::currentDateTime());
        const qint64 series = s.startSeries(anna, QDateTime::currentDateTime(), {});
        QList<qint64> times;
        QElapsedTimer t;
        for (int n = 0; n < 300; ++n) {
            const ExerciseRecord r = exercise(anna, QDateTime::currentDateTime(), n);
            t.start();
            QVERIFY(s.record(r, series));
            times << t.nsecsElapsed();
        }
        const double ms = median(times);
        qInfo("recording one exercise: median %.3f ms (goal at most 5 ms)", ms);
        QVERIFY2(ms <= 5.0, qPrintable(QString::number(ms)));
        int n = 0;
        QBENCHMARK
        {
            QVERIFY(s.record(exercise(anna, QDateTime::currentDateTime(), ++n), series));
        }
    }

    // From the click on the menu picture to a window with its charts, the
    // sentences and the overview of every player: the first time as the
    // game does it, loading the progress library (and Qt Charts with it)
    // from the program's folder.
    void openProgressWindow()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        fill(path, 50, 10000);
        test::TestRuntime rt;
        // The game opened its history at start-up.
        HistoryStore s(path);
        QVERIFY(s.open());
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        QString why;
        ProgressLibrary* library = loadProgressLibrary(QStringLiteral(LUMO_DIST_DIR), &why);
        QVERIFY2(library, qPrintable(why));
        const double loadMs = cpuMs() - cpu0;
        const double loadWallMs = t.nsecsElapsed() / 1e6;
        {
            std::unique_ptr<QWidget> w(
                library->makeProgressWindow({rt, s, QStringLiteral("Speler 0"), 1.0, nullptr, {}, {}}));
            w->show();
            QCoreApplication::processEvents();
        }
        const double ms = cpuMs() - cpu0;
        qInfo("opening Mijn voortgang over 10,000 exercises of 50 players: %.1f ms CPU, %.1f ms wall, of which "
              "loading the library %.1f ms CPU, %.1f ms wall (goal at most 150 ms)",
              ms, t.nsecsElapsed() / 1e6, loadMs, loadWallMs);
        QVERIFY2(ms <= 150.0, qPrintable(QString::number(ms)));
        QBENCHMARK_ONCE
        {
            std::unique_ptr<QWidget> w(
                library->makeProgressWindow({rt, s, QStringLiteral("Speler 1"), 1.0, nullptr, {}, {}}));
        }
    }

    // The report of one child of a class's year (30 children, 180,000
    // exercises in the file), written as a PDF as `lumo --report` does.
    void reportOfOneChild()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        fill(path, 30, 180000);
        HistoryStore s(path);
        QVERIFY(s.open());
        QString why;
        ProgressLibrary* library = loadProgressLibrary(QStringLiteral(LUMO_DIST_DIR), &why);
        QVERIFY2(library, qPrintable(why));
        const QString pdf = dir.path() + QStringLiteral("/rapport.pdf");
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        QCOMPARE(library->writeReport(s, QStringLiteral("Speler 0"), pdf), QString());
        const double ms = cpuMs() - cpu0;
        qInfo("the report of one child (6,000 of 180,000 exercises) as PDF: %.0f ms CPU, %.0f ms wall (goal at "
              "most 1000 ms)",
              ms, t.nsecsElapsed() / 1e6);
        QVERIFY2(ms <= 1000.0, qPrintable(QString::number(ms)));
        QVERIFY(QFile(pdf).size() > 1000);
    }

    void export100000Rows()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        fill(path, 50, 100000);
        HistoryStore s(path);
        QVERIFY(s.open());
        QElapsedTimer t;
        t.start();
        const double cpu0 = cpuMs();
        QVERIFY(exportHistoryCsv(s, dir.path() + QStringLiteral("/uit.csv"), benchPictureNames()));
        const double ms = cpuMs() - cpu0;
        qInfo("exporting 100,000 rows: %.0f ms CPU, %.0f ms wall (goal at most 1000 ms)", ms,
              t.nsecsElapsed() / 1e6);
        QVERIFY2(ms <= 1000.0, qPrintable(QString::number(ms)));
        QCOMPARE(QFile(dir.path() + QStringLiteral("/uit.csv")).size() > 100000 * 40, true);
    }
};

QTEST_MAIN(BenchHistory)
#include "bench_history.moc"
