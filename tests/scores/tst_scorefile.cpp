// SPDX-License-Identifier: GPL-3.0-or-later
// The score file on disk: missing and damaged files must never crash or
// shrink the table, a failing save must never lose the previous table, and
// an installed game whose program folder cannot be written keeps its table
// in the player's own data folder.
#include "scores/scorefile.h"
#include "support/scorefiles.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace lumo;
using namespace lumo::test;

namespace {

bool canCreateFileIn(const QString& dir)
{
    QFile probe(dir + QStringLiteral("/probe.tmp"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// Makes a folder refuse new files for as long as it lives. Permission bits
// do not stop root, so as root the folder is also made immutable where the
// file system allows it. ok() tells whether the folder really refuses.
class UnwritableFolder {
public:
    explicit UnwritableFolder(QString dir) : dir_(std::move(dir))
    {
        QFile::setPermissions(dir_,
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::ExeOther);
#ifdef Q_OS_LINUX
        if (canCreateFileIn(dir_))
            immutable_ = setImmutable(true);
#endif
        ok_ = !canCreateFileIn(dir_);
    }
    ~UnwritableFolder()
    {
#ifdef Q_OS_LINUX
        if (immutable_)
            setImmutable(false);
#endif
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool ok() const
    {
        return ok_;
    }

private:
#ifdef Q_OS_LINUX
    bool setImmutable(bool on) const
    {
        const int fd = ::open(QFile::encodeName(dir_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    bool immutable_ = false;
#endif
    QString dir_;
    bool ok_ = false;
};

// Puts a plain file where the player's data folder would be, so that
// nothing can be created there, even by root; removed again at the end.
class BlockedUserFolder {
public:
    explicit BlockedUserFolder(const QString& userPath) : dir_(QFileInfo(userPath).absolutePath())
    {
        QDir(dir_).removeRecursively();
        QDir().mkpath(QFileInfo(dir_).absolutePath());
        QFile blocker(dir_);
        ok_ = blocker.open(QIODevice::WriteOnly);
    }
    ~BlockedUserFolder() { QFile::remove(dir_); }
    bool ok() const { return ok_; }

private:
    QString dir_;
    bool ok_ = false;
};

ScoreTable sampleTable()
{
    ScoreTable t{};
    t[0] = ScoreEntry{"Anna", 35, 2};
    t[1] = ScoreEntry{QString::fromUtf8("Ren\u00e9e"), 20, 1};
    return t;
}

} // namespace

class TestScoreFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The player's data folder moves under ~/.qttest, named after this
        // test program, so no real table is touched.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(!ScoreFile(QString()).userPath().isEmpty());
    }
    void init()
    {
        const QString user = ScoreFile(QString()).userPath();
        if (QFileInfo(user).isDir())
            QDir(user).removeRecursively();
        QFile::remove(user);
    }
    void cleanup() { init(); }

    // The file lies in Data under the program folder, byte for byte as
    // older installations wrote it, and reads back as the same table.
    void saveWritesTheExactFile()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(QDir().mkpath(pf.file("Data")));
        ScoreFile file(pf.path());
        QCOMPARE(file.path(), pf.file("Data/scores1.dat"));

        QCOMPARE(file.write(sampleTable()), file.path());
        QCOMPARE(pf.read("Data/scores1.dat"),
                 tenLines({"\"Anna\",35,2",
                           "\"Ren\xE9"
                           "e\",20,1"}));
        QVERIFY(!QFileInfo::exists(file.userPath()));

        ScoreTable back;
        back.fill(ScoreEntry{"old", 1, 1});
        file.read(back);
        QCOMPARE(back, sampleTable());
    }

    // Missing and damaged files as they may be found beside the program.
    // Each reads without a crash into a ten-place table, and the next save
    // writes a well-formed file of ten lines again.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("table");

        const QByteArray empty = tenLines({});
        QList<QByteArray> twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << QByteArray("\"n") + QByteArray::number(i) + "\"," + QByteArray::number(50 - i) + ",1";
        QByteArray twelveFile;
        for (const QByteArray& l : twelve)
            twelveFile += l + "\r\n";

        QTest::newRow("missing file") << "no file" << QByteArray() << empty;
        QTest::newRow("missing Data folder") << "no Data" << QByteArray() << empty;
        QTest::newRow("empty file") << "file" << QByteArray() << empty;
        QTest::newRow("twelve records") << "file" << twelveFile << tenLines(twelve.mid(0, 10));
        QTest::newRow("empty line in the middle")
            << "file" << QByteArray("\"Anna\",35,2\r\n\r\n\"Bram\",20,1\r\n")
            << tenLines({"\"Anna\",35,2", "\"Bram\",20,1"});
        QTest::newRow("record cut short")
            << "file" << QByteArray("\"Anna\",35,2\r\n\"Bram\",2") << tenLines({"\"Anna\",35,2", "\"Bram\",2,0"});
        QTest::newRow("non-numeric score") << "file" << QByteArray("\"Anna\",35,2\r\n\"Bram\",x7,1\r\n")
                                           << tenLines({"\"Anna\",35,2", "\"Bram\",0,1"});
        QTest::newRow("binary rubbish") << "file" << QByteArray("\x00\xFF\x01,,\"\r\r\n\x02", 10)
                                        << tenLines({QByteArray("\"\x00\xFF\x01\",0,0", 9), "\"\x02\",0,0"});
    }
    void damagedFiles()
    {
        QFETCH(QString, setup);
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, table);

        ProgramFolder pf{QStringList{}};
        if (setup != QLatin1String("no Data"))
            QVERIFY(QDir().mkpath(pf.file("Data")));
        if (setup == QLatin1String("file"))
            QVERIFY(pf.write("Data/scores1.dat", content));
        ScoreFile file(pf.path());

        ScoreTable t{};
        file.read(t);
        QCOMPARE(SerializeScoreTable(t), table);

        // The save creates what was missing and leaves ten proper lines.
        QCOMPARE(file.write(t), file.path());
        QCOMPARE(pf.read("Data/scores1.dat"), table);
    }

    // A save that fails on the way (here: the file size limit is hit while
    // writing, as on a full disk) must leave the previous file whole, not
    // cut short or empty; the table that could not be saved is what the
    // rest of the run reads, until a save succeeds again.
    void failedSaveKeepsThePreviousFileAndTheRunsTable()
    {
#ifdef Q_OS_LINUX
        ProgramFolder pf{QStringList {}};
        const QByteArray old = tenLines({"\"Oud\",99,3", "\"Ouder\",88,3"});
        QVERIFY(pf.write("Data/scores1.dat", old));
        ScoreFile file(pf.path());

        ScoreTable t{};
        for (int k = 0; k < 10; ++k)
            t[k] = ScoreEntry{QString(40, u'x'), 100.0 - k, 3};

        QString written;
        {
            FileSizeLimit full(64);
            QVERIFY(full.ok());
            written = file.write(t);
        }

        QVERIFY2(written.isEmpty(), qPrintable(written));
        QVERIFY(file.unsaved());
        QCOMPARE(pf.read("Data/scores1.dat"), old);
        QCOMPARE(QDir(pf.file("Data")).entryList(QDir::Files), QStringList{"scores1.dat"});
        ScoreTable back{};
        file.read(back);
        QCOMPARE(back, t);
        // Another run still finds the old file.
        ScoreTable other{};
        ScoreFile(pf.path()).read(other);
        QCOMPARE(SerializeScoreTable(other), old);

        // The disk has room again: the next save writes the run's table.
        InsertScore(back, "Anna", 200, 1);
        QCOMPARE(file.write(back), file.path());
        QVERIFY(!file.unsaved());
        ScoreTable again{};
        file.read(again);
        QCOMPARE(again, back);
        QCOMPARE(again[1], t[0]);
#else
        QSKIP("needs a file size limit");
#endif
    }

    // An installed game: Data holds the shipped table but cannot be
    // written. The first read takes the shipped table, the save goes to the
    // player's own folder, and from then on that copy is the table.
    void readOnlyProgramFolderKeepsTheTableWithThePlayer()
    {
        ProgramFolder pf{QStringList{}};
        const QByteArray shipped = tenLines({"\"Maker\",50,3", "\"Tester\",40,2"});
        QVERIFY(pf.write("Data/scores1.dat", shipped));
        ScoreFile file(pf.path());
        UnwritableFolder lock(pf.file("Data"));
        if (!lock.ok())
            QSKIP("this file system lets the test write into a read-only folder");

        ScoreTable t{};
        file.read(t);
        QCOMPARE(SerializeScoreTable(t), shipped);
        QCOMPARE(InsertScore(t, "Anna", 45, 2), 2);
        QCOMPARE(file.write(t), file.userPath());

        QCOMPARE(pf.read("Data/scores1.dat"), shipped);
        const QByteArray mine = tenLines({"\"Maker\",50,3", "\"Anna\",45,2", "\"Tester\",40,2"});
        QCOMPARE(readAll(file.userPath()), mine);

        ScoreTable again{};
        file.read(again);
        QCOMPARE(SerializeScoreTable(again), mine);
        QCOMPARE(InsertScore(again, "Bram", 60, 1), 1);
        QCOMPARE(file.write(again), file.userPath());
        QVERIFY(readAll(file.userPath()).startsWith("\"Bram\",60,1\r\n\"Maker\",50,3\r\n\"Anna\",45,2\r\n"));
    }

    // Data that cannot be created (a plain file in its place) fails even
    // for root: the table still lives on, in the player's folder, and moves
    // back beside the program once that can be written again.
    void dataThatCannotBeCreatedFallsBackAndMovesBack()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write("Data", "not a folder"));
        ScoreFile file(pf.path());

        ScoreTable t{};
        file.read(t);
        QCOMPARE(SerializeScoreTable(t), tenLines({}));
        InsertScore(t, "Anna", 35, 2);
        QCOMPARE(file.write(t), file.userPath());
        QCOMPARE(pf.read("Data"), QByteArray("not a folder"));

        ScoreTable back{};
        file.read(back);
        QCOMPARE(back[0], (ScoreEntry{"Anna", 35, 2}));

        // The program folder can be written again.
        QVERIFY(pf.remove("Data"));
        InsertScore(back, "Bram", 20, 1);
        QCOMPARE(file.write(back), file.path());
        // The player's copy stays: other, installed copies of the game use it.
        QVERIFY(QFileInfo::exists(file.userPath()));
        const QByteArray both = tenLines({"\"Anna\",35,2", "\"Bram\",20,1"});
        QCOMPARE(pf.read("Data/scores1.dat"), both);
        ScoreTable last{};
        file.read(last);
        QCOMPARE(SerializeScoreTable(last), both);
    }

    // An installed game (whose folder cannot be written) and a copy in a
    // writable folder share the player's data folder: neither may read,
    // overwrite or remove the other's table.
    void aWritableCopyLeavesThePlayersTableAlone()
    {
        ProgramFolder installed{QStringList{}};
        QVERIFY(installed.write("Data", "not a folder"));
        ProgramFolder portable{QStringList{}};
        QVERIFY(portable.write("Data/scores1.dat", tenLines({"\"Bram\",20,1"})));
        ScoreFile inst(installed.path());
        ScoreFile port(portable.path());
        QCOMPARE(inst.userPath(), port.userPath());
        QFile::remove(inst.userPath());

        ScoreTable t{};
        inst.read(t);
        InsertScore(t, "Anna", 50, 3);
        QCOMPARE(inst.write(t), inst.userPath());

        ScoreTable p{};
        port.read(p);
        QCOMPARE(p[0], (ScoreEntry{"Bram", 20, 1}));
        InsertScore(p, "Cas", 30, 2);
        QCOMPARE(port.write(p), port.path());

        ScoreTable again{};
        inst.read(again);
        QCOMPARE(again[0], (ScoreEntry{"Anna", 50, 3}));
        QCOMPARE(again[1], ScoreEntry{});
    }

    // Nothing can be written anywhere: the game goes on, the file stays as
    // it was, and the run goes on with the table it could not save.
    void nowhereToWriteKeepsTheTableForTheRun()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write("Data", "not a folder"));
        BlockedUserFolder blocked(ScoreFile(pf.path()).userPath());

        ScoreFile file(pf.path());
        QVERIFY(!file.lock().isLocked());
        ScoreTable t = sampleTable();
        t[2].name = QStringLiteral("Jan \"de Haas\"");
        QVERIFY(file.write(t).isEmpty());
        QCOMPARE(pf.read("Data"), QByteArray("not a folder"));
        QVERIFY(file.unsaved());

        ScoreTable back{};
        file.read(back);
        QCOMPARE(back, StoredScoreTable(t));
        QCOMPARE(back[2].name, QStringLiteral("Jan 'de Haas'"));
        InsertScore(back, "Bram", 50, 1);
        QVERIFY(file.write(back).isEmpty());
        ScoreTable later{};
        file.read(later);
        QCOMPARE(later[0], (ScoreEntry{"Bram", 50, 1}));
        QCOMPARE(later[1], t[0]);
    }

    // Only regular files are read or replaced. Anything else in the table's
    // place (a pipe would hold the game on its first read for ever) counts
    // as a place that cannot be written: nothing is read from it, it stays
    // as it is, and the table goes to the player's own folder.
    void notARegularFileIsLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a named pipe") << "link to pipe";
        QTest::newRow("link to a device") << "link to device";
        QTest::newRow("folder") << "folder";
    }
    void notARegularFileIsLeftAlone()
    {
#ifdef Q_OS_LINUX
        QFETCH(QString, kind);
        ProgramFolder pf{QStringList {}};
        QVERIFY(QDir().mkpath(pf.file("Data")));
        const QString table = pf.file("Data/scores1.dat");
        if (kind == QLatin1String("pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(table).constData(), 0644) == 0);
        } else if (kind == QLatin1String("link to pipe")) {
            QVERIFY(::mkfifo(QFile::encodeName(pf.file("pipe")).constData(), 0644) == 0);
            QVERIFY(QFile::link(pf.file("pipe"), table));
        } else if (kind == QLatin1String("link to device")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), table));
        } else {
            QVERIFY(QDir().mkpath(table));
        }
        const QFileInfo before(table);

        ScoreFile file(pf.path());
        QVERIFY(!file.programFolderWritable());
        ScoreTable t;
        t.fill(ScoreEntry{"old", 1, 1});
        file.read(t);
        QCOMPARE(t[0], (ScoreEntry{"old", 1, 1}));

        {
            const ScoreFile::Lock lock = file.lock();
            QVERIFY(lock.isLocked());
            t = sampleTable();
            QCOMPARE(file.write(t), file.userPath());
        }
        ScoreTable back{};
        file.read(back);
        QCOMPARE(back, sampleTable());
        const QFileInfo after(table);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QVERIFY(!after.isFile());
        QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
#else
        QSKIP("needs named pipes");
#endif
    }

    // The player's own place taken by a pipe as well: nothing is read and
    // nothing replaced; the run keeps its table.
    void pipeInBothPlacesKeepsTheTableForTheRun()
    {
#ifdef Q_OS_LINUX
        ProgramFolder pf{QStringList {}};
        QVERIFY(QDir().mkpath(pf.file("Data")));
        QVERIFY(::mkfifo(QFile::encodeName(pf.file("Data/scores1.dat")).constData(), 0644) == 0);
        ScoreFile file(pf.path());
        QVERIFY(QDir().mkpath(QFileInfo(file.userPath()).absolutePath()));
        QVERIFY(::mkfifo(QFile::encodeName(file.userPath()).constData(), 0644) == 0);

        ScoreTable t{};
        file.read(t);
        QCOMPARE(t, ScoreTable{});
        QVERIFY(file.write(sampleTable()).isEmpty());
        file.read(t);
        QCOMPARE(t, sampleTable());
        QVERIFY(!QFileInfo(file.userPath()).isFile());
        QVERIFY(QFileInfo::exists(file.userPath()));
#else
        QSKIP("needs named pipes");
#endif
    }

    // While one ScoreFile holds the lock, another (as in a second run of the
    // game) cannot take it; released, it can. The lock file lies beside the
    // table and goes with the lock.
    void lockKeepsOtherRunsOut()
    {
        ProgramFolder pf{QStringList{}};
        ScoreFile first(pf.path());
        ScoreFile second(pf.path());
        const QString lockFile = first.path() + QStringLiteral(".lock");
        {
            const ScoreFile::Lock held = first.lock();
            QVERIFY(held.isLocked());
            QVERIFY(QFileInfo::exists(lockFile));
            QVERIFY(!second.lock(0).isLocked());
        }
        QVERIFY(!QFileInfo::exists(lockFile));
        ScoreFile::Lock now = second.lock(0);
        QVERIFY(now.isLocked());
        ScoreFile::Lock moved = std::move(now);
        QVERIFY(moved.isLocked());
        QVERIFY(!first.lock(0).isLocked());
    }

    // A lock file left empty by a run killed while making it names no
    // process: it is taken over once it is a second old, while a fresh one
    // (a run making it right now) is respected.
    void emptyLockFileLeftByAKilledRun()
    {
        ProgramFolder pf{QStringList{}};
        QVERIFY(pf.write("Data/scores1.dat.lock", QByteArray()));
        ScoreFile file(pf.path());
        QVERIFY(!file.lock(0).isLocked());

        QFile lock(pf.file("Data/scores1.dat.lock"));
        QVERIFY(lock.open(QIODevice::ReadWrite));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-5), QFileDevice::FileModificationTime));
        lock.close();
        const ScoreFile::Lock taken = file.lock(0);
        QVERIFY(taken.isLocked());
        QVERIFY(!pf.read("Data/scores1.dat.lock").isEmpty());
    }

    // What a save that was cut off leaves beside the table (a whole or a
    // cut-short table under the table's name plus six random letters) goes
    // once the lock is taken; anything that does not look exactly like
    // that stays.
    void leftoversOfACutOffSaveAreRemoved()
    {
        ProgramFolder pf{QStringList{}};
        const QByteArray table = SerializeScoreTable(sampleTable());
        QVERIFY(pf.write("Data/scores1.dat", table));
        const QStringList ours{"scores1.dat.AbXyQz", "scores1.dat.k3Lm9P", "scores1.dat.QwErTy",
                               "scores1.dat.ZZZZZZ"};
        QVERIFY(pf.write("Data/" + ours[0], table));
        QVERIFY(pf.write("Data/" + ours[1], table.left(17)));
        QVERIFY(pf.write("Data/" + ours[2], QByteArray()));
        QVERIFY(pf.write("Data/" + ours[3], table.left(table.size() - 1)));
        const QStringList notOurs{
            "scores1.dat.backup", // not a table
            "scores1.dat.AbXyQ",  // five letters
            "scores1.dat.AbXy-z", // not a letter
            "scores1.dat.lock2x", // a table with an extra line
            "scores2.dat.AbXyQz", // another name
            "notes.txt",
        };
        QVERIFY(pf.write("Data/scores1.dat.backup", "mijn eigen notities\r\n"));
        for (const QString& n : notOurs.mid(1, 2) + notOurs.mid(4))
            QVERIFY(pf.write("Data/" + n, table));
        QVERIFY(pf.write("Data/scores1.dat.lock2x", table + "\"Extra\",1,1\r\n"));
        QVERIFY(QDir().mkpath(pf.file("Data/scores1.dat.Folder")));
        QVERIFY(pf.write("elders", table));
        QVERIFY(QFile::link(pf.file("elders"), pf.file("Data/scores1.dat.LinkAb")));

        ScoreFile file(pf.path());
        QCOMPARE(file.removeLeftovers(), 0 + 4);
        for (const QString& n : ours)
            QVERIFY2(!QFileInfo::exists(pf.file("Data/" + n)), qPrintable(n));
        for (const QString& n : notOurs + QStringList{"scores1.dat.Folder", "scores1.dat.LinkAb", "scores1.dat"})
            QVERIFY2(QFileInfo::exists(pf.file("Data/" + n)), qPrintable(n));
        QCOMPARE(pf.read("elders"), table);

        // The next read under the lock clears new leftovers by itself.
        QVERIFY(pf.write("Data/scores1.dat.AbXyQz", table));
        {
            const ScoreFile::Lock lock = file.lock();
            QVERIFY(lock.isLocked());
        }
        QVERIFY(!QFileInfo::exists(pf.file("Data/scores1.dat.AbXyQz")));
    }
};

QTEST_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
