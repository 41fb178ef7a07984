// SPDX-License-Identifier: GPL-3.0-or-later
// What the background music costs while the game runs: resident memory
// with FluidSynth and its SoundFont loaded, and the share of one core the
// audio thread takes while the UI idles. Goals: the whole game at most
// 60 MB resident with music (bench/startup.sh measures that), the music
// under 3 % of one core.
//
// The tune is LUMO_BENCH_MIDI if set, else the game's cooleys.mid from the
// assets, else a tune made here. SDL_AUDIODRIVER picks the driver (dummy
// renders in real time just like a sound card).
#include "audio/sdlaudio.h"
#include "audio/tst_audio_fixtures.h"

#include <QtTest>
#include <QWidget>

#include <sys/resource.h>

using namespace lumo;

namespace {

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (QByteArray line = f.readLine(); !line.isEmpty(); line = f.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User and system time of all threads, in seconds.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

} // namespace

class BenchMusic : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    QString tune_;
    QString otherTune_;

private Q_SLOTS:
    void initTestCase()
    {
        tune_ = qEnvironmentVariable("LUMO_BENCH_MIDI");
        if (tune_.isEmpty() && QFile::exists(LUMO_ASSETS_DIR "/Geluid/cooleys.mid"))
            tune_ = QStringLiteral(LUMO_ASSETS_DIR "/Geluid/cooleys.mid");
        otherTune_ = dir_.filePath("made.mid");
        QFile f(otherTune_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(test::midiFile(400, 150));
        f.close();
        if (tune_.isEmpty())
            tune_ = otherTune_;
        qInfo("tune: %s", qPrintable(tune_));
    }

    void memoryAndCpuWithMusic()
    {
        // Something like the game's own window, so Qt's share is counted.
        QWidget window;
        window.resize(1024, 768);
        window.show();
        QCoreApplication::processEvents();
        const qint64 withoutMusic = residentKb();

        SdlMusicPlayer music;
        music.setFileName(tune_);
        music.setRepeatCount(20);
        music.play();
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        QTest::qWait(1000); // let the synthesiser warm up

        const double cpu0 = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(5000); // the UI idles, the music plays
        const double share = (cpuSeconds() - cpu0) / (double(wall.nsecsElapsed()) / 1e9);
        const qint64 withMusic = residentKb();
        QCOMPARE(music.playState(), int(MusicPlayer::Playing));
        music.stop();

        qInfo("resident without music: %.1f MB", double(withoutMusic) / 1024);
        qInfo("resident with music:    %.1f MB (goal: whole game at most 60 MB)", double(withMusic) / 1024);
        qInfo("music CPU share:        %.2f %% of one core (goal: under 3 %%)", share * 100);
    }

    // How long the UI waits when a tune is chosen: the new file is read and
    // started, on a synthesiser of its own when it needs other instruments
    // than the last tune (as the two here do): some 3 ms on this kind of
    // machine, against 0.1 ms on the same synthesiser.
    void startingAnotherTune()
    {
        SdlMusicPlayer music;
        bool other = false;
        QBENCHMARK
        {
            music.stop();
            music.setFileName(other ? otherTune_ : tune_);
            music.setRepeatCount(20);
            music.play();
            other = !other;
        }
        music.stop();
    }
};

QTEST_MAIN(BenchMusic)
#include "bench_music.moc"
