// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound: effect sounds through SDL2_mixer, background music from
// FluidSynth (with the SoundFont named by LUMO_SOUNDFONT) into the same
// mixer. The libraries are loaded and the mixer opened at the first sound,
// in a thread of their own: the user interface never waits for a sound
// server. A tune asked for meanwhile starts once the mixer is open; the
// first effect sound waits a moment for it.
//
// Nothing here ever reports a failure: without a sound card the mixer runs
// on SDL's silent "dummy" driver, and a file that cannot be played is
// simply not heard.

#include "base/runtime.h"

#include <QString>

#include <memory>

namespace lumo {

class SdlEffectPlayer : public EffectPlayer {
public:
    // Returns when the sound has ended; the music plays on meanwhile in
    // SDL's audio thread.
    void playSync(const QByteArray& image) override;
};

class SdlMusicPlayer : public MusicPlayer {
public:
    // Plays the file once in all until a repeat count is written.
    static constexpr int DefaultRepeatCount = 1;

    SdlMusicPlayer() = default;
    ~SdlMusicPlayer() override;
    SdlMusicPlayer(const SdlMusicPlayer&) = delete;
    SdlMusicPlayer& operator=(const SdlMusicPlayer&) = delete;

    void setFileName(const QString& path) override;
    QString fileName() const override { return file_; }
    void play() override;
    void stop() override;
    int playState() const override;
    void setRepeatCount(int count) override;

    int repeatCount() const { return repeat_; }

private:
    QString file_;
    int repeat_ = DefaultRepeatCount;
};

std::unique_ptr<EffectPlayer> makeEffectPlayer();
std::unique_ptr<MusicPlayer> makeMusicPlayer();

// For the voice (speech.cpp), which plays into the same mixer on a channel
// of its own: opens the mixer as a first sound would, true when it is open.
bool openMixer();
// While the voice reads, the music plays on underneath, MusicUnderVoice
// thousandths as loud; it comes back up MusicStaysDownMs after the voice
// has stopped, unless the voice goes on before.
void setMusicLowered(bool lowered);
inline constexpr int MusicUnderVoice = 60;
inline constexpr int MusicStaysDownMs = 1000;
// While voorlezen is on, the effect sounds play at this volume of the
// mixer's 128: the right and wrong sounds are some 5 dB louder than the
// voice, and half their volume keeps them below it.
void setEffectsUnderVoice(bool on);
inline constexpr int EffectsWithVoice = 64;

// Stops every sound and closes the mixer. Not needed at exit (the process
// ends at once), but safe at any time and more than once; a later sound
// opens the mixer again.
void closeAudio();

// Waits at most ms for the mixer that the first sound began to open (and
// starts opening it if no sound has yet); whether it is open.
bool waitForAudioDevice(int ms);

} // namespace lumo
