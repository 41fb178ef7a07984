// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/soundfile.h"

#include "base/datafile.h"

#include <QFile>

namespace lumo {

QByteArray LoadSoundFile(const QString& programFolder, const QString& name)
{
    QFile file(programFolder + QStringLiteral("/Geluid/") + name);
    // A pipe or a device in the sound's place would hold the game.
    if (!openRegularFile(file))
        return {};

    constexpr qint64 BlockSize = 1024;
    QByteArray image;
    char block[BlockSize];
    for (;;) {
        const qint64 got = file.read(block, BlockSize);
        if (got < 0)
            return {}; // half an image would play as a clipped or broken sound
        if (got == 0)
            break;
        image.append(block, got);
    }
    return image;
}

} // namespace lumo
