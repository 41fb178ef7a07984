// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game by keyboard, on the virtual clock: the arrows over the
// grid, Enter and Space, Tab through the buttons, the grid and the menu,
// Return's meaning in each phase, and Escape on the windows that close.
#include "support/gamefixture.h"

#include "audio/musicchooser.h"
#include "base/readernotice.h"
#include "base/widgets.h"
#include "help/helpscreen.h"
#include "screens/aboutscreen.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

// Starts the game with its main screen the active window, as a player
// finds it once the name is typed.
MainScreen& startActive(GameFixture& f)
{
    MainScreen& m = f.start();
    QApplication::setActiveWindow(&m);
    if (!m.isActiveWindow() && !QTest::qWaitForWindowActive(&m))
        qFatal("the main screen did not become the active window");
    return m;
}

// A key pressed where the keyboard is: on the focused control of the
// active window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key(key), modifiers);
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

QString focusedName()
{
    return focused() ? focused()->objectName() : QStringLiteral("(none)");
}

int focusedGridIndex(const MainScreen& m)
{
    for (int k = 0; k < 25; ++k)
        if (focused() == m.ui().imgKiezen[k])
            return k;
    return -1;
}

// From the focused grid picture to picture k with the arrows alone.
void walkTo(const MainScreen& m, int k)
{
    for (int from = focusedGridIndex(m); from % 5 != k % 5; from = focusedGridIndex(m))
        press(from % 5 < k % 5 ? Qt::Key_Right : Qt::Key_Left);
    for (int from = focusedGridIndex(m); from / 5 != k / 5; from = focusedGridIndex(m))
        press(from / 5 < k / 5 ? Qt::Key_Down : Qt::Key_Up);
}

QString names(const QList<QWidget*>& widgets)
{
    QStringList out;
    for (QWidget* w : widgets)
        out << (w ? w->objectName() : QStringLiteral("(none)"));
    return out.join(QLatin1Char(' '));
}

// The controls Tab (or Shift+Tab) visits from the focused one on, `count`
// presses.
QString tabWalk(int count, bool backwards = false)
{
    QList<QWidget*> seen;
    for (int i = 0; i < count; ++i) {
        press(backwards ? Qt::Key_Backtab : Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        seen << focused();
    }
    return names(seen);
}

const QString Menu = QStringLiteral("imgInfo imgMuziek imgMuziek2 imgHelp imgInstellen imgVoortgang imgSluiten");

QList<int> keys(std::initializer_list<int> k)
{
    return QList<int>(k);
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The arrows move over the 5 x 5 grid and stop at its edges; Home and
    // End go to the ends of the row; Enter, Return and Space pick the
    // focused picture as a click does, into the next answer slot.
    void theGridByKeys_data()
    {
        QTest::addColumn<QList<int>>("sequence");
        QTest::addColumn<int>("focusedAfter");
        QTest::addColumn<QList<int>>("picked");
        QTest::newRow("the choice starts on the first picture") << keys({}) << 0 << QList<int>{};
        QTest::newRow("left and up stop at the top left")
            << keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) << 0 << QList<int>{};
        QTest::newRow("right stops at the right edge")
            << keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right})
            << 4 << QList<int>{};
        QTest::newRow("down stops at the bottom edge")
            << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) << 20
            << QList<int>{};
        QTest::newRow("right and left stay in the row")
            << keys({Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}) << 5 << QList<int>{};
        QTest::newRow("End goes to the last of the row")
            << keys({Qt::Key_Down, Qt::Key_End}) << 9 << QList<int>{};
        QTest::newRow("Home goes to the first of the row")
            << keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Home}) << 10
            << QList<int>{};
        QTest::newRow("the bottom right corner holds") << keys(
            {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Right, Qt::Key_Down})
                                                       << 24 << QList<int>{};
        QTest::newRow("Return picks") << keys({Qt::Key_Right, Qt::Key_Return}) << 1 << QList<int>{1};
        QTest::newRow("Space picks") << keys({Qt::Key_Down, Qt::Key_Space}) << 5 << QList<int>{5};
        QTest::newRow("keypad Enter picks") << keys({Qt::Key_Enter}) << 0 << QList<int>{0};
        QTest::newRow("the same picture twice fills two slots")
            << keys({Qt::Key_Return, Qt::Key_Space}) << 0 << QList<int>{0, 0};
        QTest::newRow("picks fill the row in order")
            << keys({Qt::Key_Return, Qt::Key_Right, Qt::Key_Return, Qt::Key_Down, Qt::Key_Space, Qt::Key_End,
                     Qt::Key_Return})
            << 9 << QList<int>{0, 1, 6, 9};
    }
    void theGridByKeys()
    {
        QFETCH(QList<int>, sequence);
        QFETCH(int, focusedAfter);
        QFETCH(QList<int>, picked);
        GameFixture f;
        MainScreen& m = startActive(f);
        // Five figures: the row is not yet full after four picks, so the
        // keyboard stays on the grid.
        chooseFigures(m, 5);
        closeSettings(m);
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        for (int key : sequence)
            press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        QCOMPARE(focusedGridIndex(m), focusedAfter);
        QVERIFY(m.ui().imgKiezen[focusedAfter]->hasFocus());
        QCOMPARE(state(m).ClickCount, int(picked.size()));
        for (int s = 0; s < 5; ++s) {
            const QString want = s < picked.size() ? state(m).txtKiezen[picked[s]] : QString();
            QCOMPARE(state(m).txtAntwoord[s], want);
            QCOMPARE(m.ui().imgAntwoord[s]->hasPicture(), s < picked.size());
        }
        QCOMPARE(m.series().phase(), Phase::Choice);
    }

    // A whole exercise with the keyboard alone, from "Starten" to the check
    // and its message; the next exercise waits on its own "Starten".
    void aWholeExerciseByKeys_data()
    {
        QTest::addColumn<int>("figures");
        QTest::newRow("3 figures") << 3;
        QTest::newRow("5 figures") << 5;
    }
    void aWholeExerciseByKeys()
    {
        QFETCH(int, figures);
        GameFixture f;
        MainScreen& m = startActive(f);
        chooseFigures(m, figures);
        closeSettings(m);
        QCOMPARE(focused(), m.ui().cmdStarten);

        press(Qt::Key_Return);
        QCOMPARE(m.series().phase(), Phase::Memorize);
        QCOMPARE(focused(), m.ui().fraOpdracht);
        f.rt.clock.advance(4000);
        // Return on the task row presses the second "Starten".
        press(Qt::Key_Return);
        QCOMPARE(m.series().phase(), Phase::Choice);
        QCOMPARE(focused(), m.ui().imgKiezen[0]);

        f.rt.clock.advance(2000);
        for (int p = 0; p < figures; ++p) {
            walkTo(m, gridIndexOf(m, state(m).txtOpdracht[p]));
            press(p % 2 ? Qt::Key_Space : Qt::Key_Return);
        }
        QCOMPARE(state(m).ClickCount, figures);
        // The full row sends the keyboard to "Juist ?".
        QCOMPARE(focused(), m.ui().cmdControleer);
        press(Qt::Key_Return);

        QCOMPARE(state(m).ExercisesDone, 1);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
        QCOMPARE(f.rt.messageBoxes().at(0).title, QStringLiteral("PRIMA !"));
        QCOMPARE(m.series().phase(), Phase::Memorize);
        QCOMPARE(focused(), m.ui().fraOpdracht);
    }

    // Return presses the big button of the phase unless the focus is on a
    // control that takes Return itself; on a grid picture it picks.
    void returnInEachPhase_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("before an exercise: Starten") << "idle";
        QTest::newRow("while memorizing: the second Starten") << "memorize";
        QTest::newRow("while choosing, on the grid: a pick") << "grid";
        QTest::newRow("while choosing, no control focused: Juist ?") << "choice";
        QTest::newRow("after the series: Nog eens") << "end";
    }
    void returnInEachPhase()
    {
        QFETCH(QString, where);
        GameFixture f;
        MainScreen& m = startActive(f);
        if (where != QLatin1String("idle"))
            m.ui().cmdStarten->click();
        if (where == QLatin1String("grid") || where == QLatin1String("choice"))
            m.ui().cmdStarten2->click();
        if (where == QLatin1String("end")) {
            for (int i = 0; i < 10; ++i) {
                m.ui().cmdStarten2->click();
                m.ui().cmdControleer->click();
            }
            QVERIFY(shown(m.ui().cmdOpnieuw));
            QCOMPARE(focused(), m.ui().cmdOpnieuw);
        }
        if (where == QLatin1String("choice")) {
            QVERIFY(focused());
            focused()->clearFocus();
            QCOMPARE(focused(), nullptr);
            QTest::keyClick(&m, Qt::Key_Return);
        } else {
            press(Qt::Key_Return);
        }

        if (where == QLatin1String("idle")) {
            QCOMPARE(m.series().phase(), Phase::Memorize);
        } else if (where == QLatin1String("memorize")) {
            QCOMPARE(m.series().phase(), Phase::Choice);
        } else if (where == QLatin1String("grid")) {
            QCOMPARE(m.series().phase(), Phase::Choice);
            QCOMPARE(state(m).ClickCount, 1);
        } else if (where == QLatin1String("choice")) {
            QCOMPARE(state(m).ExercisesDone, 1);
            QCOMPARE(state(m).ClickCount, 0);
        } else {
            QCOMPARE(m.series().phase(), Phase::Idle);
            QCOMPARE(state(m).ExercisesDone, 0);
            QVERIFY(shown(m.ui().cmdStarten));
            QCOMPARE(focused(), m.ui().cmdStarten);
        }
    }

    // A letter on the grid goes to the next picture whose name starts with
    // it, after the one with the focus and round the grid; a letter no
    // name starts with leaves the focus where it is.
    void typeAhead_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("focused");
        // The grid in order: hond kikker vis kuiken lieveheersbeestje /
        // olifant pinguïn inktvis appel banaan / druiven wortel auto raket
        // zeilboot / fiets voetbal paraplu sleutel wekker / huis ster boom
        // tulp regenboog.
        QTest::newRow("the first with the letter") << "b"
                                                   << "banaan";
        QTest::newRow("the next with it") << "bb"
                                          << "boom";
        QTest::newRow("round the grid") << "bbb"
                                        << "banaan";
        QTest::newRow("a capital letter") << "K"
                                          << "kikker";
        QTest::newRow("k twice") << "kk"
                                 << "kuiken";
        QTest::newRow("from where the arrows left it") << ">>>k"
                                                       << "kikker";
        QTest::newRow("the picture with the focus comes last") << "h"
                                                               << "huis";
        QTest::newRow("no name starts with it") << "bq"
                                                << "banaan";
    }
    void typeAhead()
    {
        QFETCH(QString, typed);
        QFETCH(QString, focused);
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().cmdStarten->click();
        f.rt.scriptedRandom = identityDraws();
        m.ui().cmdStarten2->click();
        QCOMPARE(state(m).txtKiezen[0], QStringLiteral("0"));
        for (QChar c : typed) {
            if (c == QLatin1Char('>'))
                press(Qt::Key_Right);
            else
                QTest::keyClicks(static_cast<QWidget*>(nullptr), QString(c));
        }
        const int k = focusedGridIndex(m);
        QVERIFY(k >= 0);
        QVERIFY2(m.ui().imgKiezen[k]->accessibleName().startsWith(focused + QLatin1Char(',')),
                 qPrintable(m.ui().imgKiezen[k]->accessibleName()));
        // Moving is no pick.
        QCOMPARE(state(m).ClickCount, 0);
    }

    // The time and the score on request, wherever the keyboard is: what a
    // reader is told (and voorlezen says).
    void timeAndScoreOnRequest_data()
    {
        QTest::addColumn<QString>("timing");
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("score");
        QTest::newRow("before the first exercise") << "optGewoon"
                                                   << "idle"
                                                   << "Er loopt nu geen tijd."
                                                   << "Je hebt 0 punten. Oefening 1 van 10.";
        QTest::newRow("remembering") << "optGewoon"
                                     << "memorize"
                                     << "Nog 7 seconden."
                                     << "Je hebt 0 punten. Oefening 1 van 10.";
        QTest::newRow("choosing, one exercise done") << "optGewoon"
                                                     << "choice"
                                                     << "Nog 7 seconden."
                                                     << "Je hebt 13 punten. Oefening 2 van 10.";
        QTest::newRow("twice the time") << "optMeerTijd"
                                        << "choice"
                                        << "Nog 17 seconden."
                                        << "Je hebt 13 punten. Oefening 2 van 10.";
        QTest::newRow("without a clock") << "optGeenTijd"
                                         << "choice"
                                         << "Je hebt alle tijd."
                                         << "Je hebt 3 punten. Oefening 2 van 10.";
        QTest::newRow("after the series") << "optGewoon"
                                          << "end"
                                          << "Er loopt nu geen tijd."
                                          << "Je hebt 130 punten. Oefening 10 van 10.";
    }
    void timeAndScoreOnRequest()
    {
        QFETCH(QString, timing);
        QFETCH(QString, phase);
        QFETCH(QString, time);
        QFETCH(QString, score);
        GameFixture f;
        f.game->setSpeechOn(true);
        MainScreen& m = startActive(f);
        clickSetting(m, timing);
        closeSettings(m);
        if (phase != QLatin1String("idle"))
            m.ui().cmdStarten->click();
        if (phase == QLatin1String("choice")) {
            playRightAnswer(m);
            m.ui().cmdStarten2->click();
        }
        if (phase == QLatin1String("end"))
            for (int i = 0; i < 10; ++i)
                playRightAnswer(m);
        if (phase != QLatin1String("end") && phase != QLatin1String("idle"))
            f.rt.clock.advance(3000);
        auto told = [&] {
            auto* n = m.findChild<ReaderNotice*>(QStringLiteral("askedNotice"));
            return n ? n->accessibleName() : QString();
        };
        const int clicks = state(m).ClickCount;
        press(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(told(), time);
        QCOMPARE(f.rt.speakerStandIn.texts.last(), time);
        press(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(told(), score);
        QCOMPARE(f.rt.speakerStandIn.texts.last(), score);
        // Nothing in the game moved.
        QCOMPARE(state(m).ClickCount, clicks);
    }

    // The menu's own key reaches the menu in any phase; Tab then goes on
    // through the menu, and back into the exercise.
    void theMenuKey()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().cmdStarten->click();
        press(Qt::Key_F10);
        QCOMPARE(focused(), m.ui().imgInfo);
        QCOMPARE(tabWalk(7), Menu.section(QLatin1Char(' '), 1) + " fraOpdracht");
        QCOMPARE(tabWalk(2), QStringLiteral("cmdStarten2 fraOpdracht"));
        QCOMPARE(m.series().phase(), Phase::Memorize);
    }

    // A menu picture takes Return and Space itself, whatever the phase.
    void theMenuByKeys()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        const QStringList before = f.rt.musicPlayer.calls;
        m.ui().imgMuziek->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(f.rt.musicPlayer.calls.mid(before.size()), QStringList{"stop"});
        press(Qt::Key_Space);
        QCOMPARE(f.rt.musicPlayer.calls.mid(before.size()), QStringList({"stop", "play"}));
        QCOMPARE(state(m).ClickCount, 0);
        QCOMPARE(m.series().phase(), Phase::Choice);
    }

    // Tab reaches the visible big button, the grid (as one stop) and the
    // seven menu pictures, in that order, and goes round; Shift+Tab back.
    // While an exercise runs, Tab stays in the play area: the menu has a
    // key of its own (F10).
    void tabOrder_data()
    {
        QTest::addColumn<QString>("phase");
        QTest::addColumn<QString>("forwards");
        QTest::newRow("before an exercise") << "idle"
                                            << "cmdStarten " + Menu + " cmdStarten";
        QTest::newRow("while memorizing") << "memorize"
                                          << "fraOpdracht cmdStarten2 fraOpdracht";
        QTest::newRow("while choosing") << "choice"
                                        << "imgKiezen_7 fraAntwoord cmdControleer imgKiezen_7";
        QTest::newRow("after the series")
            << "end"
            << "cmdOpnieuw " + Menu + " fraOpdracht imgKiezen_0 fraAntwoord cmdOpnieuw";
    }
    void tabOrder()
    {
        QFETCH(QString, phase);
        QFETCH(QString, forwards);
        GameFixture f;
        MainScreen& m = startActive(f);
        if (phase != QLatin1String("idle"))
            m.ui().cmdStarten->click();
        if (phase == QLatin1String("choice")) {
            m.ui().cmdStarten2->click();
            // The grid keeps the picture last focused as its stop.
            press(Qt::Key_Down);
            press(Qt::Key_Right);
            press(Qt::Key_Right);
        }
        if (phase == QLatin1String("end"))
            for (int i = 0; i < 10; ++i) {
                m.ui().cmdStarten2->click();
                m.ui().cmdControleer->click();
            }
        const QStringList order = forwards.split(QLatin1Char(' '));
        QCOMPARE(focusedName(), order.first());
        QCOMPARE(tabWalk(int(order.size()) - 1), order.mid(1).join(QLatin1Char(' ')));
        QStringList back = order;
        std::reverse(back.begin(), back.end());
        QCOMPARE(tabWalk(int(back.size()) - 1, true), back.mid(1).join(QLatin1Char(' ')));
    }

    // The settings panel by keys: opened from the menu with the focus on the
    // chosen number of figures; the arrows choose, Tab goes through the
    // panel, Space switches the sounds, Return presses "Sluiten".
    void theSettingsPanelByKeys()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), m.ui().imgInstellen);
        press(Qt::Key_Return);
        QVERIFY(m.settingsPanel().isShown());
        QCOMPARE(focusedName(), QStringLiteral("opt1"));
        press(Qt::Key_Right);
        QCOMPARE(focusedName(), QStringLiteral("opt2"));
        QCOMPARE(f.game->settings().figures(), 4);

        // On through the panel to the sounds and "Sluiten".
        QStringList visited;
        while (focusedName() != QLatin1String("cmdInstellen") && visited.size() < 12) {
            press(Qt::Key_Tab);
            visited << focusedName();
        }
        QVERIFY2(visited.contains(QStringLiteral("opt7")), qPrintable(visited.join(' ')));
        QVERIFY2(visited.contains(QStringLiteral("chkGeluid")), qPrintable(visited.join(' ')));
        QCOMPARE(visited.last(), QStringLiteral("cmdInstellen"));
        m.findChild<QCheckBox*>(QStringLiteral("chkGeluid"))->setFocus(Qt::BacktabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(!f.game->settings().soundsOn());
        press(Qt::Key_Tab);
        QCOMPARE(focusedName(), QStringLiteral("cmdInstellen"));
        press(Qt::Key_Return);

        QVERIFY(!m.settingsPanel().isShown());
        QCOMPARE(state(m).Level, 2);
        QCOMPARE(focused(), m.ui().cmdStarten);
    }

    // The tune chooser by keys: opened with the focus on its first tune, the
    // arrows move, Space chooses, Return on "O.K." plays it and the focus
    // goes back to the picture that opened it.
    void theTuneChooserByKeys()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().imgMuziek2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        auto* chooser = m.findChild<MusicChooser*>();
        QVERIFY(shown(chooser));
        QVERIFY(!m.ui().imgMuziek2->isEnabled());
        QCOMPARE(focused(), chooser->option(0));
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Down);
        QCOMPARE(focused(), chooser->option(4));
        QVERIFY(!chooser->option(4)->isChecked());
        press(Qt::Key_Space);
        QVERIFY(chooser->option(4)->isChecked());
        press(Qt::Key_Tab);
        while (focused() != chooser->okButton() && chooser->isAncestorOf(focused()))
            press(Qt::Key_Tab);
        QCOMPARE(focused(), chooser->okButton());
        f.rt.musicPlayer.calls.clear();
        press(Qt::Key_Return);

        QVERIFY(!shown(chooser));
        QCOMPARE(f.rt.musicPlayer.calls.first(), QStringLiteral("stop"));
        QVERIFY(f.rt.musicPlayer.file.endsWith(QLatin1String("/Geluid/furelise2.mid")));
        QVERIFY(m.ui().imgMuziek2->isEnabled());
        QCOMPARE(focused(), m.ui().imgMuziek2);
        // Opened again, it starts on the tune chosen last.
        press(Qt::Key_Return);
        QCOMPARE(focused(), chooser->option(4));
    }

    // Escape closes the settings panel as its "Sluiten" does: the series
    // starts afresh. Wherever the focus is on the main screen.
    void escapeClosesTheSettingsPanel_data()
    {
        QTest::addColumn<bool>("focusInPanel");
        QTest::newRow("focus in the panel") << true;
        QTest::newRow("focus on the menu") << false;
    }
    void escapeClosesTheSettingsPanel()
    {
        QFETCH(bool, focusInPanel);
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QCOMPARE(state(m).Score, 13);
        m.ui().imgInstellen->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(m.settingsPanel().isShown());
        if (!focusInPanel)
            m.ui().imgSluiten->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QVERIFY(!m.settingsPanel().isShown());
        QCOMPARE(state(m).Score, 0);
        QCOMPARE(m.series().phase(), Phase::Idle);
        QCOMPARE(focused(), m.ui().cmdStarten);
    }

    // Escape closes the tune chooser as "O.K." does, and with both open,
    // the one that holds the focus.
    void escapeClosesTheTuneChooser()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        auto* chooser = m.findChild<MusicChooser*>();
        m.imgInstellen_Click();
        m.ui().imgMuziek2->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QVERIFY(shown(chooser));
        f.rt.musicPlayer.calls.clear();
        press(Qt::Key_Escape);
        QVERIFY(!shown(chooser));
        QCOMPARE(f.rt.musicPlayer.calls.last(), QStringLiteral("play"));
        QVERIFY(m.ui().imgMuziek2->isEnabled());
        QVERIFY(m.settingsPanel().isShown());

        // Now the settings panel holds the focus: it closes, the chooser
        // stays open.
        press(Qt::Key_Return);
        QVERIFY(shown(chooser));
        m.findChild<QRadioButton*>(QStringLiteral("opt1"))->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Escape);
        QVERIFY(!m.settingsPanel().isShown());
        QVERIFY(shown(chooser));
    }

    // A help screen is a window of its own, opened in front with the
    // keyboard: Escape there closes it as its "Sluiten" does, also before
    // "Sluiten" is offered; Return only once it is. Escape on the main
    // screen closes them all, as a click on its background does.
    void escapeClosesHelpScreens()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().imgHelp->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QCOMPARE(f.game->helpScreens().size(), 1);
        QPointer<HelpScreen> help = f.game->helpScreens().at(0);
        QVERIFY(QTest::qWaitForWindowActive(help));
        press(Qt::Key_Return);
        QVERIFY(help && help->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!help || !help->isVisible());
        QVERIFY(f.game->helpScreens().isEmpty());

        // Once a pass has ended and "Sluiten" is offered, Return presses it.
        m.imgHelp_Click();
        help = f.game->helpScreens().at(0);
        while (!help->closeButtonShown())
            f.rt.clock.advance(10000);
        QTest::keyClick(help, Qt::Key_Return);
        QVERIFY(f.game->helpScreens().isEmpty());

        m.imgHelp_Click();
        m.imgHelp_Click();
        QCOMPARE(f.game->helpScreens().size(), 2);
        QTest::keyClick(m.ui().imgHelp, Qt::Key_Escape);
        QVERIFY(f.game->helpScreens().isEmpty());
        QVERIFY(m.isVisible());
    }

    // The about screen by keys: the focus starts in the agreement, Tab
    // reaches both links and the button, Enter and Space open the links;
    // Escape does not close it, only the agreement button does.
    void theAboutScreenByKeys()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        m.ui().imgInfo->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        QPointer<AboutScreen> about = f.game->aboutScreen();
        QVERIFY(about && about->isVisible());
        QApplication::setActiveWindow(about);
        QVERIFY(QTest::qWaitForWindowActive(about));
        QCOMPARE(focusedName(), QStringLiteral("Text2"));
        QCOMPARE(tabWalk(4), QStringLiteral("cmdSluit lblMail lblURL Text2"));
        // The link with the focus stands out in yellow.
        auto* url = about->findChild<QLabel*>(QStringLiteral("lblURL"));
        auto besideTheText = [&] {
            const QPoint p = url->mapTo(about.data(), QPoint(url->width() - 2, 1));
            return about->grab(QRect(p, QSize(1, 1))).toImage().pixelColor(0, 0);
        };
        QVERIFY(besideTheText() != QColor(Qt::yellow));

        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(besideTheText(), QColor(Qt::yellow));
        press(Qt::Key_Return);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        press(Qt::Key_Space);
        QCOMPARE(f.rt.openedUrls.size(), 2);
        QVERIFY(f.rt.openedUrls.at(0).startsWith(QLatin1String("http://")));
        QVERIFY(f.rt.openedUrls.at(1).startsWith(QLatin1String("mailto:")));

        press(Qt::Key_Escape);
        QVERIFY(about->isVisible());
        QVERIFY(!m.isVisible());
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(), QStringLiteral("cmdSluit"));
        press(Qt::Key_Return);
        QVERIFY(m.isVisible());
        QVERIFY(!about || !about->isVisible());
        QVERIFY(!f.game->aboutScreen());
    }

    // Leaving by keys: the quit picture, then the top-10 screen's "Sluiten"
    // by Space, lead to the end screen.
    void quittingByKeys()
    {
        GameFixture f;
        MainScreen& m = startActive(f);
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), m.ui().imgSluiten);
        press(Qt::Key_Return);
        QCOMPARE(f.rt.messageBoxes().last().title, QStringLiteral("EINDE van LUMO."));
        ScoresScreen& top = f.game->scoresScreen();
        QVERIFY(top.isVisible());
        QApplication::setActiveWindow(&top);
        QVERIFY(QTest::qWaitForWindowActive(&top));
        QCOMPARE(focused(), top.cmdSluiten());
        press(Qt::Key_Space);
        QVERIFY(f.game->endScreen());
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
