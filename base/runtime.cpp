// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/runtime.h"

namespace lumo {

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
