// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the 25 figures, the words a screen reader says for them.
// They are kept beside the figure files, in Beeld/namen.txt: one line per
// figure, its number, a blank and its name (UTF-8); lines starting with '#'
// are comments.

#include "base/language.h"

#include <QString>

#include <array>

namespace lumo {

using FigureNames = std::array<QString, 25>;

// The names file of a language, in the program folder: Beeld/namen.txt in
// Dutch, Beeld/namen.<code>.txt in another language ("namen.en.txt").
QString figureNamesFile(Language language);

// What a figure is called when the names file does not name it.
QString unnamedFigure(int figure);

// Reads the names file. A figure the file does not name (a missing or
// unreadable file, a line that is no "<0..24> <name>", a file that is no
// UTF-8 or larger than 64 KiB) keeps the name unnamedFigure(n), so that
// every picture still has a name of its own.
FigureNames loadFigureNames(const QString& path);

} // namespace lumo
