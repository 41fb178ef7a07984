// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A form that shows a series as a list of lines, one per call, such as
// "countdown 7" or "message PRIMA !".

#include "exercise/rules.h"
#include "exercise/seriesform.h"

#include <functional>

namespace lumo::test {

// Each overridden call appends one line to `log`, and a test compares the whole list with the
// lines it expects. Apart from `name` and `topTen`, no call keeps any other state.
class RecordingForm : public SeriesForm {
public:
    // Returned by playerName() until setPlayerName() replaces it.
    QString name = QStringLiteral("Anna");

    QStringList log;
    // Called when a message is shown, after it is logged: the message box
    // is open for as long as this runs.
    std::function<void(const QString& title)> onMessage;
    // Holds the rows of the latest showTopTen() call only.
    QStringList topTen;

    QString playerName() const override { return name; }
    void setPlayerName(const QString& n) override
    {
        name = n;
        log << QStringLiteral("name ") + n;
    }

    void showBackground(int number) override { log << QStringLiteral("background %1").arg(number); }
    void ResetRoundDisplay() override { log << QStringLiteral("reset"); }
    void showLevel(const LevelInfo& level) override { log << QStringLiteral("level %1").arg(level.level); }
    void showStartButton(bool shown) override { log << (shown ? "start shown" : "start hidden"); }
    void showTaskFrames(const LevelInfo& level) override
    {
        log << QStringLiteral("task frames %1").arg(level.figures);
    }
    // The top is written only when it differs from 1200. So (300, 1200) logs "countdown at 300"
    // and (300, 900) logs "countdown at 300,900".
    void placeMemorizeCountdown(int leftTw, int topTw) override
    {
        log << QStringLiteral("countdown at %1").arg(leftTw)
                + (topTw == 1200 ? QString() : QStringLiteral(",%1").arg(topTw));
    }
    // All MaxFigures slots are joined by single spaces. Empty slots therefore show up as runs of
    // spaces at the end of the line.
    void showTask(const std::array<QString, MaxFigures>& figures) override
    {
        log << QStringLiteral("task ") + QStringList(figures.begin(), figures.end()).join(QLatin1Char(' '));
    }
    void showMemorizeCountdown(int seconds) override { log << QStringLiteral("memorize %1").arg(seconds); }
    void hideMemorizeCountdown() override { log << QStringLiteral("memorize hidden"); }
    void showChoicePhase() override { log << QStringLiteral("choice phase"); }
    // Only the fact that the grid was shown is logged, not its contents.
    void showGrid(const std::array<QString, 25>&) override { log << QStringLiteral("grid"); }
    void showChoiceCountdown(int seconds) override { log << QStringLiteral("choice %1").arg(seconds); }
    void showTimeBar(int value) override { log << QStringLiteral("bar %1").arg(value); }
    void showAnswer(int slot, int gridIndex) override
    {
        log << QStringLiteral("answer %1 from %2").arg(slot).arg(gridIndex);
    }
    void showCheck() override { log << QStringLiteral("check"); }
    void showMark(bool right) override { log << (right ? "mark right" : "mark wrong"); }
    // The message body is ignored and only the title is logged. The callback runs after that, so
    // it already sees the "message" line in `log`.
    void showMessage(const QString& title, const QString&) override
    {
        log << QStringLiteral("message ") + title;
        if (onMessage)
            onMessage(title);
    }
    void showScore(int score) override { log << QStringLiteral("score %1").arg(score); }
    void showExercisesDone(int count) override { log << QStringLiteral("done %1").arg(count); }
    void showSeriesEnd() override { log << QStringLiteral("series end"); }
    void showTopTen(const QStringList& rows) override
    {
        topTen = rows;
        log << QStringLiteral("top ten");
    }
};

} // namespace lumo::test
