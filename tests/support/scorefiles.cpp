// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scorefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lumo::test {

// Records past the tenth in `first` are dropped, and missing ones are filled with `"",0,0`. One
// record therefore gives that line followed by nine empty records.
QByteArray tenLines(const QList<QByteArray>& first)
{
    QByteArray out;
    for (int i = 0; i < 10; ++i)
        out += (i < first.size() ? first[i] : QByteArray("\"\",0,0")) + "\r\n";
    return out;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write counts as failure. A write cut off by FileSizeLimit shows up this way.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

#ifdef Q_OS_LINUX
FileSizeLimit::FileSizeLimit(rlim_t bytes)
{
    // If the current limit cannot be read, nothing is changed, ok() stays false and the destructor
    // restores nothing.
    haveSaved_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    if (!haveSaved_)
        return;
    rlimit small = saved_;
    small.rlim_cur = bytes;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process. The previous handler is kept so the destructor can put it back.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!haveSaved_)
        return;
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
}
#endif

} // namespace lumo::test
