// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's colours by name, as the screens are designed with them.

#include <QColor>

namespace lumo::colors {

inline const QColor ScreenGrey{0xE0, 0xE0, 0xE0};
inline const QColor LineGrey{0x80, 0x80, 0x80};
inline const QColor LightYellow{0xFF, 0xFF, 0xC0};
inline const QColor LightGreen{0xC0, 0xFF, 0xC0};
inline const QColor LightCyan{0xC0, 0xFF, 0xFF};
inline const QColor Cyan{0x00, 0xFF, 0xFF};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Green{0x00, 0xFF, 0x00};
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor DarkRed{0xC0, 0x00, 0x00};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor DarkBlue{0x00, 0x00, 0xC0};
inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Outline{0x00, 0x40, 0x40};

} // namespace lumo::colors
