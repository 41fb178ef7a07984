// SPDX-License-Identifier: GPL-3.0-or-later
// One classroom computer: records exercises in its own history.sqlite, one
// transaction at each check, and has the sync worker send them to the
// class's server. Exits 0 once every one is on the server.
//
//   lumo_serverwriter HISTORY MACHINE COUNT URL CLASS [INTERVAL_MS] [--times] [--record-only]
//                     [--phase MS]
//
// With --times it prints, per exercise, how long the local write took
// ("local <us>") and how long from the check to the server's commit
// ("sent <us>"). With --record-only it ends once it has recorded them all,
// sent or not; a URL of "-" starts no worker at all. With --phase the
// checks fall exactly at the moments where the system's monotonic clock,
// in ms, modulo INTERVAL_MS is MS: computers given the same phase check at
// the same moment, as one class told "now". Without it the timer is Qt's
// default coarse one, which moves every process's checks onto the same
// few moments of the second as well.
#include "history/historyconfig.h"
#include "history/syncworker.h"
#include "support/localhistory.h"
#include "support/syncprobe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMutex>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 6) {
        std::fprintf(stderr,
                     "usage: lumo_serverwriter HISTORY MACHINE COUNT URL CLASS [INTERVAL_MS] [--times]\n");
        return 2;
    }
    const QString path = args[1];
    const QString machine = args[2];
    const int count = args[3].toInt();
    const lumo::HistoryConfig config = lumo::HistoryConfig::fromUrl(args[4], args[5]);
    const int interval = args.size() > 6 ? args[6].toInt() : 0;
    const bool times = args.contains(QStringLiteral("--times"));
    const bool recordOnly = args.contains(QStringLiteral("--record-only"));
    const bool withWorker = args[4] != QLatin1String("-");
    const qsizetype phaseAt = args.indexOf(QStringLiteral("--phase"));
    const qint64 phase = phaseAt > 0 ? args.value(phaseAt + 1).toLongLong() : -1;

    lumo::test::LocalHistory local(path, QStringLiteral("local"));
    if (!local.isOpen())
        return 1;
    lumo::SyncWorker worker(path, config, machine);
    lumo::SyncWorker::Pacing pacing;
    pacing.firstPauseMs = 200;
    pacing.longestPauseMs = 2000;
    worker.setPacing(pacing);

    QElapsedTimer clock;
    clock.start();
    QHash<QString, qint64> checkedAt;
    QList<qint64> localUs;
    QList<qint64> sentUs;
    int sent = 0;
    // Done when all were sent and the worker has marked them so.
    auto doneYet = [&] {
        if (sent >= count && worker.unsentCount() == 0)
            app.quit();
    };
    // The commit is timed on the worker's thread, as it happens.
    QMutex timesLock;
    lumo::test::SyncProbe::onCommit(worker, [&](const QString& uuid) {
        const qint64 now = clock.nsecsElapsed() / 1000;
        QMutexLocker lock(&timesLock);
        if (const auto it = checkedAt.constFind(uuid); it != checkedAt.constEnd())
            sentUs << now - it.value();
    });
    QObject::connect(&worker, &lumo::SyncWorker::exerciseSent, &app, [&] {
        ++sent;
        doneYet();
    });
    QObject::connect(&worker, &lumo::SyncWorker::unsentChanged, &app, doneYet);
    QObject::connect(&worker, &lumo::SyncWorker::serverRefused, &app, [&] {
        std::fprintf(stderr, "%s: the server refused\n", qPrintable(machine));
        app.exit(1);
    });
    if (withWorker)
        worker.start();
    // A game's worker connects while the child types a name and memorises
    // the first row; so does this one before its first check.
    if (withWorker && times) {
        QEventLoop wait;
        QObject::connect(&worker, &lumo::SyncWorker::serverConnected, &wait, &QEventLoop::quit);
        QTimer::singleShot(recordOnly ? 0 : 60000, &wait, &QEventLoop::quit);
        wait.exec();
    }

    int n = 0;
    QTimer tick;
    tick.setInterval(interval);
    auto check = [&] {
        const lumo::ExerciseRecord r =
            lumo::test::sampleExercise(QStringLiteral("speler-") + machine, machine, config.className(), n);
        const qint64 t0 = clock.nsecsElapsed() / 1000;
        {
            QMutexLocker lock(&timesLock);
            checkedAt.insert(r.uuid, t0);
        }
        if (!local.record(r)) {
            app.exit(1);
            return;
        }
        worker.kick();
        localUs << clock.nsecsElapsed() / 1000 - t0;
        if (++n == count) {
            tick.stop();
            if (recordOnly)
                app.quit();
        }
    };
    QObject::connect(&tick, &QTimer::timeout, &app, check);
    if (phase >= 0 && interval > 0) {
        tick.setTimerType(Qt::PreciseTimer);
        const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
        const qint64 wait = ((phase - now) % interval + interval) % interval;
        QTimer::singleShot(std::chrono::milliseconds(wait), Qt::PreciseTimer, &app, [&] {
            tick.start();
            check();
        });
    } else {
        tick.start();
    }
    QTimer::singleShot(300000, &app, [&] {
        std::fprintf(stderr, "%s: gave up with %d not sent\n", qPrintable(machine), worker.unsentCount());
        app.exit(1);
    });
    const int rc = app.exec();
    worker.stop(100);
    QMutexLocker lock(&timesLock);
    if (times) {
        for (qint64 us : std::as_const(localUs))
            std::printf("local %lld\n", static_cast<long long>(us));
        for (qint64 us : std::as_const(sentUs))
            std::printf("sent %lld\n", static_cast<long long>(us));
    }
    if (rc != 0 || recordOnly)
        return rc;
    if (const int left = local.count(QStringLiteral("sent = 0")); left != 0) {
        std::fprintf(stderr, "%s: %d not sent\n", qPrintable(machine), left);
        return 1;
    }
    return 0;
}
