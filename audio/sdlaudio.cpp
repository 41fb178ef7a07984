#include "audio/sdlaudio.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace lumo {

namespace {

// The one mixer of the process. Effects and music share it, so an effect
// sound plays over the music instead of interrupting it. All calls come
// from the UI thread; SDL mixes in its own audio thread.
class Mixer {
public:
    // Opens the mixer at the first sound. Without a usable sound card it
    // falls back to the silent dummy driver so the game still runs; should
    // even that fail, the game stays silent for the rest of the run.
    bool open()
    {
        if (open_)
            return true;
        if (failed_)
            return false;

        // Qt owns the process's signals; SDL must not take SIGINT/SIGTERM.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetMainReady();
        // FluidSynth takes its SoundFont when the mixer starts up: set
        // later, the music would be silent.
        Mix_SetSoundFonts(LUMO_SOUNDFONT);

        if (!tryOpen()) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            // Override, because an SDL_AUDIODRIVER in the environment
            // outranks an ordinary hint and may name the driver that failed.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (!tryOpen()) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                failed_ = true;
                return false;
            }
        }
        open_ = true;
        return true;
    }

    bool isOpen() const { return open_; }

    // The music for a file, loaded once and kept while the same file is
    // played again. Another file replaces it. Null when the file cannot be
    // loaded (missing, damaged, no SoundFont).
    Mix_Music* music(const QString& path)
    {
        if (music_ && path == musicPath_)
            return music_;
        releaseMusic();
        if (!looksLikeMidi(path))
            return nullptr;
        music_ = Mix_LoadMUS(QFile::encodeName(path).constData());
        if (music_)
            musicPath_ = path;
        return music_;
    }

    void releaseMusic()
    {
        if (!music_)
            return;
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }

    void close()
    {
        if (!open_)
            return;
        Mix_HaltChannel(-1);
        releaseMusic();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

private:
    // SDL_mixer hands any file named .mid to FluidSynth, which accepts it
    // and only finds out while playing: the state would read "playing"
    // for a moment over silence. A Standard MIDI File (or one wrapped in
    // RIFF) is told by its first four bytes.
    static bool looksLikeMidi(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray magic = f.read(4);
        return magic == "MThd" || magic == "RIFF";
    }

    static bool tryOpen()
    {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        Mix_Init(MIX_INIT_MID);
        // FluidSynth renders at the mixer's rate and its cost grows with
        // it: 32 kHz keeps the densest tune near 2 % of a core (44.1 kHz
        // nears 3 %) and still keeps the tones up to 16 kHz.
        return Mix_OpenAudio(32000, MIX_DEFAULT_FORMAT, 2, 2048) == 0;
    }

    bool open_ = false;
    bool failed_ = false;
    Mix_Music* music_ = nullptr;
    QString musicPath_;
};

Mixer& mixer()
{
    // Never destroyed: the process may end at once, and SDL must not be
    // shut down behind the back of a player that still exists.
    static Mixer* const m = new Mixer;
    return *m;
}

// How long a chunk plays, in milliseconds, for the mixer's output format.
Uint64 chunkMs(const Mix_Chunk* chunk)
{
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    const Uint64 bytesPerSecond =
        Uint64(frequency) * Uint64(channels) * Uint64(SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond ? Uint64(chunk->alen) * 1000 / bytesPerSecond : 0;
}

} // namespace

void SdlEffectPlayer::playSync(const QByteArray& image)
{
    if (image.isEmpty() || image.size() > INT_MAX)
        return;
    if (!mixer().open())
        return;
    SDL_RWops* rw = SDL_RWFromConstMem(image.constData(), int(image.size()));
    if (!rw)
        return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1); // frees rw, also on failure
    if (!chunk)
        return; // not a sound SDL can read: nothing to hear
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        // A lost audio device must not hold the game for ever: give up a
        // good while after the sound should have ended.
        const Uint64 deadline = SDL_GetTicks64() + chunkMs(chunk) + 2000;
        while (Mix_Playing(channel) && SDL_GetTicks64() < deadline)
            SDL_Delay(5);
        Mix_HaltChannel(channel);
    }
    Mix_FreeChunk(chunk);
}

SdlMusicPlayer::~SdlMusicPlayer()
{
    if (mixer().isOpen())
        mixer().releaseMusic();
}

void SdlMusicPlayer::setFileName(const QString& path)
{
    file_ = path;
}

void SdlMusicPlayer::play()
{
    if (!mixer().open())
        return;
    Mix_Music* music = mixer().music(file_);
    if (!music)
        return; // the old tune, if any, was halted with it: state 0
    // The count is how many times in all; 0 or less plays on and on.
    Mix_PlayMusic(music, repeat_ >= 1 ? repeat_ : -1);
}

void SdlMusicPlayer::stop()
{
    if (mixer().isOpen())
        Mix_HaltMusic();
}

int SdlMusicPlayer::playState() const
{
    if (!mixer().isOpen())
        return Stopped;
    return Mix_PlayingMusic() ? Playing : Stopped;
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

void closeAudio()
{
    mixer().close();
}

} // namespace lumo
