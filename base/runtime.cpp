// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/runtime.h"

#include <QStandardPaths>

namespace lumo {

QString Runtime::dataFolder() const
{
    return userDataFolder();
}

QString Runtime::userDataFolder()
{
    // The generic location honours XDG_DATA_HOME whatever the program's
    // own name is.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/lumo");
}

QString Runtime::saveFileName(QWidget*, const QString&, const QString&, const QString&)
{
    return QString();
}

QString programPath(const Runtime& rt, const QString& relative)
{
    return rt.programFolder() + QLatin1Char('/') + relative;
}

void Runtime::setSpeechOn(bool on)
{
    if (speechOn_ && !on)
        speaker().stop();
    if (!speechOn_ && on && speaker().available())
        speaker().prepare();
    speechOn_ = on;
}

void Runtime::speak(const QString& text)
{
    if (speechOn_ && !text.trimmed().isEmpty() && speaker().available()) {
        ++textsSpoken_;
        speaker().speak(text);
    }
}

void Runtime::stopSpeaking()
{
    if (speechOn_)
        speaker().stop();
}

} // namespace lumo
