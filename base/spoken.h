// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as a screen reader should say them. A reader runs the lines of a
// text together, so a box that reads well on screen comes out as one long
// sentence; these give it the stops the eye takes from the layout.

#include <QString>
#include <QStringList>

namespace lumo {

// One line of speech: every line of `text` in turn, each ending with a
// stop (a full stop is added where a line has none), empty lines and runs
// of blanks dropped. Words and numbers stay as they stand.
QString spokenText(const QString& text);

// A row of columns drawn with runs of blanks ("1. Anna      12    1"):
// the columns in turn, a pause between each, the row ending with a stop.
QString spokenRow(const QString& row);

} // namespace lumo
