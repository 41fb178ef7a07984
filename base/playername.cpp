// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/playername.h"

namespace lumo {

QString WithoutControlCharacters(const QString& name)
{
    QString kept;
    kept.reserve(name.size());
    // Each UTF-16 unit is tested alone; surrogate halves are not control characters, so letters
    // beyond the basic plane stay whole.
    for (QChar c : name)
        if (c.category() != QChar::Other_Control)
            kept += c;
    return kept;
}

} // namespace lumo
