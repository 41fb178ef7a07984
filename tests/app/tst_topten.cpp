// SPDX-License-Identifier: GPL-3.0-or-later
// The running score goes into the top-10 file after every check, and the
// top-10 screen leads to the end screen.
#include "support/gamefixture.h"

#include "scores/scorefile.h"
#include "scores/scoresscreen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lumo;
using namespace lumo::test;

namespace {

QList<QByteArray> fileLines(const GameFixture& f)
{
    QList<QByteArray> lines = f.folder.read("Data/scores1.dat").split('\n');
    lines.removeLast();
    return lines;
}

// Neither the program folder's Data (a file stands there) nor the
// player's own score folder (a file in its place too) can take the table.
// `blocker` is that last file: removing it makes room again.
bool leaveNowhereToSave(GameFixture& f, QString* blocker)
{
    if (!f.folder.remove("Data") || !f.folder.write("Data", "not a folder"))
        return false;
    *blocker = QFileInfo(f.game->scoreFile().userPath()).absolutePath();
    QDir(*blocker).removeRecursively();
    return QDir().mkpath(QFileInfo(*blocker).absolutePath()) && QFile(*blocker).open(QIODevice::WriteOnly);
}

} // namespace

class TestTopTen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Every check offers the running score, so one series enters the table
    // again and again with a rising score.
    void everyCheckEntersTheRunningScore()
    {
        GameFixture f;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        QVERIFY(!f.game->hasScoresScreen());
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QCOMPARE(state(m).Score, 13);
        QVERIFY(f.game->hasScoresScreen());
        QVERIFY(!f.game->scoresScreen().isVisible());
        QList<QByteArray> lines = fileLines(f);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QByteArray("\"Anna\",13,1\r"));
        QCOMPARE(lines[1], QByteArray("\"\",0,0\r"));

        playRightAnswer(m);
        lines = fileLines(f);
        QCOMPARE(lines[0], QByteArray("\"Anna\",26,1\r"));
        QCOMPARE(lines[1], QByteArray("\"Anna\",13,1\r"));
        // The hidden top-10 screen's list follows the file.
        QListWidget* list = f.game->scoresScreen().lstScores();
        QCOMPARE(list->count(), 10);
        QVERIFY(list->item(0)->text().startsWith(QStringLiteral("1. Anna")));
        QVERIFY(list->item(1)->text().contains(QStringLiteral("  13    1")));
    }

    // A check that scores nothing still rewrites the file, unchanged.
    void aZeroScoreDoesNotEnter()
    {
        GameFixture f;
        MainScreen& m = f.start();
        const QByteArray before = f.folder.read("Data/scores1.dat");
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        QCOMPARE(state(m).Score, 0);
        QCOMPARE(f.folder.read("Data/scores1.dat"), before);
    }

    // Yes: the top 10 stays until "Sluiten"; only then the end screen and its
    // 3.5 seconds.
    void yesShowsTheTopTenUntilSluiten()
    {
        GameFixture f;
        f.folder.write("Data/scores1.dat", "\"Bram\",40,2\r\n\"Sara\",12,1\r\n");
        MainScreen& m = f.start();
        m.imgHelp_Click();
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::Yes; };
        m.imgSluiten_Click();
        ScoresScreen& top = f.game->scoresScreen();
        QVERIFY(top.isVisible());
        QVERIFY(!m.isVisible());
        QVERIFY(f.game->helpScreens().isEmpty());
        QVERIFY(!f.game->endScreen());
        QCOMPARE(top.lstScores()->count(), 10);
        QVERIFY(top.lstScores()->item(0)->text().startsWith(QStringLiteral("1. Bram")));
        QVERIFY(top.lstScores()->item(2)->text().startsWith(QStringLiteral("3. ") + QString(25, ' ')));
        f.rt.clock.advance(60000);
        QCOMPARE(f.rt.endCount, 0);
        QTest::keyClick(&top, Qt::Key_Return);
        QVERIFY(f.game->endScreen());
        QVERIFY(f.game->endScreen()->isVisible());
        f.rt.clock.advance(3499);
        QCOMPARE(f.rt.endCount, 0);
        f.rt.clock.advance(1);
        QCOMPARE(f.rt.endCount, 1);
    }

    // A missing table reads as empty and the first check creates it.
    void missingDataFolderIsCreatedByTheFirstCheck()
    {
        GameFixture f;
        f.folder.remove("Data");
        MainScreen& m = f.start(QStringLiteral("Zoë"));
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        const QList<QByteArray> lines = fileLines(f);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QByteArray("\"Zo\xEB\",13,1\r"));
    }

    // No place to save the table (a read-only program folder and a player's
    // folder that cannot be written, or a full disk): the child's points
    // stay in this run's top 10 up to the end, and the player is told once.
    void scoresThatCannotBeSavedStayForTheRun()
    {
        GameFixture f;
        QString userDir;
        QVERIFY(leaveNowhereToSave(f, &userDir));

        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        playRightAnswer(m);
        playRightAnswer(m);
        QFile::remove(userDir);

        QCOMPARE(f.folder.read("Data"), QByteArray("not a folder"));
        QList<BoxRecord> told;
        for (const BoxRecord& b : f.rt.messageBoxes())
            if (b.title == ScoresNotKeptTitle())
                told << b;
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].text, ScoresNotKeptText());
        QCOMPARE(told[0].icon, BoxIcon::Information);
        QCOMPARE(told[0].buttons, BoxButtons::Ok);

        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::Yes; };
        m.imgSluiten_Click();
        ScoresScreen& top = f.game->scoresScreen();
        QVERIFY(top.isVisible());
        QVERIFY(top.lstScores()->item(0)->text().startsWith(QStringLiteral("1. Anna")));
        QVERIFY(top.lstScores()->item(0)->text().endsWith(QStringLiteral("  39    1")));
        QVERIFY(top.lstScores()->item(2)->text().endsWith(QStringLiteral("  13    1")));
        QVERIFY(top.lstScores()->item(3)->text().startsWith(QStringLiteral("4. ") + QString(25, ' ')));
        // The screen's own read finds the same table.
        top.FillTopTenList();
        QVERIFY(top.lstScores()->item(1)->text().endsWith(QStringLiteral("  26    1")));
    }

    // The box that says the scores cannot be kept opens by itself, while
    // the next exercise's countdown is already set. A child who reads it
    // for 30 s comes back to that countdown where it stood, not to an
    // exercise that ran out unseen.
    void boxLeftOpenHoldsTheNextExercise()
    {
        GameFixture f;
        QString userDir;
        QVERIFY(leaveNowhereToSave(f, &userDir));

        MainScreen& m = f.start(QStringLiteral("Anna"));
        f.rt.onMessage = [&f](const BoxRecord& b) {
            if (b.title == ScoresNotKeptTitle())
                f.rt.clock.advance(30000);
            return BoxAnswer::Ok;
        };
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QFile::remove(userDir);

        const QList<BoxRecord> boxes = f.rt.messageBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.last().title, ScoresNotKeptTitle());
        QCOMPARE(state(m).ExercisesDone, 1);
        QCOMPARE(m.series().phase(), Phase::Memorize);
        QCOMPARE(state(m).MemorizeSeconds, 0);
        QCOMPARE(m.ui().lblTijd->text(), QStringLiteral("10"));
        QVERIFY(!m.series().isHeld());
        // Closed, the countdown goes on.
        f.rt.clock.advance(11000);
        QCOMPARE(m.series().phase(), Phase::Choice);
        QCOMPARE(f.rt.messageBoxes().size(), 2);
    }

    // A named pipe in the table's place does not hold the check or the top
    // 10: the table goes to the player's own folder and is shown from there.
    void scoreFileThatIsAPipe()
    {
#ifdef Q_OS_UNIX
        GameFixture f;
        QFile::remove(f.game->scoreFile().userPath());
        QVERIFY(f.folder.remove("Data/scores1.dat"));
        QVERIFY(::mkfifo(QFile::encodeName(f.folder.file("Data/scores1.dat")).constData(), 0644) == 0);
        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QCOMPARE(f.game->scoresScreen().lstScores()->item(0)->text().left(7), QStringLiteral("1. Anna"));
        QVERIFY(!f.game->scoreFile().unsaved());
        QVERIFY(QFileInfo(f.folder.file("Data/scores1.dat")).exists());
        QVERIFY(!QFileInfo(f.folder.file("Data/scores1.dat")).isFile());
        QFile user(f.game->scoreFile().userPath());
        QVERIFY(user.open(QIODevice::ReadOnly));
        QVERIFY(user.readAll().startsWith("\"Anna\",13,1\r\n"));
        for (const BoxRecord& b : f.rt.messageBoxes())
            QVERIFY(b.title != ScoresNotKeptTitle());
        user.close();
        QFile::remove(f.game->scoreFile().userPath());
#else
        QSKIP("needs named pipes");
#endif
    }

    // The check holds the table's lock for its read, insert and write:
    // what an earlier save that was cut off left beside the table goes, and
    // the lock is free again once the check is done.
    void checkTakesTheLockAndClearsLeftovers()
    {
        GameFixture f;
        const QByteArray table = f.folder.read("Data/scores1.dat");
        QVERIFY(f.folder.write("Data/scores1.dat.xYzAbC", table));
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        QVERIFY(!QFileInfo::exists(f.folder.file("Data/scores1.dat.xYzAbC")));
        QVERIFY(!QFileInfo::exists(f.folder.file("Data/scores1.dat.lock")));
        ScoreFile other(f.folder.path());
        QVERIFY(other.lock(0).isLocked());
    }
};

QTEST_MAIN(TestTopTen)
#include "tst_topten.moc"
