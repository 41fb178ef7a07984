// The main screen's copy of the top-10 table: read, offered the running
// score, written and read again after every checked exercise. The file,
// not the memory, carries the table from one check to the next, unless it
// cannot be written: then the run's one ScoreFile keeps it.

#include "app/game.h"
#include "app/mainscreen.h"
#include "exercise/rules.h"
#include "scores/scoretable.h"

#include <QLabel>

namespace lumo {

void MainScreen::LoadScoreList()
{
    // The first read creates the top-10 screen, hidden, so that its list is
    // filled whenever it is finally shown.
    ScoresScreen& screen = game_.scoresScreen();
    game_.scoreFile().read(scoreTable_);
    screen.setRows(FormatScoreRows(scoreTable_));
}

void MainScreen::InsertScore()
{
    if (game_.PlayerName.isEmpty())
        game_.PlayerName = QStringLiteral("vriendje");
    lumo::InsertScore(scoreTable_, game_.PlayerName, textToInt(lblScore->text()), Level);
}

void MainScreen::SaveScoreList()
{
    if (!game_.scoreFile().write(scoreTable_).isEmpty() || scoresNotKeptTold_)
        return;
    scoresNotKeptTold_ = true;
    rt_.messageBox(this, ScoresNotKeptText(), ScoresNotKeptTitle(), BoxButtons::Ok, BoxIcon::Information);
}

} // namespace lumo
