// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/runtime.h"

namespace lumo {

QString programPath(const Runtime& rt, const QString& relative)
{
    return rt.programFolder() + QLatin1Char('/') + relative;
}

} // namespace lumo
