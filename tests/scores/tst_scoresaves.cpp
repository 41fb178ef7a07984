// SPDX-License-Identifier: GPL-3.0-or-later
// The score file against other processes: a game killed at any moment of a
// save leaves the old table or the new one, whole, and nothing that the next
// run trips over; two games saving to one table lose no entry.
#include "scores/scorefile.h"
#include "scores/scoretable.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

#include <random>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString Saver = QStringLiteral(LUMO_SCORESAVER);

// The table the saver's loop leaves after entering `best`: the ten scores
// best down to best - 9, each under the name "Anna <score>".
ScoreTable loopTable(int best)
{
    ScoreTable t{};
    for (int k = 0; k < ScoreTableSize; ++k)
        t[k] = ScoreEntry{QStringLiteral("Anna %1").arg(best - k), double(best - k), 1};
    return t;
}

QStringList dataFiles(const ProgramFolder& pf)
{
    return QDir(pf.file(QStringLiteral("Data"))).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// The last whole line the saver printed: the last score it saved.
int lastReported(const QByteArray& out, int none)
{
    const qsizetype end = out.lastIndexOf('\n');
    if (end < 0)
        return none;
    const qsizetype start = out.lastIndexOf('\n', end - 1) + 1;
    return out.mid(start, end - start).toInt();
}

} // namespace

class TestScoreSaves : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // 100 kills (SIGKILL) of a process that saves the table in a loop, at
    // moments set by the scheduler: after each, the file is the old or the
    // new table, whole, and once the next run has taken the lock nothing
    // but the table is left in Data.
    void killedDuringSave()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write(QStringLiteral("Data/scores1.dat"), SerializeScoreTable(loopTable(10))));
        std::mt19937 random(20240518);
        int best = 10;
        int newTable = 0;
        int leftovers = 0;
        int locksLeft = 0;
        int emptyLocks = 0;
        constexpr int Kills = 100;
        for (int kill = 1; kill <= Kills; ++kill) {
            QProcess saver;
            saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            saver.start(Saver, {QStringLiteral("loop"), pf.path()});
            QVERIFY2(saver.waitForStarted(), qPrintable(saver.errorString()));
            // Once it has saved a few times, it is given a random while to
            // go on (it never ends by itself), about one save long, and is
            // killed wherever that leaves it.
            const int saves = std::uniform_int_distribution<int>(1, 3)(random);
            QByteArray out;
            while (out.count('\n') < saves) {
                QVERIFY2(saver.waitForReadyRead(30000),
                         qPrintable(QStringLiteral("kill %1: saver silent").arg(kill)));
                out += saver.readAllStandardOutput();
            }
            QVERIFY(!saver.waitForFinished(std::uniform_int_distribution<int>(0, 30)(random)));
            saver.kill();
            QVERIFY(saver.waitForFinished(30000));
            QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
            out += saver.readAllStandardOutput();

            const int reported = lastReported(out, best);
            const QByteArray bytes = pf.read(QStringLiteral("Data/scores1.dat"));
            ScoreTable onDisk{};
            ParseScoreTable(bytes, onDisk);
            const int found = int(onDisk[0].score);
            QVERIFY2(found == reported || found == reported + 1,
                     qPrintable(
                         QStringLiteral("kill %1: saved %2, file holds %3").arg(kill).arg(reported).arg(found)));
            QCOMPARE(bytes, SerializeScoreTable(loopTable(found)));
            newTable += found == reported + 1;
            best = found;

            const QStringList after = dataFiles(pf);
            const bool lockLeft = after.contains(QStringLiteral("scores1.dat.lock"));
            locksLeft += lockLeft;
            emptyLocks += lockLeft && pf.read(QStringLiteral("Data/scores1.dat.lock")).isEmpty();
            leftovers += int(after.size()) - 1 - lockLeft;
            {
                ScoreFile next(pf.path());
                const ScoreFile::Lock lock = next.lock(5000);
                QVERIFY2(lock.isLocked(), qPrintable(QStringLiteral("kill %1: lock not taken over").arg(kill)));
            }
            QCOMPARE(dataFiles(pf), QStringList{QStringLiteral("scores1.dat")});
        }
        qInfo("%d kills, %d saves in all; after the kill %d held the new table, %d a save's leftover file, "
              "%d the dead run's lock (%d of them empty)",
              Kills, best - 10, newTable, leftovers, locksLeft, emptyLocks);
    }

    // Two processes entering rising scores into one table, each round a read,
    // an insert and a write under the lock: every round finds a whole table
    // that still holds the process's last entry (checked by the processes),
    // and the final table is the ten best of all entries.
    void twoProcessesLoseNoEntry()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write(QStringLiteral("Data/scores1.dat"), SerializeScoreTable(ScoreTable{})));
        constexpr int Rounds = 150;
        QProcess a;
        QProcess b;
        for (QProcess* p : {&a, &b})
            p->setProcessChannelMode(QProcess::ForwardedChannels);
        a.start(Saver, {QStringLiteral("cycles"), pf.path(), QStringLiteral("0"), QString::number(Rounds)});
        b.start(Saver, {QStringLiteral("cycles"), pf.path(), QStringLiteral("1"), QString::number(Rounds)});
        for (QProcess* p : {&a, &b}) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }

        ScoreTable expected{};
        for (int k = 0; k < ScoreTableSize; ++k) {
            const int score = 2 * Rounds + 1 - k;
            expected[k] = ScoreEntry{QStringLiteral("%1-%2").arg(score % 2).arg(score / 2), double(score), 1};
        }
        QCOMPARE(pf.read(QStringLiteral("Data/scores1.dat")), SerializeScoreTable(expected));
        QCOMPARE(dataFiles(pf), QStringList{QStringLiteral("scores1.dat")});
    }
};

QTEST_MAIN(TestScoreSaves)
#include "tst_scoresaves.moc"
