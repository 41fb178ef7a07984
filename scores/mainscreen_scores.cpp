// The main screen's copy of the top-10 table: read, offered the running
// score, written and read again after every checked exercise.

#include "app/mainscreen.h"

namespace lumo {

void MainScreen::LoadScoreList() {}
void MainScreen::InsertScore() {}
void MainScreen::SaveScoreList() {}

} // namespace lumo
