// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's rules without a screen: the shuffle and the scoring.
#include "base/numbers.h"
#include "exercise/rules.h"

#include <QtTest>

#include <random>

using namespace lumo;

namespace {
// The values sit behind shared pointers, so every copy of the returned function advances one
// shared position. After the last value it starts again from the first.
std::function<float()> fromList(std::vector<float> values)
{
    auto shared = std::make_shared<std::vector<float>>(std::move(values));
    auto index = std::make_shared<size_t>(0);
    return [shared, index] { return (*shared)[(*index)++ % shared->size()]; };
}

// The list "0" to "24" that every shuffle starts from.
QStringList ordered()
{
    QStringList l;
    for (int i = 0; i < 25; ++i)
        l << QString::number(i);
    return l;
}
} // namespace

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, 0.5 gives 0 and 23.5 gives 24.
    // Anything below a half rounds down.
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("rounded");
        QTest::newRow("1.5 up") << 1.5 << 2;
        QTest::newRow("2.5 down") << 2.5 << 2;
        QTest::newRow("23.5 up") << 23.5 << 24;
        QTest::newRow("0.5 down") << 0.5 << 0;
        QTest::newRow("below half") << 2.49 << 2;
    }
    void roundHalfEven()
    {
        QFETCH(double, x);
        QFETCH(int, rounded);
        QCOMPARE(lumo::roundHalfEven(x), rounded);
    }

    // r = i at every step swaps nothing.
    void drawingEachOwnPositionLeavesTheList()
    {
        // Draw i is i/24, so 24 times it is exactly i and every step swaps a place with itself.
        std::vector<float> u;
        for (int i = 0; i < 25; ++i)
            u.push_back(static_cast<float>(i) / 24.0f);
        QCOMPARE(shuffleFigures(fromList(u)), ordered());
    }

    // Every shuffle starts from "0" .. "24": the same draws give the same
    // list whatever came before. The first draws swap 0 with 22 (24 x 0.9 =
    // 21.6), then 1 with 2 (2.4), then 2 with 12; the rest swap nothing.
    void everyShuffleStartsFromTheOrderedList()
    {
        // Only the first three draws move figures. Every later draw i/24 lands on its own place
        // and swaps nothing.
        std::vector<float> u{0.9f, 0.1f, 0.5f};
        for (int i = 3; i < 25; ++i)
            u.push_back(static_cast<float>(i) / 24.0f);
        QStringList expected = ordered();
        // The swaps are applied in the shuffle's own order: 0.9 gives place 22, 0.1 gives 2.4
        // rounded to 2, and 0.5 gives 12.
        expected.swapItemsAt(0, 22);
        expected.swapItemsAt(1, 2);
        expected.swapItemsAt(2, 12);
        QCOMPARE(shuffleFigures(fromList(u)), expected);
        // A shuffle with other draws runs in between and its result is dropped, to show that no
        // state carries over to the next shuffle.
        shuffleFigures(fromList({0.2f, 0.8f}));
        QCOMPARE(shuffleFigures(fromList(u)), expected);
    }

    void theFirstStepSwapsWithTheRoundedDraw()
    {
        // u = 0.0625: 24 x u = 1.5 rounds to 2; the other draws keep their place.
        std::vector<float> u{0.0625f};
        for (int i = 1; i < 25; ++i)
            u.push_back(static_cast<float>(i) / 24.0f);
        QStringList expected = ordered();
        // Only positions 0 and 2 trade places.
        expected.swapItemsAt(0, 2);
        QCOMPARE(shuffleFigures(fromList(u)), expected);
    }

    void aShuffleIsAPermutation()
    {
        // A fixed seed makes the 200 random shuffles the same on every run.
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> dist(0.0f, 1.0f);
        for (int n = 0; n < 200; ++n) {
            QStringList l = shuffleFigures([&] { return dist(gen); });
            // Sorting both sides compares them as multisets, so a lost or doubled figure would
            // fail.
            l.sort();
            QStringList o = ordered();
            o.sort();
            QCOMPARE(l, o);
        }
    }

    // The game's shuffle draws the end positions half as often as the rest:
    // that is its character, and it is kept. Seen through the shuffle: with
    // every other draw swapping nothing, the first draw alone decides where
    // figure "0" ends up.
    void endPositionsAreDrawnHalfAsOften()
    {
        // With 24 u rounded, position 0 takes only u below 0.5/24 and position 24 only u from
        // 23.5/24. Each of those intervals is half the width of every other position's interval.
        std::mt19937 gen(2024);
        std::vector<int> count(25, 0);
        const int draws = 48000;
        std::vector<float> u(25);
        for (int i = 1; i < 25; ++i)
            u[i] = static_cast<float>(i) / 24.0f;
        for (int n = 0; n < draws; ++n) {
            // Drawn the same way as TestRuntime::rnd, in [0, 1).
            u[0] = static_cast<float>(gen() >> 8) * (1.0f / 16777216.0f);
            const QStringList l = shuffleFigures(fromList(u));
            ++count[l.indexOf(QStringLiteral("0"))];
        }
        // 48000 draws spread over 24 full-width places give 2000 for each inner position and 1000
        // for each end.
        const double inner = draws / 24.0;
        for (int r = 1; r < 24; ++r)
            QVERIFY2(std::abs(count[r] - inner) < inner * 0.1, qPrintable(QString::number(r)));
        // Both ends are held to the same margin of 200, which is 10 percent of the inner count,
        // around their expected 1000.
        QVERIFY(std::abs(count[0] - inner / 2) < inner * 0.1);
        QVERIFY(std::abs(count[24] - inner / 2) < inner * 0.1);
    }

    void levelTable_data()
    {
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("bonusBase");
        // Each row gives the figure count, then the level, row width, choice time and bonus base.
        QTest::newRow("3") << 3 << 1 << 2295 << 10 << 10;
        QTest::newRow("4") << 4 << 2 << 3015 << 12 << 14;
        QTest::newRow("5") << 5 << 3 << 3735 << 15 << 18;
    }
    void levelTable()
    {
        QFETCH(int, figures);
        const LevelInfo& l = levelForFigures(figures);
        QTEST(l.level, "level");
        QTEST(l.rowWidth, "rowWidth");
        QTEST(l.choiceTime, "time");
        QTEST(l.bonusBase, "bonusBase");
        // A row for N pictures is 720 N + 135 wide; the countdown stands 345 right of it.
        QCOMPARE(l.rowWidth, 720 * figures + 135);
        // For 3 figures this is 360 + 2295 + 345 = 3000.
        QCOMPARE(l.memorizeLeft, 360 + l.rowWidth + 345);
        QCOMPARE(l.choiceLabelLeft, 360 + l.barWidth + 225);
    }

    void check_data()
    {
        QTest::addColumn<QStringList>("task");
        QTest::addColumn<QStringList>("answer");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("timeLeft");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("scoreChange");

        const QString next = "Probeer de volgende oefening eens.";
        // In these rows the score change is the number right times the level. When all are right,
        // bonusBase minus seconds is added; when some but not all are right, 1 is added; with none
        // right, nothing is added.
        QTest::newRow("nothing clicked, time left")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"", "", "", "", ""} << 0 << 3 << 4 << 6 << 0
            << "OEPS !"
            << "Je hebt 0 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 0 punten.\r\n"
               "plus 0 voor de tijd die over is.\r\n\r\n" + next
            << 0;
        // With no time left and not all right, the text has no line about the time.
        QTest::newRow("nothing clicked, time run out")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"", "", "", "", ""} << 0 << 3 << 10 << 0 << 0
            << "OEPS !"
            << "Je hebt 0 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 0 punten.\r\n\r\n" + next << 0;
        // At level 2 one right figure scores 2 plus 1, making 3. The text still names 1 point for
        // the figure and 1 for the time.
        QTest::newRow("one right at level 2, time left")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"1", "9", "8", "7", ""} << 4 << 4 << 3 << 9 << 1
            << "OEPS !"
            << "Je hebt 1 figuurtje juist onthouden.\r\n\r\nJe krijgt hiervoor 1 punt.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n" + next
            << 3;
        QTest::newRow("two of three, time run out")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "7", "", ""} << 3 << 3 << 10 << 0 << 2
            << "OEPS !"
            << "Je hebt 2 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 2 punten.\r\n\r\n" + next << 3;
        // The score is 3 x 1 plus (10 - 3), making 10. The time line of the text shows timeLeft,
        // which is 7.
        QTest::newRow("all right at level 1 after 3 s")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "", ""} << 3 << 3 << 3 << 7 << 3
            << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 7 punten voor de tijd die over is.\r\n\r\n" + next
            << 10;
        QTest::newRow("all right with one second left")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "", ""} << 3 << 3 << 9 << 1 << 3
            << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 1 punten voor de tijd die over is.\r\n\r\n" + next
            << 4;
        // The score is 4 x 2 + (14 - 5) = 17, while the text names 4 and 7.
        QTest::newRow("all right at level 2 after 5 s")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", ""} << 4 << 4 << 5 << 7 << 4
            << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 4 punten.\r\n"
               "plus 7 punten voor de tijd die over is.\r\n\r\n" + next
            << 17;
        // The time has run out, yet the score 5 x 3 + (18 - 15) = 18 still counts the bonus from
        // seconds. The text shows timeLeft, which is 0.
        QTest::newRow("all right at level 3, time run out")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", "1"} << 5 << 5 << 15 << 0
            << 5 << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 5 punten.\r\n"
               "plus 0 punten voor de tijd die over is.\r\n\r\n" + next
            << 18;
        QTest::newRow("three of four at level 2, time left")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "3", ""} << 4 << 4 << 2 << 10
            << 3 << "OEPS !"
            << "Je hebt 3 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n" + next
            << 7;
        QTest::newRow("four of five at level 3")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", "3"} << 5 << 5 << 2 << 13
            << 4 << "OEPS !"
            << "Je hebt 4 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 4 punten.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n" + next
            << 13;
        // Figures are compared place by place, so only the third position counts as right.
        QTest::newRow("right figures in a shifted order")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"9", "5", "2", "", ""} << 3 << 3 << 2 << 8 << 1
            << "OEPS !"
            << "Je hebt 1 figuurtje juist onthouden.\r\n\r\nJe krijgt hiervoor 1 punt.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n" + next
            << 2;
        // With 3 figures only the first three answers are compared, so the extra clicks 7 and 8
        // change nothing.
        QTest::newRow("fourth and fifth clicks at level 1 are not compared")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "7", "8"} << 5 << 3 << 4 << 6
            << 3 << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 6 punten voor de tijd die over is.\r\n\r\n" + next
            << 9;
    }
    void check()
    {
        QFETCH(QStringList, task);
        QFETCH(QStringList, answer);
        QFETCH(int, figures);
        // CheckInput always takes five task and five answer slots; `figures` says how many of them
        // count.
        CheckInput in;
        for (int i = 0; i < 5; ++i) {
            in.task[i] = task[i];
            in.answer[i] = answer[i];
        }
        QFETCH(int, clicks);
        in.clickCount = clicks;
        in.figures = figures;
        const LevelInfo& level = levelForFigures(figures);
        // The level number doubles as the points for each right figure.
        in.pointsPerRight = level.level;
        in.bonusBase = level.bonusBase;
        QFETCH(int, seconds);
        in.choiceSeconds = seconds;
        QFETCH(int, timeLeft);
        in.timeLeft = timeLeft;

        const CheckResult r = checkAnswer(in);
        QTEST(r.right, "right");
        QTEST(r.title, "title");
        QTEST(r.text, "text");
        QTEST(r.positionPoints + r.extraPoints, "scoreChange");
        // The bonus is bonusBase minus seconds in every row, right or wrong. At level 2 after 3 s
        // that gives 11.
        QCOMPARE(r.bonus, level.bonusBase - seconds);
        QVERIFY(!r.text.endsWith(QLatin1String("\r\n")));
    }

    void seriesEnd()
    {
        QCOMPARE(seriesEndTitle(), QStringLiteral("EINDE VAN DE OEFENING !"));
        // The count is put into the text as given, here 10.
        QCOMPARE(seriesEndText(10),
                 QStringLiteral("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
    }
};

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
