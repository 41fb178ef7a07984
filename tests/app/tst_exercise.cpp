// SPDX-License-Identifier: GPL-3.0-or-later
// One exercise on the main screen, driven by the virtual clock: the task,
// the memorize countdown, the choice grid with its time bar, and the clicks.
#include "support/gamefixture.h"

#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {
// Starts a game at the given level and presses the first "Starten".
MainScreen& startExercise(GameFixture& f, int figures)
{
    MainScreen& m = f.start();
    chooseFigures(m, figures);
    closeSettings(m);
    m.ui().cmdStarten->click();
    return m;
}

// Where a control lies on the main screen, in pixels.
QRect onScreen(const QWidget* w, const MainScreen& m)
{
    return QRect(w->mapTo(&m, QPoint(0, 0)), w->size());
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsOfTwoAndSevenFit_data();
    void rowsOfTwoAndSevenFit();
    void timingsOnScreen();
    void instructionsFollowTheTiming_data();
    void instructionsFollowTheTiming();

    void levels_data()
    {
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("rowWidthTw");
        QTest::addColumn<int>("memorizeLeftTw");
        QTest::addColumn<QString>("time");
        QTest::addColumn<int>("choiceTicks");
        QTest::newRow("3 figures") << 3 << 2295 << 3000 << "10" << 11;
        QTest::newRow("4 figures") << 4 << 3015 << 3720 << "12" << 13;
        QTest::newRow("5 figures") << 5 << 3735 << 4440 << "15" << 16;
    }
    void levels()
    {
        QFETCH(int, figures);
        QFETCH(int, rowWidthTw);
        QFETCH(int, choiceTicks);
        QFETCH(QString, time);
        GameFixture f;
        MainScreen& m = startExercise(f, figures);

        QCOMPARE(m.ui().fraOpdracht->width(), tw(rowWidthTw));
        QCOMPARE(m.ui().shpOpdracht->width(), tw(rowWidthTw + 2 * MainScreen::RowOutlineTw));
        QCOMPARE(m.ui().fraAntwoord->width(), tw(rowWidthTw));
        QCOMPARE(m.ui().shpAntwoord->width(), tw(rowWidthTw + 2 * MainScreen::RowOutlineTw));
        QFETCH(int, memorizeLeftTw);
        QCOMPARE(m.ui().lblTijd->x(), tw(memorizeLeftTw));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(!m.ui().imgOpdracht[i]->isHidden(), i < figures);
            QCOMPARE(!m.ui().imgAntwoord[i]->isHidden(), i < figures);
            // All five are drawn and loaded whatever the level.
            QVERIFY(m.ui().imgOpdracht[i]->hasPicture());
            QVERIFY(!state(m).txtOpdracht[i].isEmpty());
        }

        f.rt.clock.advance(11000);
        QVERIFY(shown(m.ui().fraKiezen));
        QCOMPARE(m.ui().lblTijd2->text(), time);
        QCOMPARE(state(m).txtControle, figures);
        // The choice phase lasts one tick more than its time.
        f.rt.clock.advance(1000 * (choiceTicks - 1));
        QVERIFY(m.series().tmrTijd2().isEnabled());
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("0"));
        QCOMPARE(state(m).ExercisesDone, 0);
        f.rt.clock.advance(1000);
        QVERIFY(!m.series().tmrTijd2().isEnabled());
        QCOMPARE(state(m).ExercisesDone, 1);
        QCOMPARE(state(m).ChoiceSeconds, time.toInt());
    }

    // "10", then "9" .. "0" a second apart; the eleventh tick opens the grid.
    void memorizeCountdown()
    {
        GameFixture f;
        MainScreen& m = startExercise(f, 3);
        QCOMPARE(m.ui().lblTijd->text(), QStringLiteral("10"));
        QVERIFY(shown(m.ui().lblTijd));
        QVERIFY(shown(m.ui().cmdStarten2));
        QVERIFY(!shown(m.ui().cmdStarten));
        QVERIFY(!shown(m.ui().img01));
        QVERIFY(shown(m.ui().img02));
        QVERIFY(!shown(m.ui().fraKiezen));
        for (int s = 1; s <= 10; ++s) {
            f.rt.clock.advance(1000);
            QCOMPARE(m.ui().lblTijd->text(), QString::number(10 - s));
            QVERIFY(!shown(m.ui().fraKiezen));
        }
        f.rt.clock.advance(1000);
        QVERIFY(shown(m.ui().fraKiezen));
        QVERIFY(!shown(m.ui().lblTijd));
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QCOMPARE(state(m).MemorizeSeconds, 0);
    }

    // The bar trails the countdown by one second.
    void choiceCountdownAndBar()
    {
        GameFixture f;
        MainScreen& m = startExercise(f, 3);
        m.ui().cmdStarten2->click();
        QCOMPARE(m.ui().prgBar1->value(), 0);
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("10"));
        for (int k = 1; k <= 10; ++k) {
            f.rt.clock.advance(1000);
            QCOMPARE(m.ui().prgBar1->value(), k - 1);
            QCOMPARE(m.ui().lblTijd2->text(), QString::number(10 - k));
            QCOMPARE(state(m).ChoiceSeconds, k);
        }
        f.rt.clock.advance(1000);
        QCOMPARE(m.ui().prgBar1->value(), 0);
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("0"));
        QCOMPARE(state(m).ChoiceSeconds, 10);
        QCOMPARE(state(m).ExercisesDone, 1);
    }

    // The second "Starten" and the eleventh tick lead to the same phase.
    void earlyStartAndTimeUpGiveTheSameChoicePhase_data()
    {
        QTest::addColumn<bool>("early");
        QTest::newRow("second Starten") << true;
        QTest::newRow("eleventh tick") << false;
    }
    void earlyStartAndTimeUpGiveTheSameChoicePhase()
    {
        QFETCH(bool, early);
        GameFixture f;
        MainScreen& m = startExercise(f, 3);
        if (early) {
            f.rt.clock.advance(4000);
            m.ui().cmdStarten2->click();
        } else {
            f.rt.clock.advance(11000);
        }
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QVERIFY(m.series().tmrTijd2().isEnabled());
        QCOMPARE(state(m).MemorizeSeconds, 0);
        QVERIFY(!shown(m.ui().lblTijd));
        QVERIFY(!shown(m.ui().cmdStarten2));
        QVERIFY(!shown(m.ui().fraOpdracht));
        QVERIFY(!shown(m.ui().shpOpdracht));
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m.ui().lblOpdracht, m.ui().lblOpdracht2, m.ui().lblOpdracht3, m.ui().fraKiezen, m.ui().shpKiezen,
                 m.ui().fraAntwoord, m.ui().shpAntwoord, m.ui().prgBar1, m.ui().lblTijd2, m.ui().cmdControleer,
                 m.ui().img02, m.ui().lblScore})
            QVERIFY2(shown(w), qPrintable(w->objectName()));
        QVERIFY(!shown(m.ui().imgControle));
        QCOMPARE(state(m).ClickCount, 0);
        QCOMPARE(state(m).ChoiceSeconds, 0);
        QCOMPARE(state(m).txtJuist, 0);
        QCOMPARE(state(m).txtBonus, 0);
        for (int i = 0; i < 5; ++i) {
            QVERIFY(state(m).txtAntwoord[i].isEmpty());
            QVERIFY(!m.ui().imgAntwoord[i]->hasPicture());
        }
        // A grid of all 25 figures, each once, each tagged with its number.
        QSet<QString> figures;
        for (int k = 0; k < 25; ++k) {
            QCOMPARE(m.ui().imgKiezen[k]->tag, state(m).txtKiezen[k]);
            QVERIFY(m.ui().imgKiezen[k]->hasPicture());
            figures.insert(state(m).txtKiezen[k]);
        }
        QCOMPARE(figures.size(), 25);
        // No memorize tick comes any more.
        f.rt.clock.advance(500);
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("10"));
    }

    void clicks_data()
    {
        QTest::addColumn<int>("figures");
        QTest::addColumn<QList<int>>("taskPositions"); // clicks by task position, -1: the last grid picture
        QTest::addColumn<QStringList>("expected");     // by task position, "" empty
        QTest::addColumn<int>("clickCount");
        QTest::newRow("no click") << 3 << QList<int>{} << QStringList{"", "", "", "", ""} << 0;
        QTest::newRow("the same picture twice")
            << 3 << QList<int>{0, 0} << QStringList{"t0", "t0", "", "", ""} << 2;
        QTest::newRow("fourth and fifth at level 1")
            << 3 << QList<int>{0, 1, 2, 3, 4} << QStringList{"t0", "t1", "t2", "t3", "t4"} << 5;
        QTest::newRow("sixth click only counts")
            << 4 << QList<int>{0, 1, 2, 3, 4, 0, 1} << QStringList{"t0", "t1", "t2", "t3", "t4"} << 7;
    }
    void clicks()
    {
        QFETCH(int, figures);
        QFETCH(QList<int>, taskPositions);
        QFETCH(QStringList, expected);
        GameFixture f;
        MainScreen& m = startExercise(f, figures);
        m.ui().cmdStarten2->click();
        for (int p : taskPositions)
            QTest::mouseClick(m.ui().imgKiezen[gridIndexOf(m, state(m).txtOpdracht[p])], Qt::LeftButton);
        QTEST(state(m).ClickCount, "clickCount");
        for (int s = 0; s < 5; ++s) {
            const QString want =
                expected[s].isEmpty() ? QString() : state(m).txtOpdracht[expected[s].mid(1).toInt()];
            QCOMPARE(state(m).txtAntwoord[s], want);
            QCOMPARE(m.ui().imgAntwoord[s]->hasPicture(), !want.isEmpty());
            if (!want.isEmpty())
                QCOMPARE(m.ui().imgAntwoord[s]->picture(), m.ui().imgKiezen[gridIndexOf(m, want)]->picture());
        }
    }

    // Every exercise draws a task of different figures from a fresh list.
    void tasksNeverRepeatAFigure()
    {
        GameFixture f;
        MainScreen& m = f.start();
        chooseFigures(m, 5);
        chooseExercises(m, 30);
        closeSettings(m);
        m.ui().cmdStarten->click();
        for (int n = 0; n < 30; ++n) {
            // Each check but the last starts the next exercise with a new task.
            if (n > 0) {
                f.rt.clock.advance(11000);
                QCOMPARE(m.series().phase(), Phase::Choice);
                m.ui().cmdControleer->click();
            }
            QCOMPARE(m.series().phase(), Phase::Memorize);
            QSet<QString> seen;
            for (const QString& t : state(m).txtOpdracht) {
                const int v = t.toInt();
                QVERIFY(v >= 0 && v <= 24);
                QCOMPARE(QString::number(v), t);
                seen.insert(t);
            }
            QCOMPARE(seen.size(), qsizetype(state(m).txtOpdracht.size()));
        }
    }

    // Both shuffles reseed from the clock and draw 25 values.
    void shufflesReseedAndDrawFromTheOrderedList()
    {
        GameFixture f;
        MainScreen& m = startExercise(f, 3);
        // The next exercise's task: drawn by the check of this one.
        m.ui().cmdStarten2->click();
        const int before = f.rt.randomizeCount;
        const std::deque<float> same = identityDraws();
        f.rt.scriptedRandom = same;
        m.ui().cmdControleer->click();
        QCOMPARE(m.series().phase(), Phase::Memorize);
        QCOMPARE(f.rt.randomizeCount, before + 1);
        QCOMPARE(state(m).txtOpdracht[0], QStringLiteral("0"));
        QCOMPARE(state(m).txtOpdracht[4], QStringLiteral("4"));
        f.rt.scriptedRandom = same;
        m.ui().cmdStarten2->click();
        QCOMPARE(f.rt.randomizeCount, before + 2);
        for (int k = 0; k < 25; ++k)
            QCOMPARE(state(m).txtKiezen[k], QString::number(k));
    }

    // A broken figure file leaves its picture empty; the number stays, so
    // the exercise can still be answered.
    void missingFigureIconLeavesAnEmptyPicture()
    {
        GameFixture f;
        f.folder.remove(QStringLiteral("Beeld/beeld0.ico"));
        f.folder.write(QStringLiteral("Beeld/beeld1.ico"), QByteArray(100, 'x'));
        MainScreen& m = f.start();
        const std::deque<float> identity = identityDraws();
        f.rt.scriptedRandom = identity;
        m.ui().cmdStarten->click();
        QCOMPARE(state(m).txtOpdracht[0], QStringLiteral("0"));
        QVERIFY(!m.ui().imgOpdracht[0]->hasPicture());
        QVERIFY(!m.ui().imgOpdracht[1]->hasPicture());
        QVERIFY(m.ui().imgOpdracht[2]->hasPicture());
        f.rt.scriptedRandom = identity;
        m.ui().cmdStarten2->click();
        QCOMPARE(m.ui().imgKiezen[0]->tag, QStringLiteral("0"));
        m.series().imgKiezen_Click(0);
        m.series().imgKiezen_Click(1);
        m.series().imgKiezen_Click(2);
        QCOMPARE(state(m).txtAntwoord[0], QStringLiteral("0"));
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.messageBoxes().first().title, QStringLiteral("PRIMA !"));
    }

    // The later exercises of a series leave the memorize countdown where the
    // first "Starten" put it, even when the figure count changes meanwhile.
    void laterExercisesKeepTheCountdownPlace()
    {
        GameFixture f;
        MainScreen& m = startExercise(f, 3);
        m.ui().cmdStarten2->click();
        chooseFigures(m, 5);
        m.ui().cmdControleer->click();
        QVERIFY(shown(m.ui().lblTijd));
        QCOMPARE(m.ui().lblTijd->x(), tw(3000));
        // The new task already has five figures.
        QVERIFY(!m.ui().imgOpdracht[4]->isHidden());
        QCOMPARE(m.ui().fraOpdracht->width(), tw(3735));
    }

    // The grid takes clicks whenever it is on screen, also after the check.
    void gridTakesClicksAfterTheLastCheck()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        for (int n = 0; n < 10; ++n) {
            m.ui().cmdStarten2->click();
            m.ui().cmdControleer->click();
        }
        QCOMPARE(m.series().phase(), Phase::Checked);
        QVERIFY(shown(m.ui().fraKiezen));
        QVERIFY(shown(m.ui().cmdOpnieuw));
        m.series().imgKiezen_Click(3);
        QCOMPARE(state(m).ClickCount, 1);
        QCOMPARE(state(m).txtAntwoord[0], state(m).txtKiezen[3]);
    }
};

// Rows of 2 and of 7 by "vanzelf", at the scales of a 1366 x 768 laptop and
// a 1920 x 1080 screen: every picture inside its row, the memorize
// countdown beside the task row, the bar's countdown beside the bar, the
// answer row clear of the score labels, "Juist ?" and the mark, and all of
// it inside the play area.
void TestExercise::rowsOfTwoAndSevenFit_data()
{
    QTest::addColumn<int>("figures");
    QTest::addColumn<QSize>("client");
    QTest::newRow("2 on 1366 x 768") << 2 << QSize(1366, 740);
    QTest::newRow("7 on 1366 x 768") << 7 << QSize(1366, 740);
    QTest::newRow("2 on 1920 x 1080") << 2 << QSize(1920, 1050);
    QTest::newRow("7 on 1920 x 1080") << 7 << QSize(1920, 1050);
}

void TestExercise::rowsOfTwoAndSevenFit()
{
    QFETCH(int, figures);
    QFETCH(QSize, client);
    GameFixture f;
    MainScreen& m = f.start();
    clickSetting(m, QStringLiteral("optVanzelf"));
    closeSettings(m);
    m.series().setAutomaticFigures(figures);
    resizeClient(m, client);
    m.ui().cmdStarten->click();

    const auto& ui = m.ui();
    const QRect area(m.layout().origin(), m.layout().toWindow(QPoint(12000, 8400)));
    const QRect row = onScreen(ui.fraOpdracht, m);
    QCOMPARE(row.width(), twAt(m.layout().scale(), 720 * figures + 135));
    for (int i = 0; i < MaxFigures; ++i) {
        QCOMPARE(!ui.imgOpdracht[i]->isHidden(), i < figures);
        QCOMPARE(!ui.imgAntwoord[i]->isHidden(), i < figures);
        if (i < figures) {
            QVERIFY(ui.fraOpdracht->rect().contains(ui.imgOpdracht[i]->geometry()));
            QVERIFY(ui.fraAntwoord->rect().contains(ui.imgAntwoord[i]->geometry()));
        }
    }
    const QRect countdown = onScreen(ui.lblTijd, m);
    QVERIFY(shown(ui.lblTijd));
    // Beside the row, or under its end where a row of 7 reaches the dragon.
    QVERIFY(figures < 7 ? countdown.left() > row.right() : countdown.top() > row.bottom());
    QVERIFY(!countdown.intersects(onScreen(ui.shpOpdracht, m)));
    QVERIFY(area.contains(row));
    QVERIFY(area.contains(countdown));
    QVERIFY(!onScreen(ui.cmdStarten2, m).intersects(row));

    m.ui().cmdStarten2->click();
    for (int p = 0; p < figures; ++p)
        m.series().imgKiezen_Click(gridIndexOf(m, state(m).txtOpdracht[p]));
    const QRect answer = onScreen(ui.fraAntwoord, m);
    QCOMPARE(answer.width(), row.width());
    QVERIFY(area.contains(answer));
    for (QWidget* w : std::initializer_list<QWidget*>{ui.lbl1, ui.lblScore, ui.lbl2, ui.lblMaxScore,
                                                      ui.cmdControleer, ui.imgControle, ui.fraKiezen, ui.img02})
        QVERIFY2(!answer.intersects(onScreen(w, m)), qPrintable(w->objectName()));
    const QRect bar = onScreen(ui.prgBar1, m);
    const QRect barCountdown = onScreen(ui.lblTijd2, m);
    QVERIFY(shown(ui.prgBar1));
    QVERIFY(barCountdown.left() > bar.right());
    QVERIFY(!bar.intersects(onScreen(ui.fraKiezen, m)));
    QVERIFY(!barCountdown.intersects(onScreen(ui.fraKiezen, m)));
    QVERIFY(area.contains(barCountdown));
    QCOMPARE(ui.prgBar1->maximum(), levelForFigures(figures).choiceTime);
    QCOMPARE(ui.lblTijd2->text(), QString::number(levelForFigures(figures).choiceTime));

    // The check shows the task row again above the full answer row.
    m.ui().cmdControleer->click();
    QCOMPARE(state(m).txtJuist, figures);
}

// "meer tijd" and "geen tijd" on the screen: the countdowns and the bar as
// the timing makes them.
void TestExercise::timingsOnScreen()
{
    GameFixture f;
    MainScreen& m = f.start();
    clickSetting(m, QStringLiteral("optMeerTijd"));
    closeSettings(m);
    m.ui().cmdStarten->click();
    QCOMPARE(m.ui().lblTijd->text(), QStringLiteral("20"));
    f.rt.clock.advance(21000);
    QVERIFY(shown(m.ui().fraKiezen));
    QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("20"));
    QCOMPARE(m.ui().prgBar1->maximum(), 20);

    clickSetting(m, QStringLiteral("optGeenTijd"));
    closeSettings(m);
    m.ui().cmdStarten->click();
    f.rt.clock.advance(5 * 60 * 1000);
    QVERIFY(shown(m.ui().fraOpdracht));
    QVERIFY(!shown(m.ui().lblTijd));
    m.ui().cmdStarten2->click();
    f.rt.clock.advance(5 * 60 * 1000);
    QVERIFY(shown(m.ui().fraKiezen));
    QVERIFY(!shown(m.ui().lblTijd2));
    QVERIFY(!shown(m.ui().prgBar1));
    QVERIFY(shown(m.ui().cmdControleer));
    QCOMPARE(state(m).ExercisesDone, 0);
}

// Without a clock the two instructions speak of no time; the other
// timings keep the game's own words, and every message stays as it was.
void TestExercise::instructionsFollowTheTiming_data()
{
    QTest::addColumn<QString>("timing");
    QTest::addColumn<QString>("task");
    QTest::addColumn<QString>("choice");
    QTest::newRow("gewoon") << "optGewoon"
                            << "Zo snel mogelijk en in de juiste volgorde !"
                            << "Klik ze aan voordat de tijd om is.";
    QTest::newRow("meer tijd") << "optMeerTijd"
                               << "Zo snel mogelijk en in de juiste volgorde !"
                               << "Klik ze aan voordat de tijd om is.";
    QTest::newRow("geen tijd") << "optGeenTijd"
                               << "Rustig aan, en in de juiste volgorde !"
                               << "Klik ze aan in de juiste volgorde.";
}

void TestExercise::instructionsFollowTheTiming()
{
    QFETCH(QString, timing);
    QFETCH(QString, task);
    QFETCH(QString, choice);
    GameFixture f;
    f.game->setSpeechOn(true);
    MainScreen& m = f.start();
    // From a series of another timing, so that each label is set anew.
    clickSetting(
        m, timing == QLatin1String("optGeenTijd") ? QStringLiteral("optGewoon") : QStringLiteral("optGeenTijd"));
    closeSettings(m);
    m.ui().cmdStarten->click();
    m.ui().cmdStarten2->click();
    clickSetting(m, timing);
    closeSettings(m);
    m.ui().cmdStarten->click();
    QCOMPARE(m.ui().lblOpdracht2->text(), task);
    // Sized to the new words.
    QCOMPARE(m.ui().lblOpdracht2->width(), m.ui().lblOpdracht2->sizeHint().width());
    QCOMPARE(f.rt.speakerStandIn.texts.last(), task + QStringLiteral("\nOnthoud deze figuren "));
    m.ui().cmdStarten2->click();
    QCOMPARE(m.ui().lblOpdracht3->text(), choice);
    QCOMPARE(m.ui().lblOpdracht3->width(), m.ui().lblOpdracht3->sizeHint().width());
    QCOMPARE(f.rt.speakerStandIn.texts.last(), choice);
    QCOMPARE(m.ui().lblOpdracht->text(), QStringLiteral("Onthoud deze figuren "));
    answer(m, 3, 3);
    m.ui().cmdControleer->click();
    // "plus 0 voor de tijd die over is" stays, as in every other message.
    QVERIFY(f.rt.messageBoxes().last().text.contains(QStringLiteral(" voor de tijd die over is.")));
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
