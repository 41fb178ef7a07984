// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the game ships, broken in turn: missing, empty, 4 KiB of
// random bytes, or a named pipe in its place (which a plain read would wait
// on for ever). Each time a whole game is played on the virtual clock (an
// exercise through its check, help, music, the tune chooser, the settings,
// the about screen, quitting through the top 10 and the end screen), and
// the broken file must cost only what it holds: an empty picture, silence,
// music off, the help notice, or a table read by the damaged-file rules.
#include "support/gamefixture.h"

#include "audio/musicchooser.h"
#include "audio/musicform.h"
#include "audio/sdlaudio.h"
#include "base/widgets.h"
#include "help/helpscreen.h"
#include "scores/scoresscreen.h"
#include "scores/scoretable.h"
#include "screens/aboutscreen.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <random>

#include <sys/stat.h>

using namespace lumo;
using namespace lumo::test;

namespace {

enum class Damage { Missing, Empty, Random, Pipe };

QByteArray randomBytes(const QString& seedText)
{
    std::mt19937 gen(qHash(seedText));
    QByteArray bytes(4096, Qt::Uninitialized);
    for (char& c : bytes)
        c = static_cast<char>(gen() & 0xFF);
    return bytes;
}

// The tune number that plays a tune file, 0 for none.
int tuneNumber(const QString& fileName)
{
    for (int n = 1; n <= 8; ++n)
        if (TuneFile(n) == QLatin1Char('/') + fileName)
            return n;
    return 0;
}

// The chooser's option that plays tune number n, -1 when none does.
int optionFor(int tune)
{
    for (int i = 0; i < MusicChooser::OptionCount; ++i)
        if (MusicChooser::optionTag(i) == QString::number(tune))
            return i;
    return -1;
}

} // namespace

Q_DECLARE_METATYPE(Damage)

class TestFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyShippedFileBroken_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Damage>("damage");
        const QList<QPair<Damage, const char*>> damages{{Damage::Missing, "missing"},
                                                        {Damage::Empty, "empty"},
                                                        {Damage::Random, "random"},
                                                        {Damage::Pipe, "named pipe"}};
        for (const char* folder : {"Beeld", "Geluid", "Data"}) {
            const QDir dir(assetsDir() + QLatin1Char('/') + QLatin1String(folder));
            for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
                for (const auto& [damage, word] : damages) {
                    const QString file = QLatin1String(folder) + QLatin1Char('/') + name;
                    QTest::newRow(qPrintable(file + QLatin1Char(' ') + QLatin1String(word))) << file << damage;
                }
        }
    }
    void everyShippedFileBroken()
    {
        QFETCH(QString, file);
        QFETCH(Damage, damage);
        const QString name = file.section(QLatin1Char('/'), 1);
        const bool sound = name.endsWith(QLatin1String(".wav"));
        const int tune = tuneNumber(name);

        GameFixture f;
        QFile::remove(f.game->scoreFile().userPath());
        QByteArray broken;
        if (damage == Damage::Missing || damage == Damage::Pipe)
            QVERIFY(f.folder.remove(file));
        if (damage == Damage::Pipe)
            QCOMPARE(::mkfifo(QFile::encodeName(f.folder.file(file)).constData(), 0644), 0);
        else if (damage != Damage::Missing)
            QVERIFY(f.folder.write(file, broken = damage == Damage::Empty ? QByteArray() : randomBytes(file)));
        // Sounds and tunes go through the real players (SDL's silent driver),
        // the rest through the recording ones.
        std::unique_ptr<EffectPlayer> effects = sound ? makeEffectPlayer() : nullptr;
        std::unique_ptr<MusicPlayer> music = tune ? makeMusicPlayer() : nullptr;
        f.rt.realEffects = effects.get();
        f.rt.realMusic = music.get();
        // A broken background is the one drawn.
        if (name.startsWith(QLatin1String("magie")))
            f.rt.scriptedRandom = {(name.mid(5, 1).toFloat() - 1) / 5 + 0.1f};

        MainScreen& m = f.start();
        if (name == QLatin1String("cooleys.mid"))
            QCOMPARE(f.rt.music().playState(), int(MusicPlayer::Stopped));
        if (name.startsWith(QLatin1String("magie")))
            QVERIFY(!m.ui().img01->hasPicture());

        // One exercise through its check.
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        for (int k = 0; k < 25; ++k) {
            const bool brokenFigure = file == QStringLiteral("Beeld/beeld%1.ico").arg(state(m).txtKiezen[k]);
            QCOMPARE(m.ui().imgKiezen[k]->hasPicture(), !brokenFigure);
        }
        QCOMPARE(m.ui().img02->hasPicture(), name != QLatin1String("draak.gif"));
        answer(m, 3, 3);
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.messageBoxes().last().title, QStringLiteral("PRIMA !"));
        QCOMPARE(state(m).Score, 13);
        if (name == QLatin1String("goed.wav"))
            QCOMPARE(state(m).GoodSound, broken);

        // Help, opened and closed by a click on the background.
        m.imgHelp_Click();
        HelpScreen* help = f.game->helpScreens().value(0);
        QVERIFY(help);
        if (name == QLatin1String("Help.txt") && damage != Damage::Random)
            QCOMPARE(help->helpLines(), QStringList{HelpScreen::missingHelpText()});
        f.rt.clock.advance(2000);
        m.Background_Click();
        QVERIFY(f.game->helpScreens().isEmpty());

        // Music off and on, then a tune from the chooser.
        m.imgMuziek_Click();
        m.imgMuziek_Click();
        m.imgMuziek2_Click();
        auto* chooser = m.findChild<MusicChooser*>(QStringLiteral("fraMuziek"));
        QVERIFY(chooser && chooser->isVisible());
        const int option = optionFor(tune);
        chooser->option(option >= 0 ? option : 0)->click();
        chooser->okButton()->click();
        if (option >= 0)
            QCOMPARE(f.rt.music().playState(), int(MusicPlayer::Stopped));

        // The settings panel, closed with its "Sluiten": a new series.
        m.imgInstellen_Click();
        closeSettings(m);
        QCOMPARE(m.series().phase(), Phase::Idle);

        // The about screen, and back.
        m.imgInfo_Click();
        QVERIFY(f.game->aboutScreen());
        f.game->aboutScreen()->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->click();
        QVERIFY(m.isVisible());

        // Quitting through the top 10 and the end screen.
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::Yes; };
        m.imgSluiten_Click();
        ScoresScreen& top = f.game->scoresScreen();
        QVERIFY(top.isVisible());
        QCOMPARE(top.lstScores()->count(), 10);
        top.cmdSluiten()->click();
        QVERIFY(f.game->endScreen());
        f.rt.clock.advance(3500);
        QCOMPARE(f.rt.endCount, 1);

        // The table on disk: ten records, read as the damaged-file rules
        // say, with this run's score offered to it.
        ScoreTable expected{};
        if (name == QLatin1String("scores1.dat"))
            ParseScoreTable(broken, expected);
        else {
            QFile shipped(assetsDir() + QStringLiteral("/Data/scores1.dat"));
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            ParseScoreTable(shipped.readAll(), expected);
        }
        InsertScore(expected, QStringLiteral("Anna"), 13, 1);
        // A pipe in the table's place is no place for it: the player's own
        // folder holds it.
        const bool tableElsewhere = name == QLatin1String("scores1.dat") && damage == Damage::Pipe;
        QFile table(tableElsewhere ? f.game->scoreFile().userPath()
                                   : f.folder.file(QStringLiteral("Data/scores1.dat")));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QByteArray saved = table.readAll();
        ScoreTable onDisk{};
        QCOMPARE(ParseScoreTable(saved, onDisk), ScoreTableSize);
        QCOMPARE(onDisk, StoredScoreTable(expected));
        f.rt.realEffects = nullptr;
        f.rt.realMusic = nullptr;
        QFile::remove(f.game->scoreFile().userPath());
    }
};

QTEST_MAIN(TestFaults)
#include "tst_faults.moc"
