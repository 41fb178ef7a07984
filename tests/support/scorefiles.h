// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Score files as tests lay them out and read them back, and a full disk
// for a save to run into.

#include <QByteArray>
#include <QList>
#include <QString>

#include <csignal>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace lumo::test {

// A score file's bytes as the game writes them: these records first, then
// empty ones up to ten, every line ended with CR LF.
QByteArray tenLines(const QList<QByteArray>& first);

// The whole file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Writes the file whole, making its folders first.
bool writeFile(const QString& path, const QByteArray& bytes);

#ifdef Q_OS_LINUX
// For as long as it lives, no file this process writes grows past `bytes`,
// as on a full disk: a write beyond fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the limit holds.
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    bool haveSaved_ = false;
    bool ok_ = false;
    void (*oldHandler_)(int) = SIG_DFL;
};
#endif

} // namespace lumo::test
