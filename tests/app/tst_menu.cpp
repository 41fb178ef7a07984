// SPDX-License-Identifier: GPL-3.0-or-later
// The settings panel and the about screen as the main screen uses them.
#include "support/gamefixture.h"

#include "base/widgets.h"
#include "screens/aboutscreen.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {
QPushButton* sluiten(MainScreen& m)
{
    return m.findChild<QPushButton*>(QStringLiteral("cmdInstellen"));
}
} // namespace

class TestMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Opening freezes both countdowns where they are; closing drops the
    // series, even when nothing was changed.
    void theSettingsPanelFreezesAndClosingAbandonsTheSeries_data()
    {
        QTest::addColumn<bool>("inChoicePhase");
        QTest::newRow("memorize phase") << false;
        QTest::newRow("choice phase") << true;
    }
    void theSettingsPanelFreezesAndClosingAbandonsTheSeries()
    {
        QFETCH(bool, inChoicePhase);
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QCOMPARE(state(m).Score, 13);
        if (inChoicePhase)
            m.ui().cmdStarten2->click();
        f.rt.clock.advance(3000);
        QLabel* counter = inChoicePhase ? m.ui().lblTijd2 : m.ui().lblTijd;
        const QString frozen = counter->text();
        m.imgInstellen_Click();
        QVERIFY(m.settingsPanel().isShown());
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QVERIFY(!m.series().tmrTijd2().isEnabled());
        f.rt.clock.advance(30000);
        QCOMPARE(counter->text(), frozen);
        QCOMPARE(state(m).ExercisesDone, 1);
        // Clicking the picture again keeps the panel open and the clocks still.
        m.imgInstellen_Click();
        QVERIFY(m.settingsPanel().isShown());
        QVERIFY(!m.series().tmrTijd().isEnabled());

        sluiten(m)->click();
        QVERIFY(!m.settingsPanel().isShown());
        QCOMPARE(state(m).Score, 0);
        QVERIFY(shown(m.ui().cmdStarten));
        QVERIFY(!shown(m.ui().fraOpdracht));
        QVERIFY(!shown(m.ui().fraKiezen));
    }

    // The sound switch counts at the next check, panel open or not.
    void soundSwitchActsAtTheNextCheck()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        m.imgInstellen_Click();
        chooseSounds(m, false);
        m.ui().cmdControleer->click();
        QVERIFY(f.rt.effectPlayer.played.empty());
        chooseSounds(m, true);
        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.effectPlayer.played.size(), size_t(1));
    }

    // The figure option is read live: a task started while the panel is open
    // has the new count, while the level, the bar and its time keep the last
    // load's values until "Sluiten".
    void figureOptionIsReadLiveWhileThePanelIsOpen()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.imgInstellen_Click();
        chooseFigures(m, 5);
        m.ui().cmdStarten2->click();
        QCOMPARE(state(m).txtControle, 5);
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("15"));
        QCOMPARE(m.ui().prgBar1->maximum(), 10);
        QCOMPARE(m.ui().prgBar1->width(), tw(2775));
        QCOMPARE(m.ui().lblTijd2->x(), tw(3360));
        QCOMPARE(state(m).Level, 1);
        QCOMPARE(m.ui().fraAntwoord->width(), tw(2295));
        // The next task gets five figures and the bonus base of five.
        m.ui().cmdControleer->click();
        QCOMPARE(m.ui().fraOpdracht->width(), tw(3735));
        QCOMPARE(state(m).txtBonus, 18);
        sluiten(m)->click();
        QCOMPARE(state(m).Level, 3);
        QCOMPARE(m.ui().prgBar1->maximum(), 15);
        QCOMPARE(m.ui().prgBar1->width(), tw(4335));
        QCOMPARE(m.ui().lblTijd2->x(), tw(4920));
    }

    void seriesLengthCountsOnlyAfterSluiten()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.imgInstellen_Click();
        chooseExercises(m, 30);
        QCOMPARE(state(m).txtAantalOef, 10);
        sluiten(m)->click();
        QCOMPARE(state(m).txtAantalOef, 30);
    }

    // "Nog eens" starts a new series but leaves an open panel open.
    void nogEensLeavesAnOpenPanelOpen()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.imgInstellen_Click();
        m.series().cmdOpnieuw_Click();
        QVERIFY(m.settingsPanel().isShown());
    }

    // The about screen hides the main screen without stopping it and brings
    // back the very same one: series, score and background unchanged.
    void aboutScreenReturnsTheSameMainScreen()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        const int background = state(m).BackgroundNumber;
        for (int round = 0; round < 3; ++round) {
            QTest::mouseClick(m.ui().imgInfo, Qt::LeftButton);
            AboutScreen* about = f.game->aboutScreen();
            QVERIFY(about && about->isVisible());
            QVERIFY(!m.isVisible());
            QVERIFY(m.tmrTitel().isEnabled());
            QCOMPARE(about->windowTitle(), QStringLiteral("   DAVIRO - Uw partner in educatieve software"));
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdSluit")), Qt::LeftButton);
            QVERIFY(m.isVisible());
            QVERIFY(!about->isVisible());
        }
        QCOMPARE(state(m).Score, 13);
        QCOMPARE(m.ui().lblScore->text(), QStringLiteral("13"));
        QCOMPARE(state(m).BackgroundNumber, background);
        int mainScreens = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLumo"))
                ++mainScreens;
        QCOMPARE(mainScreens, 1);
    }

    // The exercise waits while the child cannot see it or reads: behind
    // the about screen, behind any help screen, and while minimized. It
    // goes on where it stood once the last of them is gone.
    void theExerciseWaits_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("about screen") << "about";
        QTest::newRow("help screen") << "help";
        QTest::newRow("two help screens") << "two helps";
        QTest::newRow("minimized") << "minimized";
    }
    void theExerciseWaits()
    {
        QFETCH(QString, what);
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        f.rt.clock.advance(3000);
        QCOMPARE(state(m).TimeLeft, 7);

        std::function<void()> giveBack;
        if (what == QLatin1String("about")) {
            m.imgInfo_Click();
            giveBack = [&] {
                f.game->aboutScreen()->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
            };
        } else if (what == QLatin1String("minimized")) {
            m.showMinimized();
            giveBack = [&] { m.showMaximized(); };
        } else {
            m.imgHelp_Click();
            if (what == QLatin1String("two helps")) {
                m.imgHelp_Click();
                f.game->helpScreens().first()->close();
                f.rt.clock.advance(30000);
                QCOMPARE(state(m).TimeLeft, 7);
            }
            giveBack = [&] { m.Background_Click(); };
        }
        f.rt.clock.advance(60000);
        QCOMPARE(state(m).TimeLeft, 7);
        QCOMPARE(m.series().phase(), Phase::Choice);
        QVERIFY(f.rt.messageBoxes().isEmpty());

        giveBack();
        QVERIFY(!m.series().isHeld());
        f.rt.clock.advance(7000);
        QCOMPARE(state(m).TimeLeft, 0);
        QVERIFY(f.rt.messageBoxes().isEmpty());
        f.rt.clock.advance(1000);
        QCOMPARE(state(m).ExercisesDone, 1);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
    }

    // A countdown that a click starts while the exercise waits waits too,
    // and a new series started meanwhile starts no countdown afterwards.
    void whatStartsWhileHeldWaitsToo()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.imgHelp_Click();
        m.ui().cmdStarten2->click();
        f.rt.clock.advance(20000);
        QCOMPARE(m.series().phase(), Phase::Choice);
        QCOMPARE(state(m).TimeLeft, 10);

        m.imgInstellen_Click();
        closeSettings(m);
        m.Background_Click();
        QCOMPARE(m.series().phase(), Phase::Idle);
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QVERIFY(!m.series().tmrTijd2().isEnabled());
    }

    void linksGoThroughTheRuntime()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.imgInfo_Click();
        AboutScreen* about = f.game->aboutScreen();
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblMail")), Qt::LeftButton);
        QTest::mouseClick(about->findChild<QLabel*>(QStringLiteral("lblURL")), Qt::LeftButton);
        QCOMPARE(f.rt.openedUrls,
                 QStringList({"mailto:info@daviro.example?subject=Een bedenking, een vraagje, ... voor DAVIRO.",
                              "http://www.daviro.example/ [new window]"}));
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
