// One exercise on the main screen: the task and its memorize countdown, the
// choice grid with its time bar, and the check of the answer.

#include "app/game.h"
#include "app/mainscreen.h"
#include "app/widgets.h"
#include "exercise/rules.h"
#include "screens/settingspanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace lumo {

// Runs one exercise of a series from the start button to the check. The start click lays out the
// task row, draws five figures from a shuffled list and counts down with tmrTijd. When the count
// runs out, or the second start button is pressed, the choice phase fills a grid of all 25
// figures, and each click copies a figure into the next answer slot while tmrTijd2 moves the time
// bar. The check passes task, answers and timing to checkAnswer, adds the points, and then either
// ends the series or starts the next exercise. It also records the score in the top 10.
void MainScreen::cmdStarten_Click()
{
    cmdStarten->hide();
    cmdStarten->setEnabled(false);
    img01->hide();
    LayoutTaskFrames();
    StartMemorizePhase();
    // Later exercises of the series leave the countdown where this puts it.
    lblTijd->move(tw(levelForFigures(selectedFigures()).memorizeLeft), lblTijd->y());
}

void MainScreen::LayoutTaskFrames()
{
    for (QWidget* w : std::initializer_list<QWidget*>{img02, lblOpdracht, lblOpdracht2, lbl1, lbl2, lblScore,
                                                      lblMaxScore})
        w->show();

    const LevelInfo& level = levelForFigures(selectedFigures());
    const int width = tw(level.rowWidth);
    for (QWidget* w : std::initializer_list<QWidget*>{shpOpdracht, fraOpdracht, shpAntwoord, fraAntwoord})
        w->resize(width, w->height());
    // Only slots 3 and 4 are switched here: a row of 4 shows index 3 and hides 4, and a row of 6
    // or 7 shows both.
    imgOpdracht[3]->setVisible(level.figures >= 4);
    imgOpdracht[4]->setVisible(level.figures >= 5);
    imgAntwoord[3]->setVisible(level.figures >= 4);
    imgAntwoord[4]->setVisible(level.figures >= 5);

    fraOpdracht->show();
    shpOpdracht->show();
    cmdStarten2->show();
    cmdStarten2->setEnabled(true);
}

void MainScreen::StartMemorizePhase()
{
    DrawTask();
    LoadTaskPictures();
    // The "10" shown matches the 10 that tmrTijd_Timer counts up to.
    MemorizeSeconds = 0;
    lblTijd->setText(QStringLiteral("10"));
    lblTijd->show();
    tmrTijd().setEnabled(true);
}

void MainScreen::DrawTask()
{
    rt_.randomize();
    // The list holds only swaps of "0".."24", so the five task figures are always different from
    // each other.
    lstGetallen = shuffleFigures([this] { return rt_.rnd(); });
    for (int i = 0; i < 5; ++i)
        txtOpdracht[i] = lstGetallen[i];
}

void MainScreen::LoadTaskPictures()
{
    // All five, also those the level hides; read from disk for every task.
    for (int i = 0; i < 5; ++i)
        imgOpdracht[i]->load(figurePath(txtOpdracht[i]));
}

void MainScreen::tmrTijd_Timer()
{
    // The label reads 9 down to 0 over ten ticks; the eleventh tick stops the timer and takes the
    // same path as the second start button.
    if (MemorizeSeconds == 10) {
        tmrTijd().setEnabled(false);
        MemorizeSeconds = 0;
        cmdStarten2_Click();
        return;
    }
    ++MemorizeSeconds;
    lblTijd->setText(QString::number(10 - MemorizeSeconds));
}

void MainScreen::cmdStarten2_Click()
{
    cmdStarten2->hide();
    cmdStarten2->setEnabled(false);
    StartChoicePhase();
}

void MainScreen::StartChoicePhase()
{
    cmdControleer->show();
    cmdControleer->setEnabled(true);
    imgControle->hide();

    fraOpdracht->hide();
    shpOpdracht->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{lblOpdracht3, shpKiezen, fraKiezen, shpAntwoord, fraAntwoord})
        w->show();

    // Answers from the previous exercise must go, or they would be compared against the new task.
    for (int i = 0; i < 5; ++i) {
        imgAntwoord[i]->clear();
        txtAntwoord[i].clear();
    }
    for (int k = 0; k < 25; ++k) {
        imgKiezen[k]->clear();
        txtKiezen[k].clear();
    }

    const LevelInfo& level = levelForFigures(selectedFigures());
    txtBonus = QStringLiteral("0");
    txtJuist = QStringLiteral("0");
    // The number of positions compared is fixed here, when the choice phase starts.
    txtControle = QString::number(level.figures);
    ClickCount = 0;

    FillChoiceGrid();
    LoadChoicePictures();

    MemorizeSeconds = 0;
    lblTijd->hide();
    tmrTijd().setEnabled(false);

    ChoiceSeconds = 0;
    lblTijd2->setText(QString::number(level.choiceTime));
    lblTijd2->show();

    prgBar1->setValue(prgBar1->minimum());
    prgBar1->show();

    // The grid is ready before the clock runs: loading takes none of the
    // child's time.
    tmrTijd2().setEnabled(true);
}

void MainScreen::FillChoiceGrid()
{
    rt_.randomize();
    // A fresh shuffle, so the grid shows every figure exactly once, in an order unrelated to the
    // task.
    lstGetallen = shuffleFigures([this] { return rt_.rnd(); });
    for (int k = 0; k < 25; ++k)
        txtKiezen[k] = lstGetallen[k];
}

void MainScreen::LoadChoicePictures()
{
    for (int k = 0; k < 25; ++k) {
        imgKiezen[k]->load(figurePath(txtKiezen[k]));
        // The tag carries the figure number, so a click copies the number as well as the picture.
        imgKiezen[k]->tag = txtKiezen[k];
    }
}

void MainScreen::imgKiezen_Click(int index)
{
    if (index < 0 || index > 24)
        return;
    ++ClickCount;
    // Later clicks still raise ClickCount but fill nothing: a sixth click makes it 6 and changes
    // no slot.
    if (ClickCount >= 1 && ClickCount <= 5) {
        const int s = ClickCount - 1;
        txtAntwoord[s] = imgKiezen[index]->tag;
        imgAntwoord[s]->setPicture(imgKiezen[index]->picture());
    }
}

void MainScreen::tmrTijd2_Timer()
{
    prgBar1->setValue(ChoiceSeconds);
    // The bar is set before the increment, so it visibly reaches its maximum on the tick that ends
    // the choice.
    if (ChoiceSeconds == prgBar1->maximum()) {
        tmrTijd2().setEnabled(false);
        prgBar1->setValue(prgBar1->minimum());
        cmdControleer_Click();
        return;
    }
    ++ChoiceSeconds;
    lblTijd2->setText(QString::number(levelForFigures(selectedFigures()).choiceTime - ChoiceSeconds));
}

void MainScreen::cmdControleer_Click()
{
    cmdControleer->hide();
    cmdControleer->setEnabled(false);
    // Both timers stop, so a tick arriving late cannot start a second check.
    tmrTijd().setEnabled(false);
    tmrTijd2().setEnabled(false);
    shpOpdracht->show();
    fraOpdracht->show();

    ++ExercisesDone;
    lblMaxScore->setText(QString::number(ExercisesDone));

    CheckInput in;
    in.task = txtOpdracht;
    in.answer = txtAntwoord;
    in.clickCount = ClickCount;
    in.figures = textToInt(txtControle);
    in.pointsPerRight = Level;
    in.bonusBase = levelForFigures(selectedFigures()).bonusBase;
    in.choiceSeconds = ChoiceSeconds;
    in.timeLeft = lblTijd2->text();
    const CheckResult result = checkAnswer(in);

    txtBonus = QString::number(result.bonus);
    txtJuist = QString::number(result.right);
    // Position points count at once; the extra points are added only after the message box closes.
    Score += result.positionPoints;

    if (settings().soundsOn())
        rt_.effects().playSync(result.allRight ? GoodSound : WrongSound);
    imgControle->setPicture((result.allRight ? imgGoed : imgFout)->picture());
    imgControle->show();
    rt_.messageBox(this, result.text, result.title, BoxButtons::Ok, BoxIcon::Information);

    Score += result.extraPoints;
    lblScore->setText(QString::number(Score));

    // On the last exercise the series ends and waits for "Nog eens"; otherwise the next task
    // starts right away.
    if (ExercisesDone == textToInt(txtAantalOef)) {
        rt_.messageBox(this, seriesEndText(txtAantalOef), seriesEndTitle(), BoxButtons::Ok, BoxIcon::Information);
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
    } else {
        ResetRoundDisplay();
        LayoutTaskFrames();
        StartMemorizePhase();
    }

    {
        // Another run of the game must not write between this read and write.
        const ScoreFile::Lock lock = game_.scoreFile().lock();
        // Reading, inserting and saving happen under the lock; the list is read again afterwards
        // to show what is now stored.
        LoadScoreList();
        InsertScore();
        SaveScoreList();
    }
    LoadScoreList();
}

void MainScreen::cmdOpnieuw_Click()
{
    Load();
}

} // namespace lumo
