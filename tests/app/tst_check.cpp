// SPDX-License-Identifier: GPL-3.0-or-later
// The check on the main screen: sounds, marks, messages, the end of a series
// and "Nog eens".
#include "support/gamefixture.h"

#include "base/widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

// Each slot builds a fresh GameFixture, starts the main screen, drives it with clicks and the
// fixture's virtual clock, and reads back the effect player's calls, the recorded message boxes
// and the game state.
class TestCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The sound is heard first, then the mark and the message; the score
    // label shows the points once the message is closed.
    void rightAnswerPlaysTheGoodSoundBeforeTheMessage()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        // Three seconds of the ten-second choice time pass before the answer, so the time bonus is
        // 10 - 3 = 7, as the checks below expect.
        f.rt.clock.advance(3000);
        answer(m, 3, 3);
        bool markShownAtMessage = false;
        size_t soundsAtMessage = 0;
        QString scoreAtMessage;
        // The callback runs while the box is open, so what it records is the state at that moment:
        // the sound already played, the mark already shown, the score label not yet updated.
        f.rt.onMessage = [&](const BoxRecord&) {
            markShownAtMessage = shown(m.ui().imgControle);
            soundsAtMessage = f.rt.effectPlayer.played.size();
            scoreAtMessage = m.ui().lblScore->text();
            return BoxAnswer::Ok;
        };
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.effectPlayer.played.size(), size_t(1));
        QCOMPARE(f.rt.effectPlayer.played[0], f.folder.read("Geluid/goed.wav"));
        QVERIFY(markShownAtMessage);
        QCOMPARE(soundsAtMessage, size_t(1));
        // During the box the label still reads "0"; it shows 10 only after the box is closed.
        QCOMPARE(scoreAtMessage, QStringLiteral("0"));
        const auto boxes = f.rt.messageBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].title, QStringLiteral("PRIMA !"));
        QCOMPARE(boxes[0].icon, BoxIcon::Information);
        QCOMPARE(boxes[0].buttons, BoxButtons::Ok);
        // The answer's 3 points plus the 7-second time bonus.
        QCOMPARE(state(m).Score, 3 + 7);
        QCOMPARE(m.ui().lblScore->text(), QStringLiteral("10"));
        QCOMPARE(state(m).txtBonus, 7);
        QCOMPARE(m.ui().lblMaxScore->text(), QStringLiteral("1"));
        // The next exercise is already in its memorize phase.
        QVERIFY(m.series().tmrTijd().isEnabled());
        QVERIFY(!shown(m.ui().imgControle));
        QVERIFY(!shown(m.ui().fraKiezen));
    }

    void wrongAnswerShowsTheWrongMark()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        answer(m, 3, 1);
        bool wrongMark = false;
        f.rt.onMessage = [&](const BoxRecord&) {
            // Right only if the mark shows the wrong-answer picture and is visible while the box
            // is open.
            wrongMark = m.ui().imgControle->picture() == m.ui().imgFout->picture() && shown(m.ui().imgControle);
            return BoxAnswer::Ok;
        };
        m.ui().cmdControleer->click();
        QVERIFY(wrongMark);
        QCOMPARE(f.rt.effectPlayer.played.at(0), f.folder.read("Geluid/fout.wav"));
        QCOMPARE(state(m).Score, 2);
    }

    void soundsOffMakeNoPlayCall()
    {
        GameFixture f;
        MainScreen& m = f.start();
        chooseSounds(m, false);
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        // With sounds off there is no call at all, not even with empty data; compare the
        // missing-file case below, where a call is made.
        QVERIFY(f.rt.effectPlayer.played.empty());
        QCOMPARE(f.rt.messageBoxes().size(), 1);
    }

    // With fout.wav gone a wrong answer is silent and a right one sounds.
    void missingWrongSoundIsSilent()
    {
        GameFixture f;
        f.folder.remove("Geluid/fout.wav");
        MainScreen& m = f.start();
        // The missing file leaves the wrong sound empty at start-up; the game still starts.
        QVERIFY(state(m).WrongSound.isEmpty());
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.effectPlayer.played.size(), size_t(1));
        // A call is still made, with empty data, which the player hears as silence.
        QVERIFY(f.rt.effectPlayer.played[0].isEmpty());
        // The next exercise begins at once after the box, so this click opens its choice phase
        // without another cmdStarten.
        m.ui().cmdStarten2->click();
        answer(m, 3, 3);
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.effectPlayer.played[1], f.folder.read("Geluid/goed.wav"));
    }

    // The check runs once: its first step switches both timers off, so a
    // time-up tick cannot start a second one while its box is open.
    void noSecondCheckWhileTheMessageIsOpen()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        f.rt.onMessage = [&](const BoxRecord&) {
            // Advancing 30 s inside the box is far past the choice time, so a time-up tick would
            // fire here if either timer were still on.
            f.rt.clock.advance(30000);
            return BoxAnswer::Ok;
        };
        m.ui().cmdControleer->click();
        // One exercise counted and one box recorded show that only one check ran.
        QCOMPARE(state(m).ExercisesDone, 1);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
    }

    // "Juist ?" before the first tick: the full time is left.
    void checkBeforeTheFirstTick()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        answer(m, 3, 3);
        m.ui().cmdControleer->click();
        // No tick has passed, so no seconds are used and the full 10-point bonus applies: 3 + 10 =
        // 13.
        QCOMPARE(state(m).ChoiceSeconds, 0);
        QVERIFY(f.rt.messageBoxes()[0].text.contains(QStringLiteral("plus 10 punten voor")));
        QCOMPARE(state(m).Score, 13);
    }

    void seriesEnds_data()
    {
        QTest::addColumn<int>("exercises");
        QTest::newRow("10") << 10;
        QTest::newRow("20") << 20;
    }
    void seriesEnds()
    {
        QFETCH(int, exercises);
        GameFixture f;
        MainScreen& m = f.start();
        chooseExercises(m, exercises);
        closeSettings(m);
        m.ui().cmdStarten->click();
        for (int n = 1; n <= exercises; ++n) {
            QVERIFY(m.series().tmrTijd().isEnabled());
            // 11 s outlasts the 10 s memorize time, and another 11 s lets the choice time run out,
            // which runs the check unasked; the fixture answers each box.
            f.rt.clock.advance(11000 + 11000); // memorize, then let the time run out
            QCOMPARE(state(m).ExercisesDone, n);
        }
        const auto boxes = f.rt.messageBoxes();
        // One box per exercise's check plus the end-of-series box.
        QCOMPARE(boxes.size(), exercises + 1);
        QCOMPARE(boxes.last().title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(boxes.last().text,
                 QStringLiteral("Je hebt %1 oefeningen gemaakt.\r\n\r\n"
                                "Klik op 'Nog eens' of sluit af.")
                     .arg(exercises));
        QVERIFY(shown(m.ui().cmdOpnieuw) && m.ui().cmdOpnieuw->isEnabled());
        QVERIFY(shown(m.ui().fraKiezen));
        QVERIFY(shown(m.ui().fraOpdracht));
        QVERIFY(shown(m.ui().imgControle));
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QVERIFY(!m.series().tmrTijd2().isEnabled());
        // Nothing more happens until "Nog eens".
        f.rt.clock.advance(60000);
        QCOMPARE(f.rt.messageBoxes().size(), exercises + 1);

        // "Nog eens" clears the count and score and returns to the start button.
        m.ui().cmdOpnieuw->click();
        QCOMPARE(state(m).ExercisesDone, 0);
        QCOMPARE(state(m).Score, 0);
        QVERIFY(!shown(m.ui().cmdOpnieuw));
        QVERIFY(!shown(m.ui().fraKiezen));
        QVERIFY(shown(m.ui().cmdStarten));
    }
};

QTEST_MAIN(TestCheck)
#include "tst_check.moc"
