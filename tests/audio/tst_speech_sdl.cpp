// SPDX-License-Identifier: GPL-3.0-or-later
// Real Dutch speech from eSpeak NG through the game's mixer, caught with
// SDL's "disk" driver, which writes what the player would hear to a file in
// real time. The only tests of voorlezen that wait for the clock.
#include "audio/sdlaudio.h"
#include "audio/speech.h"
#include "base/language.h"
#include "support/testruntime.h"

#include <QtTest>

#include <cstring>
#include <vector>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

using namespace lumo;

class TestSpeechSdl : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString output_;

    // Waits until the speaker has read everything, for at most `seconds`.
    static bool waitUntilDone(const EspeakSpeaker& s, int seconds)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (s.busy()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    using Clock = std::chrono::steady_clock;

    // What the driver wrote since the mixer was opened, once it is closed:
    // 16-bit samples, interleaved; `rate` frames a second of `channels`.
    struct Recording {
        std::vector<qint16> samples;
        int rate = 0;
        int channels = 0;
        double seconds() const { return rate && channels ? double(samples.size()) / channels / rate : 0; }
    };

    Recording record()
    {
        Recording r;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&r.rate, &format, &r.channels) || format != AUDIO_S16SYS)
            return r;
        closeAudio();
        QFile f(output_);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        const QByteArray raw = f.readAll();
        r.samples.resize(std::size_t(raw.size() / 2));
        std::memcpy(r.samples.data(), raw.constData(), r.samples.size() * 2);
        return r;
    }

    // The level of what sounds between two moments of the recording, in
    // dB below full scale: the mean power of its 10 ms steps that are not
    // silence (the pauses between words do not count).
    static double level(const Recording& r, double fromS, double toS)
    {
        const std::size_t step = std::size_t(r.rate / 100) * std::size_t(r.channels);
        const std::size_t from = std::size_t(std::max(0.0, fromS) * r.rate) * std::size_t(r.channels);
        const std::size_t to = std::min(r.samples.size(), std::size_t(toS * r.rate) * std::size_t(r.channels));
        double power = 0;
        std::size_t counted = 0;
        for (std::size_t start = from; start + step <= to; start += step) {
            double sum = 0;
            for (std::size_t i = start; i < start + step; ++i)
                sum += double(r.samples[i]) * r.samples[i];
            if (sum / double(step) < 1.0) // silence: below one step of 16 bits
                continue;
            power += sum;
            counted += step;
        }
        return counted ? 10 * std::log10(power / double(counted) / (32768.0 * 32768.0)) : -200;
    }

    // Seconds of sound that is not silence, in 10 ms steps, written since
    // the mixer was opened. The mixer is closed first so the driver has
    // written everything.
    double soundSeconds()
    {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels) || format != AUDIO_S16SYS || rate <= 0 || channels <= 0)
            return -1;
        closeAudio();
        QFile f(output_);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray raw = f.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
        const qsizetype count = raw.size() / 2;
        const qsizetype step = qsizetype(rate / 100) * channels;
        int loudSteps = 0;
        for (qsizetype start = 0; start + step <= count; start += step) {
            int peak = 0;
            for (qsizetype i = start; i < start + step; ++i)
                peak = std::max(peak, std::abs(int(samples[i])));
            if (peak > 300)
                ++loudSteps;
        }
        return loudSteps / 100.0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        output_ = dir_.filePath("out.raw");
        // Before the mixer opens; this process hears nothing else.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output_));
        QVERIFY2(dutchVoiceInstalled(),
                 "eSpeak NG or its Dutch voice is not installed (libespeak-ng1, espeak-ng-data)");
    }

    void cleanup()
    {
        closeAudio();
        setEffectsUnderVoice(false);
    }

    // How a text is cut for sentence-by-sentence making; no sound here.
    void sentences_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("sentences");
        QTest::newRow("a message box") << QStringLiteral(
            "PRIMA !\nJe hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.")
                                       << QStringList{"PRIMA !", "Je hebt ALLES JUIST onthouden.",
                                                      "Je krijgt hiervoor 3 punten."};
        QTest::newRow("runs of blanks, two sentences on a line")
            << QStringLiteral("Vond je   het de moeite waard ?  Fijn zo !")
            << QStringList{"Vond je het de moeite waard ?", "Fijn zo !"};
        QTest::newRow("dots inside a sentence")
            << QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n")
            << QStringList{"Vul even je naam in.", "(maximum 15 tekens a.u.b.)"};
        QTest::newRow("nothing to say") << QStringLiteral("  \r\n ... \n\t") << QStringList{};
    }
    void sentences()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, sentences);
        QCOMPARE(speechSentences(text), sentences);
    }

    void dutchIsHeard()
    {
        EspeakSpeaker s;
        QVERIFY(s.available());
        s.speak(QStringLiteral("PRIMA !\nJe hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten."));
        QVERIFY(s.busy());
        QVERIFY(waitUntilDone(s, 30));
        QVERIFY(s.available());
        const double seconds = soundSeconds();
        QVERIFY2(seconds >= 0.5 && seconds <= 10, qPrintable(QString::number(seconds)));
    }

    // Every language of the game has its eSpeak NG voice on this computer,
    // and it makes sound; a voice that is not there leaves the one before.
    void everyLanguageHasItsVoice()
    {
        DutchVoice* voice = DutchVoice::get();
        QVERIFY(voice);
        for (const char* code : {"en", "de", "fr", "tr", "pl", "uk", "nl"}) {
            voice->setLanguage(code);
            QCOMPARE(voice->language(), QByteArray(code));
            QVERIFY2(voice->synthesise(QStringLiteral("Lumo")).size() > 1000, code);
        }
        voice->setLanguage("xx-nowhere");
        QCOMPARE(voice->language(), QByteArray("nl"));
    }

    // The speaker reads in the voice of the language the game speaks.
    void theChosenLanguageIsHeard()
    {
        useLanguage(Language::Turkce);
        EspeakSpeaker s;
        s.speak(QStringLiteral("Aferin! Hepsini doğru hatırladın."));
        QVERIFY(waitUntilDone(s, 30));
        useLanguage(Language::Nederlands);
        QCOMPARE(DutchVoice::get()->language(), QByteArray("tr"));
        QVERIFY(soundSeconds() >= 0.5);
    }

    // The ordinary pace, for a text that must fit its time (the goodbye),
    // is heard to its end well before the children's pace of the same text.
    void theOrdinaryPaceIsQuicker()
    {
        const QString goodbye = QStringLiteral(
            "Bedankt, Robin\nVond je het de moeite waard ?\nFijn zo !\nBedankt voor je moeite en ...\n"
            "tot een volgende keer !");
        double heardUntil[2] = {0, 0};
        for (Speaker::Pace pace : {Speaker::Pace::Child, Speaker::Pace::Ordinary}) {
            EspeakSpeaker s;
            s.speak(goodbye, pace);
            QVERIFY(waitUntilDone(s, 30));
            const Recording r = record();
            QVERIFY(r.rate > 0);
            // The end of the last sound, from the moment the mixer opened.
            std::size_t last = r.samples.size();
            while (last > 0 && std::abs(int(r.samples[last - 1])) <= 300)
                --last;
            heardUntil[pace == Speaker::Pace::Ordinary] = double(last) / r.channels / r.rate;
        }
        qInfo("the goodbye heard until %.2f s at the children's pace, %.2f s at the ordinary pace", heardUntil[0],
              heardUntil[1]);
        QVERIFY2(heardUntil[1] > 3 && heardUntil[1] < heardUntil[0] * 0.85,
                 qPrintable(QStringLiteral("%1 %2").arg(heardUntil[0]).arg(heardUntil[1])));
    }

    // A long text cut off after a moment by a short one: what is heard is
    // far shorter than the long text alone.
    void aNewTextCutsOffTheLast()
    {
        EspeakSpeaker s;
        QStringList sentences;
        for (int i = 1; i <= 12; ++i)
            sentences << QStringLiteral("Dit is zin nummer %1 van een heel lange uitleg.").arg(i);
        s.speak(sentences.join(QLatin1Char(' ')));
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        s.speak(QStringLiteral("Ja."));
        QVERIFY(waitUntilDone(s, 30));
        const double seconds = soundSeconds();
        QVERIFY2(seconds > 0 && seconds < 3, qPrintable(QString::number(seconds)));
    }

    void stopSilencesAtOnce()
    {
        EspeakSpeaker s;
        s.speak(QStringLiteral(
            "Vond je het de moeite waard ? Fijn zo ! Bedankt voor je moeite en tot een volgende keer !"));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        s.stop();
        QVERIFY(waitUntilDone(s, 5));
        const double seconds = soundSeconds();
        QVERIFY2(seconds < 1.5, qPrintable(QString::number(seconds)));
    }

    // With voorlezen on, the music goes at least 20 dB below the voice while
    // it reads, stays down between texts that follow each other within a
    // second, and comes back up after; the right and wrong sounds are no
    // louder than the voice. (The game's own tune and sounds, the voice
    // as the game reads.)
    void theVoiceStandsOutAboveMusicAndSounds()
    {
        const QString text = QStringLiteral("Zo snel mogelijk en in de juiste volgorde ! Onthoud deze figuren.");
        double voice = 0;
        {
            EspeakSpeaker s;
            s.speak(text);
            QVERIFY(waitUntilDone(s, 30));
            const Recording r = record();
            voice = level(r, 0, r.seconds());
        }

        // The tune alone for a while; a text; half a second later another;
        // then the tune alone again.
        QVERIFY(waitForAudioDevice(5000));
        const Clock::time_point opened = Clock::now();
        auto at = [&opened] { return std::chrono::duration<double>(Clock::now() - opened).count(); };
        SdlMusicPlayer music;
        music.setFileName(lumo::test::assetsDir() + QStringLiteral("/Geluid/cooleys.mid"));
        music.play();
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        const double firstText = at();
        EspeakSpeaker s;
        s.speak(QStringLiteral("Klik ze aan voordat de tijd om is."));
        QVERIFY(waitUntilDone(s, 30));
        const double gapFrom = at();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const double gapTo = at();
        s.speak(QStringLiteral("Kies de figuren in dezelfde volgorde."));
        QVERIFY(waitUntilDone(s, 30));
        const double secondDone = at();
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        const double closed = at();
        music.stop();
        const Recording r = record();
        // The driver writes a little behind the clock: moments are taken
        // in the recording's own time.
        const double scale = r.seconds() / closed;
        const double tune = level(r, 0.5 * scale, (firstText - 0.2) * scale);
        const double between = level(r, (gapFrom + 0.1) * scale, (gapTo - 0.05) * scale);
        const double after = level(r, (secondDone + 1.4) * scale, (closed - 0.2) * scale);
        const QString levels = QStringLiteral("voice %1, tune %2, between the texts %3, after %4 dBFS")
                                   .arg(voice, 0, 'f', 1)
                                   .arg(tune, 0, 'f', 1)
                                   .arg(between, 0, 'f', 1)
                                   .arg(after, 0, 'f', 1);
        qInfo("%s", qPrintable(levels));
        QVERIFY2(tune > -40, qPrintable(levels));
        QVERIFY2(voice - between >= 20, qPrintable(levels));
        QVERIFY2(tune - between >= 20, qPrintable(levels));
        QVERIFY2(after - between >= 15, qPrintable(levels));

        setEffectsUnderVoice(true);
        SdlEffectPlayer effects;
        for (const char* name : {"goed.wav", "fout.wav"}) {
            QFile f(lumo::test::assetsDir() + QStringLiteral("/Geluid/") + QLatin1String(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            effects.playSync(f.readAll());
            const Recording e = record();
            const double sound = level(e, 0, e.seconds());
            qInfo("%s with voorlezen on: %.1f dBFS", name, sound);
            QVERIFY2(sound <= voice,
                     qPrintable(QStringLiteral("%1 at %2 dBFS, the voice at %3")
                                    .arg(QLatin1String(name))
                                    .arg(sound, 0, 'f', 1)
                                    .arg(voice, 0, 'f', 1)));
        }
    }

    // A library that is not there: no voice, and speaking is silence.
    void aMissingLibraryIsSilent()
    {
        EspeakSpeaker s("libespeak-ng-not-here.so.1");
        QVERIFY(!s.available());
        s.speak(QStringLiteral("Hallo"));
        QVERIFY(!s.busy());
        EspeakSpeaker absolute("/nowhere/libespeak-ng.so.1");
        QVERIFY(!absolute.available());
    }
};

QTEST_GUILESS_MAIN(TestSpeechSdl)
#include "tst_speech_sdl.moc"
