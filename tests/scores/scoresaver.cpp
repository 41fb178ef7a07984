// SPDX-License-Identifier: GPL-3.0-or-later
// A second game process for the score file tests: it runs the check's
// read, insert and write on a program folder's table through the game's own
// ScoreFile, under the same lock, as fast as it can.
//
//   scoresaver loop FOLDER
//       Without end: each round enters the next score (one above the best)
//       as "Anna <score>" and prints the score once it is saved. Meant to be
//       killed at any moment.
//   scoresaver cycles FOLDER ID COUNT
//       COUNT rounds entering the score 2 * round + ID as "<ID>-<round>".
//       Each round checks, under the lock, that the file is a whole table as
//       the game writes it and that this process's last entry is still there
//       unless ten higher scores have pushed it out. Between rounds it
//       pauses a few random milliseconds, as a player does for much longer,
//       so that the other process gets the lock too. Exits 1 on a fault.
#include "scores/scorefile.h"
#include "scores/scoretable.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace lumo;

namespace {

int fail(const QString& why)
{
    std::fprintf(stderr, "scoresaver: %s\n", qPrintable(why));
    return 1;
}

int loop(ScoreFile& file)
{
    for (;;) {
        const ScoreFile::Lock lock = file.lock();
        ScoreTable t{};
        file.read(t);
        const double score = t[0].score + 1;
        InsertScore(t, QStringLiteral("Anna %1").arg(score), score, 1);
        if (file.write(t).isEmpty())
            return fail(QStringLiteral("save failed"));
        std::printf("%.0f\n", score);
        std::fflush(stdout);
    }
}

int cycles(ScoreFile& file, int id, int count)
{
    std::mt19937 random(id + 1);
    std::uniform_int_distribution<int> pause(0, 4000);
    ScoreEntry mine;
    bool entered = false;
    for (int round = 1; round <= count; ++round) {
        // Waits longer than the game would: a slow disk must not make the
        // test go on without the lock.
        const ScoreFile::Lock lock = file.lock(30000);
        if (!lock.isLocked())
            return fail(QStringLiteral("no lock in round %1").arg(round));

        QFile f(file.path());
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the table"));
        const QByteArray bytes = f.readAll();
        f.close();
        ScoreTable onDisk{};
        if (ParseScoreTable(bytes, onDisk) != ScoreTableSize || SerializeScoreTable(onDisk) != bytes)
            return fail(QStringLiteral("damaged table in round %1").arg(round));

        ScoreTable t{};
        file.read(t);
        if (t != onDisk)
            return fail(QStringLiteral("read differs from the file in round %1").arg(round));
        if (entered && std::find(t.begin(), t.end(), mine) == t.end()
            && !(t[ScoreTableSize - 1].score > mine.score))
            return fail(QStringLiteral("entry %1 lost in round %2").arg(mine.name).arg(round));

        mine = ScoreEntry{QStringLiteral("%1-%2").arg(id).arg(round), 2.0 * round + id, 1};
        entered = InsertScore(t, mine.name, mine.score, mine.level) > 0;
        if (file.write(t) != file.path())
            return fail(QStringLiteral("save failed in round %1").arg(round));
        QThread::usleep(pause(random));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("loop")) {
        ScoreFile file(args[2]);
        return loop(file);
    }
    if (args.size() == 5 && args[1] == QLatin1String("cycles")) {
        ScoreFile file(args[2]);
        return cycles(file, args[3].toInt(), args[4].toInt());
    }
    return fail(QStringLiteral("usage: scoresaver loop FOLDER | cycles FOLDER ID COUNT"));
}
