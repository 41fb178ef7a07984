// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"

#include "base/datafile.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <utility>

namespace lumo {

namespace {

// A table that could not be read whole is no table: the caller's places
// keep what they held, as for a missing file.
void readFile(const QString& path, ScoreTable& table)
{
    QFile f(path);
    if (!openRegularFile(f))
        return;
    ScoreTable read = table;
    bool failed = false;
    ParseScoreTable(f, read, &failed);
    if (!failed)
        table = read;
}

// Something in the table's place that is not a regular file (a pipe, a
// device, a folder) is never replaced.
bool placeTakenByOther(const QString& path)
{
    const QFileInfo fi(path);
    return (fi.exists() || fi.isSymLink()) && !fi.isFile();
}

// Written beside the old file and renamed over it, so a failure on the way
// (disk full, folder read-only) leaves the previous table whole.
bool saveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || placeTakenByOther(path) || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile f(path);
    // Unbuffered, so that a write that fails on the way is seen here: an
    // error that only shows when the buffer is flushed at commit() would
    // still let the half-written file replace the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// A lock file that is still empty a while after it was made: its run was
// killed between making and filling it, so it names no process whose end
// QLockFile could see, and would stand for the whole stale-lock time.
bool isAbandonedLock(const QString& lockPath)
{
    constexpr qint64 EmptyLockMs = 1000;
    const QFileInfo fi(lockPath);
    return fi.isFile() && fi.size() == 0
        && fi.lastModified().msecsTo(QDateTime::currentDateTime()) > EmptyLockMs;
}

// Removed under a second lock, as QLockFile removes a stale lock, so that
// two runs never both remove it and one of them the other's new lock.
bool removeAbandonedLock(const QString& lockPath)
{
    if (!isAbandonedLock(lockPath))
        return false;
    QLockFile guard(lockPath + QStringLiteral(".rmlock"));
    guard.setStaleLockTime(ScoreFile::StaleLockMs);
    return guard.tryLock(0) && isAbandonedLock(lockPath) && QFile::remove(lockPath);
}

// The name a save gives its file before renaming it over the table: the
// table's name, a dot and six letters or digits.
bool isSaveLeftoverName(const QString& name, const QString& tableName)
{
    constexpr qsizetype RandomPart = 6;
    if (name.size() != tableName.size() + 1 + RandomPart || !name.startsWith(tableName + u'.'))
        return false;
    for (QChar c : name.last(RandomPart))
        if (!(c.isDigit() || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
            return false;
    return true;
}

// Bytes that the writer wrote, or would have gone on to write: whatever the
// reader makes of them writes out as the same bytes, followed perhaps by
// the rest of the table.
bool isTableAsWritten(const QByteArray& bytes)
{
    ScoreTable t{};
    ParseScoreTable(bytes, t);
    return SerializeScoreTable(t).startsWith(bytes);
}

} // namespace

QString ScoresNotKeptTitle()
{
    return QStringLiteral("DE TOP 10");
}

QString ScoresNotKeptText()
{
    return QStringLiteral("De scores kunnen niet bewaard worden.\r\n\r\n"
                          "Zolang je speelt, staan ze wel in de top 10.");
}

ScoreFile::ScoreFile(QString programFolder) : programFolder_(std::move(programFolder)) {}

ScoreFile::~ScoreFile() = default;

QString ScoreFile::path() const
{
    return programFolder_ + QStringLiteral("/Data/scores1.dat");
}

QString ScoreFile::userPath() const
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/scores1.dat");
}

QString ScoreFile::savePath() const
{
    return programFolderWritable() ? path() : userPath();
}

bool ScoreFile::programFolderWritable() const
{
    const QFileInfo data(programFolder_ + QStringLiteral("/Data"));
    if (!data.exists())
        return QFileInfo(programFolder_).isWritable();
    if (!data.isDir() || !data.isWritable())
        return false;
    const QFileInfo file(path());
    return !(file.exists() || file.isSymLink()) || (file.isFile() && file.isWritable());
}

// Where the table lives is decided by the program folder alone: beside the
// program when that can be written, else in the player's own folder, which
// the shipped table seeds until its first save. So a copy of the game in a
// writable folder and an installed one never take each other's table.
void ScoreFile::read(ScoreTable& table) const
{
    if (unsaved_) {
        table = *unsaved_;
        return;
    }
    QString from = path();
    if (!programFolderWritable()) {
        const QString user = userPath();
        if (isRegularFile(user))
            from = user;
    }
    readFile(from, table);
}

QString ScoreFile::write(const ScoreTable& table)
{
    const QString to = savePath();
    if (saveBytes(to, SerializeScoreTable(table))) {
        unsaved_.reset();
        return to;
    }
    // Kept as the file would have held it, so the rest of the run shows the
    // same table that a successful save would have given.
    unsaved_ = StoredScoreTable(table);
    return QString();
}

ScoreFile::Lock::Lock() = default;
ScoreFile::Lock::Lock(Lock&&) noexcept = default;
ScoreFile::Lock& ScoreFile::Lock::operator=(Lock&&) noexcept = default;
ScoreFile::Lock::~Lock() = default;

ScoreFile::Lock ScoreFile::lock(int waitMs) const
{
    Lock held;
    const QString to = savePath();
    if (to.isEmpty() || !QDir().mkpath(QFileInfo(to).absolutePath()))
        return held;
    auto file = std::make_unique<QLockFile>(to + QStringLiteral(".lock"));
    file->setStaleLockTime(StaleLockMs);
    // Tried again every few milliseconds rather than with QLockFile's own
    // waits, which double from 100 ms: the other run holds the lock only
    // for a moment, and a wait that long may miss every free moment.
    const QDeadlineTimer deadline(waitMs);
    while (!file->tryLock(0)) {
        if (file->error() != QLockFile::LockFailedError)
            return held;
        if (removeAbandonedLock(file->fileName()))
            continue;
        if (deadline.hasExpired())
            return held;
        QThread::msleep(LockRetryMs);
    }
    held.file_ = std::move(file);
    removeLeftovers();
    return held;
}

int ScoreFile::removeLeftovers() const
{
    const QString to = savePath();
    if (to.isEmpty())
        return 0;
    const QFileInfo table(to);
    const QString tableName = table.fileName();
    // A whole table is ten lines, each far below the longest line read.
    constexpr qint64 MaxTableBytes = ScoreTableSize * (MaxScoreLineBytes + 2);
    int removed = 0;
    const QFileInfoList entries = QDir(table.absolutePath())
                                      .entryInfoList({tableName + QStringLiteral(".*")},
                                                     QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& e : entries) {
        if (!isSaveLeftoverName(e.fileName(), tableName) || e.isSymLink() || !e.isFile()
            || e.size() > MaxTableBytes)
            continue;
        QFile f(e.absoluteFilePath());
        if (!openRegularFile(f))
            continue;
        const QByteArray bytes = f.read(MaxTableBytes + 1);
        f.close();
        if (bytes.size() <= MaxTableBytes && isTableAsWritten(bytes) && QFile::remove(e.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace lumo
