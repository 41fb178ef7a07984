// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/programicon.h"

namespace lumo {

// The window manager picks whichever of the two sizes lies nearest to what it draws.
QIcon programIcon()
{
    QIcon icon;
    for (const char* size : {"32x32", "64x64"})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1/apps/lumo.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace lumo
