// SPDX-License-Identifier: GPL-3.0-or-later
// A machine without a usable sound card: opening the mixer fails, and the
// game must run on silently (SDL's dummy driver) instead of crashing or
// going without music state. A driver name SDL does not know stands in for
// the missing card, since it fails on every machine.
#include "audio/sdlaudio.h"
#include "tst_audio_fixtures.h"

#include <QtTest>

#include <SDL.h>

using namespace lumo;
using namespace lumo::test;

class TestAudioFallback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "no-such-sound-card"); }

    void musicRunsOnTheDummyDriver()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("tune.mid"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(midiFile(8));
        f.close();

        SdlMusicPlayer music;
        music.setFileName(f.fileName());
        music.play();
        // The mixer opens in a thread of its own.
        QVERIFY(waitForAudioDevice(30000));
        QCOMPARE(QByteArray(SDL_GetCurrentAudioDriver()), QByteArray("dummy"));
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));

        SdlEffectPlayer().playSync(wavFile(50)); // returns, on the same mixer
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        music.stop();
        QCOMPARE(music.playState(), int(MusicPlayer::Stopped));
    }
};

QTEST_MAIN(TestAudioFallback)
#include "tst_audio_fallback.moc"
