// SPDX-License-Identifier: GPL-3.0-or-later
#include "testruntime.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace lumo::test {

VirtualTimer::VirtualTimer(VirtualClock& clock, int intervalMs) : clock_(&clock), interval_(intervalMs)
{
    // The timer starts disabled, and its due time is set only when it is enabled.
    clock_->timers_.push_back(this);
}

VirtualTimer::~VirtualTimer()
{
    // The clock's destructor has nulled clock_, so there is no list left to leave.
    if (!clock_)
        return;
    auto& t = clock_->timers_;
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

void VirtualTimer::setInterval(int ms)
{
    interval_ = ms;
    // Changing the interval of a running timer restarts its count from now. At now 100 with 50 ms,
    // it falls due at 150.
    if (enabled_ && clock_)
        due_ = clock_->now_ + interval_;
}

void VirtualTimer::setEnabled(bool on)
{
    // Only a switch from off to on schedules a tick one interval from now. Enabling a timer that
    // is already on keeps its due time.
    if (on && !enabled_ && clock_)
        due_ = clock_->now_ + interval_;
    enabled_ = on;
}

VirtualClock::~VirtualClock()
{
    for (VirtualTimer* t : timers_)
        t->clock_ = nullptr;
}

void VirtualClock::advance(qint64 ms)
{
    // The target is fixed here, so a handler that advances the clock itself does not widen the
    // range this call covers.
    const qint64 target = now_ + ms;
    for (;;) {
        VirtualTimer* next = nullptr;
        for (VirtualTimer* t : timers_)
            if (t->enabled_ && t->interval_ > 0 && t->due_ <= target && (!next || t->due_ < next->due_))
                next = t;
        if (!next)
            break;
        // max keeps time from going back when a handler's own advance has already moved now_ past
        // this tick.
        now_ = std::max(now_, next->due_);
        // The timer is rescheduled before it fires, so a handler that disables it or sets a new
        // interval overrides this. A 30 ms timer due at 30, advanced by 100 from 0, fires at 30,
        // 60 and 90, then stops with due 120 and now_ at 100.
        next->due_ += next->interval_;
        next->fire();
    }
    now_ = std::max(now_, target);
}

int VirtualClock::activeTimers() const
{
    // Enabled timers with interval 0 are counted too, although they never fire.
    return static_cast<int>(
        std::count_if(timers_.begin(), timers_.end(), [](const VirtualTimer* t) { return t->enabled_; }));
}

void RecordingMusicPlayer::setFileName(const QString& path)
{
    file = path;
    calls << QStringLiteral("file ") + path;
}

void RecordingMusicPlayer::play()
{
    calls << QStringLiteral("play");
    // onPlay runs before the state changes, so it still sees the state from before play().
    if (onPlay)
        onPlay();
    state = stateAfterPlay;
}

void RecordingMusicPlayer::stop()
{
    calls << QStringLiteral("stop");
    state = stateAfterStop;
}

int RecordingMusicPlayer::playState() const
{
    return state;
}

void RecordingMusicPlayer::setRepeatCount(int count)
{
    repeatCount = count;
    calls << QStringLiteral("repeat %1").arg(count);
}

void RecordingSpeaker::cutOff()
{
    // A text is marked cut only while the virtual clock says it is still being read.
    if (speaking() && !heard.isEmpty())
        heard.last() += QStringLiteral(" [cut]");
    until_ = 0;
}

void RecordingSpeaker::speak(const QString& text, Pace pace)
{
    cutOff();
    texts << text;
    paces << pace;
    calls << QStringLiteral("speak ") + text;
    heard << text;
    // Without a clock, or with msPerCharacter 0, speaking() is false at once. Ten characters at 50
    // ms keep it speaking for 500 ms of virtual time.
    if (clock)
        until_ = clock->now() + qint64(msPerCharacter) * text.size();
}

void RecordingSpeaker::stop()
{
    cutOff();
    calls << QStringLiteral("stop");
}

bool RecordingSpeaker::speaking() const
{
    return clock && clock->now() < until_;
}

TestRuntime::TestRuntime()
{
    speakerStandIn.clock = &clock;
}

std::unique_ptr<Timer> TestRuntime::createTimer(int intervalMs)
{
    return std::make_unique<VirtualTimer>(clock, intervalMs);
}

BoxAnswer TestRuntime::messageBox(QWidget*, const QString& text, const QString& title, BoxButtons buttons,
                                  BoxIcon icon)
{
    // The box is recorded before onMessage is asked, so the handler already finds it in boxes.
    BoxRecord r{BoxRecord::Message, text, title, buttons, icon, clock.now(), {}};
    boxes.push_back(r);
    if (onMessage)
        return onMessage(r);
    // The defaults are No for YesNoDefaultNo, Yes for YesNo, and Ok for every other button set.
    if (buttons == BoxButtons::YesNoDefaultNo)
        return BoxAnswer::No;
    return buttons == BoxButtons::YesNo ? BoxAnswer::Yes : BoxAnswer::Ok;
}

QString TestRuntime::inputBox(QWidget*, const QString& prompt, const QString& title)
{
    BoxRecord r{BoxRecord::Input, prompt, title, BoxButtons::Ok, BoxIcon::None, clock.now(), {}};
    boxes.push_back(r);
    return onInput ? onInput(r) : QString();
}

QString TestRuntime::inputBox(QWidget*, const QString& prompt, const QString& title, const QStringList& earlier)
{
    BoxRecord r{BoxRecord::Input, prompt, title, BoxButtons::Ok, BoxIcon::None, clock.now(), earlier};
    boxes.push_back(r);
    return onInput ? onInput(r) : QString();
}

QString TestRuntime::secretBox(QWidget*, const QString& prompt, const QString& title)
{
    BoxRecord r{BoxRecord::Secret, prompt, title, BoxButtons::Ok, BoxIcon::None, clock.now(), {}};
    boxes.push_back(r);
    return onInput ? onInput(r) : QString();
}

QString TestRuntime::saveFileName(QWidget*, const QString&, const QString& suggested, const QString&)
{
    // Every request is recorded. Without onSaveFile, the empty name stands for a cancelled dialog.
    saveDialogs << suggested;
    return onSaveFile ? onSaveFile(suggested) : QString();
}

QList<BoxRecord> TestRuntime::messageBoxes() const
{
    QList<BoxRecord> out;
    for (const BoxRecord& b : boxes)
        if (b.kind == BoxRecord::Message)
            out << b;
    return out;
}

void TestRuntime::randomize()
{
    ++randomizeCount;
}

float TestRuntime::rnd()
{
    // Scripted values are used first, oldest first, and only then does the generator take over.
    if (!scriptedRandom.empty()) {
        const float u = scriptedRandom.front();
        scriptedRandom.pop_front();
        return u;
    }
    // The top 24 bits of the 32-bit draw, scaled by 2^-24, give a float in [0, 1) in equal steps
    // of 2^-24.
    return static_cast<float>(generator() >> 8) * (1.0f / 16777216.0f);
}

void TestRuntime::openUrl(const QString& url, bool newWindow)
{
    openedUrls << (newWindow ? url + QStringLiteral(" [new window]") : url);
}

QString assetsDir()
{
    return QStringLiteral(LUMO_ASSETS_DIR);
}

namespace {
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        if (it.fileInfo().isDir())
            QDir().mkpath(to + '/' + rel);
        else
            QFile::copy(src, to + '/' + rel);
    }
}
} // namespace

ProgramFolder::ProgramFolder(const QStringList& folders)
{
    // Each named folder is copied into a folder of the same name in the temporary directory. A
    // folder missing from the assets leaves only an empty copy.
    for (const QString& f : folders)
        copyTree(assetsDir() + '/' + f, dir_.path() + '/' + f);
    // Copies of read-only sources must stay writable for the test.
    QDirIterator it(dir_.path(), QDir::Files, QDirIterator::Subdirectories);
    // Every copied file becomes read-write for the owner and read-only for group and others.
    while (it.hasNext())
        QFile::setPermissions(it.next(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

bool ProgramFolder::remove(const QString& relative) const
{
    const QString p = file(relative);
    // A folder is removed with all its contents; a file is removed on its own.
    if (QFileInfo(p).isDir())
        return QDir(p).removeRecursively();
    return QFile::remove(p);
}

bool ProgramFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString p = file(relative);
    // Parent folders are made first, so a test can write to a path whose folders do not exist yet.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray ProgramFolder::read(const QString& relative) const
{
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

} // namespace lumo::test
