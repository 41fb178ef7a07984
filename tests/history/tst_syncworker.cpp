// SPDX-License-Identifier: GPL-3.0-or-later
// Sending the local history to a real PostgreSQL server of the test's own:
// in order, once, through a server that stops, a wrong password, an
// unknown database and a connection cut while sending. Each test runs on a
// server laid out the earlier way, where the pupils' role owns the tables,
// and on one set up for the school, where it may only add.
#include "history/historyconfig.h"
#include "history/serverstore.h"
#include "history/syncworker.h"
#include "history/teacherstore.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumo;

namespace {

SyncWorker::Timing quick()
{
    SyncWorker::Timing t;
    t.firstPauseMs = 100;
    t.longestPauseMs = 800;
    t.pollMs = 60000;
    return t;
}

} // namespace

class TestSyncWorker : public QObject {
    Q_OBJECT

    test::PgServer server_;
    QTemporaryDir dir_;
    int files_ = 0;

    QString newHistoryPath() { return dir_.filePath(QStringLiteral("history%1.sqlite").arg(++files_)); }

    static bool setUp()
    {
        QFETCH_GLOBAL(bool, school);
        return school;
    }

    // Who may read every row back: the pupils themselves on a server laid
    // out the earlier way, the administrator on a set-up one.
    HistoryConfig reader() const
    {
        return setUp() ? HistoryConfig::fromUrl(server_.adminUrl())
                             .withSessionSetting(QStringLiteral("search_path"), QStringLiteral("lumo"))
                       : HistoryConfig::fromUrl(server_.url());
    }

    int serverCount(const QString& what = QStringLiteral("COUNT(*)"))
    {
        return server_.number(QStringLiteral("SELECT ") + what + QStringLiteral(" FROM lumo.exercises"));
    }

    std::unique_ptr<SyncWorker> worker(const QString& path, const QString& machine = QStringLiteral("pc1"),
                                       const QString& url = {})
    {
        auto w = std::make_unique<SyncWorker>(
            path, HistoryConfig::fromUrl(url.isEmpty() ? server_.url() : url, QStringLiteral("groep 5")),
            machine);
        w->setTiming(quick());
        return w;
    }

    static QList<ExerciseRecord> record(test::LocalHistory& local, int from, int count,
                                        const QString& player = QStringLiteral("Anna"),
                                        const QString& machine = QStringLiteral("pc1"))
    {
        QList<ExerciseRecord> rows;
        for (int i = from; i < from + count; ++i) {
            rows << test::sampleExercise(player, machine, QStringLiteral("groep 5"), i);
            if (!local.record(rows.last()))
                return {};
        }
        return rows;
    }

    // Every local row is on the server, once and whole.
    void verifyServerHolds(const QList<ExerciseRecord>& local)
    {
        QCOMPARE(serverCount(), local.size());
        QCOMPARE(serverCount(QStringLiteral("COUNT(DISTINCT uuid)")), local.size());
        ServerStore store(QStringLiteral("verify"));
        QVERIFY2(store.open(reader()), qPrintable(store.errorText()));
        QHash<QString, ExerciseRecord> byUuid;
        for (const ExerciseRecord& r : store.exportRecords(QString()))
            byUuid.insert(r.uuid, r);
        for (const ExerciseRecord& l : local) {
            QVERIFY2(byUuid.contains(l.uuid), qPrintable(l.uuid));
            test::compareExercise(byUuid[l.uuid], l);
            if (QTest::currentTestFailed())
                return;
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    void initTestCase_data()
    {
        QTest::addColumn<bool>("school");
        QTest::newRow("laid out the earlier way") << false;
        QTest::newRow("set up for the school") << true;
    }

    void init()
    {
        QVERIFY(server_.reset());
        QString why;
        QVERIFY2(!setUp() || server_.setUpSchool(QStringLiteral("lumo"), &why), qPrintable(why));
    }

    // In the order recorded, each marked sent only once the server has it;
    // rows recorded without machine or class get this computer's.
    void sendsInOrder()
    {
        const QString path = newHistoryPath();
        test::LocalHistory local(path, QStringLiteral("local"));
        QList<ExerciseRecord> rows = record(local, 0, 40);
        ExerciseRecord bare = test::sampleExercise("Anna", QString(), QString(), 40);
        QVERIFY(local.record(bare));
        bare.machine = QStringLiteral("lokaal-3");
        bare.className = QStringLiteral("groep 5");
        rows << bare;

        auto w = worker(path, QStringLiteral("lokaal-3"));
        QSignalSpy sent(w.get(), &SyncWorker::exerciseSent);
        QSignalSpy refused(w.get(), &SyncWorker::serverRefused);
        w->start();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), rows.size(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 0, 30000);
        for (int i = 0; i < rows.size(); ++i)
            QCOMPARE(sent[i][0].toString(), rows[i].uuid);
        QCOMPARE(local.count(QStringLiteral("sent = 1")), rows.size());

        // A kick after the next check sends it.
        rows << record(local, 41, 3);
        QSignalSpy counts(w.get(), &SyncWorker::unsentChanged);
        w->kick();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), rows.size(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 0, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(!counts.isEmpty() && counts.last()[0].toInt() == 0, 30000);
        QCOMPARE(refused.size(), 0);
        verifyServerHolds(rows);
    }

    // The server goes down in the middle of a series and comes back: every
    // exercise arrives, once, and recording never stopped.
    void serverStopsAndComesBack()
    {
        const QString path = newHistoryPath();
        test::LocalHistory local(path, QStringLiteral("local"));
        QList<ExerciseRecord> rows = record(local, 0, 400);
        auto w = worker(path);
        QSignalSpy sent(w.get(), &SyncWorker::exerciseSent);
        QSignalSpy refused(w.get(), &SyncWorker::serverRefused);
        w->start();
        QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= 30, 30000);
        QVERIFY(server_.kill());
        rows << record(local, 400, 50);
        w->kick();
        QCOMPARE(rows.size(), 450);
        QTRY_VERIFY_WITH_TIMEOUT(w->unsentCount() > 0, 10000);
        QVERIFY(server_.resume());
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 0, 60000);
        QCOMPARE(refused.size(), 0);
        verifyServerHolds(rows);
        QCOMPARE(local.count(QStringLiteral("sent = 0")), 0);
    }

    // The connection is cut again and again while rows go over it: no row
    // half-written, none lost, none twice.
    void connectionCutWhileSending()
    {
        const QString path = newHistoryPath();
        test::LocalHistory local(path, QStringLiteral("local"));
        const QList<ExerciseRecord> rows = record(local, 0, 1500);
        auto w = worker(path);
        QSignalSpy sent(w.get(), &SyncWorker::exerciseSent);
        w->start();
        int cuts = 0;
        for (int at = 100; at < 1300; at += 300) {
            QTRY_VERIFY_WITH_TIMEOUT(sent.size() >= at || w->unsentCount() == 0, 60000);
            if (w->unsentCount() == 0)
                break;
            const QString n = server_.sql(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM "
                                                         "pg_stat_activity WHERE application_name = 'lumo'"),
                                          QStringLiteral("postgres"));
            cuts += n.toInt();
        }
        QVERIFY2(cuts >= 2, "the connection was never cut while sending");
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 0, 60000);
        verifyServerHolds(rows);
    }

    // A wrong password: told once, the queue and the local history kept,
    // and the rows go as soon as the password is put right.
    void wrongPassword()
    {
        QVERIFY(server_.setLumoPassword(QStringLiteral("een-ander-wachtwoord")));
        const QString path = newHistoryPath();
        test::LocalHistory local(path, QStringLiteral("local"));
        const QList<ExerciseRecord> rows = record(local, 0, 20);
        auto w = worker(path);
        QSignalSpy refused(w.get(), &SyncWorker::serverRefused);
        w->start();
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 20000);
        QCOMPARE(refused[0][0].value<ServerStore::Fault>(), ServerStore::Fault::WrongPassword);
        QVERIFY(!SyncWorker::refusalMessage(ServerStore::Fault::WrongPassword).isEmpty());
        // Played on: more exercises are recorded and kicked while refused.
        QList<ExerciseRecord> more = record(local, 20, 5);
        w->kick();
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 25, 10000);
        QTest::qWait(2000); // several retries
        QCOMPARE(refused.size(), 1);
        QCOMPARE(local.count(QStringLiteral("sent = 0")), 25);
        // Nothing got in: on a new server not even the tables.
        QCOMPARE(serverCount(), setUp() ? 0 : -1);

        QVERIFY(server_.setLumoPassword(test::PgServer::lumoPassword));
        QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 0, 30000);
        QCOMPARE(refused.size(), 1);
        verifyServerHolds(rows + more);
    }

    void unknownDatabase()
    {
        const QString path = newHistoryPath();
        test::LocalHistory local(path, QStringLiteral("local"));
        record(local, 0, 5);
        auto w = worker(path, QStringLiteral("pc1"),
                        server_.url(QStringLiteral("lumo"), QStringLiteral("bestaat_niet")));
        QSignalSpy refused(w.get(), &SyncWorker::serverRefused);
        w->start();
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 20000);
        QCOMPARE(refused[0][0].value<ServerStore::Fault>(), ServerStore::Fault::UnknownDatabase);
        QTest::qWait(1500);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(w->unsentCount(), 5);
        QCOMPARE(local.count(QStringLiteral("sent = 0")), 5);
    }

    // A server that takes the connection and never answers: recording and
    // kicking go on at once, and stopping does not wait for the network.
    void silentServerNeverHoldsTheGame()
    {
        const test::SilentServer silent;
        QVERIFY(silent.isListening());
        const QString url = silent.url(3);

        const QString path = newHistoryPath();
        {
            test::LocalHistory local(path, QStringLiteral("local"));
            record(local, 0, 3);
            auto w = worker(path, QStringLiteral("pc1"), url);
            w->start();
            QTRY_COMPARE_WITH_TIMEOUT(w->unsentCount(), 3, 10000); // counted, now connecting
            QElapsedTimer clock;
            clock.start();
            for (int i = 3; i < 13; ++i) {
                QVERIFY(local.record(test::sampleExercise("Anna", "pc1", "groep 5", i)));
                w->kick();
            }
            QVERIFY2(clock.elapsed() < 1500, "recording waited for the server");
            clock.restart();
            w->stop(100);
            QVERIFY2(clock.elapsed() < 1500, "stopping waited for the server");
            QCOMPARE(local.count(QStringLiteral("sent = 0")), 13);
        }
    }

    // Two children on two computers appear together in a third's overview
    // and export.
    void twoComputersOneClass()
    {
        const QString pathA = newHistoryPath();
        const QString pathB = newHistoryPath();
        test::LocalHistory a(pathA, QStringLiteral("localA"));
        test::LocalHistory b(pathB, QStringLiteral("localB"));
        record(a, 0, 6, QStringLiteral("Anna"), QStringLiteral("pc-anna"));
        record(b, 0, 4, QStringLiteral("Bram"), QStringLiteral("pc-bram"));
        auto wa = worker(pathA, QStringLiteral("pc-anna"));
        auto wb = worker(pathB, QStringLiteral("pc-bram"));
        wa->start();
        wb->start();
        QTRY_COMPARE_WITH_TIMEOUT(wa->unsentCount(), 0, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(wb->unsentCount(), 0, 30000);

        // The teacher's computer has no history of its own. On a server
        // set up for the school she reads through her own login; the
        // pupils' is told that the class is not theirs to see, and no more.
        QList<ClassOverviewRow> rows;
        if (setUp()) {
            QVERIFY(server_.addTeacher(QStringLiteral("juf"), QStringLiteral("juf-geheim-1"),
                                       {QStringLiteral("groep 5")}));
            auto pupil = worker(dir_.filePath(QStringLiteral("none.sqlite")), QStringLiteral("pc-3"));
            QSignalSpy ready(pupil.get(), &SyncWorker::classOverviewReady);
            QSignalSpy closed(pupil.get(), &SyncWorker::classClosed);
            QSignalSpy refused(pupil.get(), &SyncWorker::serverRefused);
            pupil->start();
            pupil->requestClassOverview();
            pupil->requestClassOverview();
            QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 2, 20000);
            QVERIFY(!ready[0][1].toBool() && !ready[1][1].toBool());
            QCOMPARE(closed.size(), 2);
            QCOMPARE(refused.size(), 0);
            TeacherStore juf(QStringLiteral("juf"));
            QVERIFY2(juf.open(HistoryConfig::fromUrl(server_.url()), QStringLiteral("juf"),
                              QStringLiteral("juf-geheim-1")),
                     qPrintable(juf.errorText()));
            bool ok = false;
            rows = juf.overview(QStringLiteral("groep 5"), &ok);
            QVERIFY(ok);
        } else {
            auto teacher = worker(dir_.filePath(QStringLiteral("none.sqlite")), QStringLiteral("pc-juf"));
            QSignalSpy ready(teacher.get(), &SyncWorker::classOverviewReady);
            teacher->start();
            teacher->requestClassOverview();
            QTRY_COMPARE_WITH_TIMEOUT(ready.size(), 1, 20000);
            QVERIFY(ready[0][1].toBool());
            rows = ready[0][0].value<QList<ClassOverviewRow>>();
        }
        // A child's own progress from every computer, on either server.
        QSignalSpy own(wb.get(), &SyncWorker::ownExercisesReady);
        wb->requestOwnExercises(QStringLiteral("anna"));
        QTRY_COMPARE_WITH_TIMEOUT(own.size(), 1, 20000);
        QVERIFY(own[0][2].toBool());
        QCOMPARE(own[0][1].value<QList<ExerciseRecord>>().size(), 6);
        QCOMPARE(own[0][1].value<QList<ExerciseRecord>>().first().machine, QStringLiteral("pc-anna"));

        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].name, QStringLiteral("Anna"));
        QCOMPARE(rows[0].lastMachine, QStringLiteral("pc-anna"));
        QCOMPARE(rows[0].exercises, 6);
        QCOMPARE(rows[1].name, QStringLiteral("Bram"));
        QCOMPARE(rows[1].exercises, 4);
        QVERIFY(!QFileInfo::exists(dir_.filePath(QStringLiteral("none.sqlite"))));

        QList<ExerciseRecord> exported;
        QString why;
        const HistoryConfig classroom = HistoryConfig::fromUrl(server_.url(), QStringLiteral("groep 5"));
        ServerStore::Fault fault = ServerStore::Fault::None;
        if (setUp()) {
            QVERIFY(!ServerStore::fetchExport(classroom, &exported, &why, &fault));
            QCOMPARE(fault, ServerStore::Fault::NoAccess);
            QVERIFY2(TeacherStore::fetchExport(classroom, QStringLiteral("juf"), QStringLiteral("juf-geheim-1"),
                                               &exported, &fault, &why),
                     qPrintable(why));
        } else {
            QVERIFY2(ServerStore::fetchExport(classroom, &exported, &why), qPrintable(why));
        }
        QCOMPARE(exported.size(), 10);
        QCOMPARE(exported.first().player, QStringLiteral("Anna"));
        QCOMPARE(exported.last().player, QStringLiteral("Bram"));
        QCOMPARE(exported.last().className, QStringLiteral("groep 5"));
        QCOMPARE(exported.last().machine, QStringLiteral("pc-bram"));
    }
};

QTEST_GUILESS_MAIN(TestSyncWorker)
#include "tst_syncworker.moc"
