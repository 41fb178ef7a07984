// SPDX-License-Identifier: GPL-3.0-or-later
// The sync worker woken by the game's checks alone (its poll far off): a
// backlog and then checks in quick succession, whose kicks overtake one
// another, all reach a real PostgreSQL server, in order and once; and the
// game hears of the last one sent before it hears that none is left. The
// server is set up for the school: the pupils' role may only add.
#include "history/historyconfig.h"
#include "history/syncworker.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace lumo;

class TestSyncKick : public QObject {
    Q_OBJECT

    test::PgServer server_;
    QTemporaryDir dir_;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
        QVERIFY2(server_.setUpSchool(QStringLiteral("lumo"), &why), qPrintable(why));
    }

    void everyKickedCheckArrives()
    {
        const QString path = dir_.filePath(QStringLiteral("history.sqlite"));
        test::LocalHistory local(path, QStringLiteral("local"));
        QStringList uuids;
        auto check = [&](int n) {
            const ExerciseRecord r = test::sampleExercise("Anna", "pc1", "groep 5", n);
            uuids << r.uuid;
            return local.record(r);
        };
        // More than one read's worth waits before the worker starts.
        for (int n = 0; n < 150; ++n)
            QVERIFY(check(n));

        SyncWorker w(path, HistoryConfig::fromUrl(server_.url(), QStringLiteral("groep 5")),
                     QStringLiteral("pc1"));
        SyncWorker::Timing timing;
        timing.firstPauseMs = 100;
        timing.longestPauseMs = 800;
        timing.pollMs = 3600000; // only a kick wakes it
        w.setTiming(timing);
        QSignalSpy sent(&w, &SyncWorker::exerciseSent);
        w.start();
        // A count of 0 reaches the game after every row reported sent.
        QTRY_COMPARE_WITH_TIMEOUT(w.unsentCount(), 0, 60000);
        QCOMPARE(sent.size(), 150);

        // Checks one after the other, each kicking while earlier kicks may
        // still be on their way or being handled.
        for (int n = 150; n < 210; ++n) {
            QVERIFY(check(n));
            w.kick();
            if (n % 20 == 0)
                QTest::qWait(1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 210, 60000);
        // One more once all is quiet: a kick still reaches the worker.
        QTest::qWait(100);
        QVERIFY(check(210));
        w.kick();
        QTRY_COMPARE_WITH_TIMEOUT(sent.size(), 211, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w.unsentCount(), 0, 30000);
        QCOMPARE(local.count(QStringLiteral("sent = 0")), 0);

        QStringList order;
        for (const QList<QVariant>& s : std::as_const(sent))
            order << s[0].toString();
        QCOMPARE(order, uuids);
        QCOMPARE(server_.sql(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT uuid) FROM lumo.exercises")),
                 QStringLiteral("211|211"));
    }
};

QTEST_GUILESS_MAIN(TestSyncKick)
#include "tst_synckick.moc"
