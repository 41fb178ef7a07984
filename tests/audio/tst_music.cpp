// SPDX-License-Identifier: GPL-3.0-or-later
// The music routines and the tune chooser, against the recording player:
// which file plays, when it stops, and that a player in an odd state is
// left alone.
#include "audio/musicchooser.h"
#include "base/twips.h"
#include "base/widgets.h"
#include "audio/musicform.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QPushButton>
#include <QRadioButton>

using namespace lumo;
using namespace lumo::test;

namespace {

struct Fixture {
    Fixture()
    {
        rt.programDir = "/opt/lumo";
        rt.currentDir = "/home/kind/werk";
    }
    QString tune(const QString& file) const { return rt.currentDir + "/Geluid" + file; }

    TestRuntime rt;
    RecordingMusicPlayer& player = rt.musicPlayer;
};

// The main screen as far as the chooser sees it: a parent and the picture
// that opens the chooser.
struct Screen : Fixture {
    Screen()
        : layout(new TwipsLayout(&main, ScreenDesignTw, TwipsLayout::Sizing::SizeWindow)), form(rt),
          chooser(form, &main, *layout)
    {
        imgMuziek2 = new QWidget(&main);
        imgMuziek2->setObjectName("imgMuziek2");
        main.show();
    }
    void clickOption(int index) { QTest::mouseClick(chooser.option(index), Qt::LeftButton, {}, QPoint(8, 8)); }
    void clickOk() { QTest::mouseClick(chooser.okButton(), Qt::LeftButton); }

    QWidget main;
    TwipsLayout* layout;
    QWidget* imgMuziek2 = nullptr;
    MusicForm form;
    MusicChooser chooser;
};

} // namespace

class TestMusic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The form's load runs StartDefaultMusic and two toggles; they act on
    // whatever state the player reports right after play.
    void loadRunsStartSequence_data()
    {
        QTest::addColumn<int>("stateAfterPlay");
        QTest::addColumn<QStringList>("afterDefault");
        QTest::addColumn<int>("finalState");
        QTest::newRow("playing: stop, then play again") << 2 << QStringList{"stop", "play"} << 2;
        QTest::newRow("stopped (file not loaded): play twice more") << 0 << QStringList{"play", "play"} << 0;
        QTest::newRow("other state 1: toggles do nothing") << 1 << QStringList{} << 1;
        QTest::newRow("other state 3: toggles do nothing") << 3 << QStringList{} << 3;
    }
    void loadRunsStartSequence()
    {
        QFETCH(int, stateAfterPlay);
        QFETCH(QStringList, afterDefault);
        QFETCH(int, finalState);
        Fixture f;
        f.player.stateAfterPlay = stateAfterPlay;
        MusicForm form(f.rt);
        QVERIFY(f.player.calls.isEmpty()); // creating alone plays nothing

        form.load();
        const QStringList once = QStringList{"file " + f.tune("/cooleys.mid"), "play"} + afterDefault;
        QCOMPARE(f.player.calls, once);
        QCOMPARE(f.player.state, finalState);

        // Start-up runs the sequence a second time right after the load.
        form.StartDefaultMusic();
        form.ToggleMusic();
        form.ToggleMusic();
        QCOMPARE(f.player.calls, once + once);
        QCOMPARE(f.player.state, finalState);
    }

    // The default tune keeps the player's repeat count.
    void defaultTuneWritesNoRepeatCount()
    {
        Fixture f;
        MusicForm form(f.rt);
        form.txtMuziek = "4";
        form.PlayChosenMusic();
        f.player.calls.clear();
        form.StartDefaultMusic();
        QCOMPARE(f.player.calls, (QStringList{"file " + f.tune("/cooleys.mid"), "play"}));
        QCOMPARE(f.player.repeatCount, 20);
    }

    void toggleActsOnReportedState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing stops") << 2 << QStringList{"stop"};
        QTest::newRow("stopped plays") << 0 << QStringList{"play"};
        QTest::newRow("state 1 left alone") << 1 << QStringList{};
        QTest::newRow("state 3 left alone") << 3 << QStringList{};
        QTest::newRow("state -1 left alone") << -1 << QStringList{};
    }
    void toggleActsOnReportedState()
    {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        Fixture f;
        MusicForm form(f.rt);
        f.player.state = state;
        form.ToggleMusic();
        QCOMPARE(f.player.calls, calls);
    }

    // After start-up the music plays: the first click on imgMuziek stops
    // it, the second starts the same tune again.
    void firstToggleAfterStartUpStopsSecondStarts()
    {
        Fixture f;
        MusicForm form(f.rt);
        form.load();
        form.StartDefaultMusic();
        form.ToggleMusic();
        form.ToggleMusic();
        f.player.calls.clear();

        form.ToggleMusic();
        QCOMPARE(f.player.state, int(MusicPlayer::Stopped));
        form.ToggleMusic();
        QCOMPARE(f.player.state, int(MusicPlayer::Playing));
        QCOMPARE(f.player.calls, (QStringList{"stop", "play"}));
        QCOMPARE(f.player.file, f.tune("/cooleys.mid"));
    }

    // Every tune number has its file; a number outside 1..8 (or no number
    // at all) keeps the file of before, which then plays again.
    void chosenMusicByNumber_data()
    {
        QTest::addColumn<QString>("txt");
        QTest::addColumn<QString>("file");
        QTest::newRow("1") << "1"
                           << "/wilucome.mid";
        QTest::newRow("2") << "2"
                           << "/ballet.mid";
        QTest::newRow("3") << "3"
                           << "/highreel.mid";
        QTest::newRow("4") << "4"
                           << "/furelise2.mid";
        QTest::newRow("5") << "5"
                           << "/duits.mid";
        QTest::newRow("6") << "6"
                           << "/singingrain.mid";
        QTest::newRow("7") << "7"
                           << "/pipeswed.mid";
        QTest::newRow("8, offered by no option") << "8"
                                                 << "/cooleys.mid";
        QTest::newRow("0 keeps the file") << "0" << QString();
        QTest::newRow("9 keeps the file") << "9" << QString();
        QTest::newRow("-4 keeps the file") << "-4" << QString();
        QTest::newRow("text keeps the file") << "abc" << QString();
        QTest::newRow("empty keeps the file") << "" << QString();
    }
    void chosenMusicByNumber()
    {
        QFETCH(QString, txt);
        QFETCH(QString, file);
        Fixture f;
        MusicForm form(f.rt);
        f.player.setFileName(f.tune("/ballet.mid"));
        f.player.calls.clear();
        f.player.state = MusicPlayer::Playing;

        form.txtMuziek = txt;
        form.PlayChosenMusic();
        QStringList expected{"stop"};
        if (!file.isEmpty())
            expected << "file " + f.tune(file);
        expected << "repeat 20"
                 << "play";
        QCOMPARE(f.player.calls, expected);
        QCOMPARE(f.player.file, f.tune(file.isEmpty() ? "/ballet.mid" : file));
    }

    // The tunes are looked up under the current directory, not beside the
    // program, and the directory is read at every call.
    void musicLiesUnderCurrentDirectory()
    {
        Fixture f;
        MusicForm form(f.rt);
        form.StartDefaultMusic();
        QCOMPARE(f.player.file, QString("/home/kind/werk/Geluid/cooleys.mid"));
        f.rt.currentDir = "/tmp/ergens";
        form.PlayChosenMusic();
        QCOMPARE(f.player.file, QString("/tmp/ergens/Geluid/pipeswed.mid"));
    }

    void unloadStopsOnlyWhilePlaying_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing") << 2 << QStringList{"stop"};
        QTest::newRow("stopped") << 0 << QStringList{};
        QTest::newRow("state 1") << 1 << QStringList{};
    }
    void unloadStopsOnlyWhilePlaying()
    {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        Fixture f;
        {
            MusicForm form(f.rt);
            form.load();
            f.player.state = state;
            f.player.calls.clear();
        } // destroying the form unloads it
        QCOMPARE(f.player.calls, calls);
    }

    // An explicit unload followed by the destructor stops only once.
    void unloadRunsOnce()
    {
        Fixture f;
        f.player.stateAfterStop = MusicPlayer::Playing; // a player slow to stop
        {
            MusicForm form(f.rt);
            form.load();
            f.player.state = MusicPlayer::Playing;
            f.player.calls.clear();
            form.unload();
        }
        QCOMPARE(f.player.calls, QStringList{"stop"});
    }

    void chooserLayout()
    {
        Screen s;
        QCOMPARE(s.chooser.objectName(), QString("fraMuziek"));
        QCOMPARE(s.main.findChild<MusicChooser*>("fraMuziek"), &s.chooser);
        QVERIFY(s.chooser.isHidden());
        QCOMPARE(s.chooser.title(), QString(" Kies de muziek :"));
        QCOMPARE(s.chooser.geometry(), twRect(240, 3840, 2295, 3495));
        QCOMPARE(s.chooser.font().bold(), true);
        QCOMPARE(s.chooser.font().pointSizeF(), 12.0);

        auto* ok = s.chooser.findChild<QPushButton*>("cmdMuziekKeuze");
        QVERIFY(ok);
        QCOMPARE(ok->text(), QString("O.K."));
        QCOMPARE(ok->geometry(), twRect(720, 3000, 855, 375));
    }

    void chooserOptions_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("file");
        QTest::newRow("0") << 0 << 360 << MusicChooser::OptionWidthTw << "even dansen ?"
                           << "5"
                           << "/duits.mid";
        QTest::newRow("1") << 1 << 720 << MusicChooser::OptionWidthTw << "Iers deuntje 1"
                           << "1"
                           << "/wilucome.mid";
        QTest::newRow("2") << 2 << 1080 << MusicChooser::OptionWidthTw << "kleine symfonie"
                           << "2"
                           << "/ballet.mid";
        QTest::newRow("3") << 3 << 1440 << MusicChooser::OptionWidthTw << "Iers deuntje 2"
                           << "7"
                           << "/pipeswed.mid";
        QTest::newRow("4") << 4 << 1800 << MusicChooser::OptionWidthTw << "piano-muziek"
                           << "4"
                           << "/furelise2.mid";
        QTest::newRow("6, above 5") << 6 << 2160 << MusicChooser::OptionWidthTw << "regendansje"
                                    << "6"
                                    << "/singingrain.mid";
        QTest::newRow("5, lowest") << 5 << 2520 << MusicChooser::OptionWidthTw << "Iers deuntje 3"
                                   << "3"
                                   << "/highreel.mid";
    }
    // Each option sits where the layout puts it, only writes its tune
    // number, and "O.K." then stops the tune and plays its file 20 times.
    void chooserOptions()
    {
        QFETCH(int, index);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        QFETCH(QString, file);
        Screen s;
        auto* opt = s.chooser.findChild<QRadioButton*>(QStringLiteral("optMuziek_%1").arg(index));
        QVERIFY(opt);
        QCOMPARE(opt, s.chooser.option(index));
        QCOMPARE(opt->text(), caption);
        QCOMPARE(opt->geometry(), twRect(120, top, width, 345));
        QCOMPARE(opt->font().pointSizeF(), 12.0);
        // MS Sans Serif is not on Linux; the stand-in must be a real sans.
        QCOMPARE(QFontInfo(opt->font()).family(), QString("Liberation Sans"));

        s.chooser.open(s.imgMuziek2);
        s.clickOption(index);
        QVERIFY(opt->isChecked());
        QCOMPARE(s.form.txtMuziek, tag);
        QVERIFY(s.player.calls.isEmpty());

        s.clickOk();
        QCOMPARE(s.player.calls, (QStringList{"stop", "file " + s.tune(file), "repeat 20", "play"}));
    }

    void noOptionSelectedAtStart()
    {
        Screen s;
        for (int i = 0; i < MusicChooser::OptionCount; ++i)
            QVERIFY2(!s.chooser.option(i)->isChecked(), qPrintable(QString::number(i)));
        QCOMPARE(s.form.txtMuziek, QString("7"));
    }

    // Opening disables imgMuziek2 so the chooser cannot be opened twice;
    // "O.K." closes it and gives imgMuziek2 back.
    void openAndClose()
    {
        Screen s;
        s.chooser.open(s.imgMuziek2);
        QVERIFY(s.chooser.isVisible());
        QVERIFY(!s.imgMuziek2->isEnabled());
        QVERIFY(s.player.calls.isEmpty());

        s.clickOk();
        QVERIFY(s.chooser.isHidden());
        QVERIFY(s.imgMuziek2->isEnabled());
    }

    // With no choice made, txtMuziek's first "7" plays pipeswed.mid after
    // a stop, 20 times in a row.
    void okWithoutChoicePlaysPipeswed()
    {
        Screen s;
        s.form.load();
        s.player.calls.clear();
        s.chooser.open(s.imgMuziek2);
        s.clickOk();
        QCOMPARE(s.player.calls, (QStringList{"stop", "file " + s.tune("/pipeswed.mid"), "repeat 20", "play"}));
        QCOMPARE(s.player.state, int(MusicPlayer::Playing));
    }

    // The chooser opens again with the last choice selected, and "O.K."
    // without a new choice plays the same file again.
    void lastChoiceKept()
    {
        Screen s;
        s.chooser.open(s.imgMuziek2);
        s.clickOption(4);
        s.clickOk();
        s.player.calls.clear();

        s.chooser.open(s.imgMuziek2);
        QVERIFY(s.chooser.option(4)->isChecked());
        QCOMPARE(s.form.txtMuziek, QString("4"));
        s.clickOk();
        QCOMPARE(s.player.calls, (QStringList{"stop", "file " + s.tune("/furelise2.mid"), "repeat 20", "play"}));
    }

    // A second choice replaces the first; only one option stays selected.
    void choosingAgainReplacesTheChoice()
    {
        Screen s;
        s.chooser.open(s.imgMuziek2);
        s.clickOption(0);
        s.clickOption(5);
        QVERIFY(!s.chooser.option(0)->isChecked());
        QVERIFY(s.chooser.option(5)->isChecked());
        QCOMPARE(s.form.txtMuziek, QString("3"));
    }

    // Choosing with the arrow keys writes the tune number as a click does.
    void arrowKeyChoosesToo()
    {
        Screen s;
        s.main.activateWindow();
        s.chooser.open(s.imgMuziek2);
        s.clickOption(4);
        QVERIFY(QTest::qWaitForWindowActive(&s.main));
        QTest::keyClick(s.chooser.option(4), Qt::Key_Down);
        QVERIFY(s.chooser.option(6)->isChecked());
        QCOMPARE(s.form.txtMuziek, QString("6"));
    }
};

QTEST_MAIN(TestMusic)
#include "tst_music.moc"
