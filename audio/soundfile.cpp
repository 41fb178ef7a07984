#include "audio/soundfile.h"

#include <QFile>

namespace lumo {

QByteArray LoadSoundFile(const QString& programFolder, const QString& name)
{
    QFile file(programFolder + QStringLiteral("/Geluid/") + name);
    if (!file.open(QIODevice::ReadOnly))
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
