// SPDX-License-Identifier: GPL-3.0-or-later
// A series on its own, shown through a recording form: its phases on the
// virtual clock, the order of the check's steps, the end of a series and
// the top 10 after every check, with a real score file.
#include "exercise/series.h"
#include "scores/scorefile.h"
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
        series = std::make_unique<Series>(rt, form, scoreFile);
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
    ScoreFile scoreFile;
    std::unique_ptr<Series> series;
};

} // namespace

class TestSeries : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
        f.form.figures = figures;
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

        const QStringList expected{
            "check",       "done 1",       "sound", "mark right", "message PRIMA !", "score 10", "reset",
            "task frames 3", "task",       "memorize 10", "top ten", "top ten"};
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
        f.form.exercises = 20;
        f.series->Load();
        f.series->cmdStarten_Click();
        for (int n = 0; n < 19; ++n) {
            f.series->cmdStarten2_Click();
            f.series->cmdControleer_Click();
        }
        // A changed setting counts only from the next load.
        f.form.exercises = 10;
        f.form.log.clear();
        f.series->cmdStarten2_Click();
        for (int p = 0; p < 3; ++p)
            f.series->imgKiezen_Click(f.gridOfTask(p));
        f.series->cmdControleer_Click();
        QCOMPARE(f.series->phase(), Phase::Checked);
        QCOMPARE(f.series->state().ExercisesDone, 20);
        const QStringList tail = f.logFrom(QStringLiteral("message PRIMA !"));
        QCOMPARE(tail, (QStringList{"message PRIMA !", "score 13", "message EINDE VAN DE OEFENING !",
                                    "series end", "top ten", "top ten"}));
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

QTEST_MAIN(TestSeries)
#include "tst_series.moc"
