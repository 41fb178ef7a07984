// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an effect sound into memory. The image is the WAV file exactly
// as stored, so it can be played later without touching the disk again.

#include <QByteArray>
#include <QString>

namespace lumo {

// The whole of <programFolder>/Geluid/<name>, byte for byte. Any failure
// (no folder, no file, a read error) gives an empty image: the game then
// stays silent for that sound and goes on.
QByteArray LoadSoundFile(const QString& programFolder, const QString& name);

} // namespace lumo
