// SPDX-License-Identifier: GPL-3.0-or-later
// A sound server that takes the connection and never answers (a socket
// that listens and is never read): the game's start must not wait for it.
// The name box comes three seconds after the intro, as always, the game
// stays silent, and it ends as it always does. The real players are used,
// on SDL's PulseAudio driver, so the wait would be SDL's own.
#include "support/gamefixture.h"

#include "audio/sdlaudio.h"
#include "scores/scoresscreen.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace lumo;
using namespace lumo::test;

class TestAudioHung : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir_;
    // Left open until the process ends: closing it would answer at last.
    int server_ = -1;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(dir_.isValid());
        const QByteArray path = QFile::encodeName(dir_.filePath(QStringLiteral("pulse.sock")));
        server_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(server_ >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::copy(path.begin(), path.end(), address.sun_path);
        QCOMPARE(::bind(server_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        // Connections are taken by the system and then wait, unanswered.
        QCOMPARE(::listen(server_, 16), 0);
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", "unix:" + path);
        // No server of its own may be started instead.
        qputenv("PULSE_CLIENTCONFIG", QFile::encodeName(dir_.filePath(QStringLiteral("client.conf"))));
        QFile conf(dir_.filePath(QStringLiteral("client.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("autospawn = no\n");
    }

    void nameBoxAtThreeSecondsAndAQuietEnd()
    {
        const auto effects = makeEffectPlayer();
        const auto music = makeMusicPlayer();
        GameFixture f;
        f.rt.realEffects = effects.get();
        f.rt.realMusic = music.get();

        QElapsedTimer waited;
        waited.start();
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // The start-up ran at once on the virtual clock; a wait in the sound
        // server's connect would show as seconds of real time here.
        const qint64 startMs = waited.elapsed();
        QVERIFY2(startMs < 5000, qPrintable(QStringLiteral("the start waited %1 ms").arg(startMs)));
        QCOMPARE(f.rt.boxes.size(), std::size_t(1));
        QCOMPARE(f.rt.boxes[0].kind, BoxRecord::Input);
        QCOMPARE(f.rt.boxes[0].shownAt, 3000);
        QCOMPARE(f.game->playerName(), QStringLiteral("Anna"));

        // An exercise with its effect sound, then quitting through the end
        // screen: silence, and no wait beyond the effect's own moment.
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QCOMPARE(state(m).Score, 13);
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        m.imgSluiten_Click();
        QVERIFY(f.game->endScreen());
        f.rt.clock.advance(3500);
        QCOMPARE(f.rt.endCount, 1);
        const qint64 allMs = waited.elapsed();
        QVERIFY2(allMs < 10000, qPrintable(QStringLiteral("the game waited %1 ms").arg(allMs)));
        f.rt.realEffects = nullptr;
        f.rt.realMusic = nullptr;
    }
};

QTEST_MAIN(TestAudioHung)
#include "tst_audio_hung.moc"
