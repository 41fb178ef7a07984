// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/numbers.h"

#include <cmath>

namespace lumo {

int roundHalfEven(double v)
{
    const double lower = std::floor(v);
    const double diff = v - lower;
    double r = lower;
    // A tie rounds up only from an odd floor: 2.5 has floor 2 and stays 2; -0.5 has floor -1, so
    // it gives 0.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0))
        r = lower + 1.0;
    return static_cast<int>(r);
}

} // namespace lumo
