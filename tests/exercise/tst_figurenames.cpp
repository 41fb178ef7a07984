// SPDX-License-Identifier: GPL-3.0-or-later
// The names a screen reader says for the figures, read from the file beside
// the figure files.
#include "support/testruntime.h"

#include "exercise/figurenames.h"

#include <QtTest>

using namespace lumo;
using namespace lumo::test;

class TestFigureNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shipped file names every figure, in the order of the figure files.
    void theShippedFileNamesAllFigures()
    {
        // The names file lies in Beeld among the shipped figure files.
        const FigureNames names = loadFigureNames(assetsDir() + QStringLiteral("/Beeld/namen.txt"));
        const QStringList expected = {"hond",    "kikker",  "vis",     "kuiken",  "lieveheersbeestje",
                                      "olifant", "pinguïn", "inktvis", "appel",   "banaan",
                                      "druiven", "wortel",  "auto",    "raket",   "zeilboot",
                                      "fiets",   "voetbal", "paraplu", "sleutel", "wekker",
                                      "huis",    "ster",    "boom",    "tulp",    "regenboog"};
        // Index n of FigureNames is figure n, so the expected list follows the figure files'
        // numbering.
        for (int n = 0; n < 25; ++n)
            QCOMPARE(names[std::size_t(n)], expected[n]);
    }

    // Whatever is wrong with the file, every figure keeps a name of its own
    // and nothing fails.
    void aDamagedFileFallsBackPerFigure_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        // The expected names of figures 0 to 2; a figure without a usable line gets "figuur n".
        QTest::addColumn<QStringList>("firstThree");
        QTest::newRow("missing file") << QByteArray() << false << QStringList{"figuur 0", "figuur 1", "figuur 2"};
        QTest::newRow("empty file") << QByteArray() << true << QStringList{"figuur 0", "figuur 1", "figuur 2"};
        // Comment lines and blank lines are skipped, and the number on a line, not its place in
        // the file, picks the figure.
        QTest::newRow("only some named, any order")
            << QByteArray("# comment\n2 vis\n\n0 hond\n") << true << QStringList{"hond", "figuur 1", "vis"};
        QTest::newRow("CR LF line ends, blanks around")
            << QByteArray("0  hond \r\n1 kikker\r\n") << true << QStringList{"hond", "kikker", "figuur 2"};
        QTest::newRow("names of several words")
            << QByteArray("0 rode auto\n") << true << QStringList{"rode auto", "figuur 1", "figuur 2"};
        // Rejected in turn: a non-numeric index, 25 and -1 outside 0 to 24, an index with no name,
        // a name that is only a blank, and no space after the number; only "1 kikker" is kept.
        QTest::newRow("bad lines are passed over")
            << QByteArray("x hond\n25 ster\n-1 boom\n1\n2 \n0hond\n1 kikker\n") << true
            << QStringList{"figuur 0", "kikker", "figuur 2"};
        QTest::newRow("the first name of a figure counts")
            << QByteArray("0 hond\n0 kat\n") << true << QStringList{"hond", "figuur 1", "figuur 2"};
        // One byte that is not UTF-8 discards the whole file, so even the good line for figure 0
        // is lost.
        QTest::newRow("not UTF-8") << QByteArray("0 hond\n6 pingu\xefn\n") << true
                                   << QStringList{"figuur 0", "figuur 1", "figuur 2"};
        // Past a size limit the whole file is ignored, its valid first line included.
        QTest::newRow("larger than any names file: not read") << QByteArray("0 hond\n")
                + QByteArray(64 * 1024, '#') << true << QStringList{"figuur 0", "figuur 1", "figuur 2"};
        // The explicit length 7 keeps the zero bytes in the data.
        QTest::newRow("binary") << QByteArray("\x00\x01\x02 \xff\xfe", 7) << true
                                << QStringList{"figuur 0", "figuur 1", "figuur 2"};
    }
    void aDamagedFileFallsBackPerFigure()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QStringList, firstThree);
        // Created with an empty list, the folder holds no names file unless the row writes one.
        ProgramFolder folder(QStringList{});
        if (exists)
            QVERIFY(folder.write(QStringLiteral("Beeld/namen.txt"), content));
        const FigureNames names = loadFigureNames(folder.file(QStringLiteral("Beeld/namen.txt")));
        for (int n = 0; n < 3; ++n)
            QCOMPARE(names[std::size_t(n)], firstThree[n]);
        // No row names figure 24, so the fallback must reach the last index in every case.
        QCOMPARE(names[24], QStringLiteral("figuur 24"));
    }
};

QTEST_GUILESS_MAIN(TestFigureNames)
#include "tst_figurenames.moc"
