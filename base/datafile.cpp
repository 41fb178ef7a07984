// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/datafile.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

bool isRegularFile(const QString& path, Links links)
{
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    return fi.isFile() && (links == Links::Follow || !fi.isSymLink());
}

bool openRegularFile(QFile& file, Links links)
{
    // The look first, so that a device is never even opened: opening some
    // of them does something by itself.
    if (!isRegularFile(file.fileName(), links))
        return false;
#ifdef Q_OS_UNIX
    // Opened without waiting and checked again on the open file: the name
    // may have been given to a pipe (or a link) meanwhile.
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(),
               O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::NoFollow ? O_NOFOLLOW : 0));
    if (fd < 0)
        return false;
    struct stat st {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || flags < 0
        || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#else
    return file.open(QIODevice::ReadOnly);
#endif
}

} // namespace lumo
