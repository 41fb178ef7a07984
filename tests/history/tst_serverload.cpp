// SPDX-License-Identifier: GPL-3.0-or-later
// A class at work: 30 computers (processes) record 100 exercises each at
// the same moment and send them to one server, which meets them all on
// its first use, or set up for the school, where the pupils may only add.
// Not one row may be lost or doubled.
#include "support/pgserver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

class TestServerLoad : public QObject {
    Q_OBJECT

    lumo::test::PgServer server_;

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    void thirtyComputers_data()
    {
        QTest::addColumn<bool>("school");
        QTest::newRow("a new server") << false;
        QTest::newRow("set up for the school") << true;
    }

    void thirtyComputers()
    {
        QFETCH(bool, school);
        QVERIFY(server_.reset());
        QString why;
        QVERIFY2(!school || server_.setUpSchool(QStringLiteral("lumo"), &why), qPrintable(why));
        constexpr int computers = 30;
        constexpr int each = 100;
        QTemporaryDir dir;
        std::vector<std::unique_ptr<QProcess>> writers;
        for (int i = 0; i < computers; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QStringLiteral(LUMO_SERVERWRITER),
                     {dir.filePath(QStringLiteral("history%1.sqlite").arg(i)),
                      QStringLiteral("lokaal-%1").arg(i, 2, 10, QLatin1Char('0')), QString::number(each),
                      server_.url(), QStringLiteral("groep 5")});
            writers.push_back(std::move(p));
        }
        for (auto& p : writers) {
            QVERIFY(p->waitForFinished(400000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        QCOMPARE(server_.sql("SELECT COUNT(*) FROM lumo.exercises").toInt(), computers * each);
        QCOMPARE(server_.sql("SELECT COUNT(DISTINCT uuid) FROM lumo.exercises").toInt(), computers * each);
        QCOMPARE(server_.sql("SELECT COUNT(DISTINCT machine) FROM lumo.exercises").toInt(), computers);
        // Each computer's rows are its own hundred, whole.
        QCOMPARE(server_.sql("SELECT COUNT(*) FROM (SELECT machine FROM lumo.exercises GROUP BY machine "
                             "HAVING COUNT(*) <> 100 OR COUNT(DISTINCT played_at) <> 100) bad"),
                 QStringLiteral("0"));
        QCOMPARE(server_.sql("SELECT COUNT(*) FROM lumo.lumo_schema"), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestServerLoad)
#include "tst_serverload.moc"
