// SPDX-License-Identifier: GPL-3.0-or-later
// One exercise after the other: the task and its memorize countdown, the
// choice grid with its time bar, the check of the answer, and the top 10
// after every check.

#include "exercise/series.h"

#include "audio/soundfile.h"
#include "exercise/seriesform.h"
#include "scores/scorefile.h"
#include "settings/playersettings.h"

#include <algorithm>
#include <cmath>

namespace lumo {

Series::Series(Runtime& rt, SeriesForm& form, ScoreFile& scoreFile, PlayerSettings& settings)
    : rt_(rt), form_(form), scoreFile_(scoreFile), settings_(settings), staircase_(settings.automaticLength())
{
    tmrTijd_ = rt_.createTimer(1000);
    tmrTijd_->setHandler([this] { tmrTijd_Timer(); });
    tmrTijd2_ = rt_.createTimer(1000);
    tmrTijd2_->setHandler([this] { tmrTijd2_Timer(); });
    settingsWatch_ = QObject::connect(&settings_, &PlayerSettings::changed, [this] { followAutomaticLength(); });
}

Series::~Series()
{
    QObject::disconnect(settingsWatch_);
}

const LevelInfo& Series::selectedLevel() const
{
    // A chosen number is read live, as the game always did; "vanzelf"
    // chosen in the open panel takes the automatic row at once, too.
    if (state_.Automatic || settings_.figuresAutomatic())
        return levelForFigures(staircase_.figures());
    return levelForFigures(settings_.figures());
}

void Series::showLevel(const LevelInfo& level)
{
    state_.Level = level.level;
    state_.BarMaximum = choiceTime(level, state_.TimingMode);
    state_.TimeLeft = state_.BarMaximum;
    LevelInfo played = level;
    played.choiceTime = state_.BarMaximum;
    form_.showLevel(played);
}

void Series::setAutomaticFigures(int figures)
{
    staircase_.setFigures(figures);
    settings_.setAutomaticLength(staircase_.figures());
    // Before the first "Starten" the screen already stands for the row to
    // come.
    if (state_.Automatic && phase_ == Phase::Idle)
        showLevel(selectedLevel());
}

void Series::followAutomaticLength()
{
    if (settings_.automaticLength() != staircase_.figures())
        setAutomaticFigures(settings_.automaticLength());
}

void Series::Load()
{
    rt_.randomize();
    state_.BackgroundNumber = static_cast<int>(std::floor(static_cast<double>(rt_.rnd()) * 5 + 1));
    form_.showBackground(state_.BackgroundNumber);

    state_.ExercisesDone = 0;
    state_.txtAantalOef = settings_.exercisesPerSeries();
    form_.showExercisesDone(0);
    state_.Score = 0;
    form_.showScore(state_.Score);

    form_.ResetRoundDisplay();

    state_.Automatic = settings_.figuresAutomatic();
    state_.TimingMode = settings_.timing();
    showLevel(selectedLevel());

    stopTimers();
    phase_ = Phase::Idle;
    form_.showStartButton(true);
    if (events_.started)
        events_.started();

    state_.GoodSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("goed.wav"));
    state_.WrongSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("fout.wav"));
}

void Series::cmdStarten_Click()
{
    form_.showStartButton(false);
    LayoutTaskFrames();
    StartMemorizePhase();
    // Later exercises of the series leave the countdown where this puts it.
    form_.placeMemorizeCountdown(selectedLevel().memorizeLeft, selectedLevel().memorizeTop);
}

void Series::LayoutTaskFrames()
{
    const LevelInfo& level = selectedLevel();
    // A chosen row keeps its sizes from the load; an automatic one may
    // change its length at every exercise.
    if (state_.Automatic) {
        showLevel(level);
        form_.placeMemorizeCountdown(level.memorizeLeft, level.memorizeTop);
    }
    form_.showTaskFrames(level);
}

void Series::StartMemorizePhase()
{
    DrawTask();
    LoadTaskPictures();
    state_.MemorizeSeconds = 0;
    // Without a clock the task stays until the second "Starten".
    if (state_.TimingMode == Timing::GeenTijd) {
        phase_ = Phase::Memorize;
        return;
    }
    form_.showMemorizeCountdown(memorizeTime(state_.TimingMode));
    phase_ = Phase::Memorize;
    switchTimer(*tmrTijd_, true);
}

// Both shuffles start from the ordered list and reseed from the clock.
void Series::shuffleList()
{
    rt_.randomize();
    state_.lstGetallen = shuffleFigures([this] { return rt_.rnd(); });
}

void Series::DrawTask()
{
    shuffleList();
    for (int i = 0; i < MaxFigures; ++i)
        state_.txtOpdracht[i] = state_.lstGetallen[i];
}

void Series::LoadTaskPictures()
{
    // All of them, also those the level hides; read from disk for every
    // task.
    form_.showTask(state_.txtOpdracht);
}

void Series::tmrTijd_Timer()
{
    const int total = memorizeTime(state_.TimingMode);
    if (state_.MemorizeSeconds >= total) {
        switchTimer(*tmrTijd_, false);
        state_.MemorizeSeconds = 0;
        cmdStarten2_Click();
        return;
    }
    ++state_.MemorizeSeconds;
    form_.showMemorizeCountdown(total - state_.MemorizeSeconds);
}

void Series::cmdStarten2_Click()
{
    StartChoicePhase();
}

void Series::StartChoicePhase()
{
    form_.showChoicePhase();
    for (QString& a : state_.txtAntwoord)
        a.clear();
    for (QString& k : state_.txtKiezen)
        k.clear();

    const LevelInfo& level = selectedLevel();
    state_.txtBonus = 0;
    state_.txtJuist = 0;
    state_.txtControle = level.figures;
    state_.ClickCount = 0;

    FillChoiceGrid();
    LoadChoicePictures();

    state_.MemorizeSeconds = 0;
    form_.hideMemorizeCountdown();
    switchTimer(*tmrTijd_, false);

    state_.ChoiceSeconds = 0;
    state_.TimeLeft = choiceTime(level, state_.TimingMode);
    // Without a clock the grid waits for "Juist ?": no bar, no countdown.
    if (state_.TimingMode == Timing::GeenTijd) {
        phase_ = Phase::Choice;
        return;
    }
    form_.showChoiceCountdown(state_.TimeLeft);
    form_.showTimeBar(0);

    // The grid is ready before the clock runs: loading takes none of the
    // child's time.
    phase_ = Phase::Choice;
    switchTimer(*tmrTijd2_, true);
}

void Series::FillChoiceGrid()
{
    shuffleList();
    for (int k = 0; k < 25; ++k)
        state_.txtKiezen[k] = state_.lstGetallen[k];
}

void Series::LoadChoicePictures()
{
    form_.showGrid(state_.txtKiezen);
}

void Series::imgKiezen_Click(int index)
{
    if (index < 0 || index > 24)
        return;
    switch (phase_) {
    case Phase::Idle:
    case Phase::Memorize:
        // The grid is not on screen.
        return;
    case Phase::Choice: break;
    case Phase::Checked:
        // Deliberate: after the last exercise of a series the grid stays up
        // until "Nog eens", and a click still fills a free answer slot, as
        // the game has always done; the answer is not checked again.
        break;
    }
    ++state_.ClickCount;
    // Five slots take clicks, however short the row; a longer row takes as
    // many as it has figures.
    const int slots = std::clamp(state_.txtControle, 5, MaxFigures);
    if (state_.ClickCount >= 1 && state_.ClickCount <= slots) {
        const int s = state_.ClickCount - 1;
        state_.txtAntwoord[s] = state_.txtKiezen[index];
        form_.showAnswer(s, index);
    }
}

void Series::tmrTijd2_Timer()
{
    form_.showTimeBar(state_.ChoiceSeconds);
    if (state_.ChoiceSeconds >= state_.BarMaximum) {
        switchTimer(*tmrTijd2_, false);
        form_.showTimeBar(0);
        cmdControleer_Click();
        return;
    }
    ++state_.ChoiceSeconds;
    // The caption follows the figure option as it stands now; the bar keeps
    // the maximum of the last load. They differ only when the option was
    // changed in the open settings panel.
    state_.TimeLeft = choiceTime(selectedLevel(), state_.TimingMode) - state_.ChoiceSeconds;
    form_.showChoiceCountdown(state_.TimeLeft);
    if (state_.TimeLeft == 5 || state_.TimeLeft == 0)
        form_.tellTimeLeft(state_.TimeLeft);
}

void Series::cmdControleer_Click()
{
    stopTimers();
    phase_ = Phase::Checked;
    form_.showCheck();

    ++state_.ExercisesDone;
    form_.showExercisesDone(state_.ExercisesDone);

    CheckInput in;
    in.task = state_.txtOpdracht;
    in.answer = state_.txtAntwoord;
    in.clickCount = state_.ClickCount;
    in.figures = state_.txtControle;
    // A chosen row earns by the level of the load; an automatic one by the
    // row just played.
    const LevelInfo& played = levelForFigures(state_.txtControle);
    in.pointsPerRight = state_.Automatic ? played.pointsPerRight : state_.Level;
    in.bonusBase = state_.Automatic ? played.bonusBase : selectedLevel().bonusBase;
    in.choiceSeconds = state_.ChoiceSeconds;
    in.timeLeft = state_.TimeLeft;
    in.timing = state_.TimingMode;
    const CheckResult result = checkAnswer(in);

    state_.txtBonus = result.bonus;
    state_.txtJuist = result.right;
    state_.Score += result.positionPoints;
    // The next row's length is known before the history hears of this one,
    // so that a player's automatic length is kept with the exercise.
    if (state_.Automatic)
        settings_.setAutomaticLength(staircase_.record(result.allRight));

    if (events_.checked) {
        CheckedExercise done;
        done.figures = state_.txtControle;
        done.task = state_.txtOpdracht;
        done.answer = state_.txtAntwoord;
        done.rightPositions = result.right;
        done.allRight = result.allRight;
        done.points = result.positionPoints + result.extraPoints;
        done.timeBonus = result.bonus;
        done.secondsUsed = state_.ChoiceSeconds;
        done.exerciseNumber = state_.ExercisesDone;
        done.seriesLength = state_.txtAantalOef;
        done.timing = timingName(timing());
        done.levelMode = figuresMode();
        events_.checked(done);
    }

    if (settings_.soundsOn())
        rt_.effects().playSync(result.allRight ? state_.GoodSound : state_.WrongSound);
    form_.showMark(result.allRight);
    showMessage(result.title, result.text);

    state_.Score += result.extraPoints;
    form_.showScore(state_.Score);

    if (state_.ExercisesDone == state_.txtAantalOef) {
        if (events_.ended)
            events_.ended();
        showMessage(seriesEndTitle(), seriesEndText(state_.txtAantalOef));
        form_.showSeriesEnd();
    } else {
        form_.ResetRoundDisplay();
        LayoutTaskFrames();
        StartMemorizePhase();
    }

    {
        // Another run of the game must not write between this read and write.
        const ScoreFile::Lock lock = scoreFile_.lock();
        LoadScoreList();
        InsertScore();
        SaveScoreList();
    }
    LoadScoreList();
}

void Series::cmdOpnieuw_Click()
{
    Load();
}

void Series::LoadScoreList()
{
    scoreFile_.read(state_.scoreTable);
    form_.showTopTen(FormatScoreRows(state_.scoreTable));
}

void Series::InsertScore()
{
    if (form_.playerName().isEmpty())
        form_.setPlayerName(QStringLiteral("vriendje"));
    // By now an automatic series may show the next, longer or shorter row;
    // the score was made on the row just checked.
    const int level = state_.Automatic ? levelForFigures(state_.txtControle).level : state_.Level;
    lumo::InsertScore(state_.scoreTable, form_.playerName(), state_.Score, level);
}

void Series::SaveScoreList()
{
    // A table that cannot be saved anywhere is kept by the score file for
    // the rest of the run; the player hears of it once.
    if (!scoreFile_.write(state_.scoreTable).isEmpty() || scoresNotKeptTold_)
        return;
    scoresNotKeptTold_ = true;
    showMessage(ScoresNotKeptTitle(), ScoresNotKeptText());
}

void Series::showMessage(const QString& title, const QString& text)
{
    setHeld(Hold::MessageBox, true);
    form_.showMessage(title, text);
    setHeld(Hold::MessageBox, false);
}

void Series::stopTimers()
{
    switchTimer(*tmrTijd_, false);
    switchTimer(*tmrTijd2_, false);
}

void Series::switchTimer(Timer& timer, bool on)
{
    if (holds_ == 0) {
        timer.setEnabled(on);
        return;
    }
    // Held: the countdown stays still and goes on when the hold ends.
    timer.setEnabled(false);
    (&timer == tmrTijd_.get() ? memorizeWaits_ : choiceWaits_) = on;
}

void Series::setHeld(Hold why, bool held)
{
    const unsigned before = holds_;
    const unsigned bit = 1u << static_cast<unsigned>(why);
    holds_ = held ? holds_ | bit : holds_ & ~bit;
    if (before == 0 && holds_ != 0) {
        memorizeWaits_ = tmrTijd_->isEnabled();
        choiceWaits_ = tmrTijd2_->isEnabled();
        tmrTijd_->setEnabled(false);
        tmrTijd2_->setEnabled(false);
    } else if (before != 0 && holds_ == 0) {
        tmrTijd_->setEnabled(memorizeWaits_);
        tmrTijd2_->setEnabled(choiceWaits_);
        memorizeWaits_ = choiceWaits_ = false;
    }
}

} // namespace lumo
