// SPDX-License-Identifier: GPL-3.0-or-later
// The history store on real files in temporary folders: players and their
// settings, exercises and what is drawn from them, the CSV export, every
// kind of broken file, a full disk and a writer killed at random moments.
#include "history/historycsv.h"
#include "history/historystore.h"
#include "history/historywriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QSignalSpy>
#include <QUuid>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lumo;

namespace {

// Scores a record the way the tests expect a game to. rightPositions counts each p where task[p]
// equals answer[p], and answer.value(p, -1) makes a short answer miss its missing positions.
// Example: task {5,9,2} with answer {9,5,2} gives 1 right, not fully right, 1 point and bonus 0.
// Task {1,2,3,4} answered in full gives 4 right and fully right, so 4 + 7 = 11 points and bonus 7,
// which is the row the CSV test expects.
ExerciseRecord exercise(const QString& player, const QString& at, QList<int> task, QList<int> answer)
{
    ExerciseRecord r;
    // A fresh uuid on every call, so two calls with the same arguments are two distinct exercises
    // to the store, which refuses a uuid it already holds.
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = player;
    r.playedAt = QDateTime::fromString(at, Qt::ISODate);
    // figures comes from the task, not the answer. An answer like {1, -1} for a five-figure task
    // still counts five positions, which is why days[1].positions below is 4 + 5 = 9.
    r.figures = static_cast<int>(task.size());
    for (qsizetype p = 0; p < task.size(); ++p)
        r.rightPositions += task[p] == answer.value(p, -1) ? 1 : 0;
    r.fullyRight = r.rightPositions == r.figures;
    r.points = r.rightPositions + (r.fullyRight ? 7 : 0);
    r.timeBonus = r.fullyRight ? 7 : 0;
    r.secondsUsed = 3;
    // The lists are moved in only after the scoring loop has read them; moving them earlier would
    // leave that loop reading empty lists.
    r.task = std::move(task);
    r.answer = std::move(answer);
    return r;
}

// A names list as Beeld/namen.txt gives it: 24 has no name, and 7 one
// with a blank.
PictureNames pictureNames()
{
    // Indexed by figure number: in the expected CSV, figure 0 is "hond", 5 is "olifant", 7 is
    // "inkt vis" and 9 is "banaan".
    PictureNames names{"hond",    "kikker",  "vis",      "kuiken", "lieveheersbeestje",
                       "olifant", "pinguïn", "inkt vis", "appel",  "banaan"};
    // Pads with empty names up to index 24, so every figure number the tests use has an entry.
    while (names.size() < 25)
        names << QString();
    return names;
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one compare
// equal. brokenFiles therefore checks QFileInfo::isFile before reading.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written. QFile's WriteOnly truncates, so an
// existing file is replaced, not appended to.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A store with a few hundred exercises, closed again.
void fillStore(const QString& path, int count)
{
    // Closes when s leaves scope. A failing QVERIFY here returns only from this helper, so the
    // calling test goes on after the failure is logged.
    HistoryStore s(path);
    QVERIFY(s.open());
    // Every exercise goes to the name remember() returns, the spelling the store keeps.
    const QString anna = s.remember(QStringLiteral("Anna"), QDateTime::currentDateTime());
    for (int i = 0; i < count; ++i)
        QVERIFY(s.record(exercise(anna, QStringLiteral("2026-03-01T10:00:00"), {1, 2, 3}, {1, 2, 3})));
}

// Files and folders without "." and "..", sorted by name, so two listings compare as lists. Hidden
// entries are not listed, since QDir::Hidden is not given.
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // players() lists the most recently remembered name first: Bram (03-02) before Anna (03-01),
    // then Anna first once she is remembered again on 03-03.
    void playersAreNamesComparedLoosely()
    {
        QTemporaryDir dir;
        // The folder "lumo" does not exist in the new temporary dir, yet open() must succeed.
        HistoryStore s(HistoryStore::fileIn(dir.path() + "/lumo"));
        QVERIFY(s.open());
        QCOMPARE(s.lastPlayer(), QString());
        // On a fresh store lastPlayer() is empty; remember() returns the name as stored.
        QCOMPARE(s.remember("Anna", QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate)), "Anna");
        QCOMPARE(s.remember("Bram", QDateTime::fromString("2026-03-02T10:00:00", Qt::ISODate)), "Bram");
        QCOMPARE(s.players(), QStringList({"Bram", "Anna"}));
        // Trimmed and without regard to case; kept as first typed.
        QCOMPARE(s.remember("  aNNA ", QDateTime::fromString("2026-03-03T10:00:00", Qt::ISODate)), "Anna");
        QCOMPARE(s.players(), QStringList({"Anna", "Bram"}));
        QCOMPARE(s.lastPlayer(), "Anna");
        // Names are data, also where SQL has a meaning for them.
        const QString odd = "x'); DROP TABLE players; --";
        // The name comes back unchanged, and players() still lists three names, so the text did
        // not act on the players table.
        QCOMPARE(s.remember(odd, QDateTime::fromString("2026-03-04T10:00:00", Qt::ISODate)), odd);
        QCOMPARE(s.players().size(), 3);
    }

    // setSettings merges by key. The second call, under "anna", changes figuren to 5, keeps
    // geluiden and adds later-toegevoegd. An unknown player is refused with false.
    void settingsPerPlayer()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        {
            HistoryStore s(path);
            QVERIFY(s.open());
            s.remember("Anna", QDateTime::currentDateTime());
            s.remember("Bram", QDateTime::currentDateTime());
            QVERIFY(s.settings("Anna").isEmpty());
            QVERIFY(s.setSettings("Anna", {{"figuren", "4"}, {"geluiden", "uit"}}));
            QVERIFY(s.setSettings("anna", {{"figuren", "5"}, {"later-toegevoegd", "ja"}}));
            QVERIFY(s.setSettings("Bram", {{"figuren", "3"}}));
            QVERIFY(!s.setSettings("Niemand", {{"figuren", "3"}}));
        }
        // A second store on the same file proves the settings were written to disk, not just kept
        // in the first object.
        HistoryStore s(path);
        QVERIFY(s.open());
        const SettingsMap expected{{"figuren", "5"}, {"geluiden", "uit"}, {"later-toegevoegd", "ja"}};
        QCOMPARE(s.settings("ANNA"), expected);
        QCOMPARE(s.settings("Bram"), SettingsMap({{"figuren", "3"}}));
    }

    void exercisesDaysAndOverview()
    {
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        s.remember("Anna", QDateTime::fromString("2026-03-02T09:00:00", Qt::ISODate));
        s.remember("Bram", QDateTime::fromString("2026-03-01T09:00:00", Qt::ISODate));
        // A series carries its own settings map; a valid series id is positive.
        const qint64 series =
            s.startSeries("Anna", QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate), {{"figuren", "3"}});
        QVERIFY(series > 0);
        const ExerciseRecord first = exercise("Anna", "2026-03-01T10:00:05", {5, 9, 2}, {9, 5, 2});
        QVERIFY(s.record(first, series));
        QVERIFY(s.record(exercise("Anna", "2026-03-01T10:00:30", {1, 2, 3}, {1, 2, 3}), series));
        QVERIFY(s.record(exercise("Anna", "2026-03-02T10:00:00", {1, 2, 3, 4}, {1, 2, 3, 4}), series));
        // No series is passed for this one, so the store must accept an exercise outside any
        // series.
        ExerciseRecord automatic = exercise("Anna", "2026-03-02T10:01:00", {1, 2, 3, 4, 5}, {1, -1});
        automatic.levelMode = QStringLiteral("vanzelf");
        QVERIFY(s.record(automatic));
        // The series is ended after its exercises, at a time later than all of them.
        QVERIFY(s.endSeries(series, QDateTime::fromString("2026-03-02T10:02:00", Qt::ISODate)));
        // A uuid is one exercise: the same one twice is refused.
        QVERIFY(!s.record(first, series));

        // The name is looked up regardless of case. Exercises come back in played order, which
        // here is also the order they were recorded.
        const QList<ExerciseRecord> all = s.exercises("anna");
        QCOMPARE(all.size(), 4);
        QCOMPARE(all[0].uuid, first.uuid);
        QCOMPARE(all[0].task, QList<int>({5, 9, 2}));
        QCOMPARE(all[0].answer, QList<int>({9, 5, 2}));
        QCOMPARE(all[0].rightPositions, 1);
        QCOMPARE(all[0].playedAt, first.playedAt);
        QCOMPARE(all[3].answer, QList<int>({1, -1}));

        // Per day of playedAt. On 03-01 there are two exercises: 1 of 3 right, then 3 of 3, so 4
        // right out of 6, one fully right, longest 3. On 03-02 there are 4 of 4 and 1 of 5, so 5
        // out of 9 and longest 4.
        const QList<DayStats> days = s.days("Anna");
        QCOMPARE(days.size(), 2);
        QCOMPARE(days[0].day, QDate(2026, 3, 1));
        QCOMPARE(days[0].exercises, 2);
        QCOMPARE(days[0].fullyRight, 1);
        QCOMPARE(days[0].longestRight, 3);
        QCOMPARE(days[0].rightPositions, 4);
        QCOMPARE(days[0].positions, 6);
        QCOMPARE(days[1].longestRight, 4);
        QCOMPARE(days[1].rightPositions, 5);
        QCOMPARE(days[1].positions, 9);
        // How far "vanzelf" took the row, on the days it was played.
        QCOMPARE(days[0].automaticLength, 0);
        // The value 5 is the task length of the only vanzelf exercise, whose answer got just 1
        // position right.
        QCOMPARE(days[1].automaticLength, 5);
        // A player with no exercises has no days at all, not days of zeros.
        QVERIFY(s.days("Bram").isEmpty());

        // Totals per player, with Bram listed at 0 exercises. Anna's fullyRight of 2 comes from
        // the 3- and 4-figure exercises answered in full.
        const QList<PlayerOverview> o = s.overview();
        QCOMPARE(o.size(), 2);
        QCOMPARE(o[0].name, "Anna");
        QCOMPARE(o[0].exercises, 4);
        QCOMPARE(o[0].fullyRight, 2);
        QCOMPARE(o[0].longestRight, 4);
        QCOMPARE(o[1].name, "Bram");
        QCOMPARE(o[1].exercises, 0);
        // Last played is the last exercise: choosing the name again, later,
        // and playing nothing does not change it; without any it is empty.
        const QDateTime lastExercise = all[3].playedAt;
        QCOMPARE(o[0].lastPlayed, lastExercise);
        QVERIFY(!o[1].lastPlayed.isValid());
        s.remember("Anna", lastExercise.addDays(3));
        QCOMPARE(s.overview()[0].lastPlayed, lastExercise);

        // Deletion matches the name regardless of case and takes the player's exercises and
        // settings with it. A second deletion finds no one and returns false.
        QVERIFY(s.deletePlayer("ANNA"));
        QVERIFY(s.exercises().isEmpty());
        QCOMPARE(s.players(), QStringList({"Bram"}));
        QVERIFY(s.settings("Anna").isEmpty());
        QVERIFY(!s.deletePlayer("Anna"));
    }

    // The three names cover a plain one, one with ';' and quotes, and one a spreadsheet would read
    // as a formula.
    void csvForASpreadsheet()
    {
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        for (const QString n : {"Anna", "Jan; \"de\" Vries", "=1+1"})
            s.remember(n, QDateTime::currentDateTime());
        QVERIFY(s.record(exercise("Anna", "2026-03-01T10:00:05", {5, 9, 2}, {9, 5, 2})));
        ExerciseRecord r = exercise("Jan; \"de\" Vries", "2026-03-02T08:07:06", {1, 2, 3, 4}, {1, 2, 3, 4});
        r.timing = "meer tijd";
        r.levelMode = "vanzelf";
        QVERIFY(s.record(r));
        QVERIFY(s.record(exercise("=1+1", "2026-03-03T23:59:59", {0, 24, 7}, {0})));
        const QString file = dir.path() + "/uit.csv";
        // CsvResult converts to bool for success and carries a readable detail for the failure
        // message.
        const CsvResult written = exportHistoryCsv(s, file, pictureNames());
        QVERIFY2(written, qPrintable(written.detail));
        // Every picture by its name (a blank in a name becomes '_'); a
        // figure without a name keeps its number.
        const QByteArray expected =
            "\xEF\xBB\xBF"
            "naam;datum;tijd;figuren;opdracht;antwoord;juiste plaatsen;helemaal juist;punten;"
            "tijdbonus;seconden;klok;niveau\r\n"
            "'=1+1;2026-03-03;23:59:59;3;hond 24 inkt_vis;hond;1;nee;1;0;3;gewoon;gekozen\r\n"
            "Anna;2026-03-01;10:00:05;3;olifant banaan vis;banaan olifant vis;1;nee;1;0;3;gewoon;gekozen\r\n"
            "\"Jan; \"\"de\"\" Vries\";2026-03-02;08:07:06;4;kikker vis kuiken lieveheersbeestje;"
            "kikker vis kuiken lieveheersbeestje;4;ja;11;7;3;meer tijd;vanzelf\r\n";
        // Compared byte for byte, including the leading byte order mark and the CR LF after every
        // row.
        QCOMPARE(readAll(file), expected);
        // A spreadsheet or a CSV reader keeps a column per name.
        const QStringList header = historyCsvColumns();
        // Thirteen columns with no duplicate names.
        QCOMPARE(header.size(), 13);
        QCOMPARE(QSet<QString>(header.cbegin(), header.cend()).size(), 13);
        // One player's exercises alone.
        QVERIFY(exportHistoryCsv(s, file, pictureNames(), "Anna"));
        // Filtered to Anna: the header and her one row give exactly two CR LF.
        QCOMPARE(readAll(file).count("\r\n"), 2);
    }

    void csvThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("missing folder") << "/geen/map/uit.csv";
        QTest::newRow("a folder") << ".";
    }
    void csvThatCannotBeWritten()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        // "." is swapped for the temporary folder itself, so the export must refuse a path that is
        // a directory.
        const CsvResult written = exportHistoryCsv(s, target == "." ? dir.path() : target, {});
        QCOMPARE(written.fault, CsvFault::CannotWrite);
        QVERIFY(!written.detail.isEmpty());
        // Without a history there is nothing to write.
        HistoryStore closed(HistoryStore::fileIn(dir.path() + "/nooit"));
        QCOMPARE(exportHistoryCsv(closed, dir.path() + "/uit.csv", {}).fault, CsvFault::NoHistory);
        QVERIFY(!QFile::exists(dir.path() + "/uit.csv"));
    }

    // A pipe, a device and a regular file: the first two are written into,
    // the last replaced in one step; a full device fails with its reason.
    void exportTargets()
    {
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        // 3000 rows make the export bigger than a pipe holds at once, so writing into the FIFO
        // needs the reader to keep draining it.
        for (int i = 0; i < 3000; ++i)
            QVERIFY(s.record(exercise("Anna", "2026-03-01T10:00:00", {1, 2, 3}, {1, 2, 3})));
        const QString file = dir.filePath("uit.csv");
        // A file with old content already there; after the export it must hold only the new bytes
        // and still be a regular file.
        QVERIFY(writeAll(file, "oud"));
        QVERIFY(exportHistoryCsv(s, file, {}));
        const QByteArray whole = readAll(file);
        QVERIFY(whole.size() > 100000); // more than a pipe holds at once
        QVERIFY(QFileInfo(file).isFile());

        const QString fifo = dir.filePath("pijp");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QProcess reader;
        reader.setStandardOutputFile(dir.filePath("gelezen.csv"));
        // The reader starts before the export because opening a FIFO for writing waits until a
        // reader has it open. cat copies everything to gelezen.csv and ends when the writer
        // closes.
        reader.start("cat", {fifo});
        QVERIFY(reader.waitForStarted());
        const CsvResult toPipe = exportHistoryCsv(s, fifo, {});
        QVERIFY2(toPipe, qPrintable(toPipe.detail));
        QVERIFY(reader.waitForFinished(30000));
        QCOMPARE(readAll(dir.filePath("gelezen.csv")), whole);
        // The path must still be a FIFO afterwards, so the export wrote into it and did not
        // replace it.
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(fifo).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));

        // Writes to /dev/full fail for lack of space. The device must stay a character device, so
        // the export did not swap a file into its place.
        if (QFileInfo::exists("/dev/full")) {
            const CsvResult full = exportHistoryCsv(s, "/dev/full", {});
            QCOMPARE(full.fault, CsvFault::CannotWrite);
            QVERIFY(!full.detail.isEmpty());
            QCOMPARE(::stat("/dev/full", &st), 0);
            QVERIFY(S_ISCHR(st.st_mode));
        }
    }

    // Names that a spreadsheet would run, or that hold control characters.
    void csvFieldsAreGuarded_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("field");
        // A leading '=' is prefixed with "'", and so is a leading tab.
        QTest::newRow("formula") << "=1+1" << QByteArray("'=1+1");
        QTest::newRow("tab first") << "\t=1+1" << QByteArray("'\t=1+1");
        // A leading CR gets the prefix and, because the field holds a line break, quotes as well.
        QTest::newRow("carriage return first") << "\r=1+1" << QByteArray("\"'\r=1+1\"");
        // The literal is split into pieces so that each \x escape ends at its two digits; "\x01b"
        // would otherwise be read as one escape. Each control byte must come out as a space.
        QTest::newRow("control characters") << QString("a\x01"
                                                       "b\x1b"
                                                       "c\x7f")
                                            << QByteArray("a b c ");
        QTest::newRow("plain") << "Anna" << QByteArray("Anna");
    }
    void csvFieldsAreGuarded()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, field);
        // className is set to the same name, so the guarded field must appear both first on the
        // line and between two ';' further on.
        ExerciseRecord r = exercise(name, "2026-03-01T10:00:00", {1}, {1});
        r.className = name;
        QBuffer out;
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(writeClassCsv({r}, out, {}));
        // Element 0 of the split is the header, so element 1 is the only data row.
        const QByteArray line = out.data().split('\n').value(1);
        QVERIFY2(line.startsWith(QByteArray(field + ';')), line.constData());
        QVERIFY(line.contains(QByteArray(';' + field + ';')));
    }

    // This computer's export and a class's, of the same exercises, are the
    // same line for line in every column they share; the class's adds
    // klas;computer.
    void localAndClassCsvAgree()
    {
        QTemporaryDir dir;
        HistoryStore s(HistoryStore::fileIn(dir.path()));
        QVERIFY(s.open());
        QList<ExerciseRecord> rows;
        for (const QString n : {"=1+1", "Anna", "Jan; \"de\" Vries"})
            s.remember(n, QDateTime::currentDateTime());
        // The rows are listed in the order the local export writes them (names sorted, Anna's two
        // by time), so the class file, written in list order, lines up row by row.
        rows << exercise("=1+1", "2026-03-03T23:59:59", {0, 24, 7}, {0});
        rows << exercise("Anna", "2026-03-01T10:00:05", {5, 9, 2}, {9, 5, 2});
        rows << exercise("Anna", "2026-03-01T10:00:45", {5, 9, 2, 8, 1, 3, 4}, {5, 9, 2, 8, 1, 3, 4});
        rows.last().levelMode = "vanzelf";
        rows << exercise("Jan; \"de\" Vries", "2026-03-02T08:07:06", {1, 2, 3, 4}, {1, -1, 3, 4});
        rows.last().timing = "meer tijd";
        // Each row gets the same class and machine, so the class export's two extra columns are
        // the same on every line.
        for (ExerciseRecord& r : rows) {
            r.className = "groep 5";
            r.machine = "lokaal-3";
            QVERIFY(s.record(r));
        }
        QVERIFY(exportHistoryCsv(s, dir.path() + "/hier.csv", pictureNames()));
        QVERIFY(exportClassCsv(rows, dir.path() + "/klas.csv", pictureNames()));
        const QList<QByteArray> here = readAll(dir.path() + "/hier.csv").split('\n');
        const QList<QByteArray> klas = readAll(dir.path() + "/klas.csv").split('\n');
        // Splitting on '\n' gives the header, four rows and an empty last element after the final
        // line end.
        QCOMPARE(here.size(), rows.size() + 2);
        QCOMPARE(klas.size(), here.size());
        // chopped(1) removes the '\r' that split left on each line before the two class columns
        // are appended.
        QCOMPARE(klas[0], here[0].chopped(1) + ";klas;computer\r");
        for (qsizetype i = 1; i + 1 < here.size(); ++i)
            QCOMPARE(klas[i], here[i].chopped(1) + ";groep 5;lokaal-3\r");
    }

    // Every broken file: the store says why it is not kept, or moves a
    // damaged file aside (never deleting it) and starts afresh.
    void brokenFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::addColumn<bool>("movedAside");
        // Open either refuses with a fault and leaves the file alone, or succeeds with Fault::None
        // and a fresh store after moving the damaged file aside.
        QTest::newRow("a folder") << "folder" << int(HistoryStore::Fault::Directory) << false;
        QTest::newRow("no database") << "text" << int(HistoryStore::Fault::None) << true;
        QTest::newRow("damaged") << "damaged" << int(HistoryStore::Fault::None) << true;
        QTest::newRow("newer schema") << "newer" << int(HistoryStore::Fault::Newer) << false;
    }
    void brokenFiles()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QFETCH(bool, movedAside);
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "text") {
            QVERIFY(writeAll(path, "naam;punten\r\nAnna;12\r\n"));
        } else if (kind == "damaged") {
            // 400 exercises make the file larger than 16384 bytes. From byte 100 on, every seventh
            // byte is overwritten.
            fillStore(path, 400);
            QByteArray bytes = readAll(path);
            QVERIFY(bytes.size() > 16384);
            // The header stays; the pages behind it are overwritten.
            for (qsizetype i = 100; i < bytes.size(); i += 7)
                bytes[i] = char(0xA5);
            QVERIFY(writeAll(path, bytes));
        } else if (kind == "newer") {
            fillStore(path, 1);
            // A separate named connection sets user_version to 99. The handle is cleared before
            // removeDatabase, because Qt warns when a connection is removed while a QSqlDatabase
            // still refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version=99"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("newer");
        }
        // Left empty when the path is a folder, since there is no file content to compare.
        const QByteArray before = QFileInfo(path).isFile() ? readAll(path) : QByteArray();

        HistoryStore s(path);
        // open() returns true exactly when the fault is None.
        QCOMPARE(s.open(), fault == int(HistoryStore::Fault::None));
        QCOMPARE(int(s.fault()), fault);
        QCOMPARE(!s.movedAside().isEmpty(), movedAside);
        if (movedAside) {
            // The moved-aside name starts with the path, ".beschadigd-" and today's ISO date, and
            // its content must be the old bytes unchanged.
            QVERIFY(
                s.movedAside().startsWith(path + ".beschadigd-" + QDate::currentDate().toString(Qt::ISODate)));
            QCOMPARE(readAll(s.movedAside()), before);
            // A fresh store in its place takes exercises.
            const QString anna = s.remember("Anna", QDateTime::currentDateTime());
            QVERIFY(s.record(exercise(anna, "2026-03-01T10:00:00", {1, 2, 3}, {1, 2, 3})));
            QCOMPARE(s.exercises().size(), 1);
        } else if (kind == "newer") {
            // A newer file is refused without a single byte being changed.
            QCOMPARE(readAll(path), before);
        }
        // remember() gives an empty name exactly when the store is not open.
        QCOMPARE(s.remember("Anna", QDateTime::currentDateTime()).isEmpty(), !s.isOpen());
    }

    // A file (and folder) this user cannot write: read as it is, never
    // written, and nothing made beside it. As root every file can be
    // written, so the store is then opened by a helper running as nobody.
    void readOnlyFile()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        fillStore(path, 3);
        // The file is read-only and the folder has no write bit, so nothing can be created beside
        // the file either.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        QFile::setPermissions(dir.path(),
                              QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                  | QFile::ReadOther | QFile::ExeOther);
        const QByteArray before = readAll(path);
        int fault = 0;
        QByteArray seen;
        if (::geteuid() != 0) {
            HistoryStore s(path);
            QVERIFY(s.open());
            QVERIFY(!s.isWritable());
            fault = int(s.fault());
            // Built as "count recorded" in the same form the helper's --open mode prints, so both
            // branches compare against "3 0".
            seen = QByteArray::number(s.exercises().size()) + ' '
                + (s.record(exercise("Anna", "2026-03-02T10:00:00", {1}, {1})) ? '1' : '0');
        } else {
            QProcess p;
            p.setChildProcessModifier([] {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(99);
            });
            // In --open mode the helper's exit code is the store's fault, and its stdout is the
            // count and the record result.
            p.start(LUMO_HISTORYWRITER, {"--open", path});
            QVERIFY(p.waitForFinished(30000));
            fault = p.exitCode();
            seen = p.readAllStandardOutput().trimmed();
        }
        // Write access is given back before any compare, so QTemporaryDir can still remove the
        // folder if a compare fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(fault, int(HistoryStore::Fault::ReadOnly));
        QCOMPARE(seen, QByteArray("3 0"));
        QCOMPARE(readAll(path), before);
        // Only the database itself remains; no journal or other file was made beside it.
        QCOMPARE(filesIn(dir.path()), QStringList({"history.sqlite"}));
    }

    // A history path that leads to another program's database, or to the
    // file of a newer Lumo: looked at, never written, byte for byte.
    void notOurs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("fault");
        QTest::newRow("marked as another program's") << "marked" << int(HistoryStore::Fault::Foreign);
        QTest::newRow("tables that are not Lumo's") << "tables" << int(HistoryStore::Fault::Foreign);
        QTest::newRow("a newer Lumo") << "newer" << int(HistoryStore::Fault::Newer);
    }
    void notOurs()
    {
        QFETCH(QString, kind);
        QFETCH(int, fault);
        QTemporaryDir home;
        QTemporaryDir elsewhere;
        const QString path = HistoryStore::fileIn(home.path());
        // The foreign database lives in a second folder and is reached through a link at the
        // history path; the newer case uses Lumo's own file directly.
        QString target = elsewhere.filePath("agenda.sqlite");
        if (kind == "newer") {
            target = path;
            fillStore(path, 2);
        }
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
            db.setDatabaseName(target);
            QVERIFY(db.open());
            QSqlQuery q(db);
            if (kind == "marked") {
                // A non-zero application_id that is not Lumo's, on a file that does have a players
                // table.
                QVERIFY(q.exec("PRAGMA application_id=1234567"));
                QVERIFY(q.exec("CREATE TABLE players (id INTEGER PRIMARY KEY)"));
            } else if (kind == "tables") {
                // Lumo's own names beside one of its own.
                QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS players (id INTEGER PRIMARY KEY)"));
                QVERIFY(q.exec("CREATE TABLE IF NOT EXISTS afspraken (wanneer TEXT)"));
            } else {
                QVERIFY(q.exec("PRAGMA user_version=99"));
                QVERIFY(q.exec("PRAGMA journal_mode=DELETE"));
            }
            // The query is finished and the connection closed inside this scope, so no handle
            // remains when removeDatabase runs after it.
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("other");
        if (kind != "newer")
            QVERIFY(QFile::link(target, path));
        const QByteArray before = readAll(target);
        // Both folders are listed, so a journal or renamed copy made in either one would show up.
        const QStringList filesBefore = filesIn(elsewhere.path()) + filesIn(home.path());
        {
            HistoryStore s(path);
            QVERIFY(!s.open());
            QCOMPARE(int(s.fault()), fault);
            // Even after a failed open, remember() writes nothing and returns an empty name.
            QVERIFY(s.remember("Anna", QDateTime::currentDateTime()).isEmpty());
        }
        QCOMPARE(readAll(target), before);
        QCOMPARE(filesIn(elsewhere.path()) + filesIn(home.path()), filesBefore);
    }

    // Lumo's file carries Lumo's mark, also one an older Lumo made
    // without it.
    void ourFileIsMarked()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        fillStore(path, 2);
        // Reads application_id through a separate connection, first running an optional statement.
        // It returns -1 when the file cannot be opened.
        auto mark = [&path](const char* set = nullptr) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "mark");
            db.setDatabaseName(path);
            qint64 id = -1;
            if (db.open()) {
                QSqlQuery q(db);
                if (set)
                    q.exec(set);
                if (q.exec("PRAGMA application_id") && q.next())
                    id = q.value(0).toLongLong();
                q.finish();
                db.close();
            }
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("mark");
            return id;
        };
        QCOMPARE(mark(), qint64(HistoryFile::ApplicationId));
        // Clearing the mark to 0 imitates a file made without it; the next open must put the mark
        // back.
        QCOMPARE(mark("PRAGMA application_id=0"), 0);
        HistoryStore s(path);
        QVERIFY(s.open());
        QCOMPARE(s.exercises().size(), 2);
        QCOMPARE(mark(), qint64(HistoryFile::ApplicationId));
    }

    // Another connection holds the write lock: writes return at once and
    // wait, in order, until it goes. A write that fails otherwise is said
    // once, and nothing after it is written.
    void writerWaitsForTheLock()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        HistoryStore s(path);
        QVERIFY(s.open());
        const QString anna = s.remember("Anna", QDateTime::currentDateTime());
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        // BEGIN IMMEDIATE takes the write lock without writing anything, so the store's writes
        // cannot commit until COMMIT.
        QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
        QStringList uuids;
        {
            // The writer lives in this scope so it finishes before the holder connection is closed
            // and removed.
            HistoryWriter writer(s, 20);
            QSignalSpy written(&writer, &HistoryWriter::written);
            QSignalSpy failed(&writer, &HistoryWriter::failed);
            for (int i = 0; i < 5; ++i) {
                const ExerciseRecord r = exercise(anna, QStringLiteral("2026-03-01T10:00:0%1").arg(i), {1}, {1});
                uuids << r.uuid;
                // r is captured by value because each queued call runs after this loop iteration's
                // record is gone.
                writer.write([r](HistoryStore& on) { return on.record(r); });
            }
            // All five calls are queued and none reaches the store while the lock is held; a 100
            // ms wait returns false.
            QCOMPARE(writer.waiting(), 5);
            QCOMPARE(s.exercises().size(), 0);
            QVERIFY(!writer.waitUntilWritten(100));
            QVERIFY(QSqlQuery(other).exec("COMMIT"));
            // Once the lock is released the queue drains, and the stored uuids must be in the
            // order they were written.
            QVERIFY(writer.waitUntilWritten(20000));
            QTRY_COMPARE(written.size(), 5);
            QStringList stored;
            for (const ExerciseRecord& r : s.exercises())
                stored << r.uuid;
            QCOMPARE(stored, uuids);

            // The first call reports failure, so the next call must never run: failed fires once
            // and the count stays at 5.
            writer.write([](HistoryStore&) { return false; });
            writer.write(
                [&](HistoryStore& on) { return on.record(exercise(anna, "2026-03-02T10:00:00", {1}, {1})); });
            QCOMPARE(failed.size(), 1);
            QCOMPARE(s.exercises().size(), 5);
        }
        // The handle is cleared before removeDatabase, so Qt does not warn about a connection
        // still in use.
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
    }

    // Two games started at the same moment on a new account: both make
    // or find the history, and both record.
    void twoGamesOnAFreshHome()
    {
        // Twenty rounds, each on a fresh folder, so both helpers race to create the same new file
        // every time.
        for (int round = 0; round < 20; ++round) {
            QTemporaryDir dir;
            const QString path = HistoryStore::fileIn(dir.path());
            QProcess a;
            QProcess b;
            a.start(LUMO_HISTORYWRITER, {path});
            b.start(LUMO_HISTORYWRITER, {path});
            for (QProcess* p : {&a, &b}) {
                QVERIFY(p->waitForStarted());
                int lines = 0;
                // Waits for three committed uuid lines, stopping early if the helper exits. The
                // failure message then gives its exit code, which is 10 plus the fault when open
                // failed.
                while (lines < 3 && p->state() == QProcess::Running) {
                    if (!p->canReadLine())
                        p->waitForReadyRead(10000);
                    while (p->canReadLine()) {
                        p->readLine();
                        ++lines;
                    }
                }
                QVERIFY2(lines >= 3,
                         qPrintable(QStringLiteral("round %1: exit %2").arg(round).arg(p->exitCode())));
            }
            // The helpers record until killed, so each round ends by killing both.
            for (QProcess* p : {&a, &b}) {
                p->kill();
                p->waitForFinished();
            }
        }
    }

    // A disk that fills up while a series is played: the write that does
    // not fit fails, and what was written before is all there afterwards.
    void fullDisk()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        // The file exists with one exercise before the size limit is set.
        fillStore(path, 1);
        QStringList kept;
        {
            HistoryStore s(path);
            QVERIFY(s.open());
            rlimit saved{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. With it
            // ignored, the write fails instead and record() returns false.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // A 256 KiB cap on file size for this process; 20000 attempts bound the loop if the
            // cap is never reached.
            small.rlim_cur = 256 * 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
            bool failed = false;
            for (int i = 0; i < 20000 && !failed; ++i) {
                const ExerciseRecord r = exercise("Anna", "2026-03-01T10:00:00", {1, 2, 3}, {1, 2, 3});
                failed = !s.record(r);
                if (!failed)
                    kept << r.uuid;
            }
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
            QVERIFY(failed);
        }
        // Reopened after the limit is lifted. Every uuid whose record() returned true must be
        // there.
        HistoryStore s(path);
        QVERIFY(s.open());
        QStringList stored;
        for (const ExerciseRecord& r : s.exercises("Anna"))
            stored << r.uuid;
        for (const QString& u : kept)
            QVERIFY(stored.contains(u));
    }

    // A game killed at random moments while it records: every exercise it
    // reported as committed is there when the store opens next.
    void killedWhileRecording()
    {
        QTemporaryDir dir;
        const QString path = HistoryStore::fileIn(dir.path());
        // A fixed seed makes the sequence of wanted counts the same on every run of the test.
        std::mt19937 random(2323);
        QStringList committed;
        for (int run = 0; run < 100; ++run) {
            QProcess p;
            // Every run uses the same file, so each one opens what a killed run left behind.
            p.start(LUMO_HISTORYWRITER, {path});
            QVERIFY(p.waitForStarted());
            // Each run waits for 1 to 6 committed lines before the kill.
            const int wanted = std::uniform_int_distribution<int>(1, 6)(random);
            int seen = 0;
            while (seen < wanted && p.state() == QProcess::Running) {
                if (!p.canReadLine())
                    p.waitForReadyRead(10000);
                while (p.canReadLine()) {
                    committed << QString::fromLatin1(p.readLine()).trimmed();
                    ++seen;
                }
            }
            // The helper never exits by itself, so it must still be running here; the kill then
            // lands during recording.
            QCOMPARE(p.state(), QProcess::Running);
            ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
            p.waitForFinished();
            // Lines already on their way were committed too.
            for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
                if (!line.trimmed().isEmpty())
                    committed << QString::fromLatin1(line).trimmed();
        }
        HistoryStore s(path);
        QVERIFY(s.open());
        QSet<QString> stored;
        for (const ExerciseRecord& r : s.exercises())
            stored.insert(r.uuid);
        for (const QString& u : std::as_const(committed))
            QVERIFY2(stored.contains(u), qPrintable(u));
        // Each of the 100 runs waited for at least one line while still running, so at least 100
        // uuids were collected.
        QVERIFY(committed.size() >= 100);
    }
};

// A QCoreApplication without a GUI is enough; QSignalSpy and QTRY_COMPARE use its event loop.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
