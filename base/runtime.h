// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one door to the outside world. Screens get a Runtime and never touch
// QTimer, QMessageBox, SDL, the process or the file locations themselves,
// so that every screen can be driven by a virtual clock in the tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace lumo {

// The program's title; window captions and message titles are built from it.
inline const QString ProgramTitle = QStringLiteral("LUMO");

// A screen's timer. The first tick comes one interval after switching on;
// ticks arrive on the UI thread between handlers; a timer switched off (or
// destroyed) delivers no more ticks.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    virtual void setEnabled(bool on) = 0;
    virtual bool isEnabled() const = 0;

    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

protected:
    void fire()
    {
        if (handler_)
            handler_();
    }

private:
    std::function<void()> handler_;
};

// YesNoDefaultNo: a question whose safe answer is No, which Return gives.
enum class BoxButtons { Ok, YesNo, YesNoDefaultNo };
enum class BoxIcon { None, Information };
enum class BoxAnswer { Ok, Yes, No };

// Plays a whole WAV image held in memory and returns when it has ended.
class EffectPlayer {
public:
    virtual ~EffectPlayer() = default;
    virtual void playSync(const QByteArray& image) = 0;
};

// The background music player: a file name, play, stop, a play state and a
// repeat count. Play state 2 means playing, 0 stopped.
class MusicPlayer {
public:
    static constexpr int Stopped = 0;
    static constexpr int Playing = 2;

    virtual ~MusicPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual int playState() const = 0;
    virtual void setRepeatCount(int count) = 0;
};

// Reads texts aloud in Dutch, for children who cannot read yet. speak()
// returns at once; the text is read while the game goes on, and a new text
// cuts off the one being read.
class Speaker {
public:
    // Children's pace is slow and clear; the ordinary pace (a grown-up's)
    // is for a text that must be said within a given time.
    enum class Pace { Child, Ordinary };

    virtual ~Speaker() = default;
    // Whether this computer has a voice to read with. Asking loads nothing.
    virtual bool available() const = 0;
    void speak(const QString& text) { speak(text, Pace::Child); }
    virtual void speak(const QString& text, Pace pace) = 0;
    virtual void stop() = 0;
    // Voorlezen was switched on: a voice that takes a while to load may
    // start loading now, out of the game's way.
    virtual void prepare() {}
    // Voorlezen was switched off again.
    virtual void release() {}
    // Whether the voice is still reading a text.
    virtual bool speaking() const { return false; }
};

class Runtime {
public:
    virtual ~Runtime() = default;

    // Timers. The returned timer is off until switched on.
    virtual std::unique_ptr<Timer> createTimer(int intervalMs) = 0;

    // Modal boxes: they hold the calling routine, timers go on ticking.
    virtual BoxAnswer messageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
                                 BoxIcon icon) = 0;
    // Returns the typed text, or the empty text for Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title) = 0;
    // The same box, offering earlier answers in an editable list (the first
    // one on top); the edit starts empty and typing works as in the plain
    // box. Without a list of its own a runtime shows the plain box.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QStringList& earlier)
    {
        (void)earlier;
        return inputBox(parent, prompt, title);
    }

    // The input box for a secret (a PIN): what is typed is not shown.
    // Returns the typed text, or the empty text for Cancel.
    virtual QString secretBox(QWidget* parent, const QString& prompt, const QString& title)
    {
        return inputBox(parent, prompt, title);
    }

    // Uniform random numbers in [0, 1), single precision, and reseeding
    // from the clock.
    virtual void randomize() = 0;
    virtual float rnd() = 0;

    // The folder that holds the program, and the process's current directory.
    virtual QString programFolder() const = 0;
    virtual QString currentDirectory() const = 0;
    // The player's own data folder for what the game keeps between runs
    // ($XDG_DATA_HOME/lumo, by default ~/.local/share/lumo); it may not
    // exist yet.
    virtual QString dataFolder() const;
    // The same folder for a process that has no runtime (the command line).
    static QString userDataFolder();

    // Asks where to save a file, starting from `suggested`; returns the
    // chosen path, or the empty text when the player cancels.
    virtual QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                 const QString& filter);

    // Hands a link (mailto: or http:) to the desktop; newWindow asks for a
    // new browser window.
    virtual void openUrl(const QString& url, bool newWindow) = 0;

    // Ends the process at once; no closing routine of any screen runs.
    virtual void endProcess() = 0;

    virtual EffectPlayer& effects() = 0;
    virtual MusicPlayer& music() = 0;
    virtual Speaker& speaker() = 0;

    // Whether a screen reader (such as Orca) runs on this desktop. Asked
    // when it matters, not kept: a reader may be started at any time.
    virtual bool screenReaderRunning() const { return false; }

    // Voorlezen: off until switched on, and then only where a voice is
    // available. Screens call speak() wherever a text should be heard; it
    // does nothing while voorlezen is off.
    bool speechAvailable() { return speaker().available(); }
    bool speechOn() const { return speechOn_; }
    void setSpeechOn(bool on);
    // What a screen says, or its news: cuts off what is being read and
    // whatever waits.
    void speak(const QString& text, Speaker::Pace pace = Speaker::Pace::Child);
    // Said once the text being read has been said whole; a later speak()
    // drops it.
    void speakAfter(const QString& text);
    // The name of what the mouse rests on or the keyboard reaches: it waits
    // until the text being read has been said, so that no instruction is
    // cut off by a picture's name, and gives way to a later name. A name
    // being read is cut off by the next at once.
    void speakName(const QString& name);
    void stopSpeaking();
    // Whether the voice still reads, or has something waiting.
    bool speaking();
    // Counts the texts handed to the voice: a screen can tell whether the
    // text it had read is still the last one.
    quint64 textsSpoken() const { return textsSpoken_; }

private:
    struct Waiting {
        QString text;
        bool name;
    };
    bool canSpeak(const QString& text);
    void handOver(const QString& text, bool name, Speaker::Pace pace = Speaker::Pace::Child);
    // Hands on what waits once the voice has finished.
    void sayWaiting();

    bool speechOn_ = false;
    quint64 textsSpoken_ = 0;
    bool readingName_ = false; // what the voice reads is a name
    std::vector<Waiting> waiting_;
    std::unique_ptr<Timer> waitTimer_;
};

// A path under the program folder, written with forward slashes:
// programPath(rt, "Beeld/draak.gif").
QString programPath(const Runtime& rt, const QString& relative);

} // namespace lumo
