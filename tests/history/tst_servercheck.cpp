// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the class server, on a real PostgreSQL server of the test's
// own: ready, unreachable, a refused login, Lumo's tables missing and a
// lock that outlasts the time limit, each with its reason; and libpq's
// words for refused certificates.
#include "app/commandline.h"
#include "history/historyconfig.h"
#include "history/servercheck.h"
#include "support/pgserver.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTextStream>

using namespace lumo;
using Kind = ServerCheckResult::Kind;

class TestServerCheck : public QObject {
    Q_OBJECT

    test::PgServer server_;

    HistoryConfig pupils(int timeout = HistoryConfig::defaultTimeout) const
    {
        return HistoryConfig::fromUrl(server_.url(), QStringLiteral("groep 5")).withTimeout(timeout);
    }

    static void verifyNoPassword(const ServerCheckResult& r)
    {
        QVERIFY(!r.words.contains(test::PgServer::lumoPassword));
        QVERIFY(!r.detail.contains(test::PgServer::lumoPassword));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    void init() { QVERIFY(server_.reset()); }

    // A school's server set up for Lumo, and one laid out the earlier way
    // whose login makes the tables when first used: both are ready, and
    // the check made nothing.
    void ready()
    {
        ServerCheckResult r = checkServer(pupils());
        QVERIFY2(r.ok(), qPrintable(r.words + r.detail));
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM pg_tables WHERE schemaname = 'lumo'")), 0);
        QVERIFY(server_.setUpSchool());
        r = checkServer(pupils());
        QVERIFY2(r.ok(), qPrintable(r.words + r.detail));
        QVERIFY(r.words.contains(QStringLiteral("klaar")));
    }

    void unreachable()
    {
        test::SilentServer silent;
        QVERIFY(silent.isListening());
        for (const QString& url :
             {silent.url(1), QStringLiteral("postgresql://lumo@127.0.0.1:1/lumo?connect_timeout=2")}) {
            const ServerCheckResult r = checkServer(HistoryConfig::fromUrl(url));
            QCOMPARE(r.kind, Kind::Unreachable);
            QVERIFY(r.words.contains(QStringLiteral("niet te bereiken")));
        }
    }

    void refusedLogin()
    {
        QVERIFY(server_.setUpSchool());
        QVERIFY(server_.setLumoPassword(QStringLiteral("een-ander-wachtwoord")));
        ServerCheckResult r = checkServer(pupils());
        QCOMPARE(r.kind, Kind::WrongLogin);
        QVERIFY(r.words.contains(QStringLiteral("wachtwoord klopt niet")));
        verifyNoPassword(r);
        r = checkServer(HistoryConfig::fromUrl(server_.url(QStringLiteral("niemand"))));
        QCOMPARE(r.kind, Kind::WrongLogin);
        r = checkServer(HistoryConfig::fromUrl(server_.url(QStringLiteral("lumo"), QStringLiteral("geen_db"))));
        QVERIFY(r.kind == Kind::UnknownDatabase || r.kind == Kind::WrongLogin);
    }

    // Dropped, or a server restored from an old backup: the school's
    // login cannot make them, and the check says what to run.
    void noTables()
    {
        QVERIFY(server_.setUpSchool());
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE lumo.exercises CASCADE")).isNull());
        const ServerCheckResult r = checkServer(pupils());
        QCOMPARE(r.kind, Kind::NoTables);
        QVERIFY(r.words.contains(QStringLiteral("lumo --school-setup")));
        QString why;
        QVERIFY2(server_.setUpSchool(QStringLiteral("lumo"), &why), qPrintable(why));
        QVERIFY(checkServer(pupils()).ok());
    }

    // A lock held by another session past the time limit: the check ends
    // after the limit, with that reason.
    void lockPastTheTimeLimit()
    {
        QVERIFY(server_.setUpSchool());
        QVERIFY(server_.holdLock());
        QElapsedTimer took;
        took.start();
        const ServerCheckResult r = checkServer(pupils(1));
        QCOMPARE(r.kind, Kind::TimeLimit);
        QVERIFY(r.words.contains(QStringLiteral("binnen 1 seconden")));
        QVERIFY(took.elapsed() < 8000);
        server_.releaseLock();
        QVERIFY(checkServer(pupils(1)).ok());
    }

    // lumo --check-server: the reason, and the exit status.
    void commandLine()
    {
        QVERIFY(server_.setUpSchool());
        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        const QStringList args{QStringLiteral("lumo"), QStringLiteral("--check-server")};
        QCOMPARE(runCommandLine(args, QString(), pupils(), o, e), 0);
        QVERIFY(out.contains(QStringLiteral("klaar")));
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE lumo.exercises CASCADE")).isNull());
        QCOMPARE(runCommandLine(args, QString(), pupils(), o, e), 1);
        QVERIFY2(err.contains(QStringLiteral("lumo --school-setup")), qPrintable(err));
        err.clear();
        QCOMPARE(runCommandLine(args, QString(), HistoryConfig(), o, e), 1);
        QVERIFY(err.contains(QStringLiteral("geen klassenserver")));
        err.clear();
        QCOMPARE(runCommandLine(args, QString(), HistoryConfig::fromUrl(QStringLiteral("mysql://x/y")), o, e), 1);
        QVERIFY(err.contains(QStringLiteral("postgresql://")));
    }

    // libpq's words for a refused connection.
    void connectFaults_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("other name") << QStringLiteral(
            "connection to server at \"10.0.0.5\", port 5432 failed: server certificate for \"db.school.nl\" "
            "does not match host name \"10.0.0.5\"")
                                    << Kind::CertificateName;
        QTest::newRow("other names") << QStringLiteral(
            "server certificate for \"a\" (and 2 other names) does not "
            "match host name \"b\"") << Kind::CertificateName;
        QTest::newRow("not trusted") << QStringLiteral("SSL error: certificate verify failed")
                                     << Kind::CertificateRefused;
        QTest::newRow("expired") << QStringLiteral(
            "SSL error: certificate verify failed: certificate has expired")
                                 << Kind::CertificateDates;
        QTest::newRow("password") << QStringLiteral(
            "FATAL:  password authentication failed for user \"lumo\" QPSQL: Unable to connect")
                                  << Kind::WrongLogin;
        QTest::newRow("no user") << QStringLiteral("FATAL:  role \"x\" does not exist") << Kind::WrongLogin;
        QTest::newRow("no database") << QStringLiteral("FATAL:  database \"x\" does not exist")
                                     << Kind::UnknownDatabase;
        QTest::newRow("refused") << QStringLiteral("connection to server at \"127.0.0.1\", port 1 failed: "
                                                   "Connection refused")
                                 << Kind::Unreachable;
        QTest::newRow("timeout") << QStringLiteral("timeout expired") << Kind::Unreachable;
    }

    void connectFaults()
    {
        QFETCH(QString, text);
        QFETCH(Kind, kind);
        QCOMPARE(connectFaultKind(text), kind);
    }
};

QTEST_GUILESS_MAIN(TestServerCheck)
#include "tst_servercheck.moc"
