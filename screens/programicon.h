// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace lumo {

// The program's icon for its windows. The window manager draws it small (a
// title bar, a task list; the desktop menu has the icon theme's own): 32
// and 64 pixels, some 20 kB held, where the 256-pixel picture held 256 kB
// for each window that set it.
QIcon programIcon();

} // namespace lumo
