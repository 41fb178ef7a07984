// The running score goes into the top-10 file after every check, and the
// top-10 screen leads to the end screen.
#include "support/gamefixture.h"

#include "scores/scorefile.h"
#include "scores/scoresscreen.h"

#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

void answerAllRight(MainScreen& m)
{
    m.ui().cmdStarten2->click();
    for (int p = 0; p < 3; ++p)
        m.series().imgKiezen_Click(gridIndexOf(m, state(m).txtOpdracht[p]));
    m.ui().cmdControleer->click();
}

QList<QByteArray> fileLines(const GameFixture& f)
{
    QList<QByteArray> lines = f.folder.read("Data/scores1.dat").split('\n');
    lines.removeLast();
    return lines;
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
        answerAllRight(m);
        QCOMPARE(state(m).Score, 13);
        QVERIFY(f.game->hasScoresScreen());
        QVERIFY(!f.game->scoresScreen().isVisible());
        QList<QByteArray> lines = fileLines(f);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QByteArray("\"Anna\",13,1\r"));
        QCOMPARE(lines[1], QByteArray("\"\",0,0\r"));

        answerAllRight(m);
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
        answerAllRight(m);
        const QList<QByteArray> lines = fileLines(f);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines[0], QByteArray("\"Zo\xEB\",13,1\r"));
    }
};

QTEST_MAIN(TestTopTen)
#include "tst_topten.moc"
