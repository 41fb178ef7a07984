// SPDX-License-Identifier: GPL-3.0-or-later
// A password typed at a real terminal (a pseudo-terminal of the test's
// own) is never shown and the terminal gets its echo back; from a pipe the
// line is read as it comes, without a prompt.
#include "base/terminal.h"

#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace lumo;

namespace {

// Everything the terminal showed, until `until` appears or a quiet moment.
QByteArray shown(int master, const QByteArray& until, int waitMs = 5000)
{
    QByteArray all;
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, all.contains(until) ? 200 : waitMs) <= 0)
            return all;
        char buf[256];
        const ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0)
            return all;
        all.append(buf, n);
    }
}

} // namespace

class TestTerminal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void terminalShowsNoSecret()
    {
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        QVERIFY(::grantpt(master) == 0 && ::unlockpt(master) == 0);
        const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
        QVERIFY(slave >= 0);

        std::optional<QString> got;
        std::thread reader([&] { got = readSecretLine(QStringLiteral("Wachtwoord: "), slave, slave); });
        // Typed only once the prompt is there, as a person would.
        QVERIFY(shown(master, "Wachtwoord: ").contains("Wachtwoord: "));
        const QByteArray typed = "geheim wachtwoord\n";
        QCOMPARE(::write(master, typed.constData(), size_t(typed.size())), ssize_t(typed.size()));
        reader.join();
        QCOMPARE(got, std::optional<QString>(QStringLiteral("geheim wachtwoord")));
        QVERIFY(!shown(master, "geheim", 300).contains("geheim"));

        termios after{};
        QVERIFY(::tcgetattr(slave, &after) == 0);
        QVERIFY(after.c_lflag & ECHO);
        ::close(slave);
        ::close(master);
    }

    void pipeReadsOneLine_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("lines"); // "-" where nothing is left
        QTest::newRow("two lines") << QByteArray("eerste\ntweede\n") << QStringList{"eerste", "tweede", "-"};
        QTest::newRow("a carriage return") << QByteArray("wacht woord\r\n") << QStringList{"wacht woord", "-"};
        QTest::newRow("no newline at the end") << QByteArray("laatste") << QStringList{"laatste", "-"};
        QTest::newRow("an empty line") << QByteArray("\n") << QStringList{"", "-"};
        QTest::newRow("nothing") << QByteArray() << QStringList{"-"};
    }
    void pipeReadsOneLine()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, lines);
        int fds[2];
        QVERIFY(::pipe(fds) == 0);
        int prompt[2];
        QVERIFY(::pipe(prompt) == 0);
        QCOMPARE(::write(fds[1], input.constData(), size_t(input.size())), ssize_t(input.size()));
        ::close(fds[1]);
        for (const QString& line : lines) {
            const std::optional<QString> got = readSecretLine(QStringLiteral("Wachtwoord: "), fds[0], prompt[1]);
            QCOMPARE(got, line == QLatin1String("-") ? std::nullopt : std::optional<QString>(line));
        }
        ::close(prompt[1]);
        char c = 0;
        QCOMPARE(::read(prompt[0], &c, 1), ssize_t(0)); // no prompt without a terminal
        ::close(prompt[0]);
        ::close(fds[0]);
    }
};

QTEST_GUILESS_MAIN(TestTerminal)
#include "tst_terminal.moc"
