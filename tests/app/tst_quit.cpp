// SPDX-License-Identifier: GPL-3.0-or-later
// Help screens opened from the main screen, closing them with a click on the
// background, and the ways out through the end screen.
#include "support/gamefixture.h"

#include "app/endscreen.h"
#include "app/introscreen.h"
#include "audio/speech.h"
#include "screens/aboutscreen.h"
#include "scores/scoresscreen.h"
#include "base/widgets.h"
#include "help/helpscreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {
// Clicks where a player would: the widget under the point gets the click.
void clickAt(QWidget* top, QPoint p)
{
    // childAt returns the deepest visible child at the point, so the click reaches whatever
    // control is drawn there, as under a real mouse; where no child lies, the screen itself takes
    // the click.
    QWidget* target = top->childAt(p);
    if (!target)
        target = top;
    // The point is given in the screen's coordinates, but mouseClick expects a position local to
    // the widget it is sent to, so the point is mapped into the target first.
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(top, p));
}

// Counts the help screens the game lists; the tests read a drop in this count as screens having
// been closed.
int visibleHelpScreens(const Game& g)
{
    return static_cast<int>(g.helpScreens().size());
}
} // namespace

class TestQuit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three clicks on the help picture must leave three help screens side by side, none replacing
    // another.
    void eachHelpClickOpensOneMore()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QTest::mouseClick(m.ui().imgHelp, Qt::LeftButton);
        QTest::mouseClick(m.ui().imgHelp, Qt::LeftButton);
        QTest::mouseClick(m.ui().imgHelp, Qt::LeftButton);
        QCOMPARE(visibleHelpScreens(*f.game), 3);
        // The main screen stays usable, its timers run.
        QVERIFY(m.isVisible());
        QVERIFY(m.tmrTitel().isEnabled());
        // Each screen scrolls on its own timer.
        QCOMPARE(f.rt.clock.activeTimers(), 1 + 3);
    }

    void backgroundClick_data()
    {
        QTest::addColumn<bool>("duringExercise");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("closes");
        // menuTop lies 10 pixels below the menu bar's top edge at 7560 twips, so each point built
        // from it falls inside the bar.
        const int menuTop = tw(7560) + 10;
        // The x lies 2 pixels past 360 + 630 twips, the gap between two menu pictures that the row
        // name describes.
        QTest::newRow("menu bar between two pictures") << false << QPoint(tw(360 + 630) + 2, menuTop) << true;
        QTest::newRow("the line under the play area") << false << QPoint(tw(6000), tw(8400)) << true;
        QTest::newRow("empty play area during an exercise") << true << QPoint(tw(10500), tw(6600)) << true;
        QTest::newRow("the background picture") << false << QPoint(tw(6000), tw(4000)) << false;
        QTest::newRow("the dragon") << true << QPoint(tw(9000), tw(3000)) << false;
        QTest::newRow("a label") << true << QPoint(tw(300), tw(600)) << false;
        QTest::newRow("the task frame between pictures") << true << QPoint(tw(360 + 60), tw(1080 + 400)) << false;
    }
    // Each row opens two help screens and then clicks one point; a background point closes both at
    // once, and any other point leaves both open.
    void backgroundClick()
    {
        QFETCH(bool, duringExercise);
        QFETCH(QPoint, point);
        QFETCH(bool, closes);
        GameFixture f;
        MainScreen& m = f.start();
        if (duringExercise)
            m.ui().cmdStarten->click();
        m.imgHelp_Click();
        m.imgHelp_Click();
        QCOMPARE(visibleHelpScreens(*f.game), 2);
        clickAt(&m, point);
        QCOMPARE(visibleHelpScreens(*f.game), closes ? 0 : 2);
        // With the help screens gone, their scroll timers are gone too: only one timer remains,
        // plus one more when an exercise was started.
        if (closes)
            QCOMPARE(f.rt.clock.activeTimers(), 1 + (duringExercise ? 1 : 0));
    }

    void quitQuestion()
    {
        GameFixture f;
        MainScreen& m = f.start();
        // Answering No keeps the test on the question alone; only the box's text, title, buttons
        // and icon are checked.
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        QTest::mouseClick(m.ui().imgSluiten, Qt::LeftButton);
        const auto boxes = f.rt.messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QCOMPARE(boxes[0].title, QStringLiteral("EINDE van LUMO."));
        QCOMPARE(boxes[0].buttons, BoxButtons::YesNo);
        QCOMPARE(boxes[0].icon, BoxIcon::Information);
    }

    // Every window of the game goes the same way: closed, and deleted once
    // the events have run, whether the program or the player closed it.
    void everyWindowIsDeletedWhenItCloses()
    {
        GameFixture f;
        // Pending deferred deletes run first, so a null QPointer shows that the window was really
        // deleted and not just hidden.
        auto gone = [](const auto& window) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return window.isNull();
        };
        // Any input box is answered with a name, so the start of the game can get past it.
        f.rt.onInput = [](const BoxRecord&) { return QStringLiteral("Anna"); };
        f.game->start();
        QPointer<IntroScreen> intro = f.game->intro();
        // Letting three seconds pass makes the intro close itself; its deletion covers the path
        // where the program closes a window.
        f.rt.clock.advance(3000);
        QVERIFY(gone(intro));

        QPointer<MainScreen> main = f.game->mainScreen();
        main->imgHelp_Click();
        QPointer<HelpScreen> help = f.game->helpScreens().value(0);
        QVERIFY(help);
        help->close();
        QVERIFY(gone(help));

        main->imgInfo_Click();
        QPointer<AboutScreen> about = f.game->aboutScreen();
        about->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
        QVERIFY(gone(about));
        QVERIFY(main && main->isVisible());

        // Yes leads from the main screen to the scores screen, whose close button covers the path
        // where the player closes a window.
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::Yes; };
        main->imgSluiten_Click();
        QVERIFY(gone(main));
        QPointer<ScoresScreen> top = &f.game->scoresScreen();
        QVERIFY(top->isVisible());
        top->cmdSluiten()->click();
        QVERIFY(gone(top));
        QVERIFY(f.game->endScreen());
        QVERIFY(f.game->endScreen()->testAttribute(Qt::WA_DeleteOnClose));
    }

    // No: the end screen at once, and the end 3.5 s after it was loaded.
    void noShowsTheEndScreenAndEnds()
    {
        GameFixture f;
        // The name's leading and trailing spaces and its accent must reach the end screen's label
        // unchanged.
        MainScreen& m = f.start(QStringLiteral("  Jo-Ann é "));
        m.imgHelp_Click();
        m.imgHelp_Click();
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        // The 250 ms that pass before quitting show that the 3.5 s are counted from the end
        // screen's load and not from the game's start.
        f.rt.clock.advance(250);
        m.imgSluiten_Click();
        EndScreen* end = f.game->endScreen();
        QVERIFY(end && end->isVisible());
        QCOMPARE(end->windowTitle(), QStringLiteral("  LUMO."));
        QCOMPARE(end->lblNaam()->text(), QStringLiteral("  Jo-Ann é "));
        QCOMPARE(visibleHelpScreens(*f.game), 0);
        QVERIFY(!m.isVisible());
        QVERIFY(!m.tmrTitel().isEnabled());
        // At 3499 ms nothing has ended yet; the one further millisecond reaches 3500 and ends the
        // program exactly once.
        f.rt.clock.advance(3499);
        QCOMPARE(f.rt.endCount, 0);
        f.rt.clock.advance(1);
        QCOMPARE(f.rt.endCount, 1);
        QCOMPARE(end->findChild<Picture*>(QStringLiteral("imgEinde"))->hasPicture(), true);
        QCOMPARE(end->findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Bedankt,"));
        // Every phrase of the goodbye starts a line of its own.
        QCOMPARE(end->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Vond je het de moeite waard ?\nFijn zo !\nBedankt voor je moeite en ...\n"
                                "tot een volgende keer !"));
    }

    // The real voice says the thanks, as the end screen hands them over,
    // within the time the screen waits for them, with room for the first
    // sentence to be made and the sound to start.
    void theRealVoiceSaysTheGoodbyeInTime_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no name") << QString();
        QTest::newRow("a short name") << QStringLiteral("Robin");
        QTest::newRow("a longer name") << QStringLiteral("Jan-Willem");
    }
    void theRealVoiceSaysTheGoodbyeInTime()
    {
        QFETCH(QString, name);
        if (!dutchVoiceInstalled())
            QSKIP("eSpeak NG or its Dutch voice is not installed");
        TestRuntime rt;
        rt.setSpeechOn(true);
        EndScreen end(rt, name);
        const QString said = rt.speakerStandIn.texts.last();
        QCOMPARE(rt.speakerStandIn.paces.last(), Speaker::Pace::Ordinary);
        DutchVoice* voice = DutchVoice::get();
        QVERIFY(voice);
        // The voice is set to the pace the end screen asked for, and set back to Child afterwards
        // for any later use of the shared voice.
        voice->setPace(Speaker::Pace::Ordinary);
        std::size_t samples = 0;
        for (const QString& sentence : speechSentences(said))
            samples += voice->synthesise(sentence).size();
        voice->setPace(Speaker::Pace::Child);
        // Duration in ms is samples × 1000 / sample rate; for example, 44100 samples at 22050 Hz
        // give 2000 ms.
        const int ms = int(samples * 1000 / std::size_t(voice->sampleRate()));
        qInfo("\"%s\": %d ms", qPrintable(said.section(QLatin1Char('\n'), 0, 0)), ms);
        // 500 ms of GoodbyeMs stay free for making the first sentence and starting the sound.
        QVERIFY2(ms <= EndScreen::GoodbyeMs - 500, qPrintable(QString::number(ms)));
    }

    // Quitting mid-exercise abandons it: no check, nothing written.
    void quittingDuringAnExerciseChecksNothing()
    {
        GameFixture f;
        // The scores file is read before the game starts, so any write caused by quitting would
        // show up as a difference.
        const QByteArray before = f.folder.read("Data/scores1.dat");
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        // One grid picture is chosen so that an answer is under way, yet quitting must not check
        // it.
        m.series().imgKiezen_Click(0);
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        m.imgSluiten_Click();
        QCOMPARE(state(m).ExercisesDone, 0);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
        // If the exercise were still running, a minute later its countdown would run out and raise
        // a second box.
        f.rt.clock.advance(60000);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
        QCOMPARE(f.folder.read("Data/scores1.dat"), before);
    }

    // The window manager's close (Alt+F4) leaves through the same question.
    void closingTheWindowAsksTheQuitQuestion()
    {
        GameFixture f;
        MainScreen& m = f.start();
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        // A close event sent directly stands in for the window manager's close; being accepted
        // means the main screen goes after the question.
        QCloseEvent close;
        QApplication::sendEvent(&m, &close);
        QVERIFY(close.isAccepted());
        QCOMPARE(f.rt.messageBoxes().size(), 1);
        QVERIFY(f.game->endScreen());
        QCOMPARE(f.rt.clock.activeTimers(), 1); // the end screen's own
    }

    void missingDragonLeavesTheEndScreenEmpty()
    {
        GameFixture f;
        // Without the dragon picture, the end screen still shows with an empty picture and still
        // ends after 3.5 s.
        f.folder.remove("Beeld/draak.gif");
        MainScreen& m = f.start();
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        m.imgSluiten_Click();
        QVERIFY(!f.game->endScreen()->findChild<Picture*>(QStringLiteral("imgEinde"))->hasPicture());
        f.rt.clock.advance(3500);
        QCOMPARE(f.rt.endCount, 1);
    }
};

QTEST_MAIN(TestQuit)
#include "tst_quit.moc"
