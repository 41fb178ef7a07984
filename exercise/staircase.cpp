// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/staircase.h"

#include "exercise/rules.h"

#include <algorithm>

namespace lumo {

void Staircase::setFigures(int figures)
{
    figures_ = std::clamp(figures, MinFigures, MaxFigures);
    rightInARow_ = 0;
}

int Staircase::record(bool fullyRight)
{
    if (!fullyRight) {
        setFigures(figures_ - 1);
        return figures_;
    }
    // At the top the row stays at 7 and the count starts again.
    if (++rightInARow_ >= RightToGrow)
        setFigures(figures_ + 1);
    return figures_;
}

} // namespace lumo
