// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One series of exercises: its state, its two countdowns and its routines,
// from the load that starts a series to the check that scores an answer and
// offers the running score to the top 10. No widget here: the series shows
// itself through a SeriesForm.

#include "base/runtime.h"
#include "scores/scoretable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace lumo {

class ScoreFile;
class SeriesForm;
struct LevelInfo;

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
    int Level = 1;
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
    std::array<QString, 5> txtOpdracht;
    std::array<QString, 25> txtKiezen;
    std::array<QString, 5> txtAntwoord;
    int txtControle = 0; // figures of this exercise
    int txtJuist = 0;    // right positions
    int txtBonus = 0;    // time bonus

    // The main screen's copy of the top-10 table.
    ScoreTable scoreTable{};
};

class Series {
public:
    // The runtime, the form and the score file must outlive the series.
    Series(Runtime& rt, SeriesForm& form, ScoreFile& scoreFile);
    ~Series();
    Series(const Series&) = delete;
    Series& operator=(const Series&) = delete;

    const SeriesState& state() const { return state_; }
    Phase phase() const { return phase_; }
    const Timer& tmrTijd() const { return *tmrTijd_; }
    const Timer& tmrTijd2() const { return *tmrTijd2_; }

    // Starts a new series; also ends one that is running.
    void Load();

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
    enum class Hold { HelpScreen, AboutScreen, Minimized };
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
    void shuffleList();
    // Switches a countdown on or off, or, while held, marks whether it
    // goes on when the hold ends.
    void switchTimer(Timer& timer, bool on);

    Runtime& rt_;
    SeriesForm& form_;
    ScoreFile& scoreFile_;
    SeriesState state_;
    Phase phase_ = Phase::Idle;
    std::unique_ptr<Timer> tmrTijd_;
    std::unique_ptr<Timer> tmrTijd2_;
    unsigned holds_ = 0;
    bool memorizeWaits_ = false;
    bool choiceWaits_ = false;
    // The player has been told that the scores cannot be kept.
    bool scoresNotKeptTold_ = false;
};

} // namespace lumo
