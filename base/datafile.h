// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the game's data files safely. Only a regular file is ever read:
// a named pipe or a device in a data file's place would hold the game on
// its first read, waiting for a writer or for bytes that never come. And a
// file is read in blocks up to a limit, never whole, so a damaged file of
// any size costs little memory.

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <algorithm>

class QFile;

namespace lumo {

// Whether a symbolic link in a file's place is followed. A file that other
// users may have put in place (a table in a shared folder) is read only
// when it is itself a regular file, never through a link.
enum class Links { Follow, NoFollow };

// Whether path names a regular file (a link to one counts, unless NoFollow).
bool isRegularFile(const QString& path, Links links = Links::Follow);

// Opens file (by its fileName()) for reading, but only when it is a regular
// file; anything else stays closed and gives false. Never waits, also when
// the file is swapped for a pipe between the look and the opening.
bool openRegularFile(QFile& file, Links links = Links::Follow);

// Reads the device in blocks, at most maxBytes in all, handing each block
// to take(QByteArrayView) until take returns false or the end is reached.
// False when the device reported a read error.
template <typename Take>
bool readInBlocks(QIODevice& device, qint64 maxBytes, Take&& take)
{
    char block[64 * 1024];
    qint64 total = 0;
    while (total < maxBytes) {
        const qint64 n = device.read(block, std::min<qint64>(sizeof block, maxBytes - total));
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        total += n;
        if (!take(QByteArrayView(block, n)))
            return true;
    }
    return true;
}

} // namespace lumo
