// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules behind the help screen, free of any window: how Help.txt is
// split into lines, which colour a line gets at a given height, and the
// blue bands of the background.

#include "base/codepage.h"
#include "base/language.h"
#include "base/numbers.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QByteArray;
class QIODevice;
class QPainter;

namespace lumo {

// The help screen holds at most this many lines; a longer file shows its
// first lines only.
inline constexpr int MaxHelpLines = 3000;
// At most this much of the file is read, whatever its lines.
inline constexpr qint64 MaxHelpBytes = 8 * 1024 * 1024;

// Splits the bytes of a help file into lines. A line ends at CR or CR LF;
// a lone LF stays inside the line's text. A last line without an end still
// counts, a final line end adds no empty line, and only the first maxLines
// lines are kept. The text is Windows-1252, or UTF-8 when it starts with
// the UTF-8 byte order mark (the translations), which is then left out.
QStringList readHelpLines(const QByteArray& bytes, int maxLines = MaxHelpLines);
// The same, reading from an open device, and stopping as soon as maxLines
// lines are complete so that a huge file is not read whole. Sets *failed
// when the device reported a read error.
QStringList readHelpLines(QIODevice& device, int maxLines = MaxHelpLines, bool* failed = nullptr);

// Whether the lines hold anything to read: a text of no lines, or of lines
// of blanks only, shows nothing but the background.
bool hasVisibleText(const QStringList& lines);

// Reads a help file; nothing when it is missing, cannot be read, is not a
// regular file (a pipe would never end), or has no visible text.
std::optional<QStringList> loadHelpFile(const QString& path, int maxLines = MaxHelpLines);

// The help file of a language, in the program folder: Data/Help.txt in
// Dutch, Data/Help.<code>.txt in another language ("Help.en.txt").
QString helpFile(Language language);

// The colour of a help line whose top lies y pixels below the top of the
// scroll box: white low in the box, blue higher up, black near the top.
QColor helpLineColor(int y);

// One band of the background: a rectangle in the box's own units and its
// blue level.
struct GradientBand {
    QRectF rect;
    int blue = 0;
};

// The bands that paint the background of a box of the given inner size,
// in painting order: 6 units high, 5 units apart (each band covers the top
// unit of the next one, the later band wins), blue falling from 255 at the
// top edge to 0 at the bottom edge.
std::vector<GradientBand> gradientBands(double innerWidth, double innerHeight);

// Paints those bands with a painter working in the box's own units.
void PaintGradient(QPainter& box, double innerWidth, double innerHeight);

} // namespace lumo
