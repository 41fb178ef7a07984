// SPDX-License-Identifier: GPL-3.0-or-later
// A class sending to its server: 30 computers (processes) on this machine
// record exercises at once, each through its own history.sqlite and sync
// worker, into one PostgreSQL server over loopback (fsync on). Measures the
// time from the check to the row committed on the server, and the check's
// own local write three ways: with the server answering, with a server
// that never answers (the worker hangs in its connection), and with no
// server configured. The goal: 95th percentile of check-to-server at most
// 50 ms, and the local write the same in all three.
//
// Children check when they are done, each at a moment of their own: every
// computer checks once an interval at a phase drawn at random (the same
// draw each run). The class that checks all at the same moment, every
// interval, is measured as well, as the worst case: its 30 rows queue for
// the two cores and the server's disk together.
//
// The server is set up for the school first (lumo --school-setup): the
// pupils' role may only add, under row-level security, and a row sent twice
// is let go by a trigger, as in a school. --earlier measures a server laid
// out the earlier way instead, where the pupils' role owns the tables.
//
//   bench_serversync [COMPUTERS [EXERCISES [INTERVAL_MS]]] [--earlier]   (defaults 30 100 200)
// Other arguments that are not numbers (such as run-benchmarks' -median 9)
// are passed over.
#include "support/pgserver.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Times {
    std::vector<double> localMs;
    std::vector<double> sentMs;
};

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size() - 1) + 0.5));
    return v[i];
}

enum class Moments { OwnPhase, Together };

bool runClass(const QString& url, int computers, int each, int interval, bool recordOnly, Moments moments,
              Times* times)
{
    QTemporaryDir dir;
    QRandomGenerator phases(26);
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < computers; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        QStringList args{dir.filePath(QStringLiteral("h%1.sqlite").arg(i)),
                         QStringLiteral("pc%1").arg(i),
                         QString::number(each),
                         url,
                         QStringLiteral("groep 5"),
                         QString::number(interval),
                         QStringLiteral("--times"),
                         QStringLiteral("--phase"),
                         QString::number(moments == Moments::Together ? 0 : phases.bounded(interval))};
        if (recordOnly)
            args << QStringLiteral("--record-only");
        p->start(QStringLiteral(LUMO_SERVERWRITER), args);
        writers.push_back(std::move(p));
    }
    bool ok = true;
    for (auto& p : writers) {
        if (!p->waitForFinished(600000) || p->exitCode() != 0) {
            std::fprintf(stderr, "a writer failed: %s\n", p->readAllStandardError().constData());
            ok = false;
        }
        for (const QByteArray& line : p->readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 2)
                continue;
            const double ms = f[1].toDouble() / 1000.0;
            (f[0] == "local" ? times->localMs : times->sentMs).push_back(ms);
        }
    }
    return ok;
}

void show(const char* what, const std::vector<double>& v)
{
    std::printf("RESULT : %-44s n=%5zu  median %7.2f ms  p95 %7.2f ms  max %8.2f ms\n", what, v.size(),
                percentile(v, 50), percentile(v, 95), percentile(v, 100));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<int> numbers;
    for (const QString& a : app.arguments().mid(1)) {
        bool ok = false;
        const int n = a.toInt(&ok);
        if (ok && !a.startsWith(QLatin1Char('-')))
            numbers << n;
    }
    const int computers = numbers.value(0, 30);
    const int each = numbers.value(1, 100);
    const int interval = numbers.value(2, 200);

    lumo::test::PgServer server;
    server.setDurable(true);
    QString why;
    if (!server.start(&why)) {
        std::fprintf(stderr, "no test server: %s\n", qPrintable(why));
        return 1;
    }
    const bool school = !app.arguments().contains(QStringLiteral("--earlier"));
    if (school && !server.setUpSchool(QStringLiteral("lumo"), &why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return 1;
    }
    std::printf("%d computers, %d exercises each, one every %d ms, PostgreSQL over loopback, %s\n", computers,
                each, interval,
                school ? "set up for the school (row-level security on)" : "laid out the earlier way");

    Times served;
    if (!runClass(server.url(), computers, each, interval, false, Moments::OwnPhase, &served))
        return 1;
    Times together;
    if (!runClass(server.url(), computers, each, interval, false, Moments::Together, &together))
        return 1;

    // A server that takes the connection and never answers.
    Times silent;
    {
        const lumo::test::SilentServer hung;
        runClass(hung.url(5), computers, each, interval, true, Moments::OwnPhase, &silent);
    }

    Times alone;
    runClass(QStringLiteral("-"), computers, each, interval, true, Moments::OwnPhase, &alone);

    show("check to committed on the server", served.sentMs);
    show("local write, server answering", served.localMs);
    show("local write, server silent", silent.localMs);
    show("local write, no server", alone.localMs);
    show("all at once: check to committed", together.sentMs);
    show("all at once: local write, server answering", together.localMs);
    auto met = [&](const Times& t) {
        return percentile(t.sentMs, 95) <= 50.0 && t.sentMs.size() == size_t(computers) * size_t(each);
    };
    std::printf("RESULT : goal p95 <= 50 ms with every row sent: %s\n", met(served) ? "met" : "NOT met");
    std::printf("RESULT : the same with all checks at once: %s\n", met(together) ? "met" : "NOT met");
    // The figures depend on what else the two cores are doing.
    QFile load(QStringLiteral("/proc/loadavg"));
    if (load.open(QIODevice::ReadOnly))
        std::printf("RESULT : load average at the end: %s", load.readLine().constData());
    return 0;
}
