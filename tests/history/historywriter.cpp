// SPDX-License-Identifier: GPL-3.0-or-later
// A second game process for the history tests.
//   historywriter FILE            records exercises until killed, writing
//                                 the uuid of each on stdout once committed
//   historywriter --open FILE     opens the store and exits with its fault
//                                 (0 when it is kept), writing how many
//                                 exercises it can read and whether one
//                                 more could be recorded
#include "history/historystore.h"

#include <QCoreApplication>
#include <QUuid>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--open")) {
        lumo::HistoryStore store(args[2]);
        store.open();
        lumo::ExerciseRecord r;
        r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.player = QStringLiteral("Anna");
        r.playedAt = QDateTime::currentDateTime();
        const qsizetype readable = store.exercises().size();
        const bool recorded = store.record(r);
        std::printf("%d %d\n", int(readable), recorded ? 1 : 0);
        return static_cast<int>(store.fault());
    }
    if (args.size() != 2)
        return 64;
    lumo::HistoryStore store(args[1]);
    if (!store.open())
        return 10 + static_cast<int>(store.fault());
    const QString player = store.remember(QStringLiteral("Anna"), QDateTime::currentDateTime());
    const qint64 series = store.startSeries(player, QDateTime::currentDateTime(), {});
    for (int n = 0;; ++n) {
        lumo::ExerciseRecord r;
        r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        r.player = player;
        r.playedAt = QDateTime::currentDateTime();
        r.figures = 3 + n % 3;
        for (int p = 0; p < r.figures; ++p) {
            r.task << (n + p) % 25;
            r.answer << (p == 0 ? -1 : (n + p) % 25);
        }
        r.rightPositions = r.figures - 1;
        r.points = r.figures;
        if (!store.record(r, series))
            return 2;
        std::fputs(qPrintable(r.uuid + QLatin1Char('\n')), stdout);
        std::fflush(stdout);
    }
}
