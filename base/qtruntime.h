// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime of the real program: Qt timers and dialogs, the desktop's
// link handling, and the players it is given.

#include "base/runtime.h"

#include <random>

namespace lumo {

// How much larger than normal the boxes over `parent` are drawn: the scale
// of the screen they are shown over, between 1 and 2.
double boxScale(const QWidget* parent);

// A folder's path, given as the system gives it, in bytes, as a path that
// reaches that folder. Paths that are not valid UTF-8 (a Latin-1 "ë" on a
// UTF-8 system) do not survive as text: such a folder is opened and reached
// through its open handle (/proc/self/fd/N), which stays open for the rest
// of the run. When even that is impossible, the text as near as it gets,
// which names no folder.
QString folderPathFromBytes(const QByteArray& bytes);

class QtRuntime : public Runtime {
public:
    // Without a speaker there is no voice: voorlezen cannot be switched on.
    QtRuntime(std::unique_ptr<EffectPlayer> effects, std::unique_ptr<MusicPlayer> music,
              std::unique_ptr<Speaker> speaker = nullptr);
    ~QtRuntime() override;

    std::unique_ptr<Timer> createTimer(int intervalMs) override;
    BoxAnswer messageBox(QWidget* parent, const QString& text, const QString& title, BoxButtons buttons,
                         BoxIcon icon) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString secretBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QStringList& earlier) override;
    QString saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                         const QString& filter) override;
    void randomize() override;
    float rnd() override;
    QString programFolder() const override;
    QString currentDirectory() const override;
    void openUrl(const QString& url, bool newWindow) override;
    [[noreturn]] void endProcess() override;
    EffectPlayer& effects() override { return *effects_; }
    MusicPlayer& music() override { return *music_; }
    Speaker& speaker() override { return *speaker_; }
    // Asks the desktop's accessibility service (AT-SPI) on the session bus,
    // as Qt's own bridge does, whether it has a screen reader.
    bool screenReaderRunning() const override;

private:
    std::unique_ptr<EffectPlayer> effects_;
    std::unique_ptr<MusicPlayer> music_;
    std::unique_ptr<Speaker> speaker_;
    std::mt19937 gen_;
    QString programFolder_;
    QString currentDirectory_;
};

} // namespace lumo
