// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Voorlezen: speech from eSpeak NG, in Dutch or the language chosen, made in memory and played through
// the game's SDL mixer on a channel of its own. The library and its Dutch
// voice are loaded when the first text is read, not before, so nothing of
// them costs memory while voorlezen is off.

#include "base/runtime.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace lumo {

// The library as the dynamic loader finds it (package libespeak-ng1).
inline constexpr const char* EspeakLibrary = "libespeak-ng.so.1";

// A text cut into the pieces that are made into sound one at a time, so
// that the first is heard while the next is being made: at line ends and
// after a full stop, question or exclamation mark. Runs of blanks become
// one; pieces with nothing to say are left out.
QStringList speechSentences(const QString& text);

// Whether the library and the Dutch voice data are installed, looked up as
// files, without loading anything.
bool dutchVoiceInstalled(const QByteArray& library = EspeakLibrary);

// eSpeak NG with its Dutch voice, at a pace for young children. The library
// keeps one voice per process: this is it. Use from one thread at a time.
class DutchVoice {
public:
    // Loads the library and the voice at the first call. Null when either
    // is missing (also at every later call, without trying again).
    static DutchVoice* get(const QByteArray& library = EspeakLibrary);

    int sampleRate() const { return rate_; }
    // The pace of the texts made from now on; children's at first.
    void setPace(Speaker::Pace pace);
    // The voice of the texts made from now on, by eSpeak NG's name for the
    // language ("nl", "en", "de", "fr", "tr", "pl", "uk"); Dutch at first.
    // A voice this computer lacks leaves the one before.
    void setLanguage(const QByteArray& code);
    const QByteArray& language() const { return language_; }
    // 16-bit mono samples at sampleRate(). `cancelled` is asked between the
    // library's blocks of sound; when it answers true, making stops and the
    // samples so far are returned.
    std::vector<short> synthesise(const QString& text, const std::function<bool()>& cancelled = {});

private:
    DutchVoice() = default;
    int rate_ = 0;
    Speaker::Pace pace_ = Speaker::Pace::Child;
    QByteArray language_ = "nl";
};

// A whole 16-bit mono WAV image of the samples.
QByteArray wavImage(const std::vector<short>& samples, int rate);

class EspeakSpeaker : public Speaker {
public:
    explicit EspeakSpeaker(QByteArray library = EspeakLibrary);
    ~EspeakSpeaker() override;
    EspeakSpeaker(const EspeakSpeaker&) = delete;
    EspeakSpeaker& operator=(const EspeakSpeaker&) = delete;

    // Installed, and not found wanting at the first use.
    bool available() const override;
    // Returns at once: the text is made into sound and played on the
    // voice's own thread, sentence by sentence.
    using Speaker::speak;
    void speak(const QString& text, Pace pace) override;
    void stop() override;
    // Loads the library and the voice on the voice's own thread; from now
    // on the effect sounds are no louder than the voice.
    void prepare() override;
    void release() override;

    // Whether a text is still being made or played.
    bool busy() const;
    bool speaking() const override { return busy(); }

private:
    struct Reader;
    QByteArray library_;
    mutable int installed_ = -1; // -1 not yet looked up
    std::unique_ptr<Reader> reader_;
};

std::unique_ptr<Speaker> makeSpeaker();

} // namespace lumo
