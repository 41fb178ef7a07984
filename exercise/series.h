// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One series of exercises: its state, its two countdowns and its routines,
// from the load that starts a series to the check that scores an answer and
// offers the running score to the top 10. No widget here: the series shows
// itself through a SeriesForm and reads the player's settings.

#include "base/runtime.h"
#include "exercise/rules.h"
#include "exercise/staircase.h"
#include "scores/scoretable.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace lumo {

class PlayerSettings;
class ScoreFile;
class SeriesForm;

// Where the current exercise stands.
enum class Phase {
    Idle,     // a new series: only the first "Starten" is offered
    Memorize, // the task is shown and the memorize countdown runs
    Choice,   // the grid is shown and the choice countdown runs
    Checked,  // checked; after the last exercise, the series has ended
};

// The state of a series, under the names the game's design gives them.
struct SeriesState {
    int BackgroundNumber = 0;
    // The top 10's level: 1, 2, 3 for a chosen 3, 4, 5; in a "vanzelf"
    // series that of the row on screen, figures less 2, at least 1.
    int Level = 1;
    // How the series was set up at its load: "vanzelf" or a chosen number
    // of figures, and the timing.
    bool Automatic = false;
    Timing TimingMode = Timing::Gewoon;
    int Score = 0;
    int ExercisesDone = 0;
    int txtAantalOef = 10; // exercises per series
    QByteArray GoodSound;
    QByteArray WrongSound;
    int ClickCount = 0;
    int MemorizeSeconds = 0;
    int ChoiceSeconds = 0;
    // The seconds the choice countdown shows.
    int TimeLeft = 0;
    // The time bar's maximum: the level's time as it stood at the last load.
    int BarMaximum = 10;

    // The working fields of an exercise. Figures are decimal texts "0" to
    // "24"; an answer slot no click has filled is empty.
    QStringList lstGetallen;
    std::array<QString, MaxFigures> txtOpdracht;
    std::array<QString, 25> txtKiezen;
    std::array<QString, MaxFigures> txtAntwoord;
    int txtControle = 0; // figures of this exercise
    int txtJuist = 0;    // right positions
    int txtBonus = 0;    // time bonus

    // The main screen's copy of the top-10 table.
    ScoreTable scoreTable{};
};

// One checked exercise as the series reports it, before its message shows.
struct CheckedExercise {
    int figures = 0;
    std::array<QString, MaxFigures> task;   // the first `figures` count
    std::array<QString, MaxFigures> answer; // empty where nothing was clicked
    int rightPositions = 0;
    bool allRight = false;
    int points = 0;    // all this exercise adds to the score
    int timeBonus = 0; // counted in `points` only when all right
    int secondsUsed = 0;
    int exerciseNumber = 0; // 1 for the first of the series
    int seriesLength = 0;
    QString timing;    // "gewoon", "meer tijd" or "geen tijd"
    QString levelMode; // "gekozen" or "vanzelf"
};

// What a series tells whoever keeps its history: a new series loaded, an
// exercise checked (before the player sees its message, so that a kill
// meanwhile loses nothing), the last exercise checked.
struct SeriesEvents {
    std::function<void()> started;
    std::function<void(const CheckedExercise&)> checked;
    std::function<void()> ended;
};

class Series {
public:
    // The runtime, the form, the score file and the settings must outlive
    // the series. The series reads the settings when it needs them (see
    // selectedLevel()), and keeps the automatic row's length in them.
    Series(Runtime& rt, SeriesForm& form, ScoreFile& scoreFile, PlayerSettings& settings);
    ~Series();
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    const SeriesState& state() const { return state_; }
    void setEvents(SeriesEvents events) { events_ = std::move(events); }
    Phase phase() const { return phase_; }
    const Timer& tmrTijd() const { return *tmrTijd_; }
    const Timer& tmrTijd2() const { return *tmrTijd2_; }

    // Starts a new series; also ends one that is running.
    void Load();

    // "vanzelf" and the timing, as the last load took them from the
    // settings, in the words that are remembered and recorded
    // ("gekozen"/"vanzelf", "gewoon"/"meer tijd"/"geen tijd").
    bool automatic() const { return state_.Automatic; }
    QString figuresMode() const { return figuresModeName(state_.Automatic); }
    Timing timing() const { return state_.TimingMode; }
    // The length of the automatic row: the next "vanzelf" exercise has this
    // many figures. It carries on from series to series and lives in the
    // settings, where a player's own length comes in before they play (3
    // for a new player); kept within 2 .. 7.
    int automaticFigures() const { return staircase_.figures(); }
    void setAutomaticFigures(int figures);

    // The memorize phase.
    void cmdStarten_Click();

    // The choice phase.
    void cmdStarten2_Click();
    void StartChoicePhase();
    void imgKiezen_Click(int index);

    // The check, and "Nog eens".
    void cmdControleer_Click();
    void cmdOpnieuw_Click();

    // The top-10 table: read, offer the running score, write.
    void LoadScoreList();
    void InsertScore();
    void SaveScoreList();

    // Both countdowns stop where they are (the settings panel opens).
    void stopTimers();

    // What can make the exercise wait: while any of them holds, both
    // countdowns stand still, also one that a click starts meanwhile; when
    // the last hold ends they go on where they stood.
    enum class Hold { HelpScreen, AboutScreen, Minimized, ProgressWindow, MessageBox };
    void setHeld(Hold why, bool held);
    bool isHeld() const { return holds_ != 0; }

private:
    // The steps of the two phases, and the ticks of their countdowns.
    void LayoutTaskFrames();
    void StartMemorizePhase();
    void DrawTask();
    void LoadTaskPictures();
    void tmrTijd_Timer();
    void FillChoiceGrid();
    void LoadChoicePictures();
    void tmrTijd2_Timer();

    const LevelInfo& selectedLevel() const;
    // The settings' length of the automatic row, taken over when it was
    // changed from outside the series.
    void followAutomaticLength();
    // Lays the choice countdown and the time bar out for a level.
    void showLevel(const LevelInfo& level);
    void shuffleList();
    // Switches a countdown on or off, or, while held, marks whether it
    // goes on when the hold ends.
    void switchTimer(Timer& timer, bool on);
    // A box the game opens itself: the exercise waits while the child
    // reads it.
    void showMessage(const QString& title, const QString& text);

    Runtime& rt_;
    SeriesForm& form_;
    ScoreFile& scoreFile_;
    PlayerSettings& settings_;
    QMetaObject::Connection settingsWatch_;
    SeriesState state_;
    Phase phase_ = Phase::Idle;
    Staircase staircase_;
    std::unique_ptr<Timer> tmrTijd_;
    std::unique_ptr<Timer> tmrTijd2_;
    unsigned holds_ = 0;
    bool memorizeWaits_ = false;
    bool choiceWaits_ = false;
    // The player has been told that the scores cannot be kept.
    bool scoresNotKeptTold_ = false;
    SeriesEvents events_;
};

} // namespace lumo
