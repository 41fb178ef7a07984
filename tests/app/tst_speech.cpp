// SPDX-License-Identifier: GPL-3.0-or-later
// Voorlezen on the virtual clock: which texts the game hands to the voice
// at which moment, with voorlezen on and off, the box in the settings panel
// that switches it, and a computer without a voice.
#include "support/gamefixture.h"

#include "audio/speech.h"
#include "base/widgets.h"
#include "help/helpscreen.h"
#include "screens/settingspanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <dlfcn.h>

using namespace lumo;
using namespace lumo::test;

namespace {

enum class Event {
    NamePrompt,
    Memorize,
    Choice,
    RightMessage,
    WrongMessage,
    SeriesEnd,
    Quit,
    HelpOpens,
    HelpCloses,
    GridHover,
    GridHoverTooShort,
    GridArrow
};

const QString Prompt = QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                      "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                      "voor iets meer uitleg bij dit programma.");
const QString EndWords = QStringLiteral("Bedankt, Anna\nVond je het de moeite waard ?\nFijn zo !\n"
                                        "Bedankt voor je moeite en ...\ntot een volgende keer !");

MainScreen& startActive(GameFixture& f)
{
    MainScreen& m = f.start();
    QApplication::setActiveWindow(&m);
    if (!m.isActiveWindow() && !QTest::qWaitForWindowActive(&m))
        qFatal("the main screen did not become the active window");
    return m;
}

QCheckBox* speechBox(MainScreen& m)
{
    return m.findChild<QCheckBox*>(QStringLiteral("chkVoorlezen"));
}

// The texts of the message boxes shown since `from`, as the voice gets them.
QStringList boxTexts(const TestRuntime& rt, std::size_t from)
{
    QStringList out;
    for (std::size_t i = from; i < rt.boxes.size(); ++i)
        if (rt.boxes[i].kind == BoxRecord::Message)
            out << rt.boxes[i].title + QLatin1Char('\n') + rt.boxes[i].text;
    return out;
}

// What happens, as a child who cannot read meets it, while the voice reads
// at a pace of its own.
enum class Scene {
    MouseRestsOnTheGrid,
    ArrowsOverTheGrid,
    SecondStartenAtOnce,
    MouseRestsOnAButton,
    RowFull,
    TimeRunsOut,
    TopTen,
};

const QString TaskWords = QStringLiteral("Zo snel mogelijk en in de juiste volgorde !\nOnthoud deze figuren ");
const QString ChoiceWords = QStringLiteral("Klik ze aan voordat de tijd om is.");

void rest(QWidget* w)
{
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(w, &enter);
}

} // namespace

class TestSpeech : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each event of the game and what the voice is given for it: nothing at
    // all while voorlezen is off.
    void eventsAndTexts_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<bool>("on");
        const QList<std::pair<const char*, Event>> events{
            {"name prompt", Event::NamePrompt},
            {"memorize phase", Event::Memorize},
            {"choice phase", Event::Choice},
            {"right answer", Event::RightMessage},
            {"wrong answer", Event::WrongMessage},
            {"end of the series", Event::SeriesEnd},
            {"quitting to the end screen", Event::Quit},
            {"help screen opens", Event::HelpOpens},
            {"help screen closes", Event::HelpCloses},
            {"mouse rests on a grid picture", Event::GridHover},
            {"mouse passes over a grid picture", Event::GridHoverTooShort},
            {"arrow key to a grid picture", Event::GridArrow},
        };
        for (const auto& [name, event] : events) {
            QTest::addRow("%s, voorlezen on", name) << int(event) << true;
            QTest::addRow("%s, voorlezen off", name) << int(event) << false;
        }
    }
    void eventsAndTexts()
    {
        QFETCH(int, event);
        QFETCH(bool, on);
        GameFixture f;
        RecordingSpeaker& voice = f.rt.speakerStandIn;
        // Switched on before the name box, as the last player left it.
        f.game->setSpeechOn(on);
        f.rt.scriptedRandom = identityDraws();
        MainScreen& m = startActive(f);
        QCOMPARE(speechBox(m)->isChecked(), on);

        QStringList want; // the calls the event makes, with voorlezen on
        const auto since = [&](qsizetype from) { return voice.calls.mid(from); };
        qsizetype from = 0;
        switch (Event(event)) {
        case Event::NamePrompt:
            // Then the button the keyboard is on, when the game is ready.
            want << QStringLiteral("speak ") + Prompt << QStringLiteral("speak Starten");
            break;
        case Event::Memorize:
            from = voice.calls.size();
            m.ui().cmdStarten->click();
            want << QStringLiteral("speak Zo snel mogelijk en in de juiste volgorde !\nOnthoud deze figuren ");
            break;
        case Event::Choice:
            m.ui().cmdStarten->click();
            from = voice.calls.size();
            m.ui().cmdStarten2->click();
            want << QStringLiteral("speak Klik ze aan voordat de tijd om is.");
            break;
        case Event::RightMessage:
        case Event::WrongMessage: {
            m.ui().cmdStarten->click();
            m.ui().cmdStarten2->click();
            const bool right = Event(event) == Event::RightMessage;
            answer(m, 3, right ? 3 : 1);
            from = voice.calls.size();
            const std::size_t boxesBefore = f.rt.boxes.size();
            m.ui().cmdControleer->click();
            const QStringList texts = boxTexts(f.rt, boxesBefore);
            QCOMPARE(texts.size(), 1);
            QVERIFY(texts[0].startsWith(right ? QStringLiteral("PRIMA !\n") : QStringLiteral("OEPS !\n")));
            // The numbers stand in the text as the box shows them.
            QVERIFY(texts[0].contains(QRegularExpression(QStringLiteral("\\d"))));
            // The next exercise follows the box at once.
            want << QStringLiteral("speak ") + texts[0]
                 << QStringLiteral("speak Zo snel mogelijk en in de juiste volgorde !\nOnthoud deze figuren ");
            break;
        }
        case Event::SeriesEnd: {
            m.ui().cmdStarten->click();
            for (int i = 0; i < 9; ++i)
                playRightAnswer(m);
            m.ui().cmdStarten2->click();
            answer(m, 3, 3);
            from = voice.calls.size();
            const std::size_t boxesBefore = f.rt.boxes.size();
            m.ui().cmdControleer->click();
            const QStringList texts = boxTexts(f.rt, boxesBefore);
            QCOMPARE(texts.size(), 2);
            QCOMPARE(texts[1],
                     QStringLiteral("EINDE VAN DE OEFENING !\nJe hebt 10 oefeningen gemaakt.\r\n\r\n"
                                    "Klik op 'Nog eens' of sluit af."));
            // The keyboard goes to "Nog eens", which is named.
            want << QStringLiteral("speak ") + texts[0] << QStringLiteral("speak ") + texts[1]
                 << QStringLiteral("speak Nog eens");
            break;
        }
        case Event::Quit:
            f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
            from = voice.calls.size();
            m.imgSluiten_Click();
            want << QStringLiteral("speak EINDE van LUMO.\nWil je de 10 hoogste scores zien ?")
                 << QStringLiteral("speak ") + EndWords;
            break;
        case Event::HelpOpens:
            from = voice.calls.size();
            m.imgHelp_Click();
            QVERIFY(!f.game->helpScreens().isEmpty());
            want << QStringLiteral("speak ") + f.game->helpScreens().first()->helpLines().join(QLatin1Char('\n'));
            QVERIFY(want.last().startsWith(QStringLiteral("speak ")
                                           + f.game->helpScreens().first()->helpLines().first()));
            break;
        case Event::HelpCloses:
            m.imgHelp_Click();
            from = voice.calls.size();
            f.game->helpScreens().first()->close();
            want << QStringLiteral("stop");
            break;
        case Event::GridHover:
        case Event::GridHoverTooShort: {
            m.ui().cmdStarten->click();
            m.ui().cmdStarten2->click();
            from = voice.calls.size();
            Picture* p = m.ui().imgKiezen[7];
            QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(p, &enter);
            f.rt.clock.advance(499);
            QCOMPARE(since(from), QStringList());
            if (Event(event) == Event::GridHoverTooShort) {
                QEvent leave(QEvent::Leave);
                QCoreApplication::sendEvent(p, &leave);
            } else {
                want << QStringLiteral("speak ") + p->accessibleName();
            }
            f.rt.clock.advance(1);
            // Said once, not every half second.
            f.rt.clock.advance(2000);
            break;
        }
        case Event::GridArrow:
            m.ui().cmdStarten->click();
            m.ui().cmdStarten2->click();
            from = voice.calls.size();
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Down);
            QCOMPARE(QApplication::focusWidget(), m.ui().imgKiezen[6]);
            want << QStringLiteral("speak ") + m.ui().imgKiezen[1]->accessibleName()
                 << QStringLiteral("speak ") + m.ui().imgKiezen[6]->accessibleName();
            break;
        }
        for (const QString& w : want)
            QVERIFY2(w != QStringLiteral("speak leeg") && w != QStringLiteral("speak "), qPrintable(w));
        QCOMPARE(since(from), on ? want : QStringList());
        if (!on)
            QVERIFY(voice.calls.isEmpty());
    }

    // The order a child hears things in, and what is cut off: an
    // instruction is never cut by the name of a picture or a button, which
    // waits for it (and gives way to the next name); a new screen's text
    // cuts off the old; after a time-out the message waits for "De tijd is
    // om.". A text ending in " [cut]" was cut off.
    void heardInOrder_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("the grid's instruction, then the picture the mouse rests on")
            << int(Scene::MouseRestsOnTheGrid) << QStringList{ChoiceWords, "{7}"};
        QTest::newRow("arrows: a name cuts off the name before it")
            << int(Scene::ArrowsOverTheGrid) << QStringList{ChoiceWords, "{1} [cut]", "{2}"};
        QTest::newRow("the next screen cuts off the task's instruction")
            << int(Scene::SecondStartenAtOnce) << QStringList{TaskWords + " [cut]", ChoiceWords};
        QTest::newRow("the task's instruction, then the button the mouse rests on")
            << int(Scene::MouseRestsOnAButton) << QStringList{TaskWords, "Starten"};
        QTest::newRow("the full row sends the keyboard to Juist ?, named after the instruction")
            << int(Scene::RowFull) << QStringList{ChoiceWords, "Juist ?"};
        QTest::newRow("five seconds left, the time out, the message whole, the next task")
            << int(Scene::TimeRunsOut)
            << QStringList{ChoiceWords, "Nog 5 seconden.", "De tijd is om.", "{message}", TaskWords};
        QTest::newRow("the quit question, then the top 10's rows")
            << int(Scene::TopTen) << QStringList{"EINDE van LUMO.\nWil je de 10 hoogste scores zien ?", "{top}"};
    }
    void heardInOrder()
    {
        QFETCH(int, scene);
        QFETCH(QStringList, heard);
        GameFixture f;
        RecordingSpeaker& voice = f.rt.speakerStandIn;
        voice.msPerCharacter = 80;
        f.game->setSpeechOn(true);
        // A box stays open while the child listens to it.
        f.rt.onMessage = [&f](const BoxRecord& b) {
            f.rt.clock.advance(20000);
            return b.buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
        };
        MainScreen& m = startActive(f);
        f.rt.clock.advance(20000);
        qsizetype from = voice.heard.size();
        QMap<QString, QString> names;
        // How long the clock goes on after the scene, short of the next
        // thing the game would say.
        qint64 after = 4000;
        switch (Scene(scene)) {
        case Scene::MouseRestsOnTheGrid:
            m.ui().cmdStarten->click();
            from = voice.heard.size();
            m.ui().cmdStarten2->click();
            rest(m.ui().imgKiezen[7]);
            names["{7}"] = m.ui().imgKiezen[7]->accessibleName();
            f.rt.clock.advance(600);
            QCOMPARE(voice.heard.size(), from + 1);
            break;
        case Scene::ArrowsOverTheGrid:
            m.ui().cmdStarten->click();
            from = voice.heard.size();
            m.ui().cmdStarten2->click();
            f.rt.clock.advance(3000);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Right);
            after = 1500;
            names["{1}"] = m.ui().imgKiezen[1]->accessibleName();
            names["{2}"] = m.ui().imgKiezen[2]->accessibleName();
            break;
        case Scene::SecondStartenAtOnce:
            m.ui().cmdStarten->click();
            f.rt.clock.advance(1000);
            m.ui().cmdStarten2->click();
            break;
        case Scene::MouseRestsOnAButton:
            m.ui().cmdStarten->click();
            rest(m.ui().cmdStarten2);
            f.rt.clock.advance(600);
            QCOMPARE(voice.heard.size(), from + 1);
            after = 6000;
            break;
        case Scene::RowFull:
            m.ui().cmdStarten->click();
            from = voice.heard.size();
            m.ui().cmdStarten2->click();
            for (int p = 0; p < 3; ++p)
                m.ui().imgKiezen[std::size_t(gridIndexOf(m, state(m).txtOpdracht[std::size_t(p)]))]->click();
            QCOMPARE(QApplication::focusWidget(), m.ui().cmdControleer);
            break;
        case Scene::TimeRunsOut:
            m.ui().cmdStarten->click();
            from = voice.heard.size();
            m.ui().cmdStarten2->click();
            f.rt.clock.advance(10990);
            QVERIFY(f.rt.messageBoxes().isEmpty());
            f.rt.clock.advance(20);
            names["{message}"] = f.rt.messageBoxes().last().title + "\n" + f.rt.messageBoxes().last().text;
            QVERIFY(names["{message}"].startsWith(QStringLiteral("OEPS !")));
            after = 6000;
            break;
        case Scene::TopTen:
            m.ui().cmdStarten->click();
            playRightAnswer(m);
            // The next exercise waits while the quit question is open.
            m.imgInstellen_Click();
            f.rt.clock.advance(20000);
            from = voice.heard.size();
            m.imgSluiten_Click();
            names["{top}"] = "LUMO  -  DE TOP 10.\n" + f.game->scoresScreen().heardRows();
            QVERIFY(names["{top}"].contains(QStringLiteral("Anna, 13 punten, dat ben jij.")));
            break;
        }
        f.rt.clock.advance(after);
        for (QString& h : heard)
            for (auto n = names.cbegin(); n != names.cend(); ++n)
                h.replace(n.key(), n.value());
        QCOMPARE(voice.heard.mid(from), heard);
    }

    // The end screen stays until its thanks have been said, at most 8
    // seconds, then the program ends as before; without voorlezen after
    // 3.5 seconds.
    void theGoodbyeIsHeardWhole_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<int>("msPerCharacter");
        QTest::addColumn<int>("endsAfter");
        QTest::addColumn<bool>("whole");
        QTest::newRow("voorlezen off") << false << 50 << 3500 << true;
        QTest::newRow("said within 3.5 s") << true << 20 << 3500 << true;
        // 107 characters at 50 ms end at 5350 ms; the screen asks every 100 ms.
        QTest::newRow("said in some 5 s") << true << 50 << 5400 << true;
        QTest::newRow("never more than 8 s") << true << 200 << 8000 << false;
    }
    void theGoodbyeIsHeardWhole()
    {
        QFETCH(bool, on);
        QFETCH(int, msPerCharacter);
        QFETCH(int, endsAfter);
        QFETCH(bool, whole);
        GameFixture f;
        f.rt.speakerStandIn.msPerCharacter = msPerCharacter;
        f.game->setSpeechOn(on);
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        MainScreen& m = f.start();
        f.rt.clock.advance(20000);
        m.imgSluiten_Click();
        const qint64 shown = f.rt.clock.now();
        QVERIFY(f.game->endScreen());
        while (f.rt.endCount == 0 && f.rt.clock.now() - shown < 20000)
            f.rt.clock.advance(10);
        QCOMPARE(f.rt.endCount, 1);
        QCOMPARE(f.rt.clock.now() - shown, qint64(endsAfter));
        if (on)
            QCOMPARE(f.rt.speakerStandIn.speaking(), !whole);
    }

    // Kept per player and per computer: the name box is read at a start
    // when the computer's last player had voorlezen on, whoever plays next.
    void theNameBoxFollowsTheLastPlayer_data()
    {
        QTest::addColumn<bool>("lastOn");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("onAfter");
        QTest::newRow("the same player, on") << true << "Anna" << true << true;
        QTest::newRow("the same player, off") << false << "Anna" << false << false;
        QTest::newRow("a new player after one with it on") << true << "Bram" << true << true;
        QTest::newRow("a player with it off after one with it on") << true << "Cas" << true << false;
    }
    void theNameBoxFollowsTheLastPlayer()
    {
        QFETCH(bool, lastOn);
        QFETCH(QString, next);
        QFETCH(bool, read);
        QFETCH(bool, onAfter);
        GameFixture f;
        // Cas has played before, without voorlezen.
        f.start(QStringLiteral("Cas"));
        f.newGame();
        f.rt.setSpeechOn(false);
        MainScreen& m = f.start(QStringLiteral("Anna"));
        if (lastOn) {
            clickSetting(m, QStringLiteral("chkVoorlezen"));
            closeSettings(m);
        }
        // A new start of the program: voorlezen is off until a player's
        // choice is known.
        f.newGame();
        f.rt.setSpeechOn(false);
        const qsizetype before = f.rt.speakerStandIn.calls.size();
        f.start(next);
        QCOMPARE(f.rt.speakerStandIn.calls.mid(before).contains(QStringLiteral("speak ") + Prompt), read);
        QCOMPARE(f.game->speechOn(), onAfter);
    }

    // The end screen says the name exactly as typed.
    void theEndScreenSaysTheName()
    {
        GameFixture f;
        f.game->setSpeechOn(true);
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        MainScreen& m = f.start(QStringLiteral("Jan-Willem"));
        m.imgSluiten_Click();
        QVERIFY(f.rt.speakerStandIn.texts.last().startsWith(QStringLiteral("Bedankt, Jan-Willem\n")));
    }

    // Off at the first start; the box in the panel switches it, at once.
    void theBoxSwitchesIt()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QCheckBox* box = speechBox(m);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("aan / uit"));
        QCOMPARE(m.findChild<QGroupBox*>(QStringLiteral("fraVoorlezen"))->title(), QStringLiteral("voorlezen ?"));
        QVERIFY(!box->isChecked());
        QVERIFY(box->isEnabled());
        QVERIFY(!f.game->speechOn());
        QVERIFY(!m.settingsPanel().fraVoorlezen()->isVisible());
        m.imgInstellen_Click();
        QVERIFY(m.settingsPanel().fraVoorlezen()->isVisible());

        box->click();
        QVERIFY(f.game->speechOn());
        QVERIFY(f.game->settings().speechOn());
        m.ui().cmdStarten->click();
        QCOMPARE(f.rt.speakerStandIn.texts.size(), 1);

        // Switching off cuts off what is being read.
        box->click();
        QVERIFY(!f.game->speechOn());
        QCOMPARE(f.rt.speakerStandIn.calls.last(), QStringLiteral("stop"));
        closeSettings(m);
        QVERIFY(!m.settingsPanel().fraVoorlezen()->isVisible());
        m.ui().cmdStarten->click();
        QCOMPARE(f.rt.speakerStandIn.texts.size(), 1);

        // Game's setter moves the box too, for the next player.
        f.game->setSpeechOn(true);
        QVERIFY(box->isChecked());
    }

    // A text cuts off the one before it: the voice gets each new text at
    // once, however much of the last is still to be read.
    void aNewTextCutsOffTheLast()
    {
        GameFixture f;
        f.game->setSpeechOn(true);
        MainScreen& m = f.start();
        m.imgHelp_Click();
        const qsizetype from = f.rt.speakerStandIn.calls.size();
        m.ui().cmdStarten->click();
        QCOMPARE(f.rt.speakerStandIn.calls.mid(from).size(), 1);
        // The help screen that closes now is no longer being read: it does
        // not stop the instruction that followed it.
        f.game->closeAllHelpScreens();
        QCOMPARE(f.rt.speakerStandIn.calls.size(), from + 1);
        QVERIFY(f.rt.speakerStandIn.calls.last().startsWith(QStringLiteral("speak Zo snel")));
    }

    // Without a voice on this computer: the box is off and cannot be
    // ticked, its tip says why, and the game plays as before in silence.
    void withoutAVoice_data()
    {
        QTest::addColumn<bool>("realSpeaker");
        QTest::newRow("stand-in without a voice") << false;
        QTest::newRow("eSpeak NG library not found") << true;
    }
    void withoutAVoice()
    {
        QFETCH(bool, realSpeaker);
        GameFixture f;
        EspeakSpeaker missing("libespeak-ng-not-here.so.1");
        if (realSpeaker)
            f.rt.realSpeaker = &missing;
        f.rt.speakerStandIn.voice = false;
        // The last player had it on.
        f.game->setSpeechOn(true);
        MainScreen& m = f.start();
        QCheckBox* box = speechBox(m);
        QVERIFY(!box->isEnabled());
        QVERIFY(!box->isChecked());
        QCOMPARE(box->toolTip(), QStringLiteral("Voorlezen kan niet op deze computer."));
        QCOMPARE(SettingsPanel::speechMissingTip(), box->toolTip());

        m.ui().cmdStarten->click();
        playRightAnswer(m);
        playRightAnswer(m);
        m.imgHelp_Click();
        m.imgInstellen_Click();
        QVERIFY(!box->isEnabled());
        // Only the boxes the game always shows: the name box and one message
        // for each checked exercise.
        QCOMPARE(f.rt.boxes.size(), std::size_t(3));
        QVERIFY(f.rt.speakerStandIn.calls.isEmpty());
        QVERIFY(!missing.busy());
        // Nothing of eSpeak NG was loaded into the game.
        QVERIFY(!dlopen(EspeakLibrary, RTLD_NOW | RTLD_NOLOAD));
    }
};

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
