#include "scorefile.h"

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

// The player's own copy exists only while the program folder cannot be
// written (a successful save there removes it), so when it exists it holds
// the latest table; until then the shipped file seeds it.
void ScoreFile::read(ScoreTable& table) const
{
    const QString user = userPath();
    const QString from = !user.isEmpty() && QFileInfo::exists(user) ? user : path();
    ParseScoreTable(readBytes(from), table);
}

QString ScoreFile::write(const ScoreTable& table) const
{
    const QByteArray bytes = SerializeScoreTable(table);
    const QString user = userPath();
    if (saveBytes(path(), bytes)) {
        if (!user.isEmpty() && QFileInfo::exists(user))
            QFile::remove(user);
        return path();
    }
    if (saveBytes(user, bytes))
        return user;
    return QString();
}

} // namespace lumo
