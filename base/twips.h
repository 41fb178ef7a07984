// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's screens are drawn up in twips. The two numbers every layout
// rests on live here and nowhere else.

#include <QSize>

namespace lumo {

// 15 twips make one logical pixel at scale 1.
inline constexpr int TwipsPerPixel = 15;

// The client area the full screens (main, about, end) are drawn up for.
inline constexpr QSize ScreenDesignTw{12600, 9000};

// Twips to logical pixels at scale 1, rounded so that no twips value lies
// on a half pixel.
constexpr int tw(int twips)
{
    return (twips + TwipsPerPixel / 2) / TwipsPerPixel;
}

} // namespace lumo
