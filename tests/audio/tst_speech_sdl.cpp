// SPDX-License-Identifier: GPL-3.0-or-later
// Real Dutch speech from eSpeak NG through the game's mixer, caught with
// SDL's "disk" driver, which writes what the player would hear to a file in
// real time. The only tests of voorlezen that wait for the clock.
#include "audio/sdlaudio.h"
#include "audio/speech.h"

#include <QtTest>

#include <SDL_mixer.h>

#include <chrono>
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

    void cleanup() { closeAudio(); }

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
