// SPDX-License-Identifier: GPL-3.0-or-later
// The score file where other users and other runs can reach it: a program
// folder shared by every user of a school's computer, a link planted in
// the table's or the lock's place, and two games saving one table while
// one of them cannot save for a while. No save may write through a link,
// no game may lose what another wrote, and nothing may hold a check.
#include "scores/scorefile.h"
#include "scores/scoretable.h"
#include "support/scorefiles.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#endif

using namespace lumo;
using namespace lumo::test;

namespace {

// Another player on the same computer: their own home, so their own data
// folder, for as long as this lives. Root in a test cannot become someone
// else, so the players differ by home alone; the folder rights are what
// they would be for real users.
class AsPlayer {
public:
    explicit AsPlayer(const QString& home) : saved_(qgetenv("HOME")) { qputenv("HOME", QFile::encodeName(home)); }
    ~AsPlayer() { qputenv("HOME", saved_); }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;

private:
    QByteArray saved_;
};

// One check as the game runs it: under the lock, read, offer, write.
QString check(ScoreFile& file, const QString& name, double score, bool diskFull = false)
{
    const ScoreFile::Lock lock = file.lock();
    ScoreTable t{};
    file.read(t);
    InsertScore(t, name, score, 1);
#ifdef Q_OS_LINUX
    if (diskFull) {
        // No table fits.
        FileSizeLimit full(64);
        return file.write(t);
    }
#else
    Q_UNUSED(diskFull);
#endif
    return file.write(t);
}

} // namespace

class TestScorePlaces : public QObject {
    Q_OBJECT
private:
    QTemporaryDir homes_;
    QString victim_;
    QString other_;

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(homes_.isValid());
        victim_ = homes_.filePath(QStringLiteral("sanne"));
        other_ = homes_.filePath(QStringLiteral("mallory"));
        QVERIFY(QDir().mkpath(victim_) && QDir().mkpath(other_));
    }
    void init()
    {
        for (const QString& home : {victim_, other_})
            QDir(home + QStringLiteral("/.qttest")).removeRecursively();
    }

    // A Data folder every user may write in. Another user has put a link
    // in the table's place, to a file of the player who plays next. That
    // file is neither read nor written; the table goes to the player's own
    // folder. Open to everyone without the sticky bit, such a Data is not
    // used at all, link or not.
    void linkInASharedDataFolder_data()
    {
        QTest::addColumn<uint>("mode");
        QTest::newRow("open to everyone") << 0777u;
        QTest::newRow("open to everyone, sticky") << 01777u;
    }
    void linkInASharedDataFolder()
    {
#ifdef Q_OS_LINUX
        QFETCH(uint, mode);
        ProgramFolder pf{QStringList {}};
        QVERIFY(pf.write(QStringLiteral("Data/scores1.dat"), tenLines({"\"Maker\",50,3"})));
        QVERIFY(::chmod(QFile::encodeName(pf.file(QStringLiteral("Data"))).constData(), mode) == 0);
        const QByteArray hers = tenLines({"\"Geheim\",99,3"});
        const QString herFile = victim_ + QStringLiteral("/werk.txt");
        QVERIFY(writeFile(herFile, hers));
        {
            AsPlayer mallory(other_);
            QVERIFY(QFile::remove(pf.file(QStringLiteral("Data/scores1.dat"))));
            QVERIFY(QFile::link(herFile, pf.file(QStringLiteral("Data/scores1.dat"))));
        }

        AsPlayer sanne(victim_);
        ScoreFile file(pf.path());
        QVERIFY(!file.programFolderWritable());
        QVERIFY(file.userPath().startsWith(victim_));
        ScoreTable t{};
        file.read(t);
        QCOMPARE(t, ScoreTable{});
        QCOMPARE(check(file, QStringLiteral("Sanne"), 20), file.userPath());
        QCOMPARE(readAll(file.userPath()), tenLines({"\"Sanne\",20,1"}));
        QCOMPARE(readAll(herFile), hers);
        QVERIFY(QFileInfo(pf.file(QStringLiteral("Data/scores1.dat"))).isSymLink());

        // Without the link: only the sticky folder keeps the table beside
        // the program.
        QVERIFY(QFile::remove(pf.file(QStringLiteral("Data/scores1.dat"))));
        QCOMPARE(file.programFolderWritable(), bool(mode & S_ISVTX));
#else
        QSKIP("needs POSIX folder rights");
#endif
    }

    // The player's own table replaced by a link to another player's table:
    // the other table is not shown and not written.
    void linkAsThePlayersOwnTable()
    {
        ProgramFolder pf{QStringList{}};
        // An installed game: no Data that can be written, so the table
        // lives with each player.
        QVERIFY(pf.write(QStringLiteral("Data"), "not a folder"));
        QString malloryTable;
        {
            AsPlayer mallory(other_);
            ScoreFile file(pf.path());
            QCOMPARE(check(file, QStringLiteral("Mallory"), 99), file.userPath());
            malloryTable = file.userPath();
        }
        const QByteArray his = readAll(malloryTable);
        QCOMPARE(his, tenLines({"\"Mallory\",99,1"}));

        AsPlayer sanne(victim_);
        ScoreFile file(pf.path());
        QVERIFY(QDir().mkpath(QFileInfo(file.userPath()).absolutePath()));
        QVERIFY(QFile::link(malloryTable, file.userPath()));
        ScoreTable t{};
        file.read(t);
        QCOMPARE(t, ScoreTable{});
        const QString written = check(file, QStringLiteral("Sanne"), 20);
        QVERIFY2(written.isEmpty(), qPrintable(written));
        QCOMPARE(readAll(malloryTable), his);
        QVERIFY(QFileInfo(file.userPath()).isSymLink());
        // The run keeps its table.
        file.read(t);
        QCOMPARE(t[0], (ScoreEntry{QStringLiteral("Sanne"), 20, 1}));
    }

    // Game A cannot save (the disk is full) and keeps its table; room comes
    // back; game B saves; A saves again. B's entry stays, and each of A's
    // entries is in the table once.
    void failedSaveThenAnotherGameSaves()
    {
#ifdef Q_OS_LINUX
        ProgramFolder pf{QStringList {}};
        QVERIFY(pf.write(QStringLiteral("Data/scores1.dat"), tenLines({"\"Oud\",50,1", "\"Ouder\",10,1"})));
        ScoreFile a(pf.path());
        ScoreFile b(pf.path());

        QVERIFY(check(a, QStringLiteral("Anna"), 45, true).isEmpty());
        QVERIFY(a.unsaved());
        QCOMPARE(check(b, QStringLiteral("Bram"), 30), b.path());
        // A reads the table as B left it, with its own unsaved entry.
        ScoreTable seen{};
        a.read(seen);
        a.read(seen);
        QCOMPARE(SerializeScoreTable(seen),
                 tenLines({"\"Oud\",50,1", "\"Anna\",45,1", "\"Bram\",30,1", "\"Ouder\",10,1"}));
        QCOMPARE(check(a, QStringLiteral("Anna"), 60), a.path());
        QVERIFY(!a.unsaved());
        const QByteArray all =
            tenLines({"\"Anna\",60,1", "\"Oud\",50,1", "\"Anna\",45,1", "\"Bram\",30,1", "\"Ouder\",10,1"});
        QCOMPARE(pf.read(QStringLiteral("Data/scores1.dat")), all);

        // Saved once, A's entries are A's no longer: B's next save keeps
        // them, and A's next save does not enter them again.
        QCOMPARE(check(b, QStringLiteral("Bram"), 5), b.path());
        QCOMPARE(check(a, QStringLiteral("Anna"), 1), a.path());
        QCOMPARE(pf.read(QStringLiteral("Data/scores1.dat")),
                 tenLines({"\"Anna\",60,1", "\"Oud\",50,1", "\"Anna\",45,1", "\"Bram\",30,1", "\"Ouder\",10,1",
                           "\"Bram\",5,1", "\"Anna\",1,1"}));
#else
        QSKIP("needs a file size limit");
#endif
    }

    // Something in the lock's place that no run could ever release: a
    // folder, a link. It is no lock and no check waits for it. A link that
    // points nowhere goes; anything else sends the table to the player's
    // own folder, and stays as it is.
    void lockPlaceThatHoldsNoLock_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("link that points nowhere") << "dangling link";
        QTest::newRow("link to a file") << "link to a file";
    }
    void lockPlaceThatHoldsNoLock()
    {
        QFETCH(QString, kind);
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write(QStringLiteral("Data/scores1.dat"), tenLines({"\"Oud\",50,1"})));
        const QString lockPath = pf.file(QStringLiteral("Data/scores1.dat.lock"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(lockPath));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(pf.file(QStringLiteral("nergens")), lockPath));
        else {
            QVERIFY(pf.write(QStringLiteral("iets"), "iets"));
            QVERIFY(QFile::link(pf.file(QStringLiteral("iets")), lockPath));
        }

        AsPlayer sanne(victim_);
        ScoreFile file(pf.path());
        const bool gone = kind == QLatin1String("dangling link");
        {
            // Held at once: a wait of even one millisecond would not be
            // needed for a lock nobody holds.
            const ScoreFile::Lock lock = file.lock(0);
            QVERIFY(lock.isLocked());
            QCOMPARE(file.savePath(), gone ? file.path() : file.userPath());
            ScoreTable t{};
            file.read(t);
            InsertScore(t, QStringLiteral("Sanne"), 20, 1);
            QCOMPARE(file.write(t), file.savePath());
        }
        QCOMPARE(readAll(file.savePath()), tenLines({"\"Oud\",50,1", "\"Sanne\",20,1"}));
        if (gone) {
            QVERIFY(!QFileInfo(lockPath).isSymLink());
            QVERIFY(!QFileInfo::exists(lockPath));
        } else {
            QCOMPARE(QFileInfo(lockPath).isDir(), kind == QLatin1String("folder"));
            QCOMPARE(QFileInfo(lockPath).isSymLink(), kind != QLatin1String("folder"));
            QCOMPARE(pf.read(QStringLiteral("iets")), kind == QLatin1String("folder") ? QByteArray() : "iets");
        }
    }
};

QTEST_MAIN(TestScorePlaces)
#include "tst_scoreplaces.moc"
