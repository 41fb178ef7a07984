// SPDX-License-Identifier: GPL-3.0-or-later
// One exercise after the other: the task and its memorize countdown, the
// choice grid with its time bar, the check of the answer, and the top 10
// after every check.

#include "exercise/series.h"

#include "audio/soundfile.h"
#include "exercise/rules.h"
#include "exercise/seriesform.h"
#include "scores/scorefile.h"

#include <cmath>

namespace lumo {

Series::Series(Runtime& rt, SeriesForm& form, ScoreFile& scoreFile)
    : rt_(rt), form_(form), scoreFile_(scoreFile)
{
    tmrTijd_ = rt_.createTimer(1000);
    tmrTijd_->setHandler([this] { tmrTijd_Timer(); });
    tmrTijd2_ = rt_.createTimer(1000);
    tmrTijd2_->setHandler([this] { tmrTijd2_Timer(); });
}

Series::~Series() = default;

const LevelInfo& Series::selectedLevel() const
{
    return levelForFigures(form_.figuresSetting());
}

void Series::Load()
{
    rt_.randomize();
    state_.BackgroundNumber = static_cast<int>(std::floor(static_cast<double>(rt_.rnd()) * 5 + 1));
    form_.showBackground(state_.BackgroundNumber);

    state_.ExercisesDone = 0;
    state_.txtAantalOef = form_.exercisesSetting();
    form_.showExercisesDone(0);
    state_.Score = 0;
    form_.showScore(state_.Score);

    form_.ResetRoundDisplay();

    const LevelInfo& level = selectedLevel();
    state_.Level = level.level;
    state_.TimeLeft = level.choiceTime;
    state_.BarMaximum = level.choiceTime;
    form_.showLevel(level);

    stopTimers();
    phase_ = Phase::Idle;
    form_.showStartButton(true);

    state_.GoodSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("goed.wav"));
    state_.WrongSound = LoadSoundFile(rt_.programFolder(), QStringLiteral("fout.wav"));
}

void Series::cmdStarten_Click()
{
    form_.showStartButton(false);
    LayoutTaskFrames();
    StartMemorizePhase();
    // Later exercises of the series leave the countdown where this puts it.
    form_.placeMemorizeCountdown(selectedLevel().memorizeLeft);
}

void Series::LayoutTaskFrames()
{
    form_.showTaskFrames(selectedLevel());
}

void Series::StartMemorizePhase()
{
    DrawTask();
    LoadTaskPictures();
    state_.MemorizeSeconds = 0;
    form_.showMemorizeCountdown(10);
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
    for (int i = 0; i < 5; ++i)
        state_.txtOpdracht[i] = state_.lstGetallen[i];
}

void Series::LoadTaskPictures()
{
    // All five, also those the level hides; read from disk for every task.
    form_.showTask(state_.txtOpdracht);
}

void Series::tmrTijd_Timer()
{
    if (state_.MemorizeSeconds == 10) {
        switchTimer(*tmrTijd_, false);
        state_.MemorizeSeconds = 0;
        cmdStarten2_Click();
        return;
    }
    ++state_.MemorizeSeconds;
    form_.showMemorizeCountdown(10 - state_.MemorizeSeconds);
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
    state_.TimeLeft = level.choiceTime;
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
    case Phase::Choice:
        break;
    case Phase::Checked:
        // Deliberate: after the last exercise of a series the grid stays up
        // until "Nog eens", and a click still fills a free answer slot, as
        // the game has always done; the answer is not checked again.
        break;
    }
    ++state_.ClickCount;
    if (state_.ClickCount >= 1 && state_.ClickCount <= 5) {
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
    state_.TimeLeft = selectedLevel().choiceTime - state_.ChoiceSeconds;
    form_.showChoiceCountdown(state_.TimeLeft);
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
    in.pointsPerRight = state_.Level;
    in.bonusBase = selectedLevel().bonusBase;
    in.choiceSeconds = state_.ChoiceSeconds;
    in.timeLeft = state_.TimeLeft;
    const CheckResult result = checkAnswer(in);

    state_.txtBonus = result.bonus;
    state_.txtJuist = result.right;
    state_.Score += result.positionPoints;

    if (form_.soundsSetting())
        rt_.effects().playSync(result.allRight ? state_.GoodSound : state_.WrongSound);
    form_.showMark(result.allRight);
    form_.showMessage(result.title, result.text);

    state_.Score += result.extraPoints;
    form_.showScore(state_.Score);

    if (state_.ExercisesDone == state_.txtAantalOef) {
        form_.showMessage(seriesEndTitle(), seriesEndText(state_.txtAantalOef));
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
    lumo::InsertScore(state_.scoreTable, form_.playerName(), state_.Score, state_.Level);
}

void Series::SaveScoreList()
{
    // A table that cannot be saved anywhere is kept by the score file for
    // the rest of the run; the player hears of it once.
    if (!scoreFile_.write(state_.scoreTable).isEmpty() || scoresNotKeptTold_)
        return;
    scoresNotKeptTold_ = true;
    form_.showMessage(ScoresNotKeptTitle(), ScoresNotKeptText());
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
