// SPDX-License-Identifier: GPL-3.0-or-later
// A program folder whose name is not valid UTF-8 (a Latin-1 "ë" on a UTF-8
// system): the game finds its pictures, sounds, tunes and table by the
// folder's bytes. Where the folder cannot be reached at all, the player is
// told once, and no table is written anywhere.
#include "support/gamefixture.h"

#include "base/qtruntime.h"
#include "base/widgets.h"
#include "scores/scorefile.h"

#include <QPushButton>
#include <QtTest>

#include <cstdio>

#include <sys/stat.h>

using namespace lumo;
using namespace lumo::test;

namespace {

// "Zoë" as Latin-1: the byte 0xEB, which no UTF-8 text holds alone.
const QByteArray Latin1Name("Zo\xEB");

// Moves the fixture's Beeld, Geluid and Data into a folder named by
// Latin1Name inside it; the folder's bytes.
QByteArray moveIntoLatin1Folder(const GameFixture& f)
{
    const QByteArray folder = QFile::encodeName(f.folder.path()) + '/' + Latin1Name;
    if (::mkdir(folder.constData(), 0755) != 0)
        return QByteArray();
    for (const char* sub : {"Beeld", "Geluid", "Data"}) {
        const QByteArray from = QFile::encodeName(f.folder.file(QLatin1String(sub)));
        if (std::rename(from.constData(), QByteArray(folder + '/' + sub).constData()) != 0)
            return QByteArray();
    }
    return folder;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFolderBytes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QFile::remove(ScoreFile(QString()).userPath()); }

    void pathsThatAreText()
    {
        QCOMPARE(folderPathFromBytes("/usr/share"), QStringLiteral("/usr/share"));
        QCOMPARE(folderPathFromBytes("/tmp/Zo\xC3\xAB"), QStringLiteral("/tmp/Zoë"));
    }

    void gamePlaysFromALatin1Folder()
    {
        GameFixture f;
        const QByteArray bytes = moveIntoLatin1Folder(f);
        QVERIFY(!bytes.isEmpty());
        const QString folder = folderPathFromBytes(bytes);
        QVERIFY(QFileInfo(folder).isDir());
        const QByteArray shipped = readAll(folder + QStringLiteral("/Data/scores1.dat"));
        QVERIFY(!shipped.isEmpty());
        f.rt.programDir = folder;
        f.rt.currentDir = folder;
        f.newGame();

        MainScreen& m = f.start(QStringLiteral("Anna"));
        QVERIFY(m.ui().img01->hasPicture());
        QVERIFY(!state(m).GoodSound.isEmpty());
        QVERIFY(QFileInfo(f.rt.musicPlayer.file).isFile());
        m.ui().cmdStarten->click();
        m.series().cmdStarten2_Click();
        for (Picture* p : m.ui().imgKiezen)
            QVERIFY(p->hasPicture());
        answer(m, state(m).txtControle, state(m).txtControle);
        m.series().cmdControleer_Click();
        QCOMPARE(f.rt.messageBoxes().size(), 1); // the answer's own
        QVERIFY(readAll(folder + QStringLiteral("/Data/scores1.dat")).startsWith("\"Anna\",13,1\r\n"));
        QVERIFY(!QFileInfo::exists(f.game->scoreFile().userPath()));
    }

    // The folder cannot be reached (here: its name as text, which names no
    // folder): said once in Dutch, and no table starts from nothing.
    void folderThatCannotBeFound()
    {
        GameFixture f;
        const QByteArray bytes = moveIntoLatin1Folder(f);
        QVERIFY(!bytes.isEmpty());
        const QString lost = QFile::decodeName(bytes);
        QVERIFY(!QFileInfo::exists(lost));
        const QString reached = folderPathFromBytes(bytes);
        const QByteArray shipped = readAll(reached + QStringLiteral("/Data/scores1.dat"));
        f.rt.programDir = lost;
        f.newGame();

        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.ui().cmdStarten->click();
        playRightAnswer(m);
        playRightAnswer(m);
        int told = 0;
        for (const BoxRecord& b : f.rt.messageBoxes())
            told += b.text == FilesNotFoundText();
        QCOMPARE(told, 1);
        QCOMPARE(f.rt.messageBoxes().first().text, FilesNotFoundText());
        QVERIFY(!QFileInfo::exists(f.game->scoreFile().userPath()));
        QVERIFY(!QFileInfo::exists(lost));
        QCOMPARE(readAll(reached + QStringLiteral("/Data/scores1.dat")), shipped);
    }
};

QTEST_MAIN(TestFolderBytes)
#include "tst_folderbytes.moc"
