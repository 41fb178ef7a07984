// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the player's name and the main screen's series state.
#include "support/gamefixture.h"

#include "app/introscreen.h"
#include "base/widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

// Each slot builds its own GameFixture, so no state carries over between slots, and each slot
// moves time only through the fixture's clock, never in real time.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Before the intro's first tick nothing but the intro exists.
    void onlyTheIntroDuringTheFirstThreeSeconds()
    {
        // The fixture starts nothing by itself; start() here does not answer the name box, so the
        // test can watch the intro alone.
        GameFixture f;
        f.game->start();
        // 2999 ms stops one millisecond short of the intro's end, at 3000.
        f.rt.clock.advance(2999);
        QVERIFY(f.game->intro());
        QVERIFY(f.game->intro()->isVisible());
        QVERIFY(!f.game->mainScreen());
        // No box has been asked yet, so the name box has not opened.
        QVERIFY(f.rt.boxes.empty());
        QVERIFY(f.rt.musicPlayer.calls.isEmpty());
        // This single millisecond reaches 3000 ms: the main screen now exists and the one box is
        // the name box.
        f.rt.clock.advance(1);
        QVERIFY(f.game->mainScreen());
        QCOMPARE(f.rt.boxes.size(), size_t(1));
    }

    // The music starts before the main screen and plays from the third
    // second on: the form's load and the sequence each play, toggle, toggle.
    void musicStartsBeforeTheMainScreen()
    {
        GameFixture f;
        f.rt.currentDir = f.folder.path() + QStringLiteral("/elsewhere");
        QList<bool> mainScreenAtPlay;
        // At each play call, this records whether the main screen existed yet.
        f.rt.musicPlayer.onPlay = [&] { mainScreenAtPlay << (f.game->mainScreen() != nullptr); };
        // The name box must be answered, or start-up would not reach the music.
        f.rt.onInput = [&](const BoxRecord&) { return QStringLiteral("x"); };
        f.game->start();
        f.rt.clock.advance(2999);
        QVERIFY(f.rt.musicPlayer.calls.isEmpty());
        f.rt.clock.advance(1);
        QCOMPARE(mainScreenAtPlay, QList<bool>({false, false, false, false}));
        const QString tune = QStringLiteral("file ") + f.rt.currentDir + QStringLiteral("/Geluid/cooleys.mid");
        const QStringList once{tune, "play", "stop", "play"};
        // Two runs of file, play, stop, play, one after the other.
        QCOMPARE(f.rt.musicPlayer.calls, once + once);
        // The last call was play, so the player is left playing.
        QCOMPARE(f.rt.musicPlayer.state, int(MusicPlayer::Playing));
        // The music picture switches it off and on.
        f.main().imgMuziek_Click();
        QCOMPARE(f.rt.musicPlayer.state, int(MusicPlayer::Stopped));
        f.main().imgMuziek_Click();
        QCOMPARE(f.rt.musicPlayer.state, int(MusicPlayer::Playing));
        // The second music picture opens the chooser and is disabled meanwhile.
        auto* chooser = f.main().findChild<QWidget*>(QStringLiteral("fraMuziek"));
        QVERIFY(chooser && chooser->isHidden());
        f.main().imgMuziek2_Click();
        QVERIFY(!chooser->isHidden());
        QVERIFY(!f.main().ui().imgMuziek2->isEnabled());
    }

    void theNameBoxAsksOnceWithItsOwnTexts()
    {
        GameFixture f;
        f.start();
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        const BoxRecord& box = f.rt.boxes[0];
        QCOMPARE(box.kind, BoxRecord::Input);
        QCOMPARE(box.title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(box.text,
                 QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                "voor iets meer uitleg bij dit programma."));
        // Once the name box has been asked, the intro no longer exists.
        QVERIFY(!f.game->intro());
    }

    // A name box left open for a long time must not start the game twice.
    void startupRunsOnceWhileTheNameBoxStaysOpen()
    {
        GameFixture f;
        // The answer takes 20 s of fake time, so timers fire while the box is open; start-up must
        // not run again from them.
        f.rt.onInput = [&](const BoxRecord&) {
            f.rt.clock.advance(20000);
            return QStringLiteral("Bram");
        };
        f.game->start();
        f.rt.clock.advance(3000);
        f.rt.clock.advance(10000);
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        int mainScreens = 0;
        // Every main screen is a top-level widget named frmLumo, so a second start-up would count
        // 2.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmLumo"))
                ++mainScreens;
        QCOMPARE(mainScreens, 1);
        QCOMPARE(f.game->playerName(), QStringLiteral("Bram"));
        // The marquee went on while the box was open.
        QVERIFY(f.main().windowTitle() != QStringLiteral("- "));
    }

    void playerName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // A null string stands for both cancel and an empty entry; either way the name falls back
        // to "vriendje".
        QTest::newRow("cancel or empty") << QString() << QStringLiteral("vriendje");
        QTest::newRow("only blanks kept") << QStringLiteral("   ") << QStringLiteral("   ");
        // 30 characters are kept whole, although the box asks for at most 15: nothing shortens the
        // name.
        QTest::newRow("30 characters kept") << QString(30, QLatin1Char('x')) << QString(30, QLatin1Char('x'));
        QTest::newRow("as typed") << QStringLiteral(" Zoë ") << QStringLiteral(" Zoë ");
        // Control characters pasted into the box go; text of any script,
        // with its joiners and marks, stays whole.
        QTest::newRow("escape, NUL, backspace")
            << QString::fromUtf16(u"\x1b[31mAn\0na\b\t", 12) << QStringLiteral("[31mAnna");
        // U+0085 and U+009B (C1 controls) and U+007F (DEL) are removed. The literal is split
        // because "\x7fb" would be read as one hex escape.
        QTest::newRow("C1 controls and DEL") << QString::fromUtf16(u"Bo\x85\x9b\x7f"
                                                                   u"b")
                                             << QStringLiteral("Bob");
        // Once the controls are stripped, nothing is left, so the default name applies.
        QTest::newRow("only controls") << QString::fromUtf16(u"\x1b\x07") << QStringLiteral("vriendje");
        // The zero-width joiner U+200D and the combining acute U+0301 are neither controls nor
        // removed; the string comes back unchanged.
        QTest::newRow("other scripts whole") << QString::fromUtf16(u"محمد 李雷 नमस्ते 👩\u200d👧 e\u0301")
                                             << QString::fromUtf16(u"محمد 李雷 नमस्ते 👩\u200d👧 e\u0301");
    }
    void playerName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        GameFixture f;
        // The fixture answers the name box with the typed text.
        f.start(typed);
        QCOMPARE(f.game->playerName(), stored);
    }

    // The caption reads "- " until the first tick, then runs the title
    // through the window once every 34 ticks.
    void captionMarquee()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QCOMPARE(m.windowTitle(), QStringLiteral("- "));
        // The tick is 600 ms, so 599 ms is still before the first one.
        f.rt.clock.advance(599);
        QCOMPARE(m.windowTitle(), QStringLiteral("- "));
        f.rt.clock.advance(1);
        // The first tick shows a 34-character window: 29 spaces, then "LUMO ".
        QCOMPARE(m.windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("LUMO "));
        // After 33 more ticks (34 in all), the window shows 30 spaces, then "LUMO".
        f.rt.clock.advance(600 * 33);
        QCOMPARE(m.windowTitle(), QString(30, QLatin1Char(' ')) + QStringLiteral("LUMO"));
        // After 30 more ticks, "LUMO" has reached the left edge, with 30 spaces behind it.
        f.rt.clock.advance(600 * 30);
        QCOMPARE(m.windowTitle(), QStringLiteral("LUMO") + QString(30, QLatin1Char(' ')));
        // A new series restarts the text; the caption follows at the next tick.
        m.Load();
        QCOMPARE(m.windowTitle(), QStringLiteral("LUMO") + QString(30, QLatin1Char(' ')));
        f.rt.clock.advance(600);
        QCOMPARE(m.windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("LUMO "));
    }

    void freshSeriesAfterLoad()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QVERIFY(f.openedMaximized);
        QVERIFY(shown(m.ui().cmdStarten) && m.ui().cmdStarten->isEnabled());
        QVERIFY(shown(m.ui().img01) && m.ui().img01->hasPicture());
        QVERIFY(!shown(m.ui().img02) && m.ui().img02->hasPicture());
        // QVERIFY2 names the widget that failed, so a failure points at the one still shown.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 m.ui().fraOpdracht, m.ui().fraKiezen, m.ui().fraAntwoord, m.ui().prgBar1, m.ui().lblTijd,
                 m.ui().lblTijd2, m.ui().cmdStarten2, m.ui().cmdOpnieuw, m.ui().cmdControleer, m.ui().lblScore,
                 m.ui().imgControle})
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        QCOMPARE(state(m).Score, 0);
        QCOMPARE(state(m).ExercisesDone, 0);
        QCOMPARE(m.ui().lblScore->text(), QStringLiteral("0"));
        QCOMPARE(m.ui().lblMaxScore->text(), QStringLiteral("0"));
        QCOMPARE(state(m).txtAantalOef, 10);
        QCOMPARE(state(m).Level, 1);
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("10"));
        QCOMPARE(m.ui().prgBar1->maximum(), 10);
        QCOMPARE(m.ui().prgBar1->width(), tw(2775));
        QCOMPARE(m.ui().lblTijd2->x(), tw(3360));
        QVERIFY(!state(m).GoodSound.isEmpty());
        QVERIFY(!state(m).WrongSound.isEmpty());
        // The six menu pictures with their tips.
        const QStringList tips{"Over DAVIRO",   "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze",
                               "HELP : Uitleg", "INSTELLINGEN",       "AFSLUITEN"};
        const QList<Picture*> menu{m.ui().imgInfo, m.ui().imgMuziek,    m.ui().imgMuziek2,
                                   m.ui().imgHelp, m.ui().imgInstellen, m.ui().imgSluiten};
        // The six pictures and tips are paired by index; each picture must also be visible.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(menu[i]->toolTip(), tips[i]);
            QVERIFY(shown(menu[i]));
        }
    }

    // Running the load routine mid-exercise drops the series.
    void loadMidExerciseResetsTheSeries()
    {
        GameFixture f;
        MainScreen& m = f.start();
        // cmdStarten2 skips the memorize countdown, then the three task pictures are clicked in
        // order and checked, so Score becomes positive.
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        for (int p = 0; p < 3; ++p)
            m.series().imgKiezen_Click(gridIndexOf(m, state(m).txtOpdracht[p]));
        m.ui().cmdControleer->click();
        QVERIFY(state(m).Score > 0);
        // 11 s takes the next exercise past its 10-second memorize countdown into Choice.
        f.rt.clock.advance(11000);
        QCOMPARE(m.series().phase(), Phase::Choice);
        // This one click sets ClickCount to 1; the last check shows that Load does not reset it.
        m.series().imgKiezen_Click(0);
        m.Load();
        QVERIFY(!m.series().tmrTijd().isEnabled());
        QVERIFY(!m.series().tmrTijd2().isEnabled());
        QVERIFY(!shown(m.ui().fraKiezen));
        QVERIFY(!shown(m.ui().fraAntwoord));
        QVERIFY(!shown(m.ui().prgBar1));
        QVERIFY(!shown(m.ui().cmdControleer));
        QVERIFY(shown(m.ui().cmdStarten));
        QCOMPARE(state(m).Score, 0);
        QCOMPARE(state(m).ExercisesDone, 0);
        QCOMPARE(m.ui().lblScore->text(), QStringLiteral("0"));
        QCOMPARE(m.ui().lblMaxScore->text(), QStringLiteral("0"));
        // Loading leaves the countdowns' own counters alone.
        QCOMPARE(state(m).ClickCount, 1);
    }

    void backgroundNumber_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("number");
        // The rows pin the fifths of [0, 1): each fifth maps to one number from 1 to 5. For
        // example, 0.5 lies in the third fifth and gives 3, and the largest float below 1 gives 5.
        QTest::newRow("0") << 0.0f << 1;
        QTest::newRow("just under a fifth") << 0.19999f << 1;
        QTest::newRow("a fifth") << 0.2f << 2;
        QTest::newRow("a half") << 0.5f << 3;
        QTest::newRow("largest below 1") << 0.99999994f << 5;
    }
    void backgroundNumber()
    {
        QFETCH(float, u);
        QFETCH(int, number);
        GameFixture f;
        MainScreen& m = f.start();
        // Each Load calls randomize exactly once, on top of any calls made during start-up.
        const int before = f.rt.randomizeCount;
        // The next random value Load draws will be u.
        f.rt.scriptedRandom = {u};
        m.Load();
        QCOMPARE(f.rt.randomizeCount, before + 1);
        QCOMPARE(state(m).BackgroundNumber, number);
    }

    void everyBackgroundComesUp()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QSet<int> seen;
        // 200 unscripted loads must stay within 1 to 5 and reach all five values.
        for (int i = 0; i < 200; ++i) {
            m.Load();
            QVERIFY(state(m).BackgroundNumber >= 1 && state(m).BackgroundNumber <= 5);
            seen.insert(state(m).BackgroundNumber);
        }
        QCOMPARE(seen.size(), 5);
    }

    // Missing pictures leave empty pictures; the game goes on.
    void missingPicturesLeaveEmptyPictures()
    {
        GameFixture f;
        // All five magie pictures and draak.gif are deleted, and beeld3.ico is replaced by text
        // that cannot be read as an icon.
        for (int n = 1; n <= 5; ++n)
            f.folder.remove(QStringLiteral("Beeld/magie%1.jpg").arg(n));
        f.folder.remove(QStringLiteral("Beeld/draak.gif"));
        f.folder.write(QStringLiteral("Beeld/beeld3.ico"), "not an icon");
        MainScreen& m = f.start();
        QVERIFY(!m.ui().img01->hasPicture());
        QVERIFY(!m.ui().img02->hasPicture());
        // Starting still works: the pictures stay empty, but the frames appear.
        m.ui().cmdStarten->click();
        QVERIFY(shown(m.ui().img02));
        QVERIFY(shown(m.ui().fraOpdracht));
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
