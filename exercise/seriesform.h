// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a series asks of the screen it is played on: the player's name and a
// handful of "show this" calls. The series decides, the screen only shows;
// no value travels back out of a caption. (The settings the series reads
// from the player's settings, not from any screen.)

#include "exercise/rules.h"

#include <QString>
#include <QStringList>

#include <array>

namespace lumo {

class SeriesForm {
public:
    virtual ~SeriesForm() = default;

    // The player's name, as typed at start-up.
    virtual QString playerName() const = 0;
    virtual void setPlayerName(const QString& name) = 0;

    // A new series: background picture n shown, the dragon loaded but
    // hidden.
    virtual void showBackground(int number) = 0;
    // Hides every control of an exercise, and changes nothing else.
    virtual void ResetRoundDisplay() = 0;
    // The level's sizes for the choice phase: the choice countdown's place
    // and caption, the time bar's maximum (the level's choiceTime, as the
    // timing makes it) and width.
    virtual void showLevel(const LevelInfo& level) = 0;
    // The first "Starten": shown and enabled with the background picture
    // still up, or hidden and disabled together with the background.
    virtual void showStartButton(bool shown) = 0;

    // The memorize phase: the exercise's labels, the task and answer rows
    // sized for the level, the task row and the second "Starten".
    virtual void showTaskFrames(const LevelInfo& level) = 0;
    // Where the memorize countdown stands (twips from the left).
    virtual void placeMemorizeCountdown(int leftTw, int topTw) = 0;
    // The task row's pictures, read from the figure files.
    virtual void showTask(const std::array<QString, MaxFigures>& figures) = 0;
    // The memorize countdown's caption, shown; or hidden.
    virtual void showMemorizeCountdown(int seconds) = 0;
    virtual void hideMemorizeCountdown() = 0;

    // The choice phase: the second "Starten" gone, "Juist ?" offered, the
    // task row swapped for the empty grid and answer row.
    virtual void showChoicePhase() = 0;
    // The grid's pictures, read from the figure files, each tagged with its
    // figure.
    virtual void showGrid(const std::array<QString, 25>& figures) = 0;
    virtual void showChoiceCountdown(int seconds) = 0;
    // The moments of the choice countdown a child who cannot see it should
    // hear of: 5 seconds left, and none left (the check follows a second
    // later).
    virtual void tellTimeLeft(int seconds) { (void)seconds; }
    virtual void showTimeBar(int value) = 0;
    // Answer slot `slot` takes the picture of grid position `gridIndex`.
    virtual void showAnswer(int slot, int gridIndex) = 0;

    // The check: "Juist ?" gone, the task row back above the answer.
    virtual void showCheck() = 0;
    virtual void showMark(bool right) = 0;
    // A modal message with the information icon and OK; returns when the
    // player has closed it.
    virtual void showMessage(const QString& title, const QString& text) = 0;
    virtual void showScore(int score) = 0;
    virtual void showExercisesDone(int count) = 0;
    // The end of a series: "Nog eens" offered.
    virtual void showSeriesEnd() = 0;
    // The ten rows of the score table, for the top-10 list.
    virtual void showTopTen(const QStringList& rows) = 0;
};

} // namespace lumo
