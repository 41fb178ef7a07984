// SPDX-License-Identifier: GPL-3.0-or-later
// The check of the class server, on a real PostgreSQL server of the test's
// own: ready, unreachable, a refused login, Lumo's tables missing and a
// lock that outlasts the time limit, each with its reason; and libpq's
// words for refused certificates.
#include "app/commandline.h"
#include "history/historyconfig.h"
#include "history/servercheck.h"
#include "history/serverstore.h"
#include "history/syncworker.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstring>
#include <functional>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

using namespace lumo;
using Kind = ServerCheckResult::Kind;

namespace {

QByteArray pem(const std::function<int(BIO*)>& write)
{
    BIO* bio = BIO_new(BIO_s_mem());
    QByteArray out;
    if (write(bio) == 1) {
        char* data = nullptr;
        const long n = BIO_get_mem_data(bio, &data);
        out = QByteArray(data, n);
    }
    BIO_free(bio);
    return out;
}

// A self-signed certificate and its key (PEM) for `altName` ("IP:..." or
// "DNS:..."), valid from and until so many days from now.
std::pair<QByteArray, QByteArray> certificate(const char* altName, int fromDays, int untilDays)
{
    // The counter is static, so each certificate made in one run gets its own serial number: 1, 2,
    // 3 and 4 across the four data rows.
    static int serial = 0;
    EVP_PKEY* key = EVP_RSA_gen(2048);
    X509* x = X509_new();
    // The version field counts from zero, so 2 makes an X.509 v3 certificate, the version that may
    // carry the subject-alternative-name extension added below.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), ++serial);
    // Both dates are offsets from now in seconds: fromDays -1 gives a start 86400 seconds ago, and
    // untilDays 30 an end 2592000 seconds ahead; the "not valid yet" row's 2 puts the start two
    // days ahead.
    X509_gmtime_adj(X509_getm_notBefore(x), long(fromDays) * 86400);
    X509_gmtime_adj(X509_getm_notAfter(x), long(untilDays) * 86400);
    X509_set_pubkey(x, key);
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(std::strchr(altName, ':') + 1), -1, -1, 0);
    X509_set_issuer_name(x, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, x, x, nullptr, nullptr, 0);
    // When the extension cannot be made from altName, the certificate is still signed and written,
    // only without a subject alternative name.
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altName)) {
        X509_add_ext(x, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes after every field and the extension are set, since a later change would no
    // longer match the signature.
    X509_sign(x, key, EVP_sha256());
    // Both PEM texts are taken before x and key are freed; each lambda captures the raw pointer by
    // value.
    const QByteArray cert = pem([x](BIO* b) { return PEM_write_bio_X509(b, x); });
    const QByteArray privateKey =
        pem([key](BIO* b) { return PEM_write_bio_PrivateKey(b, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(x);
    EVP_PKEY_free(key);
    return {cert, privateKey};
}

} // namespace

// Runs checkServer, connectFaultKind, runCommandLine and SyncWorker against one PgServer, which is
// started once for the test case and reset before each test function.
class TestServerCheck : public QObject {
    Q_OBJECT

    test::PgServer server_;

    // Config for the test server with class "groep 5"; the time-limit tests pass 1, so that a held
    // lock makes them give up after one second.
    HistoryConfig pupils(int timeout = HistoryConfig::defaultTimeout) const
    {
        return HistoryConfig::fromUrl(server_.url(), QStringLiteral("groep 5")).withTimeout(timeout);
    }

    // Neither the result's words nor its detail may contain the configured password, even when the
    // login was refused; a failed QVERIFY here returns only from this helper.
    static void verifyNoPassword(const ServerCheckResult& r)
    {
        QVERIFY(!r.words.contains(test::PgServer::lumoPassword));
        QVERIFY(!r.detail.contains(test::PgServer::lumoPassword));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        // If the server cannot start, why carries the reason and the whole test case fails here.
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
        // Changing the password on the server after set-up leaves the configured one wrong, so the
        // login is refused.
        QVERIFY(server_.setLumoPassword(QStringLiteral("een-ander-wachtwoord")));
        ServerCheckResult r = checkServer(pupils());
        QCOMPARE(r.kind, Kind::WrongLogin);
        QVERIFY(r.words.contains(QStringLiteral("wachtwoord klopt niet")));
        verifyNoPassword(r);
        // An unknown user, "niemand", is also reported as WrongLogin.
        r = checkServer(HistoryConfig::fromUrl(server_.url(QStringLiteral("niemand"))));
        QCOMPARE(r.kind, Kind::WrongLogin);
        r = checkServer(HistoryConfig::fromUrl(server_.url(QStringLiteral("lumo"), QStringLiteral("geen_db"))));
        // A missing database may be reported as either kind, so both are accepted.
        QVERIFY(r.kind == Kind::UnknownDatabase || r.kind == Kind::WrongLogin);
    }

    // Dropped, or a server restored from an old backup: the school's
    // login cannot make them, and the check says what to run.
    void noTables()
    {
        QVERIFY(server_.setUpSchool());
        // The drop must succeed (a non-null result); CASCADE also removes whatever depends on the
        // table.
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE lumo.exercises CASCADE")).isNull());
        const ServerCheckResult r = checkServer(pupils());
        QCOMPARE(r.kind, Kind::NoTables);
        QVERIFY(r.words.contains(QStringLiteral("lumo --school-setup")));
        QString why;
        // Running the set-up again as "lumo" makes the table anew, and the same check then passes.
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
        // With a one-second limit and the lock held, the check must stop with TimeLimit rather
        // than wait for the lock.
        const ServerCheckResult r = checkServer(pupils(1));
        QCOMPARE(r.kind, Kind::TimeLimit);
        QVERIFY(r.words.contains(QStringLiteral("binnen 1 seconden")));
        // Eight seconds leaves room for connecting and giving up, but not for waiting on the lock.
        QVERIFY(took.elapsed() < 8000);
        // Once the lock is released, the same one-second limit is enough.
        server_.releaseLock();
        QVERIFY(checkServer(pupils(1)).ok());
    }

    // lumo --check-server: the reason, and the exit status.
    void commandLine()
    {
        QVERIFY(server_.setUpSchool());
        QString out;
        QString err;
        // out and err gather the text of every run below; err is cleared before the later runs so
        // that each check sees only its own run's message.
        QTextStream o(&out);
        QTextStream e(&err);
        const QStringList args{QStringLiteral("lumo"), QStringLiteral("--check-server")};
        QCOMPARE(runCommandLine(args, QString(), pupils(), o, e), 0);
        QVERIFY(out.contains(QStringLiteral("klaar")));
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE lumo.exercises CASCADE")).isNull());
        QCOMPARE(runCommandLine(args, QString(), pupils(), o, e), 1);
        QVERIFY2(err.contains(QStringLiteral("lumo --school-setup")), qPrintable(err));
        err.clear();
        // A default HistoryConfig names no server, so the command exits with 1 and says "geen
        // klassenserver".
        QCOMPARE(runCommandLine(args, QString(), HistoryConfig(), o, e), 1);
        QVERIFY(err.contains(QStringLiteral("geen klassenserver")));
        err.clear();
        QCOMPARE(runCommandLine(args, QString(), HistoryConfig::fromUrl(QStringLiteral("mysql://x/y")), o, e), 1);
        QVERIFY(err.contains(QStringLiteral("postgresql://")));
    }

    // Lumo's table dropped while a computer has rows waiting: the computer
    // is told, keeps them, and sends each once when the school's set-up
    // has made the table again.
    void droppedTableRestored()
    {
        QVERIFY(server_.setUpSchool());
        QTemporaryDir dir;
        const QString path = dir.filePath("history.sqlite");
        // LocalHistory writes into the same SQLite file that the SyncWorker reads its unsent rows
        // from.
        test::LocalHistory local(path, QStringLiteral("local"));
        QList<ExerciseRecord> before;
        for (int i = 0; i < 3; ++i) {
            before << test::sampleExercise("Anna", "pc1", "groep 5", i);
            QVERIFY(local.record(before.last()));
        }
        // Short pauses, 100 ms at first and 500 ms at most, let the worker retry soon after the
        // set-up restores the table, well inside the 30-second waits.
        SyncWorker::Pacing quick;
        quick.firstPauseMs = 100;
        quick.longestPauseMs = 500;
        SyncWorker w(path, pupils(), QStringLiteral("pc1"));
        w.setPacing(quick);
        QSignalSpy refused(&w, &SyncWorker::serverRefused);
        w.start();
        // The first three rows must all be sent before the drop, so that the five added afterwards
        // are the only unsent rows.
        QTRY_COMPARE_WITH_TIMEOUT(w.unsentCount(), 0, 30000);
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE lumo.exercises CASCADE")).isNull());
        QList<ExerciseRecord> waiting;
        for (int i = 3; i < 8; ++i) {
            waiting << test::sampleExercise("Anna", "pc1", "groep 5", i);
            QVERIFY(local.record(waiting.last()));
        }
        w.kick();
        QTRY_VERIFY_WITH_TIMEOUT(!refused.isEmpty(), 30000);
        // The first argument of the first serverRefused signal names the fault, NoTables.
        QCOMPARE(refused[0][0].value<ServerStore::Fault>(), ServerStore::Fault::NoTables);
        // All five waiting rows are still marked unsent in the local file.
        QCOMPARE(local.count(QStringLiteral("sent = 0")), waiting.size());
        QString why;
        QVERIFY2(server_.setUpSchool(QStringLiteral("lumo"), &why), qPrintable(why));
        QTRY_COMPARE_WITH_TIMEOUT(w.unsentCount(), 0, 30000);
        // The three rows sent earlier went with the dropped table, so the server holds exactly the
        // five waiting rows, each under a distinct uuid.
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM lumo.exercises")), waiting.size());
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(DISTINCT uuid) FROM lumo.exercises")),
                 waiting.size());
        // Each waiting uuid appears exactly once, so no row was sent twice after the retries.
        for (const ExerciseRecord& r : waiting)
            QCOMPARE(server_.number(
                         QStringLiteral("SELECT COUNT(*) FROM lumo.exercises WHERE uuid = '%1'").arg(r.uuid)),
                     1);
    }

    // A lock held on the server past the time limit: the class list and
    // the export fail after it, with the reason, and nothing waits on.
    void heldLockOnTheClass()
    {
        {
            // The store lives only in this block; it opens with the normal time limit and puts one
            // row for the class on the server before the lock is taken.
            ServerStore store(QStringLiteral("make"));
            QVERIFY2(store.open(pupils()), qPrintable(store.errorText()));
            QVERIFY(store.insert(test::sampleExercise("Anna", "pc1", "groep 5", 0)));
        }
        QVERIFY(server_.holdLock());
        QTemporaryDir dir;
        // A new, empty local file with a one-second limit: only the class overview and export
        // touch the server.
        SyncWorker w(dir.filePath("history.sqlite"), pupils(1), QStringLiteral("pc1"));
        QSignalSpy overview(&w, &SyncWorker::classOverviewReady);
        QSignalSpy exported(&w, &SyncWorker::classExportReady);
        w.start();
        w.requestClassOverview();
        QTRY_COMPARE_WITH_TIMEOUT(overview.size(), 1, 20000);
        // The signal's second argument is false, the request having failed; lastFault tells why.
        QVERIFY(!overview[0][1].toBool());
        QCOMPARE(w.lastFault(), ServerStore::Fault::TimeLimit);
        w.requestClassExport();
        QTRY_COMPARE_WITH_TIMEOUT(exported.size(), 1, 20000);
        QVERIFY(!exported[0][1].toBool());

        QString out;
        QString err;
        QTextStream o(&out);
        QTextStream e(&err);
        // The export command fails too, with status 1 and the one-second reason, and leaves no
        // klas.csv behind.
        QCOMPARE(
            runCommandLine({"lumo", "--export-history", dir.filePath("klas.csv")}, dir.path(), pupils(1), o, e),
            1);
        QVERIFY2(err.contains(QStringLiteral("binnen 1 seconden geen antwoord")), qPrintable(err));
        QVERIFY(!QFile::exists(dir.filePath("klas.csv")));
        server_.releaseLock();
        // After the release, the same command with the same limit exits with 0.
        QCOMPARE(
            runCommandLine({"lumo", "--export-history", dir.filePath("klas.csv")}, dir.path(), pupils(1), o, e),
            0);
    }

    // A server with a certificate out of date, or made for another name,
    // checked as a school's computer does (verify-full against the
    // school's certificate): each told for what it is.
    void certificates_data()
    {
        QTest::addColumn<QString>("altName");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("until");
        QTest::addColumn<Kind>("kind");
        // Valid from a day ago until 30 days ahead, for 127.0.0.1.
        QTest::newRow("good") << "IP:127.0.0.1" << -1 << 30 << Kind::Ok;
        QTest::newRow("expired") << "IP:127.0.0.1" << -30 << -1 << Kind::CertificateDates;
        QTest::newRow("not valid yet") << "IP:127.0.0.1" << 2 << 30 << Kind::CertificateDates;
        // The dates are good, but the certificate names only the DNS name school.example.
        QTest::newRow("another name") << "DNS:school.example" << -1 << 30 << Kind::CertificateName;
    }
    void certificates()
    {
        QFETCH(QString, altName);
        QFETCH(int, from);
        QFETCH(int, until);
        QFETCH(Kind, kind);
        const auto [cert, key] = certificate(altName.toLatin1().constData(), from, until);
        QVERIFY(!cert.isEmpty() && !key.isEmpty());
        QVERIFY(server_.useCertificate(cert, key));
        QTemporaryDir dir;
        // The server's own self-signed certificate is written as the root, so verify-full trusts
        // its signer and only the dates or the name can fail.
        const QString root = dir.filePath("school-ca.crt");
        QFile f(root);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(cert);
        f.close();
        const HistoryConfig config =
            HistoryConfig::fromUrl(server_.url() + "?sslmode=verify-full&sslrootcert=" + root, "groep 5");
        const ServerCheckResult r = checkServer(config);
        QVERIFY2(r.kind == kind, qPrintable(r.words + " / " + r.detail));
    }

    // libpq's words for a refused connection.
    void connectFaults_data()
    {
        // Each row feeds a message text straight to connectFaultKind, with no server involved.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Kind>("kind");
        QTest::newRow("other name") << QStringLiteral(
            "connection to server at \"10.0.0.5\", port 5432 failed: server certificate for \"db.school.nl\" "
            "does not match host name \"10.0.0.5\"")
                                    << Kind::CertificateName;
        QTest::newRow("other names") << QStringLiteral(
            "server certificate for \"a\" (and 2 other names) does not "
            "match host name \"b\"") << Kind::CertificateName;
        // "certificate verify failed" on its own is CertificateRefused; with "certificate has
        // expired" after it (the next row), the kind is CertificateDates.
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
