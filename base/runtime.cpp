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
    // Switching off drops what waits, silences the voice and releases it; only an available voice
    // is asked to prepare.
    if (speechOn_ && !on) {
        waiting_.clear();
        speaker().stop();
        speaker().release();
    }
    if (!speechOn_ && on && speaker().available())
        speaker().prepare();
    speechOn_ = on;
}

bool Runtime::canSpeak(const QString& text)
{
    // Blank or whitespace-only text is neither spoken nor queued.
    return speechOn_ && !text.trimmed().isEmpty() && speaker().available();
}

void Runtime::handOver(const QString& text, bool name, Speaker::Pace pace)
{
    ++textsSpoken_;
    // Marks the text now read as a name, so a later name is handed over at once instead of waiting
    // for it.
    readingName_ = name;
    speaker().speak(text, pace);
}

void Runtime::speak(const QString& text, Speaker::Pace pace)
{
    if (!canSpeak(text))
        return;
    // A plain speak drops everything queued, so it replaces what was due rather than following it.
    waiting_.clear();
    handOver(text, false, pace);
}

void Runtime::speakAfter(const QString& text)
{
    if (!canSpeak(text))
        return;
    // A name that waited is passed by the text that follows it.
    std::erase_if(waiting_, [](const Waiting& w) { return w.name; });
    // With nothing read and nothing waiting, the text goes straight to the voice.
    if (!speaking()) {
        handOver(text, false);
        return;
    }
    waiting_.push_back({text, false});
    sayWaiting();
}

void Runtime::speakName(const QString& name)
{
    if (!canSpeak(name))
        return;
    std::erase_if(waiting_, [](const Waiting& w) { return w.name; });
    // A name goes out at once only when nothing waits and the voice is idle or reading a name, so
    // quick moves replace each other.
    if (waiting_.empty() && (readingName_ || !speaker().speaking())) {
        handOver(name, true);
        return;
    }
    waiting_.push_back({name, true});
    sayWaiting();
}

void Runtime::sayWaiting()
{
    // The voice reads on its own; whether it is done is asked a few times a
    // second, only while something waits.
    if (!waitTimer_) {
        // Made on first use; each tick calls this method again.
        waitTimer_ = createTimer(100);
        waitTimer_->setHandler([this] { sayWaiting(); });
    }
    // Speech switched off meanwhile empties the queue, which stops the timer below.
    if (!speechOn_)
        waiting_.clear();
    if (!waiting_.empty() && !speaker().speaking()) {
        const Waiting next = waiting_.front();
        waiting_.erase(waiting_.begin());
        handOver(next.text, next.name);
    }
    // The timer runs only while something still waits.
    waitTimer_->setEnabled(!waiting_.empty());
}

void Runtime::stopSpeaking()
{
    if (speechOn_) {
        waiting_.clear();
        speaker().stop();
    }
}

bool Runtime::speaking()
{
    // Queued text counts as speaking, so text added between two readings still lines up behind it.
    return speechOn_ && (!waiting_.empty() || speaker().speaking());
}

} // namespace lumo
