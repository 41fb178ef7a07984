// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scorefile.h"

#include "base/datafile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace lumo {

namespace {

// The records of the file, read into places 1, 2, ... of `table`; the
// number read. A table that could not be read whole is no table: nothing
// is read, as for a missing file. A link in the table's place is never
// followed: in a shared folder it may point at another player's file.
int readRecords(const QString& path, ScoreTable& table)
{
    QFile f(path);
    if (!openRegularFile(f, Links::NoFollow))
        return 0;
    ScoreTable read = table;
    bool failed = false;
    const int n = ParseScoreTable(f, read, &failed);
    if (failed)
        return 0;
    table = read;
    return n;
}

enum class Place { Empty, RegularFile, Other };

// What stands in a place, the link itself when it is one.
Place placeOf(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Place::Empty : Place::Other;
    return S_ISREG(st.st_mode) ? Place::RegularFile : Place::Other;
#else
    const QFileInfo fi(path);
    if (!fi.exists() && !fi.isSymLink())
        return Place::Empty;
    return fi.isFile() && !fi.isSymLink() ? Place::RegularFile : Place::Other;
#endif
}

// A folder every user may write in, without the sticky bit that keeps them
// from replacing each other's files: anyone could swap the table for a link.
bool openToEveryone(const QString& dir)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    return (st.st_mode & S_IWOTH) && !(st.st_mode & S_ISVTX);
#else
    Q_UNUSED(dir);
    return false;
#endif
}

// A symbolic link that points nowhere cannot be anyone's lock or table; it
// goes, so that the place it stands in is usable again.
void removeDanglingLink(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isSymLink() && !fi.exists())
        QFile::remove(path);
}

QString lockPathOf(const QString& table)
{
    return table + QStringLiteral(".lock");
}

// Entries of `table` that `base` does not hold, in the table's order: what
// was entered since the table was `base`.
QList<ScoreEntry> addedEntries(const ScoreTable& table, const ScoreTable& base)
{
    QList<ScoreEntry> rest(base.begin(), base.end());
    QList<ScoreEntry> added;
    for (const ScoreEntry& e : table) {
        const qsizetype at = rest.indexOf(e);
        if (at >= 0)
            rest.remove(at);
        else
            added << e;
    }
    return added;
}

ScoreTable withEntries(ScoreTable table, const QList<ScoreEntry>& entries)
{
    for (const ScoreEntry& e : entries)
        InsertScore(table, e.name, e.score, e.level);
    return StoredScoreTable(table);
}

// Written beside the old file and renamed over it, so a failure on the way
// (disk full, folder read-only) leaves the previous table whole. The new
// file is made afresh (never opened through a link), and the rename
// replaces the name itself, never a file that a link points at.
bool saveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || placeOf(path) == Place::Other || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool hadOld = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    // The table's name, a dot and six letters or digits: what
    // removeLeftovers() knows as a save's leftover.
    static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = target + '.';
        for (int i = 0; i < 6; ++i)
            temp += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters - 1))];
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return false;
    }
    if (fd < 0)
        return false;
    bool ok = !hadOld || ::fchmod(fd, old.st_mode & 07777) == 0;
    for (qsizetype done = 0; ok && done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        done += ok ? n : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    // Looked at once more: a link put in the table's place meanwhile stays.
    ok = ok && placeOf(path) != Place::Other && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(temp.constData());
    return ok;
#else
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (f.write(bytes) != bytes.size() || f.error() != QFileDevice::NoError) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
#endif
}

// A lock file that is still empty a while after it was made: its run was
// killed between making and filling it, so it names no process whose end
// QLockFile could see, and would stand for the whole stale-lock time.
bool isAbandonedLock(const QString& lockPath)
{
    constexpr qint64 EmptyLockMs = 1000;
    const QFileInfo fi(lockPath);
    return fi.isFile() && fi.size() == 0 && fi.lastModified().msecsTo(QDateTime::currentDateTime()) > EmptyLockMs;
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
    return QCoreApplication::translate("lumo::ScoreFile", "De scores kunnen niet bewaard worden.")
        + QStringLiteral("\r\n\r\n")
        + QCoreApplication::translate("lumo::ScoreFile", "Zolang je speelt, staan ze wel in de top 10.");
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
    if (!programFolderFound())
        return QString();
    return programFolderWritable() ? path() : userPath();
}

bool ScoreFile::programFolderFound() const
{
    return !programFolder_.isEmpty() && QFileInfo(programFolder_).isDir();
}

bool ScoreFile::programFolderWritable() const
{
    const QString dataDir = programFolder_ + QStringLiteral("/Data");
    const QFileInfo data(dataDir);
    if (!data.exists()) {
        const QFileInfo folder(programFolder_);
        return folder.isDir() && folder.isWritable() && !openToEveryone(programFolder_);
    }
    if (!data.isDir() || !data.isWritable() || openToEveryone(dataDir))
        return false;
    switch (placeOf(path())) {
    case Place::Other: return false;
    case Place::RegularFile:
        if (!QFileInfo(path()).isWritable())
            return false;
        break;
    case Place::Empty: break;
    }
    return placeOf(lockPathOf(path())) != Place::Other;
}

// Where the table lives is decided by the program folder alone: beside the
// program when that can be written, else in the player's own folder, which
// the shipped table seeds until its first save. So a copy of the game in a
// writable folder and an installed one never take each other's table.
QString ScoreFile::readPath() const
{
    if (!programFolderWritable()) {
        const QString user = userPath();
        if (placeOf(user) == Place::RegularFile)
            return user;
    }
    return path();
}

bool ScoreFile::changedSinceSeen(const QString& from, const ScoreTable& onDisk) const
{
    return seen_ && seenFrom_ == from && onDisk != *seen_;
}

void ScoreFile::read(ScoreTable& table) const
{
    const QString from = readPath();
    ScoreTable onDisk{};
    const int records = readRecords(from, onDisk);
    if (unsaved_) {
        // Another run saved since: its table, with what this run could not
        // save offered to it once.
        if (changedSinceSeen(from, onDisk))
            unsaved_ = withEntries(onDisk, addedEntries(*unsaved_, *seen_));
        seen_ = onDisk;
        seenFrom_ = from;
        table = *unsaved_;
        return;
    }
    seen_ = onDisk;
    seenFrom_ = from;
    std::copy_n(onDisk.begin(), records, table.begin());
}

QString ScoreFile::write(const ScoreTable& table)
{
    const QString to = savePath();
    const QString from = readPath();
    ScoreTable onDisk{};
    readRecords(from, onDisk);
    // Kept as the file holds it, so the rest of the run shows the same table
    // whether the save succeeds or not.
    ScoreTable out = StoredScoreTable(table);
    if (changedSinceSeen(from, onDisk))
        out = withEntries(onDisk, addedEntries(out, *seen_));
    if (saveBytes(to, SerializeScoreTable(out))) {
        unsaved_.reset();
        seen_ = out;
        seenFrom_ = to;
        return to;
    }
    unsaved_ = out;
    seen_ = onDisk;
    seenFrom_ = from;
    return QString();
}

ScoreFile::Lock::Lock() = default;
ScoreFile::Lock::Lock(Lock&&) noexcept = default;
ScoreFile::Lock& ScoreFile::Lock::operator=(Lock&&) noexcept = default;
ScoreFile::Lock::~Lock() = default;

ScoreFile::Lock ScoreFile::lock(int waitMs) const
{
    Lock held;
    removeDanglingLink(lockPathOf(path()));
    const QString to = savePath();
    if (to.isEmpty() || !QDir().mkpath(QFileInfo(to).absolutePath()))
        return held;
    const QString lockPath = lockPathOf(to);
    removeDanglingLink(lockPath);
    // A folder or a link is no lock that any run could ever release.
    if (placeOf(lockPath) == Place::Other)
        return held;
    auto file = std::make_unique<QLockFile>(lockPath);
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
    const QFileInfoList entries =
        QDir(table.absolutePath())
            .entryInfoList({tableName + QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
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
