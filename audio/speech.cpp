// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/speech.h"

#include "audio/sdlaudio.h"
#include "audio/soundlibraries.h"
#include "base/language.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace lumo {

namespace {

// The few calls of eSpeak NG's C interface the game makes, declared from
// the library's documentation; it is opened at the first text read.
namespace espeak {
using SynthCallback = int(short* wav, int samples, void* events);
using Initialize = int(int output, int bufferMs, const char* path, int options);
using SetVoiceByName = int(const char* name);
using SetParameter = int(int parameter, int value, int relative);
using SetSynthCallback = void(SynthCallback* callback);
using Synth = int(const void* text, size_t size, unsigned position, int positionType, unsigned endPosition,
                  unsigned flags, unsigned* uniqueId, void* userData);

constexpr int OutputSynchronous = 2;       // sound handed to the callback, Synth returns when done
constexpr int InitializeDontExit = 0x8000; // report a missing voice instead of ending the process
constexpr int ParameterRate = 1;           // words per minute
constexpr int PositionCharacter = 1;
constexpr unsigned CharsUtf8 = 1;
constexpr unsigned EndPause = 0x1000; // a short pause at the end of the text
constexpr int Ok = 0;
} // namespace espeak

// Young children follow about 130 words a minute well; the library's own
// pace, 175, is a grown-up's.
constexpr int ChildRate = 130;
constexpr int OrdinaryRate = 175;

#define LUMO_ESPEAK_FUNCTIONS(X)                                                                                 \
    X(espeak_Initialize, espeak::Initialize)                                                                     \
    X(espeak_SetVoiceByName, espeak::SetVoiceByName)                                                             \
    X(espeak_SetParameter, espeak::SetParameter)                                                                 \
    X(espeak_SetSynthCallback, espeak::SetSynthCallback)                                                         \
    X(espeak_Synth, espeak::Synth)

struct EspeakFunctions {
    LUMO_LIBRARY_TYPED_FUNCTIONS(LUMO_ESPEAK_FUNCTIONS)
};

EspeakFunctions espeakFunctions;

// Where the sound of the text being made goes. The library has one voice
// per process and calls back on the thread that asked, so one target does.
std::vector<short>* synthTarget = nullptr;
const std::function<bool()>* synthCancelled = nullptr;

int collect(short* wav, int samples, void*)
{
    if (wav && samples > 0 && synthTarget)
        synthTarget->insert(synthTarget->end(), wav, wav + samples);
    return synthCancelled && *synthCancelled && (*synthCancelled)() ? 1 : 0;
}

QStringList libraryDirs()
{
    QStringList dirs = qEnvironmentVariable("LD_LIBRARY_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    dirs << QString::fromUtf8(LUMO_LIBRARY_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return dirs;
}

// The mixer's channel 0 is the voice's: effect sounds take any free
// channel but a reserved one.
constexpr int VoiceChannel = 0;

} // namespace

QStringList speechSentences(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    static const QRegularExpression breaks(QStringLiteral("\\r\\n|\\r|\\n|(?<=[.!?])\\s+"));
    QStringList out;
    for (QString piece : text.split(breaks)) {
        piece = piece.replace(blanks, QStringLiteral(" ")).trimmed();
        if (piece.contains(QRegularExpression(QStringLiteral("[\\w]"))))
            out << piece;
    }
    return out;
}

bool dutchVoiceInstalled(const QByteArray& library)
{
    const QString name = QFile::decodeName(library);
    bool found = false;
    if (name.contains(QLatin1Char('/'))) {
        found = QFileInfo::exists(name);
    } else {
        for (const QString& dir : libraryDirs())
            found = found || QFileInfo::exists(dir + QLatin1Char('/') + name);
    }
    if (!found)
        return false;
    // The voice data: where the library is told to look, else beside it.
    QStringList dataDirs;
    if (qEnvironmentVariableIsSet("ESPEAK_DATA_PATH"))
        dataDirs << qEnvironmentVariable("ESPEAK_DATA_PATH");
    else
        dataDirs << libraryDirs() << QStringLiteral("/usr/share");
    for (const QString& dir : dataDirs)
        if (QFileInfo::exists(dir + QStringLiteral("/espeak-ng-data/nl_dict")))
            return true;
    return false;
}

DutchVoice* DutchVoice::get(const QByteArray& library)
{
    static DutchVoice* const voice = [&]() -> DutchVoice* {
        EspeakFunctions& f = espeakFunctions;
        f = loadLibraryFunctions<EspeakFunctions>({library.constData()}, RTLD_NOW | RTLD_LOCAL);
        if (!f.loaded)
            return nullptr;
        const int rate = f.espeak_Initialize(espeak::OutputSynchronous, 100, nullptr, espeak::InitializeDontExit);
        if (rate <= 0 || f.espeak_SetVoiceByName("nl") != espeak::Ok)
            return nullptr;
        f.espeak_SetParameter(espeak::ParameterRate, ChildRate, 0);
        f.espeak_SetSynthCallback(&collect);
        auto* v = new DutchVoice;
        v->rate_ = rate;
        return v;
    }();
    return voice;
}

void DutchVoice::setLanguage(const QByteArray& code)
{
    if (code == language_ || code.isEmpty())
        return;
    // A voice missing from this computer's eSpeak NG leaves the one before.
    if (espeakFunctions.espeak_SetVoiceByName(code.constData()) != espeak::Ok)
        return;
    language_ = code;
    // A new voice starts at its own rate.
    espeakFunctions.espeak_SetParameter(espeak::ParameterRate,
                                        pace_ == Speaker::Pace::Ordinary ? OrdinaryRate : ChildRate, 0);
}

void DutchVoice::setPace(Speaker::Pace pace)
{
    if (pace == pace_)
        return;
    pace_ = pace;
    espeakFunctions.espeak_SetParameter(espeak::ParameterRate,
                                        pace == Speaker::Pace::Ordinary ? OrdinaryRate : ChildRate, 0);
}

std::vector<short> DutchVoice::synthesise(const QString& text, const std::function<bool()>& cancelled)
{
    std::vector<short> samples;
    const QByteArray utf8 = text.toUtf8();
    synthTarget = &samples;
    synthCancelled = &cancelled;
    espeakFunctions.espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, espeak::PositionCharacter, 0,
                                 espeak::CharsUtf8 | espeak::EndPause, nullptr, nullptr);
    synthTarget = nullptr;
    synthCancelled = nullptr;
    return samples;
}

QByteArray wavImage(const std::vector<short>& samples, int rate)
{
    QByteArray out;
    const quint32 dataBytes = quint32(samples.size() * 2);
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            out.append(char((v >> (8 * i)) & 0xff));
    };
    auto u16 = [&](quint16 v) {
        out.append(char(v & 0xff));
        out.append(char(v >> 8));
    };
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate) * 2);
    u16(2);
    u16(16);
    out.append("data", 4);
    u32(dataBytes);
    for (short s : samples)
        u16(quint16(s));
    return out;
}

// The voice's own thread: makes each sentence into sound while the one
// before it plays, so the UI thread never waits for the library.
struct EspeakSpeaker::Reader {
    struct Text {
        QString text;
        Speaker::Pace pace;
        QByteArray language; // eSpeak NG's voice: "nl", "en", ...
    };

    explicit Reader(QByteArray lib) : library(std::move(lib)), thread([this] { run(); }) {}

    ~Reader()
    {
        {
            std::lock_guard lock(mutex);
            quit = true;
            ++generation;
        }
        wake.notify_all();
        thread.join();
    }

    void read(const QString& text, Speaker::Pace pace, const QByteArray& language)
    {
        {
            std::lock_guard lock(mutex);
            pending = Text{text, pace, language};
            ++generation;
            busy = true;
        }
        wake.notify_all();
    }

    void stop()
    {
        {
            std::lock_guard lock(mutex);
            pending.reset();
            ++generation;
        }
        wake.notify_all();
    }

    void run()
    {
        // Ready before the first text comes, as far as that lets it.
        if (!DutchVoice::get(library))
            failed = true;
        for (;;) {
            Text text;
            quint64 mine = 0;
            {
                std::unique_lock lock(mutex);
                if (!pending)
                    busy = false;
                wake.wait(lock, [this] { return quit || pending; });
                if (quit)
                    return;
                text = *pending;
                pending.reset();
                mine = generation;
            }
            readAloud(text, mine);
        }
    }

    bool cut(quint64 mine) const { return generation.load() != mine; }

    // Waits a moment, or less when the text is cut off.
    void pause(quint64 mine)
    {
        std::unique_lock lock(mutex);
        wake.wait_for(lock, std::chrono::milliseconds(10), [&] { return cut(mine); });
    }

    void readAloud(const Text& text, quint64 mine)
    {
        DutchVoice* voice = DutchVoice::get(library);
        if (!voice) {
            failed = true;
            return;
        }
        voice->setLanguage(text.language);
        voice->setPace(text.pace);
        // The mixer is open by now (see speak()): the same libraries.
        const SoundLibraries& sdl = soundLibraries();
        if (!sdl.loaded)
            return;
        sdl.Mix_ReserveChannels(1);
        const std::function<bool()> cancelled = [&] { return cut(mine); };
        Mix_Chunk* playing = nullptr;
        for (const QString& sentence : speechSentences(text.text)) {
            const std::vector<short> samples = voice->synthesise(sentence, cancelled);
            if (cut(mine) || samples.empty())
                break;
            const QByteArray image = wavImage(samples, voice->sampleRate());
            SDL_RWops* rw = sdl.SDL_RWFromConstMem(image.constData(), int(image.size()));
            Mix_Chunk* chunk = rw ? sdl.Mix_LoadWAV_RW(rw, 1) : nullptr;
            if (!chunk)
                break;
            while (sdl.Mix_Playing(VoiceChannel) && !cut(mine))
                pause(mine);
            if (cut(mine)) {
                sdl.Mix_FreeChunk(chunk);
                break;
            }
            if (playing)
                sdl.Mix_FreeChunk(playing);
            playing = chunk;
            setMusicLowered(true);
            sdl.Mix_PlayChannel(VoiceChannel, chunk, 0);
        }
        while (playing && sdl.Mix_Playing(VoiceChannel) && !cut(mine))
            pause(mine);
        sdl.Mix_HaltChannel(VoiceChannel);
        if (playing)
            sdl.Mix_FreeChunk(playing);
        std::lock_guard lock(mutex);
        if (!pending)
            setMusicLowered(false);
    }

    const QByteArray library;
    std::mutex mutex;
    std::condition_variable wake;
    std::optional<Text> pending;
    std::atomic<quint64> generation{0};
    bool quit = false;
    bool busy = false;
    std::atomic<bool> failed{false};
    std::thread thread; // last: starts when all above is ready
};

EspeakSpeaker::EspeakSpeaker(QByteArray library) : library_(std::move(library)) {}

EspeakSpeaker::~EspeakSpeaker() = default;

bool EspeakSpeaker::available() const
{
    if (installed_ < 0)
        installed_ = dutchVoiceInstalled(library_) ? 1 : 0;
    return installed_ == 1 && !(reader_ && reader_->failed);
}

void EspeakSpeaker::speak(const QString& text, Pace pace)
{
    if (!available() || !openMixer())
        return;
    prepare();
    // Read in the voice of the language the game's texts are in.
    reader_->read(text, pace, languageCode(currentLanguage()).toLatin1());
}

void EspeakSpeaker::prepare()
{
    if (!available())
        return;
    setEffectsUnderVoice(true);
    if (!reader_)
        reader_ = std::make_unique<Reader>(library_);
}

void EspeakSpeaker::release()
{
    setEffectsUnderVoice(false);
}

void EspeakSpeaker::stop()
{
    if (reader_)
        reader_->stop();
}

bool EspeakSpeaker::busy() const
{
    if (!reader_)
        return false;
    std::lock_guard lock(reader_->mutex);
    return reader_->busy;
}

std::unique_ptr<Speaker> makeSpeaker()
{
    return std::make_unique<EspeakSpeaker>();
}

} // namespace lumo
