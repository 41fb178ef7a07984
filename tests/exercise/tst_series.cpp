// SPDX-License-Identifier: GPL-3.0-or-later
// A series on its own, shown through a recording form: its phases on the
// virtual clock, the order of the check's steps, the end of a series and
// the top 10 after every check, with a real score file.
#include "exercise/series.h"
#include "scores/scorefile.h"
#include "settings/playersettings.h"
#include "support/recordingform.h"
#include "support/testruntime.h"

#include <QStandardPaths>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

struct SeriesFixture {
    SeriesFixture() : scoreFile(folder.path())
    {
        QStandardPaths::setTestModeEnabled(true);
        rt.programDir = folder.path();
        rt.currentDir = folder.path();
        series = std::make_unique<Series>(rt, form, scoreFile, settings);
        series->Load();
        form.log.clear();
    }

    // The grid position of task figure p.
    int gridOfTask(int p) const
    {
        const SeriesState& s = series->state();
        for (int k = 0; k < 25; ++k)
            if (s.txtKiezen[k] == s.txtOpdracht[p])
                return k;
        return -1;
    }

    // Plays one exercise from its memorize phase: the first `right` task
    // figures in their place, the rest wrong, then "Juist ?".
    void play(int right)
    {
        series->cmdStarten2_Click();
        const int figures = series->state().txtControle;
        for (int p = 0; p < figures; ++p) {
            const int k = gridOfTask(p);
            series->imgKiezen_Click(p < right ? k : (k + 1) % 25);
        }
        series->cmdControleer_Click();
    }

    // The log from the first line that starts with `from`.
    QStringList logFrom(const QString& from) const
    {
        for (qsizetype i = 0; i < form.log.size(); ++i)
            if (form.log[i].startsWith(from))
                return form.log.mid(i);
        return {};
    }

    ProgramFolder folder;
    TestRuntime rt;
    RecordingForm form;
    PlayerSettings settings;
    ScoreFile scoreFile;
    std::unique_ptr<Series> series;
};

} // namespace

class TestSeries : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void meerTijdDoublesBothClocks();
    void meerTijdBonusCountsHalfTheSecondsUsed();
    void geenTijdWaitsForTheChild();
    void vanzelfFollowsTheChild();
    void clicksFillAsManySlotsAsTheRowHas();

    // Left alone, an exercise runs 11 memorize ticks and 11, 13 or 16
    // choice ticks, then checks itself; the countdowns show the seconds the
    // series counts.
    void phasesFollowTheClock_data()
    {
        QTest::addColumn<int>("figures");
        QTest::addColumn<int>("choiceTime");
        QTest::newRow("3 figures") << 3 << 10;
        QTest::newRow("4 figures") << 4 << 12;
        QTest::newRow("5 figures") << 5 << 15;
    }
    void phasesFollowTheClock()
    {
        QFETCH(int, figures);
        QFETCH(int, choiceTime);
        SeriesFixture f;
        f.settings.setFigures(figures);
        f.series->Load();
        QCOMPARE(f.series->phase(), Phase::Idle);
        QCOMPARE(f.series->state().Level, figures - 2);

        f.series->cmdStarten_Click();
        QCOMPARE(f.series->phase(), Phase::Memorize);
        f.rt.clock.advance(10000);
        QCOMPARE(f.series->phase(), Phase::Memorize);
        QCOMPARE(f.form.log.last(), QStringLiteral("memorize 0"));
        f.rt.clock.advance(1000);
        QCOMPARE(f.series->phase(), Phase::Choice);
        QCOMPARE(f.series->state().TimeLeft, choiceTime);

        Phase phaseAtMessage = Phase::Idle;
        f.form.onMessage = [&](const QString&) { phaseAtMessage = f.series->phase(); };
        f.rt.clock.advance(1000 * choiceTime);
        QCOMPARE(f.series->phase(), Phase::Choice);
        QCOMPARE(f.series->state().TimeLeft, 0);
        QCOMPARE(f.series->state().ExercisesDone, 0);
        f.rt.clock.advance(1000);
        QCOMPARE(phaseAtMessage, Phase::Checked);
        QCOMPARE(f.series->state().ChoiceSeconds, choiceTime);
        QCOMPARE(f.series->state().ExercisesDone, 1);
        // The next exercise has begun at once.
        QCOMPARE(f.series->phase(), Phase::Memorize);
    }

    // The check's steps in their order: sound, mark, message, then the
    // bonus in the score, the next exercise and the top 10 last.
    void checkStepsComeInOrder()
    {
        SeriesFixture f;
        f.rt.effectPlayer.onPlay = [&](const QByteArray&) { f.form.log << QStringLiteral("sound"); };
        f.series->cmdStarten_Click();
        f.series->cmdStarten2_Click();
        f.rt.clock.advance(3000);
        for (int p = 0; p < 3; ++p)
            f.series->imgKiezen_Click(f.gridOfTask(p));
        f.series->cmdControleer_Click();

        const QStringList expected{"check",    "done 1", "sound",         "mark right", "message PRIMA !",
                                   "score 10", "reset",  "task frames 3", "task",       "memorize 10",
                                   "top ten",  "top ten"};
        QStringList got = f.logFrom(QStringLiteral("check"));
        // The new task's figures are drawn at random.
        for (QString& line : got)
            if (line.startsWith(QLatin1String("task ")) && line.at(5).isDigit())
                line = QStringLiteral("task");
        QCOMPARE(got, expected);
        QCOMPARE(f.series->state().txtBonus, 7);
        QCOMPARE(f.rt.effectPlayer.played.at(0), f.folder.read("Geluid/goed.wav"));
    }

    // The last check of a series ends it: the end message after the result,
    // "Nog eens" offered, no new task, the top 10 still offered the score.
    void theLastCheckEndsTheSeries()
    {
        SeriesFixture f;
        f.settings.setExercisesPerSeries(20);
        f.series->Load();
        f.series->cmdStarten_Click();
        for (int n = 0; n < 19; ++n) {
            f.series->cmdStarten2_Click();
            f.series->cmdControleer_Click();
        }
        // A changed setting counts only from the next load.
        f.settings.setExercisesPerSeries(10);
        f.form.log.clear();
        f.series->cmdStarten2_Click();
        for (int p = 0; p < 3; ++p)
            f.series->imgKiezen_Click(f.gridOfTask(p));
        f.series->cmdControleer_Click();
        QCOMPARE(f.series->phase(), Phase::Checked);
        QCOMPARE(f.series->state().ExercisesDone, 20);
        const QStringList tail = f.logFrom(QStringLiteral("message PRIMA !"));
        QCOMPARE(tail,
                 (QStringList{"message PRIMA !", "score 13", "message EINDE VAN DE OEFENING !", "series end",
                              "top ten", "top ten"}));
        QCOMPARE(f.form.topTen.size(), 10);
        QVERIFY(f.form.topTen.first().startsWith(QLatin1String("1. Anna ")));
        f.rt.clock.advance(60000);
        QCOMPARE(f.form.log.last(), QStringLiteral("top ten"));

        f.series->cmdOpnieuw_Click();
        QCOMPARE(f.series->phase(), Phase::Idle);
        QCOMPARE(f.series->state().ExercisesDone, 0);
        QCOMPARE(f.series->state().txtAantalOef, 10);
    }

    // The grid takes clicks only while it is on screen: not before the
    // first "Starten" nor while the task is shown.
    void gridClicksCountOnlyWhileTheGridIsShown()
    {
        SeriesFixture f;
        f.series->imgKiezen_Click(0);
        f.series->cmdStarten_Click();
        f.rt.clock.advance(3000);
        f.series->imgKiezen_Click(0);
        QCOMPARE(f.series->state().ClickCount, 0);
        QVERIFY(!f.form.log.join(QLatin1Char('\n')).contains(QLatin1String("answer")));
        f.rt.clock.advance(8000);
        QCOMPARE(f.series->phase(), Phase::Choice);
        f.series->imgKiezen_Click(0);
        QCOMPARE(f.series->state().ClickCount, 1);
        QCOMPARE(f.series->state().txtAntwoord[0], f.series->state().txtKiezen[0]);
    }

    // An empty name enters the table as "vriendje", and the program's name
    // becomes that too.
    void anEmptyNameEntersAsVriendje()
    {
        SeriesFixture f;
        f.form.name.clear();
        f.series->cmdStarten_Click();
        f.series->cmdStarten2_Click();
        for (int p = 0; p < 3; ++p)
            f.series->imgKiezen_Click(f.gridOfTask(p));
        f.series->cmdControleer_Click();
        QCOMPARE(f.form.name, QStringLiteral("vriendje"));
        QCOMPARE(f.series->state().scoreTable[0].name, QStringLiteral("vriendje"));
        ScoreTable onDisk{};
        f.scoreFile.read(onDisk);
        QCOMPARE(onDisk, f.series->state().scoreTable);
    }
};

// How the clock runs in "meer tijd" and "geen tijd", and how "vanzelf"
// follows the child.
void TestSeries::meerTijdDoublesBothClocks()
{
    SeriesFixture f;
    f.settings.setFigures(4);
    f.settings.setTiming(Timing::MeerTijd);
    f.series->Load();
    QCOMPARE(f.form.log.filter(QStringLiteral("level")).last(), QStringLiteral("level 2"));
    QCOMPARE(f.series->state().BarMaximum, 24);
    QCOMPARE(f.series->timing(), Timing::MeerTijd);

    f.series->cmdStarten_Click();
    QVERIFY(f.form.log.contains(QStringLiteral("memorize 20")));
    f.rt.clock.advance(20000);
    QCOMPARE(f.form.log.last(), QStringLiteral("memorize 0"));
    QCOMPARE(f.series->phase(), Phase::Memorize);
    f.rt.clock.advance(1000);
    QCOMPARE(f.series->phase(), Phase::Choice);
    QCOMPARE(f.series->state().TimeLeft, 24);
    QVERIFY(f.form.log.contains(QStringLiteral("choice 24")));

    // Left alone, the check comes on the 25th tick, all 24 seconds used.
    f.rt.clock.advance(24000);
    QCOMPARE(f.series->state().ExercisesDone, 0);
    QCOMPARE(f.series->state().TimeLeft, 0);
    f.rt.clock.advance(1000);
    QCOMPARE(f.series->state().ExercisesDone, 1);
    QCOMPARE(f.series->state().ChoiceSeconds, 24);
    QCOMPARE(f.series->state().txtBonus, 14 - 12);
}

// All right after 7 of 20 seconds at 3 figures: the bonus is 10 less half
// of 7 rounded down, 7, and the message names the 13 seconds left.
void TestSeries::meerTijdBonusCountsHalfTheSecondsUsed()
{
    SeriesFixture f;
    f.settings.setTiming(Timing::MeerTijd);
    f.series->Load();
    f.series->cmdStarten_Click();
    f.series->cmdStarten2_Click();
    f.rt.clock.advance(7000);
    for (int p = 0; p < 3; ++p)
        f.series->imgKiezen_Click(f.gridOfTask(p));
    f.series->cmdControleer_Click();
    QCOMPARE(f.series->state().TimeLeft, 13);
    QCOMPARE(f.series->state().txtBonus, 7);
    QCOMPARE(f.series->state().Score, 3 + 7);
}

// "geen tijd": no countdown shown and no time-out, minutes long; the task
// waits for "Starten", the grid for "Juist ?". The bonus is 0 and a partly
// right answer still earns its extra point.
void TestSeries::geenTijdWaitsForTheChild()
{
    SeriesFixture f;
    f.settings.setTiming(Timing::GeenTijd);
    f.series->Load();
    f.series->cmdStarten_Click();
    f.rt.clock.advance(10 * 60 * 1000);
    QCOMPARE(f.series->phase(), Phase::Memorize);
    QVERIFY(!f.series->tmrTijd().isEnabled());
    QCOMPARE(f.form.log.filter(QStringLiteral("memorize")), QStringList());

    f.series->cmdStarten2_Click();
    f.rt.clock.advance(10 * 60 * 1000);
    QCOMPARE(f.series->phase(), Phase::Choice);
    QVERIFY(!f.series->tmrTijd2().isEnabled());
    QCOMPARE(f.series->state().ExercisesDone, 0);
    QCOMPARE(f.form.log.filter(QRegularExpression(QStringLiteral("^(choice \\d|bar )"))), QStringList());

    for (int p = 0; p < 3; ++p)
        f.series->imgKiezen_Click(f.gridOfTask(p));
    f.series->cmdControleer_Click();
    QCOMPARE(f.series->state().txtBonus, 0);
    QCOMPARE(f.series->state().Score, 3);

    // The next task waits as well; a partly right answer: 1 + 1.
    f.rt.clock.advance(10 * 60 * 1000);
    QCOMPARE(f.series->phase(), Phase::Memorize);
    f.play(1);
    QCOMPARE(f.series->state().Score, 3 + 2);
    QCOMPARE(f.form.log.filter(QStringLiteral("message ")).last(), QStringLiteral("message OEPS !"));
}

// "vanzelf": three rows fully right give a row of 4, a miss gives 3 again;
// the length carries on into the next series and can be set from outside.
// The top 10 takes the level of the row played, figures less 2, at least 1.
void TestSeries::vanzelfFollowsTheChild()
{
    SeriesFixture f;
    f.settings.setFigures(5); // a chosen number does not count now
    f.settings.setFiguresAutomatic(true);
    f.series->Load();
    QVERIFY(f.series->automatic());
    QCOMPARE(f.series->figuresMode(), QStringLiteral("vanzelf"));
    QCOMPARE(f.series->automaticFigures(), 3);
    f.series->cmdStarten_Click();
    QCOMPARE(f.form.log.filter(QStringLiteral("task frames")).last(), QStringLiteral("task frames 3"));

    QStringList rows;
    for (int right : {7, 7, 7, 7, 0, 1}) {
        f.form.log.clear();
        f.play(right);
        rows << f.form.log.filter(QStringLiteral("task frames")).value(0);
    }
    QCOMPARE(rows,
             (QStringList{"task frames 3", "task frames 3", "task frames 4", "task frames 4", "task frames 3",
                          "task frames 2"}));
    QCOMPARE(f.series->automaticFigures(), 2);
    // Three rows of 3 with 10 bonus points each, a row of 4 at 2 points a
    // figure with 14, nothing, then 1 and 1.
    QCOMPARE(f.series->state().Score, 3 * (3 + 10) + (8 + 14) + 0 + 2);
    // The newest of equal scores stands below the older ones.
    const auto levelOfScore = [&f] {
        const ScoreTable& t = f.series->state().scoreTable;
        for (auto e = t.rbegin(); e != t.rend(); ++e)
            if (e->score == f.series->state().Score)
                return e->level;
        return -1.0;
    };
    // The last row checked had 3 figures: level 1 in the top 10.
    QCOMPARE(levelOfScore(), 1.0);
    // The row now on screen has 2 figures: level 1 too.
    QCOMPARE(f.series->state().Level, 1);

    // Another series starts where the child stood; a player's own length
    // is set before the first "Starten".
    f.series->Load();
    QCOMPARE(f.series->automaticFigures(), 2);
    f.series->setAutomaticFigures(7);
    QCOMPARE(f.series->state().Level, 5);
    QCOMPARE(f.series->state().BarMaximum, 21);
    f.form.log.clear();
    f.series->cmdStarten_Click();
    QVERIFY(f.form.log.contains(QStringLiteral("task frames 7")));
    QVERIFY(f.form.log.contains(QStringLiteral("countdown at 4920,2040")));
    f.play(7);
    QCOMPARE(f.series->state().txtJuist, 7);
    QCOMPARE(f.series->state().Score, 7 * 5 + 26);
    QCOMPARE(levelOfScore(), 5.0);
    f.series->setAutomaticFigures(1);
    QCOMPARE(f.series->automaticFigures(), 2);
}

// A row of 7 takes seven clicks; a row of 3 still only five.
void TestSeries::clicksFillAsManySlotsAsTheRowHas()
{
    SeriesFixture f;
    f.settings.setFiguresAutomatic(true);
    f.series->setAutomaticFigures(7);
    f.series->Load();
    f.series->cmdStarten_Click();
    f.series->cmdStarten2_Click();
    for (int n = 0; n < 8; ++n)
        f.series->imgKiezen_Click(n);
    QCOMPARE(f.form.log.filter(QStringLiteral("answer ")).size(), 7);
    QCOMPARE(f.series->state().txtAntwoord[6], f.series->state().txtKiezen[6]);

    SeriesFixture three;
    three.series->cmdStarten_Click();
    three.series->cmdStarten2_Click();
    for (int n = 0; n < 8; ++n)
        three.series->imgKiezen_Click(n);
    QCOMPARE(three.form.log.filter(QStringLiteral("answer ")).size(), 5);
    QVERIFY(three.series->state().txtAntwoord[5].isEmpty());
}

QTEST_MAIN(TestSeries)
#include "tst_series.moc"
