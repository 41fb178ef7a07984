#pragma once
// Temporary stand-in until the sound loader lands.
#include <QByteArray>
#include <QFile>
#include <QString>
namespace lumo {
inline QByteArray LoadSoundFile(const QString& programFolder, const QString& name)
{
    QFile f(programFolder + "/Geluid/" + name);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
}
