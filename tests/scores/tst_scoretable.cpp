// SPDX-License-Identifier: GPL-3.0-or-later
// The top-10 rules without any file or screen: who enters and where, how a
// row lines up in a fixed-width font, and the exact bytes of the file format.
#include "scores/scoretable.h"

#include <QBuffer>
#include <QTextLayout>
#include <QtTest>

#include <cmath>
#include <limits>

using namespace lumo;

Q_DECLARE_METATYPE(lumo::ScoreTable)
Q_DECLARE_METATYPE(lumo::ScoreEntry)

namespace {

// A table whose places hold 100, 90, ..., 10, named "p1" ... "p10".
ScoreTable stepTable()
{
    ScoreTable t;
    for (int k = 1; k <= 10; ++k)
        t[k - 1] = ScoreEntry{QStringLiteral("p%1").arg(k), 110.0 - 10 * k, 2};
    return t;
}

QStringList names(const ScoreTable& t)
{
    QStringList out;
    for (const ScoreEntry& e : t)
        out << e.name;
    return out;
}

QList<double> scores(const ScoreTable& t)
{
    QList<double> out;
    for (const ScoreEntry& e : t)
        out << e.score;
    return out;
}

QByteArray tenLines(const QList<QByteArray>& first)
{
    QByteArray out;
    for (int i = 0; i < 10; ++i)
        out += (i < first.size() ? first[i] : QByteArray("\"\",0,0")) + "\r\n";
    return out;
}

} // namespace

class TestScoreTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The strict comparisons and the rounded-down place finding: a fault
    // here lets ties push older results down or lets equal scores in.
    void insertScoreFindsItsPlace_data()
    {
        QTest::addColumn<ScoreTable>("table");
        QTest::addColumn<double>("score");
        QTest::addColumn<int>("place");
        QTest::addColumn<QList<double>>("after");

        const ScoreTable step = stepTable();
        const QList<double> unchanged = scores(step);
        QTest::newRow("equal to the tenth does not enter") << step << 10.0 << 0 << unchanged;
        QTest::newRow("below the tenth does not enter") << step << 3.0 << 0 << unchanged;
        QTest::newRow("equal to entry 3 and above entry 4 goes to 4")
            << step << 80.0 << 4 << QList<double>{100, 90, 80, 80, 70, 60, 50, 40, 30, 20};
        QTest::newRow("higher than all becomes 1")
            << step << 500.0 << 1 << QList<double>{500, 100, 90, 80, 70, 60, 50, 40, 30, 20};
        QTest::newRow("just above the tenth replaces it")
            << step << 11.0 << 10 << QList<double>{100, 90, 80, 70, 60, 50, 40, 30, 20, 11};
        QTest::newRow("fraction rounded down goes below an equal whole score")
            << step << 80.5 << 4 << QList<double>{100, 90, 80, 80.5, 70, 60, 50, 40, 30, 20};
        // 10.5 beats the tenth, but rounded down it beats no place: it must
        // not be written past the end of the table.
        QTest::newRow("fraction with no place once rounded down") << step << 10.5 << 0 << unchanged;

        const ScoreTable empty{};
        const QList<double> zeros(10, 0.0);
        QTest::newRow("score 0 never enters a table whose tenth holds 0") << empty << 0.0 << 0 << zeros;
        QTest::newRow("negative score stays out of an empty table") << empty << -4.0 << 0 << zeros;
        QTest::newRow("first score into an empty table")
            << empty << 7.0 << 1 << QList<double>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("not a number never enters")
            << empty << std::numeric_limits<double>::quiet_NaN() << 0 << zeros;
    }
    void insertScoreFindsItsPlace()
    {
        QFETCH(ScoreTable, table);
        QFETCH(double, score);
        QFETCH(int, place);
        QFETCH(QList<double>, after);

        const ScoreTable before = table;
        QCOMPARE(InsertScore(table, QStringLiteral("Nieuw"), score, 3), place);
        QCOMPARE(scores(table), after);
        if (place == 0) {
            QCOMPARE(table, before);
            return;
        }
        QCOMPARE(table[place - 1], (ScoreEntry{QStringLiteral("Nieuw"), score, 3}));
        // Everything above stays, everything below moved down by one, the
        // old tenth is gone.
        for (int k = 1; k < place; ++k)
            QCOMPARE(table[k - 1], before[k - 1]);
        for (int k = place + 1; k <= 10; ++k)
            QCOMPARE(table[k - 1], before[k - 2]);
    }

    // Equal scores keep their order of arrival: the newer goes below.
    void equalScoresStackBelowOlderOnes()
    {
        ScoreTable t{};
        InsertScore(t, QStringLiteral("Anna"), 30, 1);
        InsertScore(t, QStringLiteral("Bram"), 30, 2);
        InsertScore(t, QStringLiteral("Cas"), 30, 3);
        QCOMPARE(names(t).mid(0, 4), QStringList({"Anna", "Bram", "Cas", ""}));
    }

    // One series offers its rising running score after every exercise, so it
    // can enter ten times and push everyone else out.
    void risingSeriesEntersOncePerExercise()
    {
        ScoreTable t = stepTable();
        for (int i = 1; i <= 10; ++i)
            QVERIFY(InsertScore(t, QStringLiteral("Lotte"), 100 + i, 2) == 1);
        QCOMPARE(names(t), QStringList(10, QStringLiteral("Lotte")));
        QCOMPARE(scores(t), (QList<double>{110, 109, 108, 107, 106, 105, 104, 103, 102, 101}));
    }

    // The number form shared by the file and the rows.
    void numberForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("negative zero has no sign") << -0.0 << "0";
        QTest::newRow("whole") << 35.0 << "35";
        QTest::newRow("negative whole") << -35.0 << "-35";
        QTest::newRow("fraction with a point") << 2.5 << "2.5";
        QTest::newRow("shortest fraction") << 0.1 << "0.1";
        QTest::newRow("large whole without exponent") << 1e20 << "100000000000000000000";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0";
    }
    void numberForm()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatScoreNumber(value), text);
    }

    // Index and separator take three characters, names pad to 25, so the
    // columns line up under the headings in a fixed-width font.
    void rowLinesUp_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<ScoreEntry>("entry");
        QTest::addColumn<QString>("row");
        const QString pad17(17, u' ');
        QTest::newRow("row 1") << 1 << ScoreEntry{"Anna", 35, 2} << "1. Anna" + QString(21, u' ') + "  35    2";
        QTest::newRow("row 10 has a point only")
            << 10 << ScoreEntry{"Anna", 35, 2} << "10.Anna" + QString(21, u' ') + "  35    2";
        QTest::newRow("vriendje gets 17 spaces")
            << 3 << ScoreEntry{"vriendje", 12, 1} << "3. vriendje" + pad17 + "  12    1";
        QTest::newRow("empty name gets 25 spaces") << 5 << ScoreEntry{} << "5. " + QString(25, u' ') + "  0    0";
        QTest::newRow("25 characters get no padding")
            << 2 << ScoreEntry{QString(25, u'x'), 7, 3} << "2. " + QString(25, u'x') + "  7    3";
        QTest::newRow("fraction and negative")
            << 4 << ScoreEntry{"Bo", 12.5, -1} << "4. Bo" + QString(23, u' ') + "  12.5    -1";
    }
    void rowLinesUp()
    {
        QFETCH(int, k);
        QFETCH(ScoreEntry, entry);
        QFETCH(QString, row);
        ScoreTable t{};
        t[k - 1] = entry;
        QCOMPARE(FormatScoreRow(t, k), row);
    }

    // A name written right to left would draw the score and level into its
    // own direction ("6. 1    2        محمد"): the row sets it apart as an
    // isolate, without direction marks of its own that could end it early,
    // so the row draws place, name, score, level from left to right. The
    // file keeps the name as typed.
    void rightToLeftNameKeepsTheColumns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Arabic") << QStringLiteral("محمد") << QStringLiteral("محمد");
        QTest::newRow("Hebrew with a Latin part") << QStringLiteral("שרה Sara") << QStringLiteral("שרה Sara");
        QTest::newRow("right-to-left override") << QString::fromUtf16(u"Anna\u202E") << QStringLiteral("Anna");
        QTest::newRow("a mark that would close the isolate")
            << QString::fromUtf16(u"ع\u2069\u202Eب") << QStringLiteral("عب");
    }
    void rightToLeftNameKeepsTheColumns()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ScoreTable t{};
        t[5] = ScoreEntry{name, 2, 1};
        const QString row = FormatScoreRow(t, 6);
        QCOMPARE(row,
                 "6. " + QChar(0x2068) + shown + QChar(0x2069) + QString(25 - shown.size(), u' ') + "  2    1");
        QVERIFY(SerializeScoreEntry(t[5]).contains(name.toUtf8()));

        // Drawn as a left-to-right line, as the list draws it.
        QTextLayout layout(row, QFont(QStringLiteral("Courier New")));
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qsizetype score = row.lastIndexOf(u'2', row.size() - 5);
        const qsizetype level = row.size() - 1;
        auto x = [&line](qsizetype at) { return line.cursorToX(int(at)); };
        for (qsizetype i = 3; i < 3 + shown.size() + 2; ++i) {
            QVERIFY2(x(i) < x(score), qPrintable(QStringLiteral("name character %1 right of the score").arg(i)));
            QVERIFY(x(i) > x(0));
        }
        QVERIFY(x(score) < x(level));
    }

    // Names of up to 25 characters put the score in column 31; a longer
    // name pushes it right, 30 characters to column 36.
    void scoreColumn_data()
    {
        QTest::addColumn<int>("nameLength");
        QTest::addColumn<int>("scoreColumn");
        QTest::newRow("short name") << 4 << 31;
        QTest::newRow("30 characters") << 30 << 36;
    }
    void scoreColumn()
    {
        QFETCH(int, nameLength);
        QFETCH(int, scoreColumn);
        ScoreTable t{};
        for (int k = 1; k <= 10; ++k) {
            t[k - 1] = ScoreEntry{QString(nameLength, u'n'), 987, 3};
            const QString row = FormatScoreRow(t, k);
            QCOMPARE(row.indexOf(u'n') + 1, 4);
            QCOMPARE(row.indexOf(QStringLiteral("987")) + 1, scoreColumn);
            QCOMPARE(row.mid(scoreColumn - 3, 2), QStringLiteral("  "));
            QVERIFY(row.endsWith(QStringLiteral("987    3")));
        }
    }

    void tenRowsAndNoneOutside()
    {
        const ScoreTable t{};
        const QStringList rows = FormatScoreRows(t);
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows.first(), FormatScoreRow(t, 1));
        QCOMPARE(rows.last(), FormatScoreRow(t, 10));
        QVERIFY(FormatScoreRow(t, 0).isEmpty());
        QVERIFY(FormatScoreRow(t, 11).isEmpty());
    }

    // The file as older installations wrote it, byte for byte.
    void fileBytesAreExact()
    {
        QCOMPARE(SerializeScoreEntry(ScoreEntry{"Anna", 35, 2}), QByteArray("\"Anna\",35,2\r\n"));
        QCOMPARE(SerializeScoreEntry(ScoreEntry{"Anna", 35, 2}).size(), 13);
        QCOMPARE(SerializeScoreEntry(ScoreEntry{}), QByteArray("\"\",0,0\r\n"));
        QCOMPARE(SerializeScoreEntry(ScoreEntry{"De Vries, Jan", 7.5, 1}),
                 QByteArray("\"De Vries, Jan\",7.5,1\r\n"));

        ScoreTable t{};
        t[0] = ScoreEntry{"Anna", 35, 2};
        t[1] = ScoreEntry{"Bram", 20, 1};
        QCOMPARE(SerializeScoreTable(t), tenLines({"\"Anna\",35,2", "\"Bram\",20,1"}));
    }

    // What the reader makes of well-formed and damaged files. Places not
    // read must keep what they held; the table never grows past ten.
    void reader_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("records");
        QTest::addColumn<QByteArray>("table"); // the table written out again

        QList<QByteArray> ten;
        for (int i = 1; i <= 10; ++i)
            ten << QByteArray("\"s") + QByteArray::number(i) + "\"," + QByteArray::number(100 - i) + ",3";
        const QByteArray tenFile = tenLines(ten);
        // Places not read keep the "old" entries the test starts from.
        QList<QByteArray> old(10, "\"old\",1,1");
        auto withOld = [&](const QList<QByteArray>& first) {
            QList<QByteArray> lines = old;
            for (int i = 0; i < first.size(); ++i)
                lines[i] = first[i];
            return tenLines(lines);
        };

        QTest::newRow("ten well-formed lines") << tenFile << 10 << tenFile;
        QTest::newRow("empty file reads nothing") << QByteArray() << 0 << withOld({});
        QTest::newRow("fewer records keep the rest") << QByteArray("\"Anna\",35,2\r\n\"Bram\",20,1\r\n") << 2
                                                     << withOld({"\"Anna\",35,2", "\"Bram\",20,1"});
        QTest::newRow("last line without line end")
            << QByteArray("\"Anna\",35,2") << 1 << withOld({"\"Anna\",35,2"});
        QTest::newRow("twelve records: ten are read") << tenFile + "\"elf\",5,1\r\n\"twaalf\",4,1\r\n"
                                                      << 10 << tenFile;
        QTest::newRow("empty lines are passed over")
            << QByteArray("\"Anna\",35,2\r\n\r\n   \r\n\"Bram\",20,1\r\n\r\n") << 2
            << withOld({"\"Anna\",35,2", "\"Bram\",20,1"});
        QTest::newRow("record cut short after the score")
            << QByteArray("\"Anna\",35\r\n\"Bram\",20,1\r\n") << 2 << withOld({"\"Anna\",35,0", "\"Bram\",20,1"});
        QTest::newRow("record cut short inside the name")
            << QByteArray("\"Ann\r\n\"Bram\",20,1\r\n") << 2 << withOld({"\"Ann\",0,0", "\"Bram\",20,1"});
        QTest::newRow("non-numeric score and level")
            << QByteArray("\"Anna\",veel,twee\r\n") << 1 << withOld({"\"Anna\",0,0"});
        QTest::newRow("infinite score") << QByteArray("\"Anna\",inf,2\r\n") << 1 << withOld({"\"Anna\",0,2"});
        QTest::newRow("spaces before fields")
            << QByteArray("  \"Anna\", 35 , 2\r\n") << 1 << withOld({"\"Anna\",35,2"});
        QTest::newRow("line feeds only")
            << QByteArray("\"Anna\",35,2\n\"Bram\",20,1\n") << 2 << withOld({"\"Anna\",35,2", "\"Bram\",20,1"});
        QTest::newRow("comma inside the quotes")
            << QByteArray("\"De Vries, Jan\",8,1\r\n") << 1 << withOld({"\"De Vries, Jan\",8,1"});
        QTest::newRow("unquoted name") << QByteArray("Anna,35,2\r\n") << 1 << withOld({"\"Anna\",35,2"});
        QTest::newRow("extra fields are ignored")
            << QByteArray("\"Anna\",35,2,9,9\r\n") << 1 << withOld({"\"Anna\",35,2"});
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF\"Anna\",35,2\r\n") << 1 << withOld({"\"Anna\",35,2"});
        QTest::newRow("fraction and minus")
            << QByteArray("\"Anna\",-2.5,1.5\r\n") << 1 << withOld({"\"Anna\",-2.5,1.5"});

        // Lines longer than any the writer writes: passed over whole, and
        // the lines after them still count.
        const QByteArray good = "\"Anna\",35,2\r\n\"Bram\",20,1\r\n";
        const QList<QByteArray> goodTable{"\"Anna\",35,2", "\"Bram\",20,1"};
        QTest::newRow("line one byte too long is passed over")
            << QByteArray(MaxScoreLineBytes + 1, 'x') + "\r\n" + good << 2 << withOld(goodTable);
        QTest::newRow("10 MB line then good lines")
            << QByteArray(10'000'000, 'x') + "\n" + good << 2 << withOld(goodTable);
        QTest::newRow("10 MB quoted name then good lines")
            << '"' + QByteArray(10'000'000, 'n') + "\",99,3\r\n" + good << 2 << withOld(goodTable);
        QTest::newRow("long line between good lines") << "\"Anna\",35,2\r\n" + QByteArray(200'000, ',')
                + "\r\n\"Bram\",20,1\r\n" << 2 << withOld(goodTable);
        const QByteArray longest = ",5,1";
        const QByteArray fullLine = QByteArray(MaxScoreLineBytes - longest.size(), 'y') + longest;
        QTest::newRow("line of the longest length is read, its name cut") << fullLine
                + "\r\n" << 1 << withOld({'"' + QByteArray(MaxStoredNameLength, 'y') + "\",5,1"});
        QTest::newRow("long name cut to what the file holds") << '"' + QByteArray(MaxStoredNameLength + 5, 'a')
                + "\",5,1\r\n" << 1 << withOld({'"' + QByteArray(MaxStoredNameLength, 'a') + "\",5,1"});
    }
    void reader()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        QFETCH(QByteArray, table);
        ScoreTable t;
        t.fill(ScoreEntry{"old", 1, 1});
        QCOMPARE(ParseScoreTable(file, t), records);
        QCOMPARE(SerializeScoreTable(t), table);

        // Read from a file in blocks, the same comes out.
        QBuffer device(&file);
        QVERIFY(device.open(QIODevice::ReadOnly));
        ScoreTable fromDevice;
        fromDevice.fill(ScoreEntry{"old", 1, 1});
        bool failed = true;
        QCOMPARE(ParseScoreTable(device, fromDevice, &failed), records);
        QVERIFY(!failed);
        QCOMPARE(fromDevice, t);
    }

    // Whatever table the writer is given, the file it writes reads back as
    // exactly the table it stored, and no line of it is too long for the
    // reader: a long name in place 1 costs no other place.
    void writtenFileReadsBackAsStored_data()
    {
        QTest::addColumn<ScoreTable>("table");
        QTest::addColumn<ScoreTable>("stored");

        ScoreTable longName = stepTable();
        longName[0].name = QString(2'000'000, u'L');
        ScoreTable longNameStored = stepTable();
        longNameStored[0].name = QString(MaxStoredNameLength, u'L');
        QTest::newRow("two million characters in place 1") << longName << longNameStored;

        ScoreTable wide = stepTable();
        wide[0].name = QString(MaxStoredNameLength + 1, QChar(0x20AC)); // one byte each
        wide[1].name = QString(3 * MaxStoredNameLength, QChar(0x4E2D)); // three bytes each in UTF-8
        ScoreTable wideStored = stepTable();
        wideStored[0].name = QString(MaxStoredNameLength, QChar(0x20AC));
        wideStored[1].name = QString(MaxStoredNameLength, QChar(0x4E2D));
        QTest::newRow("long names inside and outside the code page") << wide << wideStored;

        const QString emoji = QString::fromUtf8("\U0001F600");
        ScoreTable pair = stepTable();
        pair[0].name = QString(MaxStoredNameLength - 1, u'a') + emoji;
        ScoreTable pairStored = stepTable();
        pairStored[0].name = QString(MaxStoredNameLength - 1, u'a');
        QTest::newRow("a letter of two halves is not cut in two") << pair << pairStored;

        ScoreTable broken = stepTable();
        broken[0].name = QStringLiteral("Mila ") + QChar(0xD83D) + QStringLiteral(" en ") + QChar(0xDE00);
        ScoreTable brokenStored = stepTable();
        brokenStored[0].name = QStringLiteral("Mila ") + QChar(QChar::ReplacementCharacter)
            + QStringLiteral(" en ") + QChar(QChar::ReplacementCharacter);
        QTest::newRow("half a letter becomes the replacement character") << broken << brokenStored;

        ScoreTable numbers = stepTable();
        numbers[0] = ScoreEntry{"groot", 1.7976931348623157e308, -1e300};
        numbers[1] = ScoreEntry{"klein", 4.9406564584124654e-324, 0.1};
        numbers[2] = ScoreEntry{"geen getal", std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()};
        ScoreTable numbersStored = numbers;
        numbersStored[2] = ScoreEntry{"geen getal", 0, 0};
        QTest::newRow("extreme numbers") << numbers << numbersStored;

        ScoreTable marks = stepTable();
        marks[0].name = QStringLiteral("\"Jan\"\r\nde Haas");
        ScoreTable marksStored = stepTable();
        marksStored[0].name = QStringLiteral("'Jan'  de Haas");
        QTest::newRow("quotes and line breaks") << marks << marksStored;
    }
    void writtenFileReadsBackAsStored()
    {
        QFETCH(ScoreTable, table);
        QFETCH(ScoreTable, stored);
        QCOMPARE(StoredScoreTable(table), stored);

        const QByteArray file = SerializeScoreTable(table);
        const QList<QByteArray> lines = file.split('\n');
        QCOMPARE(lines.size(), ScoreTableSize + 1);
        for (const QByteArray& line : lines)
            QVERIFY2(line.size() <= MaxScoreLineBytes, qPrintable(QString::number(line.size())));

        ScoreTable back;
        back.fill(ScoreEntry{"old", 1, 1});
        QCOMPARE(ParseScoreTable(file, back), ScoreTableSize);
        QCOMPARE(back, stored);
        QCOMPARE(SerializeScoreTable(back), file);
    }

    // Names that fit the old code page are one byte per character, so files
    // of older installations read back and write out unchanged; names that
    // do not fit go as UTF-8 rather than being lost.
    void namesKeepTheirLetters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Anna" << QByteArray("Anna");
        QTest::newRow("e acute is one byte") << QString::fromUtf8("Ren\u00e9e")
                                             << QByteArray("Ren\xE9"
                                                           "e");
        QTest::newRow("e diaeresis") << QString::fromUtf8("Zo\u00eb") << QByteArray("Zo\xEB");
        QTest::newRow("euro sign from the 0x80 row") << QString::fromUtf8("\u20ac") << QByteArray("\x80");
        QTest::newRow("outside the code page goes as UTF-8")
            << QString::fromUtf8("\u0141ukasz") << QByteArray("\xC5\x81ukasz");
        QTest::newRow("emoji goes as UTF-8")
            << QString::fromUtf8("Mila \U0001F600") << QByteArray("Mila \xF0\x9F\x98\x80");
        // One byte each would read back as UTF-8 "é"; UTF-8 keeps it whole.
        QTest::newRow("code-page bytes that look like UTF-8")
            << QString::fromUtf8("\u00c3\u00a9") << QByteArray("\xC3\x83\xC2\xA9");
    }
    void namesKeepTheirLetters()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        const QByteArray line = SerializeScoreEntry(ScoreEntry{name, 9, 1});
        QCOMPARE(line, '"' + bytes + "\",9,1\r\n");
        ScoreTable t{};
        QCOMPARE(ParseScoreTable(line, t), 1);
        QCOMPARE(t[0].name, name);
    }

    // A file written by an older installation in Windows-1252, including
    // the bytes 0x80..0x9F where it differs from Latin-1.
    void oldCodePageFileReadsUnchanged()
    {
        const QByteArray file = "\"Ren\xE9"
                                "e\",40,3\r\n\"Zo\xEB\",30,2\r\n\"\x80\x8A\x9F\",20,1\r\n";
        ScoreTable t{};
        QCOMPARE(ParseScoreTable(file, t), 3);
        QCOMPARE(t[0].name, QString::fromUtf8("Ren\u00e9e"));
        QCOMPARE(t[1].name, QString::fromUtf8("Zo\u00eb"));
        QCOMPARE(t[2].name, QString::fromUtf8("\u20ac\u0160\u0178"));
        QVERIFY(SerializeScoreTable(t).startsWith(file));
    }

    // Every byte of the code page, the five undefined ones too, survives a
    // read and a write.
    void everyCodePageByteRoundTrips()
    {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all += char(b);
        const QString text = DecodeWindows1252(all);
        QCOMPARE(text.size(), 256);
        QCOMPARE(text.at(0x80), QChar(0x20AC));
        QCOMPARE(text.at(0xE9), QChar(0xE9));
        QByteArray back;
        QVERIFY(EncodeWindows1252(text, back));
        QCOMPARE(back, all);

        QByteArray untouched("keep");
        QVERIFY(!EncodeWindows1252(QString::fromUtf8("\u0141"), untouched));
        QVERIFY(!EncodeWindows1252(QString(QChar(0x80)), untouched));
        QCOMPARE(untouched, QByteArray("keep"));
    }

    // The format cannot hold a double quote or a line break inside a name;
    // they must not break the record or the lines after it.
    void nameThatTheFormatCannotHold_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("double quote becomes a single quote")
            << "Jan \"de Haas\"" << QByteArray("\"Jan 'de Haas'\",5,1\r\n") << "Jan 'de Haas'";
        QTest::newRow("line break becomes a space")
            << "Jan\r\nde Haas" << QByteArray("\"Jan  de Haas\",5,1\r\n") << "Jan  de Haas";
    }
    void nameThatTheFormatCannotHold()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, line);
        QFETCH(QString, readBack);
        ScoreTable t{};
        t[0] = ScoreEntry{name, 5, 1};
        t[1] = ScoreEntry{"Bram", 4, 1};
        const QByteArray file = SerializeScoreTable(t);
        QVERIFY(file.startsWith(line));
        ScoreTable back{};
        QCOMPARE(ParseScoreTable(file, back), 10);
        QCOMPARE(back[0], (ScoreEntry{readBack, 5, 1}));
        QCOMPARE(back[1], (ScoreEntry{"Bram", 4, 1}));
    }

    // A written table reads back as the same table.
    void writtenTableReadsBack()
    {
        ScoreTable t = stepTable();
        t[3].name = QString::fromUtf8("Jo\u00eblle");
        t[4] = ScoreEntry{QString::fromUtf8("\u0141ukasz"), 12.25, 2};
        t[9] = ScoreEntry{};
        ScoreTable back;
        back.fill(ScoreEntry{"old", 1, 1});
        QCOMPARE(ParseScoreTable(SerializeScoreTable(t), back), 10);
        QCOMPARE(back, t);
    }
};

QTEST_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
