// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's name as the game keeps it.

#include <QString>

namespace lumo {

// The name without control characters (C0, DEL and C1: an escape, a NUL, a
// backspace pasted into the name box), which no font can show and which
// would reach the score file raw. Everything else stays as typed: blanks,
// letters and marks of any script, and the joiners some scripts need.
QString WithoutControlCharacters(const QString& name);

} // namespace lumo
