// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/adultpin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace lumo {

namespace {

// A hash string is short; a larger file is no PIN of ours.
constexpr qint64 MostBytes = 1024;

// One line, written whole or not at all; for the owner alone when asked,
// before anything is in it.
bool writeLine(const QString& file, const QString& text, bool ownerOnly)
{
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (ownerOnly && !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        out.cancelWriting();
        return false;
    }
    const QByteArray line = text.toLatin1() + '\n';
    if (out.write(line) != line.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

QString adultPinFileIn(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ouders-pin"));
}

std::optional<QString> readAdultPinHash(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = in.read(MostBytes + 1);
    if (bytes.size() > MostBytes)
        return std::nullopt;
    const QString hash = QString::fromLatin1(bytes).trimmed();
    if (hash.isEmpty() || !hash.startsWith(QLatin1Char('$')))
        return std::nullopt;
    return hash;
}

bool writeAdultPinHash(const QString& file, const QString& hash)
{
    return writeLine(file, hash, true);
}

bool clearAdultPin(const QString& file)
{
    return !QFileInfo::exists(file) || QFile::remove(file);
}

QString adultLanguageFileIn(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ouders-taal"));
}

QString readAdultLanguage(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    const QString code = QString::fromLatin1(in.read(16)).trimmed();
    // Two or three small letters, as a language's code is; anything else
    // is not ours and is left unused.
    for (const QChar c : code)
        if (c < QLatin1Char('a') || c > QLatin1Char('z'))
            return QString();
    return code.size() >= 2 && code.size() <= 3 ? code : QString();
}

bool writeAdultLanguage(const QString& file, const QString& code)
{
    return writeLine(file, code, false);
}

} // namespace lumo
