// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game on the virtual clock in a temporary program folder, started
// and past the name box.

#include "testruntime.h"

#include "app/endscreen.h"
#include "app/game.h"
#include "app/gamehistory.h"
#include "app/introscreen.h"
#include "app/mainscreen.h"
#include "audio/musicform.h"
#include "help/helpscreen.h"
#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/syncworker.h"
#include "loadable/progresslibrary.h"
#include "scores/scoresscreen.h"
#include "screens/aboutscreen.h"

#include <deque>
#include <memory>

#include <QAccessible>
#include <QCoreApplication>
#include <QStandardPaths>

namespace lumo::test {

// What a screen reader reaches a widget (or a box's part) through.
inline QAccessibleInterface* a11y(QObject* o)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    if (!a)
        qFatal("no accessible interface for %s", qPrintable(o->objectName()));
    return a;
}

// Gives a screen a client area of this size, as a window manager would:
// the maximize it asked for lands first, then the window is set to `size`.
inline void resizeClient(QWidget& w, QSize size)
{
    QCoreApplication::processEvents();
    w.showNormal();
    w.resize(size);
    QCoreApplication::processEvents();
}

struct GameFixture {
    explicit GameFixture(const QStringList& folders = {"Beeld", "Geluid", "Data"}) : folder(folders)
    {
        // Never the player's real data folder.
        QStandardPaths::setTestModeEnabled(true);
        rt.programDir = folder.path();
        rt.currentDir = folder.path();
        newGame();
    }

    // A game of its own, as a new start of the program would make. Never
    // sends to the class's server that this machine's /etc/lumo names.
    void newGame()
    {
        game.reset();
        game = std::make_unique<Game>(rt);
        game->history().setClassServer(HistoryConfig());
    }

    // Starts the program and answers the name box with `name`. The main
    // screen then has the client area it was drawn up for, so the play area
    // stands at scale 1 in its top left corner.
    MainScreen& start(const QString& name = QStringLiteral("Anna"))
    {
        rt.onInput = [name](const BoxRecord&) { return name; };
        game->start();
        rt.clock.advance(3000);
        openedMaximized = game->mainScreen()->windowState().testFlag(Qt::WindowMaximized);
        resizeClient(*game->mainScreen(), QSize(840, 600));
        return *game->mainScreen();
    }

    MainScreen& main() { return *game->mainScreen(); }

    ProgramFolder folder;
    TestRuntime rt;
    std::unique_ptr<Game> game;
    // Whether start-up showed the main screen maximized.
    bool openedMaximized = false;
};

// The state of the series the main screen plays.
inline const SeriesState& state(const MainScreen& m)
{
    return m.series().state();
}

// The grid position that shows a figure, -1 when none does.
inline int gridIndexOf(const MainScreen& m, const QString& figure)
{
    for (int k = 0; k < 25; ++k)
        if (state(m).txtKiezen[k] == figure)
            return k;
    return -1;
}

// Clicks the first `right` task figures in order, then wrong ones, in all
// `figures` clicks.
inline void answer(MainScreen& m, int figures, int right)
{
    for (int p = 0; p < figures; ++p) {
        QString figure = state(m).txtOpdracht[p];
        if (p >= right)
            figure = state(m).txtOpdracht[(p + 1) % 5];
        m.series().imgKiezen_Click(gridIndexOf(m, figure));
    }
}

// From the memorize phase: a whole exercise answered right at once, with
// the full time left. The next exercise then starts.
inline void playRightAnswer(MainScreen& m)
{
    m.series().cmdStarten2_Click();
    answer(m, state(m).txtControle, state(m).txtControle);
    m.series().cmdControleer_Click();
}

// Random values that make the shuffle swap nothing: the list stays "0" .. "24".
inline std::deque<float> identityDraws()
{
    std::deque<float> u;
    for (int i = 0; i < 25; ++i)
        u.push_back(static_cast<float>(i) / 24.0f);
    return u;
}

// True when the widget would be on screen with its window.
inline bool shown(const QWidget* w)
{
    return w && !w->isHidden();
}

} // namespace lumo::test

#include "screens/settingspanel.h"

#include <QAbstractButton>

namespace lumo::test {

// Opens the settings panel if it is not open, as the player must, and sets
// one of its choices.
inline void clickSetting(MainScreen& m, const QString& name, bool checked = true)
{
    if (!m.settingsPanel().isShown())
        m.imgInstellen_Click();
    auto* b = m.findChild<QAbstractButton*>(name);
    Q_ASSERT(b);
    b->setChecked(checked);
}

// Closes the settings panel with its "Sluiten": a new series starts.
inline void closeSettings(MainScreen& m)
{
    m.findChild<QAbstractButton*>(QStringLiteral("cmdInstellen"))->click();
}

// Chooses 3, 4 or 5 figures, or 10, 20 or 30 exercises, in the settings
// panel the way the player does.
inline void chooseFigures(MainScreen& m, int figures)
{
    clickSetting(m, QStringLiteral("opt%1").arg(figures - 2));
}
inline void chooseExercises(MainScreen& m, int exercises)
{
    clickSetting(m, QStringLiteral("opt%1").arg(exercises / 10 + 6));
}
inline void chooseSounds(MainScreen& m, bool on)
{
    clickSetting(m, QStringLiteral("chkGeluid"), on);
}

} // namespace lumo::test
