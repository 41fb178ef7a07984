// SPDX-License-Identifier: GPL-3.0-or-later
// The class's store, on a real PostgreSQL server of the test's own and on a
// SQLite file with the same SQL: first use, sending twice, the teacher's
// overview and the export.
#include "history/historyconfig.h"
#include "history/serverstore.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>

using namespace lumo;

// Each test function runs twice through initTestCase_data, once on a SQLite file and once on the
// PgServer; driver() reads which row is in use.
class TestServerStore : public QObject {
    Q_OBJECT

    test::PgServer server_;
    // files_ counts up in init, so each test function gets a new file in dir_: class1.sqlite,
    // class2.sqlite and so on.
    QTemporaryDir dir_;
    int files_ = 0;
    QString sqlitePath_;

    static QString driver()
    {
        QFETCH_GLOBAL(QString, driver);
        return driver;
    }

    bool openStore(ServerStore& store) { return openStoreAs(store, driver()); }

    bool openStoreAs(ServerStore& store, const QString& driver)
    {
        if (driver == QLatin1String("sqlite"))
            return store.openFile(sqlitePath_);
        return store.open(HistoryConfig::fromUrl(server_.url()));
    }

    // Gives the first column of the first row as an int; for SQLite it uses its own connection,
    // "peek", and gives -1 when the file cannot be opened or the query yields no row.
    int rows(ServerStore& store, const QString& sql)
    {
        Q_UNUSED(store);
        QFETCH_GLOBAL(QString, driver);
        if (driver == QLatin1String("sqlite")) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
            db.setDatabaseName(sqlitePath_);
            int n = -1;
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    n = q.value(0).toInt();
            }
            // The handle is emptied before removeDatabase, because Qt warns while a QSqlDatabase
            // still refers to the connection.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("peek"));
            return n;
        }
        // search_path lets the same unqualified SQL, such as "FROM exercises", find the tables in
        // the lumo schema.
        return server_.number(QStringLiteral("SET search_path = lumo;") + sql);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    void initTestCase_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
    }

    void init()
    {
        // A new SQLite file and a reset server for every test function, so no rows carry over.
        sqlitePath_ = dir_.filePath(QStringLiteral("class%1.sqlite").arg(++files_));
        QVERIFY(server_.reset());
    }

    // First use makes the tables with a version row; a second opening
    // finds them and changes nothing.
    void firstUse()
    {
        {
            // The first store is destroyed at the end of the block, before the second one opens.
            ServerStore store(QStringLiteral("s1"));
            QVERIFY2(openStore(store), qPrintable(store.errorText()));
            QVERIFY(store.insert(test::sampleExercise("Anna", "pc1", "groep 5", 0)));
        }
        ServerStore store(QStringLiteral("s2"));
        QVERIFY2(openStore(store), qPrintable(store.errorText()));
        QCOMPARE(rows(store, "SELECT COUNT(*) FROM lumo_schema"), 1);
        QCOMPARE(rows(store, "SELECT version FROM lumo_schema"), ServerStore::schemaVersion);
        QCOMPARE(rows(store, "SELECT COUNT(*) FROM exercises"), 1);
    }

    // Many computers meeting a new server at once build its tables once.
    void firstUseByManyAtOnce()
    {
        // Eight stores open and insert at the same moment; opened counts the successes atomically,
        // and all eight must succeed.
        std::atomic<int> opened{0};
        QList<QThread*> threads;
        const QString kind = driver();
        for (int i = 0; i < 8; ++i) {
            threads << QThread::create([this, i, kind, &opened] {
                ServerStore store(QStringLiteral("many%1").arg(i));
                if (openStoreAs(store, kind) && store.insert(test::sampleExercise("Bo", "pc", "g", i)))
                    ++opened;
            });
        }
        for (QThread* t : threads)
            t->start();
        // Each thread is waited for before it is deleted.
        for (QThread* t : threads) {
            t->wait();
            delete t;
        }
        QCOMPARE(opened.load(), 8);
    }

    // The uuid is the key: a row sent twice is kept once, and a second
    // row with the same uuid does not change the first.
    void sendingTwiceKeepsOne()
    {
        ServerStore store(QStringLiteral("twice"));
        QVERIFY2(openStore(store), qPrintable(store.errorText()));
        ExerciseRecord r = test::sampleExercise("Anna", "pc1", "groep 5", 1);
        QVERIFY(store.insert(r));
        QVERIFY(store.insert(r));
        r.points = 999;
        QVERIFY(store.insert(r));
        QCOMPARE(rows(store, "SELECT COUNT(*) FROM exercises"), 1);
        QCOMPARE(rows(store, "SELECT points FROM exercises"), test::sampleExercise("x", "", "", 1).points);
    }

    // Names are data, never SQL.
    void namesAreData()
    {
        ServerStore store(QStringLiteral("names"));
        QVERIFY2(openStore(store), qPrintable(store.errorText()));
        const QString evil = QStringLiteral("Robert'); DROP TABLE exercises; --");
        // Quotes and SQL text in the player, machine and class must come back unchanged.
        QVERIFY(store.insert(test::sampleExercise(evil, "pc'1", "groep ' 5", 1)));
        const QList<ExerciseRecord> back = store.exportRecords(QStringLiteral("groep ' 5"));
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].player, evil);
        QCOMPARE(back[0].machine, QStringLiteral("pc'1"));
    }

    void overview()
    {
        ServerStore store(QStringLiteral("overview"));
        QVERIFY2(openStore(store), qPrintable(store.errorText()));
        // Anna plays on pc1, then as "anna " on pc2; Bram on pc3; Cas in
        // another class.
        QList<ExerciseRecord> all;
        for (int i = 0; i < 8; ++i)
            all << test::sampleExercise("Anna", "pc1", "groep 5", i);
        for (int i = 8; i < 12; ++i)
            all << test::sampleExercise("anna ", "pc2", "groep 5", i);
        for (int i = 0; i < 3; ++i)
            all << test::sampleExercise("Bram", "pc3", "groep 5", i);
        all << test::sampleExercise("Cas", "pc9", "groep 6", 50);
        for (const ExerciseRecord& r : std::as_const(all))
            QVERIFY(store.insert(r));

        bool ok = false;
        // "anna " on pc2 counts as Anna: 8 + 4 = 12 exercises, last on pc2 with row 11, and rows
        // come ordered Anna then Bram.
        const QList<ClassOverviewRow> rows = store.classOverview(QStringLiteral("groep 5"), &ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), 2);
        const ClassOverviewRow& anna = rows[0];
        QCOMPARE(anna.name, QStringLiteral("Anna"));
        QCOMPARE(anna.className, QStringLiteral("groep 5"));
        QCOMPARE(anna.lastMachine, QStringLiteral("pc2"));
        QCOMPARE(anna.exercises, 12);
        QCOMPARE(anna.lastPlayed, all[11].playedAt);
        // Expected values from the same 12 rows: share is fully right rows over 12 (6 of 12 gives
        // 0.5), longest is the most figures among the fully right ones.
        int right = 0;
        int longest = 0;
        for (int i = 0; i < 12; ++i) {
            if (all[i].fullyRight) {
                ++right;
                longest = std::max(longest, all[i].figures);
            }
        }
        QCOMPARE(anna.shareFullyRight, double(right) / 12);
        QCOMPARE(anna.longestRow, longest);
        QCOMPARE(rows[1].name, QStringLiteral("Bram"));
        QCOMPARE(rows[1].exercises, 3);
        QCOMPARE(rows[1].lastMachine, QStringLiteral("pc3"));

        // An empty class name covers every class, so Cas in "groep 6" is counted too: 3 rows; an
        // unknown class gives none.
        QCOMPARE(store.classOverview(QString()).size(), 3);
        QCOMPARE(store.classOverview(QStringLiteral("groep 7")).size(), 0);
    }

    // The export's rows carry class and machine, by player and time.
    void exportRows()
    {
        ServerStore store(QStringLiteral("export"));
        QVERIFY2(openStore(store), qPrintable(store.errorText()));
        const ExerciseRecord b = test::sampleExercise("Bram", "pc3", "groep 5", 2);
        const ExerciseRecord a2 = test::sampleExercise("Anna", "pc2", "groep 5", 5);
        const ExerciseRecord a1 = test::sampleExercise("Anna", "pc1", "groep 5", 1);
        const ExerciseRecord c = test::sampleExercise("Cas", "pc9", "groep 6", 1);
        // Inserted out of order; the export sorts by player, then time: a1 (index 1), a2 (index
        // 5), then Bram, with Cas left out.
        for (const ExerciseRecord& r : {b, a2, a1, c})
            QVERIFY(store.insert(r));
        bool ok = false;
        const QList<ExerciseRecord> rows = store.exportRecords(QStringLiteral("groep 5"), &ok);
        QVERIFY(ok);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].uuid, a1.uuid);
        QCOMPARE(rows[1].uuid, a2.uuid);
        QCOMPARE(rows[2].uuid, b.uuid);
        const ExerciseRecord& r = rows[1];
        QCOMPARE(r.machine, QStringLiteral("pc2"));
        QCOMPARE(r.className, QStringLiteral("groep 5"));
        test::compareExercise(r, a2);
        // compareExercise's failures only return from that helper, so the test stops here itself.
        if (QTest::currentTestFailed())
            return;
        // An empty class name exports all four rows.
        QCOMPARE(store.exportRecords(QString()).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TestServerStore)
#include "tst_serverstore.moc"
