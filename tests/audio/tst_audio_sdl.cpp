// SPDX-License-Identifier: GPL-3.0-or-later
// The real players on SDL2_mixer with the dummy driver (set for every
// test): music must report its state truthfully, a file that cannot be
// played must leave the game silent but running, and an effect sound must
// hold the caller until it has ended while the music plays on.
#include "audio/musicform.h"
#include "audio/sdlaudio.h"
#include "support/testruntime.h"
#include "tst_audio_fixtures.h"

#include <QtTest>

#include <SDL_mixer.h>

using namespace lumo;
using namespace lumo::test;

namespace {

// The test runtime, but with the real music player behind the form.
class SdlMusicRuntime : public TestRuntime {
public:
    MusicPlayer& music() override { return player; }
    SdlMusicPlayer player;
};

// Channels still sounding; none when the mixer is closed (asking SDL_mixer
// then would crash).
int channelsPlaying()
{
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels))
        return 0;
    return Mix_Playing(-1);
}

} // namespace

class TestAudioSdl : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString midi_;  // four seconds of notes
    QString midi2_; // another tune

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return {};
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        midi_ = write("Geluid/cooleys.mid", midiFile(16));
        midi2_ = write("Geluid/pipeswed.mid", midiFile(8, 500));
        QVERIFY(!midi_.isEmpty() && !midi2_.isEmpty());
    }

    void cleanup() { closeAudio(); }

    // Before any sound the mixer is not even open: nothing plays.
    void stoppedBeforeFirstPlay()
    {
        SdlMusicPlayer player;
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
        player.stop(); // harmless
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
    }

    void midiPlaysUntilStopped()
    {
        SdlMusicPlayer player;
        player.setFileName(midi_);
        QCOMPARE(player.fileName(), midi_);
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Playing));
        player.stop();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
        // Play after stop starts the tune again.
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Playing));
    }

    // A file that cannot be played: no music, state 0, and a tune that
    // played before is not left running under the new name.
    void unplayableFileGivesSilence_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("playFirst");
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("not a MIDI file") << QByteArray("hello, this is no music") << false;
        QTest::newRow("empty file") << QByteArray("") << false;
        QTest::newRow("a tune inside a file of megabytes")
            << midiFile(4) + QByteArray(5 * 1024 * 1024, '\0') << false;
        QTest::newRow("missing file after a playing tune") << QByteArray() << true;
    }
    void unplayableFileGivesSilence()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, playFirst);
        SdlMusicPlayer player;
        if (playFirst) {
            player.setFileName(midi_);
            player.play();
            QCOMPARE(player.playState(), int(MusicPlayer::Playing));
        }
        QString path = dir_.filePath("Geluid/missing.mid");
        if (!bytes.isNull())
            path = write("Geluid/bad.mid", bytes);
        player.setFileName(path);
        player.setRepeatCount(20);
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
        player.stop();
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
    }

    // A MIDI file broken after its header may sound for a moment or not at
    // all; either way nothing crashes and stop silences it.
    void damagedMidiIsHarmless_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("header only") << midiFile(4).left(14);
        QTest::newRow("track cut short") << midiFile(4).left(30);
        QTest::newRow("track length too long") << [] {
            QByteArray b = midiFile(4);
            b[18] = '\x7F';
            return b;
        }();
    }
    void damagedMidiIsHarmless()
    {
        QFETCH(QByteArray, bytes);
        SdlMusicPlayer player;
        player.setFileName(write("Geluid/damaged.mid", bytes));
        player.play();
        player.stop();
        QCOMPARE(player.playState(), int(MusicPlayer::Stopped));
        player.play();
    }

    // A new file name takes effect at the next play; the tune of before
    // plays on until then.
    void newFileNamePlaysAtNextPlay()
    {
        SdlMusicPlayer player;
        player.setFileName(midi_);
        player.play();
        player.setFileName(dir_.filePath("Geluid/missing.mid"));
        QCOMPARE(player.playState(), int(MusicPlayer::Playing));
        player.setFileName(midi2_);
        player.setRepeatCount(20);
        player.play();
        QCOMPARE(player.playState(), int(MusicPlayer::Playing));
    }

    // The form's start sequence on the real player: the default tune
    // plays afterwards; with no Geluid folder the game just stays silent.
    void startSequenceOnRealPlayer_data()
    {
        QTest::addColumn<bool>("withMusic");
        QTest::newRow("tunes present") << true;
        QTest::newRow("no Geluid folder") << false;
    }
    void startSequenceOnRealPlayer()
    {
        QFETCH(bool, withMusic);
        QTemporaryDir empty;
        SdlMusicRuntime rt;
        rt.currentDir = withMusic ? dir_.path() : empty.path();
        {
            MusicForm form(rt);
            form.load();
            form.StartDefaultMusic();
            form.ToggleMusic();
            form.ToggleMusic();
            QCOMPARE(rt.player.playState(), int(withMusic ? MusicPlayer::Playing : MusicPlayer::Stopped));
            form.ToggleMusic();
            QCOMPARE(rt.player.playState(), int(MusicPlayer::Stopped));
            form.ToggleMusic();
            QCOMPARE(rt.player.playState(), int(withMusic ? MusicPlayer::Playing : MusicPlayer::Stopped));
        }
        // The form's unload stopped the music.
        QCOMPARE(rt.player.playState(), int(MusicPlayer::Stopped));
    }

    // The effect returns only when its sound has ended, and the music is
    // still playing afterwards.
    void effectPlaysToTheEndWhileMusicGoesOn()
    {
        SdlMusicPlayer music;
        music.setFileName(midi_);
        music.play();

        SdlEffectPlayer effects;
        const QByteArray wav = wavFile(200);
        const QByteArray before = wav;
        effects.playSync(wav);
        QCOMPARE(channelsPlaying(), 0);
        QCOMPARE(wav, before); // the image is only read
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
    }

    void effectWithNothingToPlay_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty image") << QByteArray();
        QTest::newRow("garbage") << QByteArray("RIFF\x10\x00\x00\x00WAVEjunkjunkjunk", 20);
        QTest::newRow("header only") << wavFile(200).left(44);
        QTest::newRow("truncated header") << wavFile(200).left(30);
        QTest::newRow("random bytes") << QByteArray(4096, '\x5A');
    }
    void effectWithNothingToPlay()
    {
        SdlEffectPlayer effects;
        QFETCH(QByteArray, image);
        effects.playSync(image);
        QCOMPARE(channelsPlaying(), 0);
    }

    // Closing the mixer is safe at any time, twice, and a later sound
    // opens it again.
    void closeIsSafe()
    {
        closeAudio(); // not open yet
        SdlMusicPlayer music;
        music.setFileName(midi_);
        music.play();
        closeAudio();
        closeAudio();
        QCOMPARE(music.playState(), int(MusicPlayer::Stopped));
        music.stop();
        music.play();
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        SdlEffectPlayer().playSync(wavFile(50));
    }

    void factoriesGiveTheSdlPlayers()
    {
        auto effects = makeEffectPlayer();
        auto music = makeMusicPlayer();
        QVERIFY(dynamic_cast<SdlEffectPlayer*>(effects.get()));
        QVERIFY(dynamic_cast<SdlMusicPlayer*>(music.get()));
        QCOMPARE(music->playState(), int(MusicPlayer::Stopped));
    }
};

QTEST_MAIN(TestAudioSdl)
#include "tst_audio_sdl.moc"
