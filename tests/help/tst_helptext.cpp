// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen's rules without a window: splitting Help.txt into lines,
// the colour of a line by its height, and the blue bands of the background.
#include "help/helptext.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lumo;

Q_DECLARE_METATYPE(std::optional<QStringList>)

namespace {
QByteArray numberedLines(int count, const char* lineEnd, bool finalEnd)
{
    QByteArray bytes;
    for (int i = 1; i <= count; ++i) {
        bytes += "regel " + QByteArray::number(i);
        if (i < count || finalEnd)
            bytes += lineEnd;
    }
    return bytes;
}
} // namespace

class TestHelpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Ties must go to the even neighbour, also below zero.
    void roundingSendsTiesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("0.5 down") << 0.5 << 0;
        QTest::newRow("1.5 up") << 1.5 << 2;
        QTest::newRow("2.5 down") << 2.5 << 2;
        QTest::newRow("254.5 down") << 254.5 << 254;
        QTest::newRow("just above a tie") << 2.5000001 << 3;
        QTest::newRow("just below a tie") << 3.4999999 << 3;
        QTest::newRow("-0.5 to zero") << -0.5 << 0;
        QTest::newRow("-1.5 to -2") << -1.5 << -2;
        QTest::newRow("-0.6 to -1") << -0.6 << -1;
    }
    void roundingSendsTiesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(roundHalfEven(value), expected);
    }

    // The colour steps at 245 (white) and 30 (black), with the capped blue
    // ramp in between.
    void lineColourFollowsHeight_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("far below the box") << 400 << QColor(255, 255, 255);
        QTest::newRow("y 245 white") << 245 << QColor(255, 255, 255);
        QTest::newRow("y 244 capped to white") << 244 << QColor(255, 255, 255);
        QTest::newRow("y 235 reaches 255") << 235 << QColor(255, 255, 255);
        QTest::newRow("y 234 first bluish") << 234 << QColor(254, 254, 255);
        QTest::newRow("y 100") << 100 << QColor(109, 109, 255);
        QTest::newRow("y 31 last bluish") << 31 << QColor(34, 34, 255);
        QTest::newRow("y 30 black") << 30 << QColor(0, 0, 0);
        QTest::newRow("y 0 black") << 0 << QColor(0, 0, 0);
        QTest::newRow("above the box black") << -25 << QColor(0, 0, 0);
    }
    void lineColourFollowsHeight()
    {
        QFETCH(int, y);
        QFETCH(QColor, expected);
        QCOMPARE(helpLineColor(y), expected);
    }

    // Precision guard: over the whole ramp the level must equal 255*y/235
    // rounded exactly (computed here in integers), and blue stays capped.
    void rampMatchesExactArithmetic()
    {
        for (int y = 31; y < 245; ++y) {
            const int exact = std::min(255, (2 * 255 * y + 235) / (2 * 235));
            const QColor c = helpLineColor(y);
            QVERIFY2(c.red() == exact && c.green() == exact && c.blue() == 255,
                     qPrintable(QStringLiteral("y=%1 gave %2").arg(y).arg(c.name())));
        }
    }

    // Where lines end, and what stays inside them.
    void linesSplitAtCarriageReturns_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("CR ends a line") << QByteArray("een\rtwee\r") << QStringList{"een", "twee"};
        QTest::newRow("CR LF ends a line") << QByteArray("een\r\ntwee\r\n") << QStringList{"een", "twee"};
        QTest::newRow("lone LF stays in the line")
            << QByteArray("een\ntwee\r\ndrie") << QStringList{"een\ntwee", "drie"};
        QTest::newRow("only LF line ends make one line")
            << QByteArray("een\ntwee\n") << QStringList{"een\ntwee\n"};
        QTest::newRow("no final line end") << QByteArray("een\r\ntwee") << QStringList{"een", "twee"};
        QTest::newRow("final line end adds no empty line") << QByteArray("een\r\n") << QStringList{"een"};
        QTest::newRow("a lone CR is one empty line") << QByteArray("\r") << QStringList{""};
        QTest::newRow("empty lines are kept")
            << QByteArray("een\r\n\r\n\rtwee") << QStringList{"een", "", "", "twee"};
        QTest::newRow("CR CR LF") << QByteArray("een\r\r\ntwee") << QStringList{"een", "", "twee"};
        QTest::newRow("LF after CR LF starts the next line")
            << QByteArray("een\r\n\ntwee") << QStringList{"een", "\ntwee"};
        QTest::newRow("Windows-1252 letters and marks")
            << QByteArray("\x80 caf\xe9 \x93hoi\x94 \x85\r\n\xeb\xef\xfc\xdf")
            << QStringList{QStringLiteral(u"\u20ac caf\u00e9 \u201choi\u201d \u2026"),
                           QStringLiteral(u"\u00eb\u00ef\u00fc\u00df")};
        QTest::newRow("unassigned bytes become C1 controls")
            << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QStringList{QStringLiteral(u"\u0081\u008d\u008f\u0090\u009d")};
    }
    void linesSplitAtCarriageReturns()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, expected);
        QCOMPARE(readHelpLines(bytes), expected);
    }

    // Every byte 0x80-0x9F has its own Windows-1252 character.
    void highBytesDecodeAsWindows1252()
    {
        const char16_t expected[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                       0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                       0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                       0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
        for (int b = 0x80; b <= 0x9F; ++b)
            QCOMPARE(windows1252ToUnicode(uchar(b)).unicode(), expected[b - 0x80]);
        QCOMPARE(windows1252ToUnicode(0xA0).unicode(), char16_t(0xA0));
        QCOMPARE(windows1252ToUnicode(0xFF).unicode(), char16_t(0xFF));
        QCOMPARE(windows1252ToUnicode('A').unicode(), char16_t('A'));
    }

    // 3000 lines are read whole; beyond that the first 3000 are kept.
    void atMost3000LinesAreKept_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::newRow("3000 lines with final CR LF") << numberedLines(3000, "\r\n", true) << 3000;
        QTest::newRow("3000 lines without final end") << numberedLines(3000, "\r\n", false) << 3000;
        QTest::newRow("3001 lines") << numberedLines(3001, "\r\n", true) << 3000;
        QTest::newRow("3001 lines with CR only") << numberedLines(3001, "\r", false) << 3000;
        QTest::newRow("10000 lines") << numberedLines(10000, "\r\n", true) << 3000;
    }
    void atMost3000LinesAreKept()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const QStringList lines = readHelpLines(bytes);
        QCOMPARE(lines.size(), count);
        QCOMPARE(lines.first(), QStringLiteral("regel 1"));
        QCOMPARE(lines.last(), QStringLiteral("regel %1").arg(count));
    }

    // The file is read in blocks: a CR LF split over two blocks is still one
    // line end, and a very long line is kept whole.
    void lineEndSplitOverReadBlocks()
    {
        for (int before : {65535, 65534, 65536, 2 * 65536 - 1}) {
            const QByteArray longLine(before, 'x');
            const QStringList lines = readHelpLines(longLine + "\r\nb\r\n");
            QCOMPARE(lines.size(), 2);
            QCOMPARE(lines.at(0).size(), before);
            QCOMPARE(lines.at(1), QStringLiteral("b"));
        }
    }

    // A damaged file without any CR is one endless line: only its first
    // bytes are read, so memory stays bounded.
    void aFileWithoutLineEndsIsReadOnlyUpToItsLimit()
    {
        const QByteArray lfOnly = QByteArray("ab\n").repeated(MaxHelpBytes / 3 + 1000);
        const QStringList lines = readHelpLines(lfOnly);
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first().size(), MaxHelpBytes);
    }

    // A help file beside the program: its lines when it holds something to
    // read; nothing when it is missing, not a regular file, or has no
    // visible text, so that the screen shows its notice instead.
    void helpFileFromDisk_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<std::optional<QStringList>>("expected");
        const std::optional<QStringList> nothing;
        QTest::newRow("missing") << "missing" << QByteArray() << nothing;
        QTest::newRow("folder in its place") << "folder" << QByteArray() << nothing;
        QTest::newRow("named pipe") << "pipe" << QByteArray() << nothing;
        QTest::newRow("empty") << "file" << QByteArray() << nothing;
        QTest::newRow("line ends only") << "file" << QByteArray("\r\n\r\n\r") << nothing;
        QTest::newRow("blanks, tabs and no-break spaces only")
            << "file" << QByteArray("   \r\n\t\r\n\xA0\n") << nothing;
        QTest::newRow("text with empty lines")
            << "file" << QByteArray("Welkom bij LUMO!\r\n\r\nKlik op \x93Starten\x94.\r\n")
            << std::optional<QStringList>(QStringList{QStringLiteral("Welkom bij LUMO!"), QString(),
                                                      QStringLiteral(u"Klik op \u201cStarten\u201d.")});
        QTest::newRow("one dot among blank lines")
            << "file" << QByteArray("\r\n.\r\n\r\n")
            << std::optional<QStringList>(QStringList{QString(), QStringLiteral("."), QString()});
    }
    void helpFileFromDisk()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(std::optional<QStringList>, expected);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Help.txt"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Help.txt")));
        if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
#else
            QSKIP("needs named pipes");
#endif
        }
        if (kind == QLatin1String("file")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        }
        QCOMPARE(loadHelpFile(path), expected);
    }

    // The bands as laid out in twips for the 8415 x 4215 back buffer.
    void gradientBandsForTheScrollBox()
    {
        const std::vector<GradientBand> bands = gradientBands(8415, 4215);
        QCOMPARE(bands.size(), size_t(4215 / 5 + 1));
        QCOMPARE(bands.front().rect, QRectF(QPointF(-1, -1), QPointF(8415, 5)));
        QCOMPARE(bands.front().blue, 255);
        QCOMPARE(bands.back().rect, QRectF(QPointF(-1, 4214), QPointF(8415, 4220)));
        QCOMPARE(bands.back().blue, 0);
        for (size_t k = 1; k < bands.size(); ++k) {
            QCOMPARE(bands[k].rect.top() - bands[k - 1].rect.top(), 5.0);
            QCOMPARE(bands[k].rect.height(), 6.0);
            QVERIFY(bands[k].blue <= bands[k - 1].blue);
            QVERIFY(bands[k - 1].blue - bands[k].blue <= 1);
        }
        // Linear within the rounding of single-precision steps.
        QVERIFY(std::abs(bands[422].blue - 127) <= 1);
    }

    // Sizes are rounded to whole units first, ties to even.
    void gradientRoundsTheBoxSize()
    {
        const std::vector<GradientBand> bands = gradientBands(100.5, 12.5);
        QCOMPARE(bands.size(), size_t(3)); // H = 12: y = 0, 5, 10
        QCOMPARE(bands.front().rect.right(), 100.0);
        QCOMPARE(bands.back().blue, roundHalfEven(255.0f + 2 * float(-1275.0 / 12)));
    }

    // Painted in twips onto the 561 x 281 pixel buffer: every pixel is
    // covered, pure blue, falling from 255 at the top to 0 at the bottom.
    void gradientPaintedOnPixels()
    {
        QImage img(561, 281, QImage::Format_RGB32);
        img.fill(QColor(255, 0, 255));
        {
            QPainter p(&img);
            p.scale(1.0 / 15, 1.0 / 15);
            PaintGradient(p, 8415, 4215);
        }
        int previous = 256;
        for (int y = 0; y < img.height(); ++y) {
            const QColor left = img.pixelColor(0, y);
            QCOMPARE(left.red(), 0);
            QCOMPARE(left.green(), 0);
            QVERIFY(left.blue() <= previous);
            previous = left.blue();
            for (int x : {1, 280, 559, 560})
                QCOMPARE(img.pixelColor(x, y), left);
        }
        QCOMPARE(img.pixelColor(0, 0).blue(), 255);
        QVERIFY2(img.pixelColor(0, 280).blue() <= 1, qPrintable(img.pixelColor(0, 280).name()));
    }
};

QTEST_MAIN(TestHelpText)
#include "tst_helptext.moc"
