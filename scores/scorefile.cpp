#include "scores/scorefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <utility>

namespace lumo {

namespace {

// Ten records of even very long names fit many times over; a damaged file
// of any size must not be read whole into memory.
constexpr qint64 MaxReadBytes = 1 << 20;

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.read(MaxReadBytes);
}

// Written beside the old file and renamed over it, so a failure on the way
// (disk full, folder read-only) leaves the previous table whole.
bool saveBytes(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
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

} // namespace

ScoreFile::ScoreFile(QString programFolder) : programFolder_(std::move(programFolder)) {}

QString ScoreFile::path() const
{
    return programFolder_ + QStringLiteral("/Data/scores1.dat");
}

QString ScoreFile::userPath() const
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/scores1.dat");
}

bool ScoreFile::programFolderWritable() const
{
    const QFileInfo data(programFolder_ + QStringLiteral("/Data"));
    if (!data.exists())
        return QFileInfo(programFolder_).isWritable();
    if (!data.isDir() || !data.isWritable())
        return false;
    const QFileInfo file(path());
    return !file.exists() || (file.isFile() && file.isWritable());
}

// Where the table lives is decided by the program folder alone: beside the
// program when that can be written, else in the player's own folder, which
// the shipped table seeds until its first save. So a copy of the game in a
// writable folder and an installed one never take each other's table.
void ScoreFile::read(ScoreTable& table) const
{
    QString from = path();
    if (!programFolderWritable()) {
        const QString user = userPath();
        if (!user.isEmpty() && QFileInfo::exists(user))
            from = user;
    }
    ParseScoreTable(readBytes(from), table);
}

QString ScoreFile::write(const ScoreTable& table) const
{
    const QString to = programFolderWritable() ? path() : userPath();
    return saveBytes(to, SerializeScoreTable(table)) ? to : QString();
}

} // namespace lumo
