// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number helpers shared by every part of the game.

namespace lumo {

// Rounds to the nearest whole number, a tie going to the even neighbour
// (1.5 -> 2, 2.5 -> 2, -0.5 -> 0), the way the game's shuffle and the help
// screen's colours round.
int roundHalfEven(double v);

} // namespace lumo
