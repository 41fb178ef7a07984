// SPDX-License-Identifier: GPL-3.0-or-later
// The class server's configuration: the two INI files and the URL read
// into safe connection parameters.
#include "history/historyconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using lumo::HistoryConfig;

// Qt Test case for HistoryConfig. Each `*_data` slot feeds rows to the slot of the same name
// without the suffix. Every test function shares one QTemporaryDir, so file names such as
// system.conf are reused and overwritten from row to row and from test to test.
class TestHistoryConfig : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Writes text to name inside the temporary folder and returns the full path, or an empty
    // string if the file cannot be opened. Callers that need the file wrap the call in QVERIFY, so
    // an empty path fails the row.
    QString write(const QString& name, const QByteArray& text)
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        // Truncate matters because rows reuse one file name: a shorter text must not keep the tail
        // of a longer earlier one.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return {};
        f.write(text);
        return path;
    }

private Q_SLOTS:
    // Each row gives a URL and the parts fromUrl must pull out of it; port -1 means the URL names
    // none. optionsHeld lists pieces that must appear verbatim in connectOptions, where every
    // value sits in single quotes.
    void url_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("optionsHeld"); // substrings of the options
        // connect_timeout='5' is expected even though the URL does not set it.
        QTest::newRow("school") << "postgresql://lumo@school.example/lumo?sslmode=verify-full"
                                << "school.example" << -1 << "lumo"
                                << "lumo" << QStringList{"sslmode='verify-full'", "connect_timeout='5'"};
        // The scheme is matched without regard to case, and the port after the colon comes back as
        // the int 5433.
        QTest::newRow("port and scheme case") << "PostgreSQL://meester@10.0.0.5:5433/klas"
                                              << "10.0.0.5" << 5433 << "klas"
                                              << "meester" << QStringList{"connect_timeout='5'"};
        // With no user in the URL, userName is empty. The query's connect_timeout=2 replaces the
        // default of 5 instead of being added beside it, which the count check in url() enforces.
        QTest::newRow("own timeout") << "postgres://h/db?connect_timeout=2&application_name=x"
                                     << "h" << -1 << "db"
                                     << "" << QStringList{"connect_timeout='2'", "application_name='x'"};
        // The brackets around the IPv6 address are stripped, so hostName is just "::1".
        QTest::newRow("ipv6") << "postgresql://u@[::1]:6000/d"
                              << "::1" << 6000 << "d"
                              << "u" << QStringList{};
        // The host is percent-decoded, so each %2F becomes '/' and the host is a folder path.
        QTest::newRow("socket folder, encoded") << "postgresql://u@%2Fvar%2Frun%2Fpostgresql/lumo"
                                                << "/var/run/postgresql" << -1 << "lumo"
                                                << "u" << QStringList{};
        // The authority is empty, so host, user and port all come from the query; port=7 yields
        // the int 7.
        QTest::newRow("host in the query") << "postgresql:///lumo?host=/tmp/s&user=juf&port=7"
                                           << "/tmp/s" << 7 << "lumo"
                                           << "juf" << QStringList{};
        // Quotes and blanks in a value cannot add an option of their own.
        QTest::newRow("quote in a value") << "postgresql://u@h/d?sslrootcert=/a%27%20sslmode=disable"
                                          << "h" << -1 << "d"
                                          << "u" << QStringList{"sslrootcert='/a\\' sslmode=disable'"};
        // The database name is percent-decoded too: "groep%205" becomes "groep 5".
        QTest::newRow("encoded database") << "postgresql://u@h/groep%205"
                                          << "h" << -1 << "groep 5"
                                          << "u" << QStringList{};
    }

    // The second argument of fromUrl comes back unchanged as className. If the URL is refused,
    // problemText supplies the failure message. The final count demands exactly one
    // connect_timeout= in every row, whether or not the URL set it.
    void url()
    {
        QFETCH(QString, url);
        const HistoryConfig c = HistoryConfig::fromUrl(url, QStringLiteral("groep 5"));
        QVERIFY2(c.hasServer(), qPrintable(HistoryConfig::problemText(c.problem())));
        QTEST(c.params().hostName, "host");
        QTEST(c.params().port, "port");
        QTEST(c.params().databaseName, "database");
        QTEST(c.params().userName, "user");
        QFETCH(QStringList, optionsHeld);
        // A substring test, so the order of options and any extra options do not matter.
        for (const QString& o : optionsHeld)
            QVERIFY2(c.params().connectOptions.contains(o), qPrintable(c.params().connectOptions));
        QCOMPARE(c.params().connectOptions.count(QStringLiteral("connect_timeout=")), 1);
        QCOMPARE(c.className(), QStringLiteral("groep 5"));
    }

    // Three places a password can sit in a URL; each must still give a usable server, with the
    // password dropped.
    void passwordNeverKept_data()
    {
        QTest::addColumn<QString>("url");
        QTest::newRow("in the user part") << "postgresql://lumo:Geheim123@h/lumo";
        QTest::newRow("as an option") << "postgresql://lumo@h/lumo?password=Geheim123";
        QTest::newRow("both") << "postgresql://lumo:Geheim123@h/lumo?password=Geheim123&sslmode=require";
    }

    // For every row, including the one with the password only in the user part, ignoredOptions
    // must name "password". The password text must show up in none of the exposed strings,
    // displayUrl included.
    void passwordNeverKept()
    {
        QFETCH(QString, url);
        const HistoryConfig c = HistoryConfig::fromUrl(url);
        QVERIFY(c.hasServer());
        QCOMPARE(c.params().userName, QStringLiteral("lumo"));
        QVERIFY(c.ignoredOptions().contains(QStringLiteral("password")));
        for (const QString& s : {c.params().connectOptions, c.displayUrl(), c.params().hostName,
                                 c.params().databaseName, c.ignoredOptions().join(' ')})
            QVERIFY2(!s.contains(QStringLiteral("Geheim123")), qPrintable(s));
    }

    // URLs that fromUrl must refuse, each with the Problem it must report. A port of 70000 and a
    // port of 0 given in the query are both refused as Port.
    void unusable_data()
    {
        using Problem = HistoryConfig::Problem;
        QTest::addColumn<QString>("url");
        QTest::addColumn<Problem>("problem");
        QTest::newRow("other scheme") << "mysql://u@h/d" << Problem::Scheme;
        QTest::newRow("no scheme") << "school.example" << Problem::Scheme;
        QTest::newRow("port not a number") << "postgresql://u@h:abc/d" << Problem::Port;
        QTest::newRow("port too large") << "postgresql://u@h:70000/d" << Problem::Port;
        QTest::newRow("port 0 in the query") << "postgresql://u@h/d?port=0" << Problem::Port;
        // A comma in the host part gives SeveralHosts rather than a host name containing a comma.
        QTest::newRow("several hosts") << "postgresql://u@h1,h2/d" << Problem::SeveralHosts;
        // This row and the next both carry host=x after a newline. The percent-encoded %0A and the
        // typed \n are each refused as ControlCharacter.
        QTest::newRow("control character") << "postgresql://u@h/d%0Ahost=x" << Problem::ControlCharacter;
        QTest::newRow("control character typed") << "postgresql://u@h/d\nhost=x" << Problem::ControlCharacter;
        // An unclosed IPv6 bracket and a blank inside the host are both Unreadable.
        QTest::newRow("open bracket") << "postgresql://u@[::1/d" << Problem::Unreadable;
        QTest::newRow("blank in the host") << "postgresql://u@ho st/d" << Problem::Unreadable;
    }

    // A refused URL leaves hasServer false, has a non-empty problemText for each Problem tested,
    // and leaves connectOptions empty, so no part of it reaches a connection.
    void unusable()
    {
        QFETCH(QString, url);
        const HistoryConfig c = HistoryConfig::fromUrl(url);
        QVERIFY(!c.hasServer());
        QTEST(c.problem(), "problem");
        QVERIFY(!HistoryConfig::problemText(c.problem()).isEmpty());
        QVERIFY(c.params().connectOptions.isEmpty());
    }

    // Options that are not accepted are left out of connectOptions, and their names are listed in
    // ignoredOptions in URL order. sslmode is a known name, but its value a;b is refused, so it is
    // ignored too. The options entry is dropped whole, so its -c x=1 never appears.
    void unknownOptionsLeftOut()
    {
        const HistoryConfig c = HistoryConfig::fromUrl(
            QStringLiteral("postgresql://u@h/d?client_encoding=latin1&options=-c%20x=1&sslmode=a;b"));
        QVERIFY(c.hasServer());
        QVERIFY(!c.params().connectOptions.contains(QStringLiteral("client_encoding")));
        QVERIFY(!c.params().connectOptions.contains(QStringLiteral("x=1")));
        QVERIFY(!c.params().connectOptions.contains(QStringLiteral("sslmode")));
        QCOMPARE(c.ignoredOptions(), (QStringList{"client_encoding", "options", "sslmode"}));
    }

    // The machine's file, then the account's, which wins per key.
    void files_data()
    {
        // An empty system or user column means that file does not exist at all.
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("host"); // empty: no server
        QTest::addColumn<QString>("className");
        QTest::newRow("machine only") << QByteArray(
            "[history]\nserver=postgresql://lumo@school.example/lumo?sslmode=verify-full\nclass=groep 5\n")
                                      << QByteArray() << "school.example"
                                      << "groep 5";
        // className comes from the account's file, while server still comes from the machine's.
        QTest::newRow("account wins per key")
            << QByteArray("[history]\nserver=postgresql://lumo@school.example/lumo\nclass=groep 5\n")
            << QByteArray("[history]\nclass=groep 6\n") << "school.example"
            << "groep 6";
        // Neither file sets class, so className is expected to be empty.
        QTest::newRow("account's server") << QByteArray("[history]\nserver=postgresql://lumo@a/lumo\n")
                                          << QByteArray("[history]\nserver=postgresql://lumo@b/lumo\n") << "b"
                                          << "";
        // An empty server= in the account's file overrides the machine's URL and leaves no server,
        // while the machine's class still applies.
        QTest::newRow("account switches it off")
            << QByteArray("[history]\nserver=postgresql://lumo@a/lumo\nclass=groep 5\n")
            << QByteArray("[history]\nserver=\n") << ""
            << "groep 5";
        // An unquoted comma inside server survives as application_name='a,b', and the quotes
        // around class keep "groep 5, 6" as one value.
        QTest::newRow("a comma in the value") << QByteArray(
            "[history]\nserver=postgresql://lumo@a/lumo?application_name=a,b\nclass=\"groep 5, 6\"\n")
                                              << QByteArray() << "a"
                                              << "groep 5, 6";
        // Only the [history] group is read; the same key under [general] gives no server.
        QTest::newRow("other groups only")
            << QByteArray("[general]\nserver=postgresql://x@y/z\n") << QByteArray() << ""
            << "";
        QTest::newRow("no files") << QByteArray() << QByteArray() << ""
                                  << "";
    }

    // For a missing file, load gets the path of a file that was never written, not an empty path.
    // The comma row's extra option check is chosen by its data tag.
    void files()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        const QString sys = system.isEmpty() ? dir_.filePath("none1") : write("system.conf", system);
        const QString usr = user.isEmpty() ? dir_.filePath("none2") : write("user.conf", user);
        const HistoryConfig c = HistoryConfig::load(sys, usr);
        QFETCH(QString, host);
        QCOMPARE(c.hasServer(), !host.isEmpty());
        QCOMPARE(c.params().hostName, host);
        QTEST(c.className(), "className");
        if (QTest::currentDataTag() == QByteArray("a comma in the value"))
            QVERIFY(c.params().connectOptions.contains(QStringLiteral("application_name='a,b'")));
    }

    // Computers cloned from one school image share a host name: lumo.conf
    // names each, the account's winning as for every key.
    // A lumo.conf with a fault is told, with words that say what to do; a
    // quoted value keeps its ';' and ','.
    void fileFaults_data()
    {
        // kind selects what is placed at the account's path. problems is the expected number of
        // fileProblems, and words is text that must occur in the first problem's fileProblemWords.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("problems");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("className");
        QTest::newRow("good") << "good" << 0 << ""
                              << "groep 5";
        QTest::newRow("a folder in its place") << "folder" << 1 << "is niet te lezen"
                                               << "";
        QTest::newRow("larger than 1 MB") << "large" << 1 << "groter dan 1 MB"
                                          << "";
        QTest::newRow("a class cut at ;") << "cut" << 1 << "afgekapt bij de ';'"
                                          << "groep 5";
        QTest::newRow("a quoted class with ; and ,") << "quoted" << 0 << ""
                                                     << "groep 5; b, c";
    }
    void fileFaults()
    {
        QFETCH(QString, kind);
        QFETCH(int, problems);
        QFETCH(QString, words);
        QFETCH(QString, className);
        const QString usr = dir_.filePath("faults-" + kind + ".conf");
        // Each kind has its own file name, and removing it first makes the path start absent
        // before this row fills it.
        QFile::remove(usr);
        if (kind == "folder") {
            // A folder where the file should be is reported as one file problem, and className
            // stays empty.
            QVERIFY(QDir().mkpath(usr));
        } else if (kind == "large") {
            QByteArray text = "[history]\nclass=groep 5\n";
            // The 2 × 1024 × 1024 = 2097152 'x' bytes sit in a comment after a valid class line.
            // The file is still refused whole for size, so className stays empty.
            text += "; " + QByteArray(2 * 1024 * 1024, 'x') + "\n";
            QVERIFY(!write("faults-large.conf", text).isEmpty());
        } else if (kind == "cut") {
            // An unquoted ';' cuts the value: className still reads "groep 5", but a problem is
            // reported.
            QVERIFY(!write("faults-cut.conf", "[history]\nclass=groep 5; b\n").isEmpty());
        } else if (kind == "quoted") {
            QVERIFY(!write("faults-quoted.conf", "[history]\nclass=\"groep 5; b, c\"\n").isEmpty());
        } else {
            // A line beginning with ';' is a comment and raises no problem.
            QVERIFY(!write("faults-good.conf", "[history]\n; a comment\nclass=groep 5\n").isEmpty());
        }
        // With an empty system path, only the account's file is read.
        const HistoryConfig c = HistoryConfig::load(QString(), usr);
        QCOMPARE(c.fileProblems().size(), problems);
        if (problems > 0) {
            // Each problem carries the path of the file it concerns.
            QCOMPARE(c.fileProblems()[0].path, usr);
            QVERIFY2(HistoryConfig::fileProblemWords(c.fileProblems()[0]).contains(words),
                     qPrintable(HistoryConfig::fileProblemWords(c.fileProblems()[0])));
        }
        QCOMPARE(c.className(), className);
    }

    // The time limit of each server statement: 10 s, or lumo.conf's.
    void timeLimit_data()
    {
        // line is appended after a valid server line. A value that is not a number, or zero, falls
        // back to 10 seconds.
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("seconds");
        QTest::newRow("not set") << QByteArray() << 10;
        QTest::newRow("set") << QByteArray("timeout=3\n") << 3;
        QTest::newRow("not a number") << QByteArray("timeout=lang\n") << 10;
        QTest::newRow("zero") << QByteArray("timeout=0\n") << 10;
    }
    void timeLimit()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, seconds);
        const QString usr =
            write("timeout.conf", "[history]\nserver=postgresql://lumo@school.example/lumo\n" + line);
        const HistoryConfig c = HistoryConfig::load(QString(), usr);
        QCOMPARE(c.timeoutSeconds(), seconds);
        // Seconds become milliseconds, e.g. 3 → "3000". statement_timeout and lock_timeout must
        // both be present, adjacent and in that order.
        const QString ms = QString::number(seconds * 1000);
        QVERIFY2(c.params().connectOptions.contains("-c statement_timeout=" + ms + " -c lock_timeout=" + ms),
                 qPrintable(c.params().connectOptions));
    }

    // An empty machine column means the expected value is HistoryConfig::machineName(). The second
    // row shows leading and trailing blanks being trimmed.
    void machineName_data()
    {
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QByteArray>("user");
        QTest::addColumn<QString>("machine"); // empty: the host name
        QTest::newRow("none") << QByteArray("[history]\nclass=groep 5\n") << QByteArray() << "";
        QTest::newRow("the machine's") << QByteArray("[history]\nmachine= lokaal-1-pc-3 \n") << QByteArray()
                                       << "lokaal-1-pc-3";
        QTest::newRow("the account's wins")
            << QByteArray("[history]\nmachine=pc-a\n") << QByteArray("[history]\nmachine=pc-b\n") << "pc-b";
        QTest::newRow("a comma") << QByteArray("[history]\nmachine=\"lokaal 1, pc 3\"\n") << QByteArray()
                                 << "lokaal 1, pc 3";
        // The file holds a backslash followed by n. The row expects this value to be refused,
        // falling back to machineName() as if no machine key were given.
        QTest::newRow("a line break is no name")
            << QByteArray("[history]\nmachine=pc\\nx\n") << QByteArray() << "";
    }
    void machineName()
    {
        QFETCH(QByteArray, system);
        QFETCH(QByteArray, user);
        QFETCH(QString, machine);
        // Unlike files(), the machine's file is always written here, even for rows where it sets
        // no machine key.
        const QString sys = write("system.conf", system);
        const QString usr = user.isEmpty() ? dir_.filePath("none2") : write("user.conf", user);
        QCOMPARE(HistoryConfig::load(sys, usr).machine(),
                 machine.isEmpty() ? HistoryConfig::machineName() : machine);
    }

    // The same server as another login, or with a setting for the whole
    // session; a setting that is not a plain name changes nothing.
    void anotherLogin()
    {
        // withUser changes only userName, keeping the blank and the double quotes verbatim.
        // connectOptions and className carry over unchanged.
        const HistoryConfig pupils = HistoryConfig::fromUrl(
            QStringLiteral("postgresql://lumo@school/lumo?sslmode=verify-full"), "groep 5");
        const HistoryConfig juf = pupils.withUser(QStringLiteral("juf \"Els\""));
        QCOMPARE(juf.params().userName, QStringLiteral("juf \"Els\""));
        QCOMPARE(juf.params().connectOptions, pupils.params().connectOptions);
        QCOMPARE(juf.className(), QStringLiteral("groep 5"));

        // Each withSessionSetting adds "-c name=value" to the single options='…' entry, in call
        // order. New settings go after client_min_messages=warning and before the two timeouts,
        // which use the default 10 s, i.e. 10000 ms.
        const HistoryConfig owner =
            pupils.withSessionSetting(QStringLiteral("role"), QStringLiteral("lumo_owner"))
                .withSessionSetting(QStringLiteral("search_path"), QStringLiteral("lumo"));
        QVERIFY2(owner.params().connectOptions.endsWith(QStringLiteral(
                     "options='-c client_min_messages=warning -c role=lumo_owner -c search_path=lumo "
                     "-c statement_timeout=10000 -c lock_timeout=10000'")),
                 qPrintable(owner.params().connectOptions));
        QCOMPARE(owner.params().connectOptions.count(QStringLiteral("options=")), 1);
        QVERIFY(owner.params().connectOptions.contains(QStringLiteral("sslmode='verify-full'")));
        // A value with a blank, a quote, or no text at all returns a config whose connectOptions
        // equal the original.
        for (const QString& bad : {QStringLiteral("x -c role=postgres"), QStringLiteral("a'b"), QString()})
            QCOMPARE(pupils.withSessionSetting(QStringLiteral("role"), bad).params().connectOptions,
                     pupils.params().connectOptions);
    }

    // defaultUserPath follows XDG_CONFIG_HOME, here pointed at the temporary folder, and appends
    // /lumo/lumo.conf. The system path is fixed. The environment variable stays set for the rest
    // of the process.
    void defaultPaths()
    {
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        QCOMPARE(HistoryConfig::defaultUserPath(), dir_.path() + QStringLiteral("/lumo/lumo.conf"));
        QCOMPARE(HistoryConfig::defaultSystemPath(), QStringLiteral("/etc/lumo/lumo.conf"));
    }
};

// Builds main around a QCoreApplication. The .moc include is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(TestHistoryConfig)
#include "tst_historyconfig.moc"
