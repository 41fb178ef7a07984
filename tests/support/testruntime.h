// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime the tests drive: a virtual clock whose advance() fires the
// due timer ticks in time order, scripted message and input boxes that
// record what they showed, recording players and a seeded random source.

#include "base/runtime.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <random>
#include <vector>

namespace lumo::test {

class VirtualClock;

class VirtualTimer : public Timer {
public:
    VirtualTimer(VirtualClock& clock, int intervalMs);
    ~VirtualTimer() override;
    void setInterval(int ms) override;
    int interval() const override { return interval_; }
    void setEnabled(bool on) override;
    bool isEnabled() const override { return enabled_; }

private:
    friend class VirtualClock;
    VirtualClock* clock_; // null once the clock is gone
    int interval_;
    bool enabled_ = false;
    qint64 due_ = 0;
};

class VirtualClock {
public:
    VirtualClock() = default;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    // Screens deleted later than the clock (deferred deletes) find their
    // timers detached rather than pointing at a clock that is gone.
    ~VirtualClock();
    qint64 now() const { return now_; }
    // Moves time on by ms and fires every tick that falls due on the way,
    // earliest first. A handler may advance the clock itself (a box that
    // stays open a while).
    void advance(qint64 ms);
    int activeTimers() const;

private:
    friend class VirtualTimer;
    qint64 now_ = 0;
    std::vector<VirtualTimer*> timers_;
};

struct BoxRecord {
    enum Kind { Message, Input, Secret } kind = Message;
    QString text;
    QString title;
    BoxButtons buttons = BoxButtons::Ok;
    BoxIcon icon = BoxIcon::None;
    qint64 shownAt = 0;
    // The earlier answers an input box offered, the first on top.
    QStringList choices;
};

class RecordingEffectPlayer : public EffectPlayer {
public:
    void playSync(const QByteArray& image) override
    {
        played.push_back(image);
        if (onPlay)
            onPlay(image);
    }
    std::vector<QByteArray> played;
    // Called at every play, after it is recorded.
    std::function<void(const QByteArray&)> onPlay;
};

// Records every call as text: "file <path>", "play", "stop", "repeat <n>".
// play() and stop() set the reported state, which a test may script.
class RecordingMusicPlayer : public MusicPlayer {
public:
    void setFileName(const QString& path) override;
    QString fileName() const override { return file; }
    void play() override;
    void stop() override;
    int playState() const override;
    void setRepeatCount(int count) override;

    QStringList calls;
    // Called at every play, after it is recorded.
    std::function<void()> onPlay;
    QString file;
    int state = Stopped;
    int stateAfterPlay = Playing;
    int stateAfterStop = Stopped;
    int repeatCount = 0;
};

// Records every text it is given to read, and every stop, in `calls` as
// "speak <text>" and "stop". `voice` says whether a voice is available.
// With a reading pace, a text takes that many milliseconds of the virtual
// clock a character, and `heard` tells what was read whole and what cut
// off.
class RecordingSpeaker : public Speaker {
public:
    bool available() const override { return voice; }
    using Speaker::speak;
    void speak(const QString& text, Pace pace) override;
    void stop() override;
    bool speaking() const override;

    bool voice = true;
    QStringList texts;
    // The pace of each of `texts`.
    QList<Pace> paces;
    QStringList calls;
    // Milliseconds a character; 0 reads every text at once.
    int msPerCharacter = 0;
    // Every text read, in order; one cut off before its end ends in
    // " [cut]".
    QStringList heard;
    const VirtualClock* clock = nullptr;

private:
    void cutOff();
    qint64 until_ = 0;
};

class TestRuntime : public Runtime {
public:
    TestRuntime();

    std::unique_ptr<Timer> createTimer(int intervalMs) override;
    BoxAnswer messageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
                         BoxIcon icon) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QStringList& earlier) override;
    // Answered by onInput, recorded as a Secret box.
    QString secretBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter) override;
    void randomize() override;
    float rnd() override;
    QString programFolder() const override { return programDir; }
    QString currentDirectory() const override { return currentDir; }
    QString dataFolder() const override { return dataDir; }
    void openUrl(const QString& url, bool newWindow) override;
    void endProcess() override { ++endCount; }
    EffectPlayer& effects() override { return realEffects ? *realEffects : effectPlayer; }
    MusicPlayer& music() override { return realMusic ? *realMusic : musicPlayer; }
    Speaker& speaker() override { return realSpeaker ? *realSpeaker : speakerStandIn; }
    bool screenReaderRunning() const override { return screenReader; }

    VirtualClock clock;

    // Every box shown, in order. The answer comes from onMessage / onInput;
    // by default a message box answers Ok (Yes for Yes/No, No where No is
    // the default) and an input
    // box answers the empty text.
    std::vector<BoxRecord> boxes;
    std::function<BoxAnswer(const BoxRecord&)> onMessage;
    std::function<QString(const BoxRecord&)> onInput;
    QList<BoxRecord> messageBoxes() const;

    // Values handed out by rnd() before the seeded generator takes over.
    std::deque<float> scriptedRandom;
    int randomizeCount = 0;
    std::mt19937 generator{12345};

    QString programDir;
    QString currentDir;
    // The player's data folder: a fresh temporary one, never the real one.
    QTemporaryDir dataHome;
    QString dataDir = dataHome.path() + QStringLiteral("/lumo");
    // File dialogs: each asks onSaveFile (the suggested path is recorded);
    // without it the dialog is cancelled.
    QStringList saveDialogs;
    std::function<QString(const QString& suggested)> onSaveFile;
    QStringList openedUrls; // "url" or "url [new window]"
    int endCount = 0;
    // Whether the desktop has a screen reader running.
    bool screenReader = false;

    RecordingEffectPlayer effectPlayer;
    RecordingMusicPlayer musicPlayer;
    RecordingSpeaker speakerStandIn;
    // Real players in their place, for a test that must see what a file
    // does to them; the test owns them.
    EffectPlayer* realEffects = nullptr;
    MusicPlayer* realMusic = nullptr;
    Speaker* realSpeaker = nullptr;
};

// A temporary program folder with copies of the game's real Beeld, Geluid
// and Data folders (or only some of them), to be changed freely by a test.
class ProgramFolder {
public:
    explicit ProgramFolder(const QStringList& folders = {"Beeld", "Geluid", "Data"});
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.path() + '/' + relative; }
    bool remove(const QString& relative) const;
    bool write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// Leaves the scale to the window for as long as it lives, whatever
// LUMO_SCALE the environment pins.
class ScaleNotPinned {
public:
    ScaleNotPinned() : saved_(qgetenv("LUMO_SCALE")) { qunsetenv("LUMO_SCALE"); }
    ~ScaleNotPinned()
    {
        if (saved_.isNull())
            qunsetenv("LUMO_SCALE");
        else
            qputenv("LUMO_SCALE", saved_);
    }
    ScaleNotPinned(const ScaleNotPinned&) = delete;
    ScaleNotPinned& operator=(const ScaleNotPinned&) = delete;

private:
    QByteArray saved_;
};

// The folder that holds the game's shipped assets in the source tree.
QString assetsDir();

} // namespace lumo::test
