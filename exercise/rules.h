// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of one exercise that need no screen: the level table, the
// shuffle of the figure list and the scoring of an answer with its words
// and messages.

#include "settings/playersettings.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace lumo {

// What follows from the number of figures in a row. 3, 4 and 5 are the
// lengths a player can choose; "vanzelf" goes from 2 up to 7. Positions and
// widths are in twips.
struct LevelInfo {
    int figures;        // 2 .. 7
    int level;          // the top 10's level: figures less 2, at least 1
    int pointsPerRight; // points for every figure in its right place
    int rowWidth;       // task and answer rows
    int memorizeLeft;   // where the memorize countdown stands
    int memorizeTop;
    int choiceTime;      // seconds; the time bar's maximum
    int barWidth;        // width of the time bar
    int choiceLabelLeft; // left of the choice countdown
    int bonusBase;       // the time bonus is this less the seconds used
};

// Any count outside 2 .. 7 is taken as 3, the smallest chosen level.
const LevelInfo& levelForFigures(int figures);

// Seconds to look at the task, and to choose, for a row and a timing. The
// choice time is also the time bar's maximum. Without a clock, 0.
int memorizeTime(Timing timing);
int choiceTime(const LevelInfo& level, Timing timing);

// The game's shuffle: the list "0" .. "24", then for every position i in
// turn a swap with position r = 24 x u (u from `next`, rounded half to
// even). It is not a uniform shuffle: the end positions come up half as
// often as the others, and that is the game's own character.
QStringList shuffleFigures(const std::function<float()>& next);

// The check of one answer against the task.
struct CheckInput {
    std::array<QString, MaxFigures> task;   // txtOpdracht
    std::array<QString, MaxFigures> answer; // txtAntwoord
    int clickCount = 0;
    int figures = 3;        // txtControle: positions compared
    int pointsPerRight = 1; // the series' level
    int bonusBase = 10;     // from the figure option at check time
    int choiceSeconds = 0;  // seconds counted in the choice phase
    Timing timing = Timing::Gewoon;
    int timeLeft = 0; // seconds left, as the choice countdown shows them
};

struct CheckResult {
    int right = 0; // J
    int bonus = 0; // txtBonus, computed on every check
    bool allRight = false;
    int positionPoints = 0; // added at once for the right positions
    int extraPoints = 0;    // added once the message is closed
    QString title;
    QString text;
};

CheckResult checkAnswer(const CheckInput& in);

// The end-of-series message.
QString seriesEndTitle();
QString seriesEndText(int exercises);

} // namespace lumo
