// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game with its history: a player's exercises are recorded as
// they are checked, the next start offers the player and restores their
// settings, and a history that cannot be kept changes nothing but one box.
#include "support/gamefixture.h"

#include "history/historystore.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace lumo;
using namespace lumo::test;

namespace {

// The text of the single box that tells the player their exercises will not be kept this time.
const QString NotKept = QStringLiteral("Lumo kan deze keer niet bewaren welke oefeningen je maakt.");

// Counts boxes whose text, not whose title, begins with `start`.
int boxesTitled(const TestRuntime& rt, const QString& start)
{
    int n = 0;
    for (const BoxRecord& b : rt.boxes)
        n += b.text.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

class TestGameHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void annaIsRememberedWithHerSettings()
    {
        GameFixture f;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // Only the name box shows, and with no earlier players it offers no choices.
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QVERIFY(f.rt.boxes[0].choices.isEmpty());
        QVERIFY(f.game->history());
        chooseFigures(m, 4);
        chooseExercises(m, 20);
        chooseSounds(m, false);
        closeSettings(m);

        // Each exercise is in the history before its message shows.
        int recordedAtMessage = -1;
        // Takes the number of Anna's records at the moment the "PRIMA !" box shows. This proves
        // each exercise is stored before the player sees its result.
        f.rt.onMessage = [&](const BoxRecord& b) {
            if (b.title == QLatin1String("PRIMA !"))
                recordedAtMessage = static_cast<int>(f.game->history()->exercises(QStringLiteral("Anna")).size());
            return BoxAnswer::Ok;
        };
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        QCOMPARE(recordedAtMessage, 1);
        playRightAnswer(m);
        QCOMPARE(recordedAtMessage, 2);
        const QList<ExerciseRecord> done = f.game->history()->exercises(QStringLiteral("Anna"));
        QCOMPARE(done.size(), 2);
        QCOMPARE(done[0].figures, 4);
        QVERIFY(done[0].fullyRight);
        QCOMPARE(done[0].rightPositions, 4);
        QCOMPARE(done[0].task, done[0].answer);
        QCOMPARE(done[0].points, 8 + 14);
        QCOMPARE(done[0].timeBonus, 14);
        QCOMPARE(f.game->history()->overview().size(), 1);

        // The next start: Anna is offered, and her choices come back.
        f.game.reset();
        f.rt.boxes.clear();
        f.game = std::make_unique<Game>(f.rt);
        // Even with a leading space and lower case, the name still matches the stored player Anna.
        MainScreen& again = f.start(QStringLiteral(" anna"));
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QCOMPARE(f.rt.boxes[0].title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(f.rt.boxes[0].choices, QStringList({"Anna"}));
        QCOMPARE(f.game->historyPlayer(), QStringLiteral("Anna"));
        QCOMPARE(again.settings().figures(), 4);
        QCOMPARE(again.settings().exercisesPerSeries(), 20);
        QVERIFY(!again.settings().soundsOn());
        // Four figures belong to level 2, as the level table in the rules test also shows.
        QCOMPARE(state(again).Level, 2);
        QCOMPARE(state(again).txtAantalOef, 20);
        // The top 10 and the end screen keep the name as typed.
        QCOMPARE(f.game->playerName(), QStringLiteral(" anna"));
    }

    void aNewPlayerStartsAsBefore()
    {
        GameFixture f;
        // An empty name plays as "vriendje", and that is the name the history records.
        MainScreen& m = f.start(QString());
        QCOMPARE(f.game->playerName(), QStringLiteral("vriendje"));
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QCOMPARE(m.settings().figures(), 3);
        QCOMPARE(m.settings().exercisesPerSeries(), 10);
        QVERIFY(m.settings().soundsOn());
        QCOMPARE(f.game->history()->players(), QStringList({"vriendje"}));
    }

    // The game plays on, the top 10 is kept and the player hears it once.
    void historyThatCannotBeKept_data()
    {
        // Three cases: the history path is taken by a folder, the database has a newer schema
        // version, or the file is not a database at all.
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("newer schema") << "newer";
        QTest::newRow("damaged") << "damaged";
    }
    void historyThatCannotBeKept()
    {
        QFETCH(QString, kind);
        GameFixture f;
        const QString path = HistoryStore::fileIn(f.rt.dataDir);
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "newer") {
            QVERIFY(QDir().mkpath(f.rt.dataDir));
            {
                // A real history is made first and closed when this scope ends, so only its schema
                // version will differ.
                HistoryStore s(path);
                QVERIFY(s.open());
            }
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Per the row's name, 7 is a schema version newer than the store accepts.
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version=7"));
            db.close();
            // The handle is dropped before removeDatabase, which otherwise warns that the
            // connection is still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("newer");
        } else {
            QVERIFY(QDir().mkpath(f.rt.dataDir));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile closes when the block ends, before the game opens the path.
            file.write("dit is geen database");
        }
        // Read before the start, so the comparison below proves the top 10 was still written.
        const QByteArray scoresBefore = f.folder.read("Data/scores1.dat");
        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.series().cmdStarten_Click();
        for (int i = 0; i < 3; ++i)
            playRightAnswer(m);
        QCOMPARE(state(m).ExercisesDone, 3);
        QVERIFY(f.folder.read("Data/scores1.dat") != scoresBefore);
        if (kind == "damaged") {
            // Put aside, and a fresh history keeps the exercises.
            QCOMPARE(boxesTitled(f.rt, NotKept), 0);
            QCOMPARE(boxesTitled(f.rt, QStringLiteral("Het bestand met de oefeningen van vroeger was kapot.")), 1);
            QCOMPARE(f.game->history()->exercises().size(), 3);
            QCOMPARE(QDir(f.rt.dataDir).entryList({"history.sqlite.beschadigd-*"}).size(), 1);
        } else {
            // In the other two cases the game runs without a history and shows NotKept exactly
            // once.
            QCOMPARE(boxesTitled(f.rt, NotKept), 1);
            QVERIFY(!f.game->history());
        }
    }
};

QTEST_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
