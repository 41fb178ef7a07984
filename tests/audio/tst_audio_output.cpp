// SPDX-License-Identifier: GPL-3.0-or-later
// What the player would hear, caught with SDL's "disk" driver, which
// writes the mixed output to a file in real time. A SoundFont given too
// late or under a wrong name leaves FluidSynth silent without any error,
// so only the samples themselves show that the music really sounds.
#include "audio/sdlaudio.h"
#include "tst_audio_fixtures.h"

#include <QtTest>

#include <cstdlib>

using namespace lumo;
using namespace lumo::test;

class TestAudioOutput : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString output_;

    // The loudest 16-bit sample written since the mixer was opened. The
    // mixer is closed first so the driver has written everything.
    int peak()
    {
        closeAudio();
        QFile f(output_);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray raw = f.readAll();
        const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
        int loudest = 0;
        for (qsizetype i = 0; i < raw.size() / 2; ++i)
            loudest = std::max(loudest, std::abs(int(samples[i])));
        return loudest;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        output_ = dir_.filePath("out.raw");
        // Before the mixer opens; this process hears nothing else.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output_));
    }

    void cleanup() { closeAudio(); }

    // The synthesiser reads an instrument from the SoundFont only when a
    // tune selects it: one other than the piano it starts with is heard too.
    void musicIsHeard_data()
    {
        QTest::addColumn<int>("program");
        QTest::newRow("piano") << 0;
        QTest::newRow("flute, chosen by the tune") << 73;
        QTest::newRow("violin, chosen by the tune") << 40;
    }
    void musicIsHeard()
    {
        QFETCH(int, program);
        const QString path = dir_.filePath("Geluid/tune.mid");
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(midiFile(8, 250, program));
        f.close();

        SdlMusicPlayer music;
        music.setFileName(path);
        music.play();
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        // A silent effect holds us while the music is rendered.
        SdlEffectPlayer().playSync(wavFile(400, 0));
        music.stop();
        QVERIFY2(peak() > 500, "the music came out silent");
    }

    // A tune leaves nothing behind for the next: one that turned its channel
    // all the way down does not silence the next tune, which sets no volume.
    void nextTuneStartsAfresh()
    {
        QDir().mkpath(dir_.filePath("Geluid"));
        const QString quiet = dir_.filePath("Geluid/quiet.mid");
        const QString plain = dir_.filePath("Geluid/plain.mid");
        for (const auto& [path, bytes] :
             {std::pair{quiet, midiFile(8, 250, 0, 0)}, std::pair{plain, midiFile(8)}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        SdlMusicPlayer music;
        music.setFileName(quiet);
        music.play();
        SdlEffectPlayer().playSync(wavFile(300, 0)); // it plays, unheard

        music.setFileName(plain);
        music.play();
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        SdlEffectPlayer().playSync(wavFile(400, 0));
        music.stop();
        QVERIFY2(peak() > 500, "the next tune came out silent");
    }

    void effectIsHeard()
    {
        SdlEffectPlayer().playSync(wavFile(200, 8000));
        QVERIFY2(peak() > 1000, "the effect sound came out silent");
    }

    // An effect image that is not a sound gives silence, not noise.
    void garbageEffectIsSilent()
    {
        SdlEffectPlayer effects;
        effects.playSync(QByteArray(4096, '\x5A'));
        effects.playSync(wavFile(100, 0)); // opens the mixer for sure
        QCOMPARE(peak(), 0);
    }
};

QTEST_MAIN(TestAudioOutput)
#include "tst_audio_output.moc"
