// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's rules without a screen: the shuffle and the scoring.
#include "base/numbers.h"
#include "exercise/rules.h"
#include "exercise/staircase.h"

#include <QtTest>

#include <random>

using namespace lumo;

namespace {
// Hands out the given values in turn and wraps round, so {0.2, 0.8} gives 0.2, 0.8, 0.2, ...; list
// and counter sit in shared_ptrs so every copy of the std::function advances one shared position.
std::function<float()> fromList(std::vector<float> values)
{
    auto shared = std::make_shared<std::vector<float>>(std::move(values));
    auto index = std::make_shared<size_t>(0);
    return [shared, index] { return (*shared)[(*index)++ % shared->size()]; };
}

// The list "0" to "24", the result of a shuffle that swaps nothing.
QStringList ordered()
{
    QStringList l;
    for (int i = 0; i < 25; ++i)
        l << QString::number(i);
    return l;
}
} // namespace

// Lets Timing be a QTest data column in bonusByTiming_data.
Q_DECLARE_METATYPE(lumo::Timing)

class TestRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void staircase_data();
    void staircase();
    void bonusByTiming_data();
    void bonusByTiming();
    void timings();

private Q_SLOTS:
    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2 and 0.5 gives 0.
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
        std::vector<float> u{0.9f, 0.1f, 0.5f};
        for (int i = 3; i < 25; ++i)
            u.push_back(static_cast<float>(i) / 24.0f);
        QStringList expected = ordered();
        expected.swapItemsAt(0, 22);
        expected.swapItemsAt(1, 2);
        expected.swapItemsAt(2, 12);
        QCOMPARE(shuffleFigures(fromList(u)), expected);
        // A different shuffle in between must leave nothing behind for the next call.
        shuffleFigures(fromList({0.2f, 0.8f}));
        QCOMPARE(shuffleFigures(fromList(u)), expected);
    }

    void theFirstStepSwapsWithTheRoundedDraw()
    {
        // u = 0.0625: 24 x u = 1.5 rounds to 2; the other draws keep their place.
        std::vector<float> u{0.0625f};
        // Every later draw i / 24 lands on its own position, so only the first draw moves
        // anything.
        for (int i = 1; i < 25; ++i)
            u.push_back(static_cast<float>(i) / 24.0f);
        QStringList expected = ordered();
        expected.swapItemsAt(0, 2);
        QCOMPARE(shuffleFigures(fromList(u)), expected);
    }

    void aShuffleIsAPermutation()
    {
        // A fixed seed makes the 200 shuffles the same on every run.
        std::mt19937 gen(7);
        std::uniform_real_distribution<float> dist(0.0f, 1.0f);
        for (int n = 0; n < 200; ++n) {
            QStringList l = shuffleFigures([&] { return dist(gen); });
            // Sorting both sides compares them as multisets: equal exactly when no figure is lost
            // or doubled.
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
        // 24 x u rounded half-even gives 0 only for u up to 0.5 / 24 and 24 only from 23.5 / 24,
        // half the width of an inner position's range, hence inner / 2 for the ends.
        std::mt19937 gen(2024);
        std::vector<int> count(25, 0);
        const int draws = 48000;
        std::vector<float> u(25);
        for (int i = 1; i < 25; ++i)
            u[i] = static_cast<float>(i) / 24.0f;
        for (int n = 0; n < draws; ++n) {
            // The top 24 bits scaled by 2^-24 give a float in [0, 1) that is exact and never
            // rounds up to 1.
            u[0] = static_cast<float>(gen() >> 8) * (1.0f / 16777216.0f);
            const QStringList l = shuffleFigures(fromList(u));
            ++count[l.indexOf(QStringLiteral("0"))];
        }
        // 48000 draws over 24 equal widths give 2000 per inner position, each allowed to stray by
        // 200.
        const double inner = draws / 24.0;
        for (int r = 1; r < 24; ++r)
            QVERIFY2(std::abs(count[r] - inner) < inner * 0.1, qPrintable(QString::number(r)));
        QVERIFY(std::abs(count[0] - inner / 2) < inner * 0.1);
        QVERIFY(std::abs(count[24] - inner / 2) < inner * 0.1);
    }

    // Rows of 2 and 3 share level 1; from 4 on, each extra figure adds one level, 3 seconds of
    // choice time and 4 to the bonus base.
    void levelTable_data()
    {
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("bonusBase");
        QTest::addColumn<int>("points");
        QTest::newRow("2") << 2 << 1 << 1575 << 10 << 10 << 1;
        QTest::newRow("3") << 3 << 1 << 2295 << 10 << 10 << 1;
        QTest::newRow("4") << 4 << 2 << 3015 << 12 << 14 << 2;
        QTest::newRow("5") << 5 << 3 << 3735 << 15 << 18 << 3;
        QTest::newRow("6") << 6 << 4 << 4455 << 18 << 22 << 4;
        QTest::newRow("7") << 7 << 5 << 5175 << 21 << 26 << 5;
    }
    void levelTable()
    {
        QFETCH(int, figures);
        const LevelInfo& l = levelForFigures(figures);
        QTEST(l.level, "level");
        QTEST(l.rowWidth, "rowWidth");
        QTEST(l.choiceTime, "time");
        QTEST(l.bonusBase, "bonusBase");
        QTEST(l.pointsPerRight, "points");
        QCOMPARE(l.figures, figures);
        // The top 10's level: figures less 2, at least 1.
        QCOMPARE(l.level, std::max(1, figures - 2));
        // A row for N pictures is 720 N + 135 wide; the countdown stands 345 right of it.
        QCOMPARE(l.rowWidth, 720 * figures + 135);
        // A row of 7 has its countdown under its right end, clear of the
        // dragon.
        if (figures < 7) {
            // For 3 figures: rowWidth 2295 puts the countdown at 360 + 2295 + 345 = 3000, top
            // 1200.
            QCOMPARE(l.memorizeLeft, 360 + l.rowWidth + 345);
            QCOMPARE(l.memorizeTop, 1200);
        } else {
            // For 7 figures: rowWidth 5175 puts the countdown at 360 + 5175 - 615 = 4920, top
            // 2040.
            QCOMPARE(l.memorizeLeft + 615, 360 + l.rowWidth);
            QCOMPARE(l.memorizeTop, 1080 + 855 + 105);
        }
        // Only the label's offset of 225 from the bar's right end is checked, not barWidth itself.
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

        // Each row: five task figures, five answer slots, clicks, row length, seconds used and
        // left, then the expected count right, title, text and score change.
        const QString next = "Probeer de volgende oefening eens.";
        // Nothing right earns nothing even with time left; the time line still shows 0, while with
        // 0 seconds left it is dropped.
        QTest::newRow("nothing clicked, time left")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"", "", "", "", ""} << 0 << 3 << 4 << 6 << 0
            << "OEPS !"
            << "Je hebt 0 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 0 punten.\r\n"
               "plus 0 voor de tijd die over is.\r\n\r\n"
                + next
            << 0;
        QTest::newRow("nothing clicked, time run out")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"", "", "", "", ""} << 0 << 3 << 10 << 0 << 0
            << "OEPS !"
            << "Je hebt 0 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 0 punten.\r\n\r\n" + next << 0;
        // At level 2 a right figure is worth 2: 1 x 2 + 1 extra = 3, yet the text says 1 punt,
        // counting figures.
        QTest::newRow("one right at level 2, time left")
            << QStringList{"1", "2", "3", "4", "5"} << QStringList{"1", "9", "8", "7", ""} << 4 << 4 << 3 << 9
            << 1 << "OEPS !"
            << "Je hebt 1 figuurtje juist onthouden.\r\n\r\nJe krijgt hiervoor 1 punt.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n"
                + next
            << 3;
        QTest::newRow("two of three, time run out")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "7", "", ""} << 3 << 3 << 10 << 0
            << 2 << "OEPS !"
            << "Je hebt 2 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 2 punten.\r\n\r\n" + next << 3;
        // All right: 3 x 1 + (10 - 3) = 10; here the bonus and the seconds left happen to be
        // equal.
        QTest::newRow("all right at level 1 after 3 s")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "", ""} << 3 << 3 << 3 << 7 << 3
            << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 7 punten voor de tijd die over is.\r\n\r\n"
                + next
            << 10;
        QTest::newRow("all right with one second left")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "", ""} << 3 << 3 << 9 << 1 << 3
            << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 1 punten voor de tijd die over is.\r\n\r\n"
                + next
            << 4;
        // 4 x 2 + (14 - 5) = 17, while the text names the 7 seconds left, not the bonus of 9.
        QTest::newRow("all right at level 2 after 5 s")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", ""} << 4 << 4 << 5 << 7
            << 4 << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 4 punten.\r\n"
               "plus 7 punten voor de tijd die over is.\r\n\r\n"
                + next
            << 17;
        // 5 x 3 + (18 - 15) = 18; an all-right answer keeps the time line even at 0 seconds left.
        QTest::newRow("all right at level 3, time run out")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", "1"} << 5 << 5 << 15 << 0
            << 5 << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 5 punten.\r\n"
               "plus 0 punten voor de tijd die over is.\r\n\r\n"
                + next
            << 18;
        QTest::newRow("three of four at level 2, time left")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "3", ""} << 4 << 4 << 2 << 10
            << 3 << "OEPS !"
            << "Je hebt 3 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n"
                + next
            << 7;
        QTest::newRow("four of five at level 3")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "0", "3"} << 5 << 5 << 2 << 13
            << 4 << "OEPS !"
            << "Je hebt 4 figuurtjes juist onthouden.\r\n\r\nJe krijgt hiervoor 4 punten.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n"
                + next
            << 13;
        // Slots are compared by position: only slot 2 matches, so swapped right figures earn
        // nothing.
        QTest::newRow("right figures in a shifted order")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"9", "5", "2", "", ""} << 3 << 3 << 2 << 8 << 1
            << "OEPS !"
            << "Je hebt 1 figuurtje juist onthouden.\r\n\r\nJe krijgt hiervoor 1 punt.\r\n"
               "plus 1 punt voor de tijd die over is.\r\n\r\n"
                + next
            << 2;
        // Only the first `figures` slots are compared, so wrong fourth and fifth clicks still
        // leave all right.
        QTest::newRow("fourth and fifth clicks at level 1 are not compared")
            << QStringList{"5", "9", "2", "0", "1"} << QStringList{"5", "9", "2", "7", "8"} << 5 << 3 << 4 << 6
            << 3 << "PRIMA !"
            << "Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
               "plus 6 punten voor de tijd die over is.\r\n\r\n"
                + next
            << 9;
    }
    void check()
    {
        QFETCH(QStringList, task);
        QFETCH(QStringList, answer);
        QFETCH(int, figures);
        CheckInput in;
        for (int i = 0; i < 5; ++i) {
            in.task[i] = task[i];
            in.answer[i] = answer[i];
        }
        QFETCH(int, clicks);
        in.clickCount = clicks;
        in.figures = figures;
        const LevelInfo& level = levelForFigures(figures);
        // pointsPerRight is taken from level.level, which the level table shows equal to
        // pointsPerRight for every row.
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
        // The score change is position points plus extra points; an all-right answer carries the
        // bonus in extraPoints, a partly right one its 1 point.
        QTEST(r.positionPoints + r.extraPoints, "scoreChange");
        // bonus is bonusBase less the seconds used even when it is not added, as in the rows with
        // nothing right.
        QCOMPARE(r.bonus, level.bonusBase - seconds);
        // The text ends with the advice sentence, never with a line break.
        QVERIFY(!r.text.endsWith(QLatin1String("\r\n")));
    }

    void seriesEnd()
    {
        QCOMPARE(seriesEndTitle(), QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(seriesEndText(10),
                 QStringLiteral("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
    }
};

// The staircase of "vanzelf": a start length, answers ('+' fully right,
// '-' not) and the length after each answer.
void TestRules::staircase_data()
{
    // lengths joins, space-separated, the value record returns after each answer.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("answers");
    QTest::addColumn<QString>("lengths");
    // The third right in a row grows the row; the count then restarts, so the next growth needs
    // three more.
    QTest::newRow("three right make a row of 4") << 3 << "+++"
                                                 << "3 3 4";
    QTest::newRow("a miss after that gives 3 again") << 3 << "+++-"
                                                     << "3 3 4 3";
    QTest::newRow("a miss shrinks at once") << 4 << "-"
                                            << "3";
    QTest::newRow("a miss starts the count again") << 3 << "++-+++"
                                                   << "3 3 2 2 2 3";
    QTest::newRow("a miss on a grown row counts afresh") << 3 << "++++-++"
                                                         << "3 3 4 4 3 3 3";
    QTest::newRow("never fewer than 2") << 2 << "---"
                                        << "2 2 2";
    QTest::newRow("never more than 7") << 6 << "++++++-"
                                       << "6 6 7 7 7 7 6";
    // Fifteen rights from 2 climb one step every third answer and reach 7 on the fifteenth.
    QTest::newRow("from 2 all the way up") << 2 << "+++++++++++++++"
                                           << "2 2 3 3 3 4 4 4 5 5 5 6 6 6 7";
    QTest::newRow("from 7 all the way down") << 7 << "------"
                                             << "6 5 4 3 2 2";
    QTest::newRow("a start above 7 is 7") << 9 << "-"
                                          << "6";
    QTest::newRow("a start below 2 is 2") << 0 << "+++"
                                          << "2 2 3";
}

void TestRules::staircase()
{
    QFETCH(int, start);
    QFETCH(QString, answers);
    // The constructor clamps the start into 2 to 7, as the last two rows show.
    Staircase s(start);
    QStringList lengths;
    for (QChar a : answers)
        lengths << QString::number(s.record(a == QLatin1Char('+')));
    QTEST(lengths.join(QLatin1Char(' ')), "lengths");

    // A length set from outside starts its own count.
    s.setFigures(4);
    s.record(true);
    s.record(true);
    s.setFigures(4);
    QCOMPARE(s.record(true), 4);
    QCOMPARE(s.rightInARow(), 1);
}

// The time bonus by timing: "meer tijd" takes a point for every two seconds
// used (rounded down), so a score means what it means at the usual pace;
// "geen tijd" gives none, and a partly right answer still its 1 point.
void TestRules::bonusByTiming_data()
{
    QTest::addColumn<Timing>("timing");
    QTest::addColumn<int>("figures");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("extra");
    // Gewoon, 3 figures, 3 s: 10 - 3 = 7.
    QTest::newRow("gewoon, 3 s") << Timing::Gewoon << 3 << 3 << 3 << 7 << 7;
    QTest::newRow("meer tijd, 6 s") << Timing::MeerTijd << 3 << 6 << 3 << 7 << 7;
    // Meer tijd counts 7 s as 7 / 2 = 3, the same bonus 7 as 6 s gives.
    QTest::newRow("meer tijd, 7 s rounds down") << Timing::MeerTijd << 3 << 7 << 3 << 7 << 7;
    // 5 figures at meer tijd: 15 doubled to 30, all used; 30 / 2 = 15 gives 18 - 15 = 3.
    QTest::newRow("meer tijd, time out at 5") << Timing::MeerTijd << 5 << 30 << 5 << 3 << 3;
    // 7 figures: 21 doubled to 42; 26 - 21 = 5.
    QTest::newRow("meer tijd, time out at 7") << Timing::MeerTijd << 7 << 42 << 7 << 5 << 5;
    QTest::newRow("geen tijd, all right") << Timing::GeenTijd << 4 << 0 << 4 << 0 << 0;
    QTest::newRow("geen tijd, partly right") << Timing::GeenTijd << 4 << 0 << 2 << 0 << 1;
    QTest::newRow("geen tijd, nothing right") << Timing::GeenTijd << 2 << 0 << 0 << 0 << 0;
}

void TestRules::bonusByTiming()
{
    QFETCH(Timing, timing);
    QFETCH(int, figures);
    QFETCH(int, right);
    const LevelInfo& level = levelForFigures(figures);
    CheckInput in;
    for (int i = 0; i < MaxFigures; ++i) {
        in.task[i] = QString::number(i);
        // Slots from `right` on get "24" so that they count as wrong.
        in.answer[i] = i < right ? in.task[i] : QStringLiteral("24");
    }
    in.clickCount = figures;
    in.figures = figures;
    in.pointsPerRight = level.pointsPerRight;
    in.bonusBase = level.bonusBase;
    QFETCH(int, seconds);
    in.choiceSeconds = seconds;
    // Seconds left follow the timing's own choice time: meer tijd at 3 figures and 6 s gives 20 -
    // 6 = 14; geen tijd has no clock and leaves 0.
    in.timeLeft = timing == Timing::GeenTijd ? 0 : choiceTime(level, timing) - seconds;
    in.timing = timing;
    const CheckResult r = checkAnswer(in);
    QCOMPARE(r.right, right);
    QCOMPARE(r.positionPoints, right * level.pointsPerRight);
    QTEST(r.bonus, "bonus");
    QTEST(r.extraPoints, "extra");
}

// The timings' words and clocks.
void TestRules::timings()
{
    // The table gives a row of 4 a choice time of 12, so meer tijd doubles it and geen tijd makes
    // it 0.
    const LevelInfo& four = levelForFigures(4);
    QCOMPARE(memorizeTime(Timing::Gewoon), 10);
    QCOMPARE(memorizeTime(Timing::MeerTijd), 20);
    QCOMPARE(memorizeTime(Timing::GeenTijd), 0);
    QCOMPARE(choiceTime(four, Timing::Gewoon), 12);
    QCOMPARE(choiceTime(four, Timing::MeerTijd), 24);
    QCOMPARE(choiceTime(four, Timing::GeenTijd), 0);
    // timingName and timingFromName must round-trip every timing.
    for (Timing t : {Timing::Gewoon, Timing::MeerTijd, Timing::GeenTijd})
        QCOMPARE(timingFromName(timingName(t)), t);
    QCOMPARE(timingName(Timing::MeerTijd), QStringLiteral("meer tijd"));
    // A name that is no timing yields the default passed in.
    QCOMPARE(timingFromName(QStringLiteral("snel"), Timing::GeenTijd), Timing::GeenTijd);
    QCOMPARE(figuresModeName(true), QStringLiteral("vanzelf"));
    QCOMPARE(figuresModeName(false), QStringLiteral("gekozen"));
    QVERIFY(automaticFromName(QStringLiteral("vanzelf")));
    QVERIFY(!automaticFromName(QStringLiteral("gekozen")));
    // Outside 2 .. 7 the smallest chosen row.
    QCOMPARE(levelForFigures(1).figures, 3);
    QCOMPARE(levelForFigures(8).figures, 3);
}

QTEST_MAIN(TestRules)
#include "tst_rules.moc"
