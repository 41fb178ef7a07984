// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/sdlaudio.h"

#include "audio/soundlibraries.h"
#include "audio/tunesoundfont.h"
#include "base/datafile.h"

#include <QFile>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>

namespace lumo {

const SoundLibraries& soundLibraries()
{
    static const SoundLibraries libs = loadLibraryFunctions<SoundLibraries>(
        {"libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0", "libfluidsynth.so.3"}, RTLD_NOW);
    return libs;
}

namespace {

// Set while the voice reads; read in SDL's audio thread. The music comes
// back up only a while after the voice has stopped, so that it stays down
// between texts that follow each other.
std::atomic<bool> musicLowered{false};
std::atomic<bool> effectsUnderVoice{false};
std::atomic<std::chrono::steady_clock::rep> musicRaisedAt{0};
constexpr auto MusicHold = std::chrono::milliseconds(MusicStaysDownMs);

bool musicDown()
{
    return musicLowered.load(std::memory_order_relaxed)
        || std::chrono::steady_clock::now().time_since_epoch().count()
        < musicRaisedAt.load(std::memory_order_relaxed);
}

// The music under the voice: far enough below it for every word to be
// heard (the tunes are about as loud as the voice), loud enough that it
// plainly goes on.
void lower(Uint8* stream, int len)
{
    auto* samples = reinterpret_cast<Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        samples[i] = Sint16(samples[i] * MusicUnderVoice / 1000);
}

// FluidSynth's warnings go to the terminal as it writes them, but for the
// one that a channel has no instrument at all: that is how the presets a
// tune never sounds are left out (see TuneSoundFont).
void fluidWarning(int level, const char* message, void* data)
{
    if (message && std::strncmp(message, "No preset found", 15) == 0)
        return;
    soundLibraries().fluid_default_log_function(level, message, data);
}

// FluidSynth with the game's SoundFont, rendering the tune straight into the
// mixer's music stream. It holds only the instruments its tune can choose:
// a tune that needs others gets a synthesiser of its own, and a new tune
// that needs the same ones only a new MIDI player.
class Synth {
public:
    // Null when FluidSynth cannot start or the SoundFont cannot be read.
    // Without a choice of presets it loads the whole SoundFont.
    static std::unique_ptr<Synth> create(int rate, const std::optional<std::set<PresetChoice>>& choices)
    {
        auto s = std::unique_ptr<Synth>(new Synth);
        const SoundLibraries& f = soundLibraries();
        static const bool filtered = (f.fluid_set_log_function(FLUID_WARN, fluidWarning, nullptr), true);
        Q_UNUSED(filtered);
        s->settings_ = f.new_fluid_settings();
        if (!s->settings_)
            return nullptr;
        f.fluid_settings_setnum(s->settings_, "synth.sample-rate", rate);
        // The level SDL_mixer set at full music volume, so the tunes sound as
        // loud as they always did.
        f.fluid_settings_setnum(s->settings_, "synth.gain", 1.2);
        // Only the instruments a tune uses are read from the SoundFont, when
        // it selects them: about 6 MB less than reading all of it, and the
        // same samples, so the same sound.
        f.fluid_settings_setint(s->settings_, "synth.dynamic-sample-loading", 1);
        // Voices are allocated up front. The densest tune sounds 87 at once
        // and no tune ever loses a note at 128; 256 would cost 1.3 MB more.
        f.fluid_settings_setint(s->settings_, "synth.polyphony", 128);
        s->synth_ = f.new_fluid_synth(s->settings_);
        if (!s->synth_)
            return nullptr;
        s->choices_ = choices;
        // The table of the tune's presets only: some 5 MB less than all of
        // TimGM6mb's. A SoundFont laid out otherwise is loaded whole.
        if (choices)
            s->font_ = TuneSoundFont::make(QStringLiteral(LUMO_SOUNDFONT), *choices);
        if (s->font_) {
            if (choices->empty())
                return s; // a tune without a note needs no instrument
            const TuneSoundFont::Callbacks& c = TuneSoundFont::callbacks();
            fluid_sfloader_t* loader = f.new_fluid_defsfloader(s->settings_);
            if (!loader
                || f.fluid_sfloader_set_callbacks(loader, c.open, c.read, c.seek, c.tell, c.close) != FLUID_OK)
                return nullptr;
            f.fluid_synth_add_sfloader(s->synth_, loader); // the synthesiser owns it
        }
        if (f.fluid_synth_sfload(s->synth_, s->font_ ? s->font_->fileName() : LUMO_SOUNDFONT, 1) == FLUID_FAILED)
            return nullptr;
        return s;
    }

    ~Synth()
    {
        const SoundLibraries& f = soundLibraries();
        stop();
        if (synth_)
            f.delete_fluid_synth(synth_);
        if (settings_)
            f.delete_fluid_settings(settings_);
        // Only now: FluidSynth reads the tune's SoundFont until it is gone.
        font_.reset();
    }

    // The presets it was made for; none when it holds the whole SoundFont.
    const std::optional<std::set<PresetChoice>>& choices() const { return choices_; }

    // Plays a Standard MIDI File from its start, `count` times in all
    // (0 or less: on and on).
    void play(const QByteArray& midi, int count)
    {
        const SoundLibraries& f = soundLibraries();
        std::lock_guard lock(mutex_);
        dropPlayer();
        player_ = f.new_fluid_player(synth_);
        if (!player_)
            return;
        // A file FluidSynth cannot parse ends the player at its first
        // callback: the state then reads stopped.
        f.fluid_player_add_mem(player_, midi.constData(), size_t(midi.size()));
        f.fluid_player_set_loop(player_, count >= 1 ? count : -1);
        f.fluid_player_play(player_);
    }

    void stop()
    {
        std::lock_guard lock(mutex_);
        dropPlayer();
    }

    bool playing()
    {
        std::lock_guard lock(mutex_);
        return isPlaying();
    }

    // SDL_mixer's music hook, in SDL's audio thread: the stream holds
    // silence, and the effect channels are mixed over the music afterwards.
    static void SDLCALL render(void* self, Uint8* stream, int len)
    {
        auto* s = static_cast<Synth*>(self);
        std::lock_guard lock(s->mutex_);
        if (s->isPlaying()) {
            soundLibraries().fluid_synth_write_s16(s->synth_, len / 4, stream, 0, 2, stream, 1, 2);
            s->sounded_ = true;
            if (musicDown())
                lower(stream, len);
        }
    }

private:
    Synth() = default;

    // The player counts as playing until its last note has faded; after
    // that nothing more is rendered, so a tune that has ended costs no CPU.
    bool isPlaying()
    {
        return player_ && soundLibraries().fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
    }

    void dropPlayer()
    {
        if (player_) {
            soundLibraries().delete_fluid_player(player_);
            player_ = nullptr;
        }
        // A tune that has sounded leaves voices, instruments and controller
        // settings behind; the next starts on a synthesiser as a new one
        // would be. (The reset alone lets the old voices ring on a moment;
        // cutting all sounds after it does not.) Without a sound since the
        // last reset nothing needs undoing, and quick stops and starts do
        // not flood FluidSynth's event queue.
        if (sounded_) {
            soundLibraries().fluid_synth_system_reset(synth_);
            soundLibraries().fluid_synth_all_sounds_off(synth_, -1);
            sounded_ = false;
        }
    }

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_player_t* player_ = nullptr;
    std::optional<std::set<PresetChoice>> choices_;
    std::unique_ptr<TuneSoundFont> font_;
    bool sounded_ = false; // rendered since the last reset
    std::mutex mutex_;     // between the UI thread and SDL's audio thread
};

// The one mixer of the process. Effects and music share it, so an effect
// sound plays over the music instead of interrupting it. It is called from
// the UI thread and from the voice's thread (speech.cpp), and opened in a
// thread of its own; its mutex guards its state. SDL mixes in its own
// audio thread.
//
// The device is opened in a thread of its own: a sound server that takes
// the connection and never answers would otherwise hold the whole game in
// SDL's connect, the name box with it. Until the device is open, a tune
// asked for is kept and starts as soon as it is; a device that never
// opens means silence.
class Mixer {
public:
    // Starts opening the mixer, at the first sound. Without a usable sound
    // card it falls back to the silent dummy driver so the game still
    // runs; should even that fail, the game stays silent. Returns at once:
    // whether the mixer is open by now.
    bool open()
    {
        std::lock_guard lock(mutex_);
        startOpening();
        return state_ == State::Open;
    }

    // Waits at most `ms` for an opening under way; whether the mixer is
    // open. Once a wait has been in vain, an effect sound (which holds the
    // caller anyway) waits no more until the opening ends.
    bool waitOpen(int ms)
    {
        std::unique_lock lock(mutex_);
        startOpening();
        if (state_ == State::Opening && !waitedInVain_
            && !opened_.wait_for(lock, std::chrono::milliseconds(ms),
                                 [this] { return state_ != State::Opening; }))
            waitedInVain_ = true;
        return state_ == State::Open;
    }

    bool isOpen()
    {
        std::lock_guard lock(mutex_);
        return state_ == State::Open;
    }

    // Starts a tune from its beginning. A file that is not a MIDI file, or
    // music that cannot start (no SoundFont), leaves the music stopped.
    // While the mixer opens, the tune waits for it.
    void playMusic(const QString& path, int count)
    {
        stopMusic();
        const QByteArray midi = readMidi(path);
        if (midi.isEmpty())
            return;
        const Tune tune{midi, count, presetChoicesOfTune(midi)};
        std::lock_guard lock(mutex_);
        if (state_ == State::Opening)
            wanted_ = tune;
        else if (state_ == State::Open)
            startTune(tune);
    }

    void stopMusic()
    {
        std::lock_guard lock(mutex_);
        wanted_.reset();
        if (synth_)
            synth_->stop();
    }

    // A tune waiting for the mixer counts as playing: it will.
    bool musicPlaying()
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Opening)
            return wanted_.has_value();
        return synth_ && synth_->playing();
    }

    void close()
    {
        std::unique_lock lock(mutex_);
        wanted_.reset();
        opened_.wait_for(lock, std::chrono::milliseconds(CloseWaitMs),
                         [this] { return state_ != State::Opening; });
        if (state_ != State::Open)
            return;
        const SoundLibraries& f = soundLibraries();
        f.Mix_HaltChannel(-1);
        dropSynth();
        f.Mix_CloseAudio();
        f.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_ = State::Closed;
        waitedInVain_ = false;
    }

private:
    enum class State { Closed, Opening, Open, Failed };
    struct Tune {
        QByteArray midi;
        int count = 1;
        std::optional<std::set<PresetChoice>> choices;
    };
    static constexpr int CloseWaitMs = 3000;

    // With the mutex held.
    void startOpening()
    {
        if (state_ != State::Closed)
            return;
        state_ = State::Opening;
        std::thread([this] { openDevice(); }).detach();
    }

    // In the opening thread: the libraries, the device, and the synthesiser
    // when a tune already waits for it (reading the SoundFont takes a
    // moment too). The mixer never goes away, so the thread may outlive
    // any player.
    void openDevice()
    {
        const bool ok = soundLibraries().loaded && openWithFallback();
        std::unique_ptr<Synth> synth;
        if (ok) {
            std::optional<Tune> waiting;
            {
                std::lock_guard lock(mutex_);
                waiting = wanted_;
            }
            if (waiting)
                synth = createSynth(waiting->choices);
        }
        std::lock_guard lock(mutex_);
        state_ = ok ? State::Open : State::Failed;
        if (ok && synth)
            synth_ = std::move(synth);
        if (ok && wanted_)
            startTune(*wanted_);
        wanted_.reset();
        opened_.notify_all();
    }

    static bool openWithFallback()
    {
        const SoundLibraries& f = soundLibraries();
        // Qt owns the process's signals; SDL must not take SIGINT/SIGTERM.
        f.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        f.SDL_SetMainReady();
        if (tryOpen())
            return true;
        f.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // Override, because an SDL_AUDIODRIVER in the environment
        // outranks an ordinary hint and may name the driver that failed.
        f.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (tryOpen())
            return true;
        f.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    // A synthesiser at the mixer's rate for these presets, hooked into its
    // music stream.
    static std::unique_ptr<Synth> createSynth(const std::optional<std::set<PresetChoice>>& choices)
    {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (!soundLibraries().Mix_QuerySpec(&rate, &format, &channels))
            return nullptr;
        auto synth = Synth::create(rate, choices);
        if (synth)
            soundLibraries().Mix_HookMusic(&Synth::render, synth.get());
        return synth;
    }

    // With the mutex held and the mixer open. Unhooked first, so SDL's
    // audio thread is no longer in it.
    void dropSynth()
    {
        soundLibraries().Mix_HookMusic(nullptr, nullptr);
        synth_.reset();
    }

    // With the mutex held and the mixer open. A tune that needs other
    // instruments than the synthesiser holds gets a new one.
    void startTune(const Tune& tune)
    {
        if (synth_ && synth_->choices() != tune.choices)
            dropSynth();
        if (!synth_)
            synth_ = createSynth(tune.choices);
        if (synth_)
            synth_->play(tune.midi, tune.count);
    }

    // A file named .mid may hold anything; FluidSynth would accept it and
    // only find out while playing, so the state would read "playing" for a
    // moment over silence. A Standard MIDI File (or one wrapped in RIFF) is
    // told by its first four bytes.
    static QByteArray readMidi(const QString& path)
    {
        // The game's tunes are some kilobytes; a file far larger is no tune
        // of ours, and is not read into memory.
        constexpr qint64 MaxMidiBytes = 4 * 1024 * 1024;
        QFile f(path);
        // A pipe in a tune's place would hold the game.
        if (!openRegularFile(f) || f.size() > MaxMidiBytes)
            return {};
        const QByteArray magic = f.peek(4);
        if (magic != "MThd" && magic != "RIFF")
            return {};
        return f.read(MaxMidiBytes);
    }

    static bool tryOpen()
    {
        const SoundLibraries& f = soundLibraries();
        if (f.SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        // FluidSynth renders at the mixer's rate and its cost grows with
        // it: 32 kHz keeps the densest tune near 2 % of a core (44.1 kHz
        // nears 3 %) and still keeps the tones up to 16 kHz. Always 16-bit
        // stereo, which the music is rendered in; SDL converts for a card
        // that wants otherwise.
        return f.Mix_OpenAudioDevice(32000, AUDIO_S16SYS, 2, 2048, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE)
            == 0;
    }

    std::mutex mutex_;
    std::condition_variable opened_;
    State state_ = State::Closed;
    bool waitedInVain_ = false;
    std::optional<Tune> wanted_;
    std::unique_ptr<Synth> synth_;
};

Mixer& mixer()
{
    // Never destroyed: the process may end at once, and SDL must not be
    // shut down behind the back of a player that still exists.
    static Mixer* const m = new Mixer;
    return *m;
}

// How long an effect sound waits for a mixer that is still being opened.
constexpr int EffectOpenWaitMs = 2000;

// How long a chunk plays, in milliseconds, for the mixer's output format.
Uint64 chunkMs(const Mix_Chunk* chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!soundLibraries().Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    const Uint64 bytesPerSecond = Uint64(frequency) * Uint64(channels) * Uint64(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond ? Uint64(chunk->alen) * 1000 / bytesPerSecond : 0;
}

} // namespace

void SdlEffectPlayer::playSync(const QByteArray& image)
{
    if (image.isEmpty() || image.size() > INT_MAX)
        return;
    // The sound holds the game for its length anyway; a mixer still being
    // opened is given a little longer, once.
    if (!mixer().waitOpen(EffectOpenWaitMs))
        return;
    const SoundLibraries& f = soundLibraries();
    SDL_RWops* rw = f.SDL_RWFromConstMem(image.constData(), int(image.size()));
    if (!rw)
        return;
    Mix_Chunk* chunk = f.Mix_LoadWAV_RW(rw, 1); // frees rw, also on failure
    if (!chunk)
        return; // not a sound SDL can read: nothing to hear
    f.Mix_VolumeChunk(chunk, effectsUnderVoice.load() ? EffectsWithVoice : MIX_MAX_VOLUME);
    const int channel = f.Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // A lost audio device must not hold the game for ever: give up a
        // good while after the sound should have ended.
        const Uint64 deadline = f.SDL_GetTicks64() + chunkMs(chunk) + 2000;
        while (f.Mix_Playing(channel) && f.SDL_GetTicks64() < deadline)
            f.SDL_Delay(5);
        f.Mix_HaltChannel(channel);
    }
    f.Mix_FreeChunk(chunk);
}

SdlMusicPlayer::~SdlMusicPlayer()
{
    mixer().stopMusic();
}

void SdlMusicPlayer::setFileName(const QString& path)
{
    file_ = path;
}

void SdlMusicPlayer::play()
{
    mixer().open();
    mixer().playMusic(file_, repeat_);
}

void SdlMusicPlayer::stop()
{
    mixer().stopMusic();
}

int SdlMusicPlayer::playState() const
{
    return mixer().musicPlaying() ? Playing : Stopped;
}

void SdlMusicPlayer::setRepeatCount(int count)
{
    repeat_ = count;
}

std::unique_ptr<EffectPlayer> makeEffectPlayer()
{
    return std::make_unique<SdlEffectPlayer>();
}

std::unique_ptr<MusicPlayer> makeMusicPlayer()
{
    return std::make_unique<SdlMusicPlayer>();
}

bool openMixer()
{
    // Speech needs the device as an effect sound does, and waits for it the
    // same way: at most once, briefly, while it is being opened.
    return mixer().waitOpen(EffectOpenWaitMs);
}

void setMusicLowered(bool lowered)
{
    if (!lowered && musicLowered.load(std::memory_order_relaxed))
        musicRaisedAt.store((std::chrono::steady_clock::now() + MusicHold).time_since_epoch().count(),
                            std::memory_order_relaxed);
    musicLowered.store(lowered, std::memory_order_relaxed);
}

void setEffectsUnderVoice(bool on)
{
    effectsUnderVoice.store(on);
}

void closeAudio()
{
    mixer().close();
}

bool waitForAudioDevice(int ms)
{
    return mixer().waitOpen(ms);
}

} // namespace lumo
