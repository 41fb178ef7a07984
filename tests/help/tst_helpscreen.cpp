// SPDX-License-Identifier: GPL-3.0-or-later
// The help screen driven by the virtual clock: one pixel up per 100 ms
// tick, the pass ending when the last line is 25 pixels above the box,
// "Sluiten" from then on, and closing that ends the scroll.
#include "help/helpscreen.h"
#include "help/helptext.h"
#include "support/testruntime.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace lumo;
using namespace lumo::test;

namespace {
constexpr int InnerHeight = 281;

// A help screen as the game makes its windows: deleted once it is closed.
HelpScreen* makeHelpScreen(TestRuntime& rt, double scale = 1.0)
{
    auto* screen = new HelpScreen(rt, scale);
    screen->setAttribute(Qt::WA_DeleteOnClose);
    return screen;
}

// A program folder with (or without) Data/Help.txt and a help screen on it.
struct HelpFixture {
    explicit HelpFixture(const std::optional<QByteArray>& helpText, double scale = 1.0)
    {
        if (helpText)
            folder.write(QStringLiteral("Data/Help.txt"), *helpText);
        rt.programDir = folder.path();
        screen = makeHelpScreen(rt, scale);
    }
    ~HelpFixture() { delete screen.data(); }
    void ticks(int n) { rt.clock.advance(qint64(n) * 100); }
    QPushButton* closeButton() const { return screen->findChild<QPushButton*>(QStringLiteral("cmdEinde")); }

    ProgramFolder folder{QStringList{}};
    TestRuntime rt;
    QPointer<HelpScreen> screen;
};

QFont helpFont()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(12);
    f.setBold(true);
    return f;
}

QImage gradientImage()
{
    QImage img(561, InnerHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.scale(1.0 / 15, 1.0 / 15);
    PaintGradient(p, 8415, 4215);
    return img;
}

// A frame drawn the plain way: every line, wherever it lies.
QImage referenceFrame(const QStringList& lines, int scrollOffset)
{
    QImage img = gradientImage();
    QPainter p(&img);
    const QFont f = helpFont();
    p.setFont(f);
    const QFontMetricsF fm(f, &img);
    for (int i = 1; i <= lines.size(); ++i) {
        const int y = 18 * i + scrollOffset;
        p.setPen(helpLineColor(y));
        p.drawText(QPointF(561.0 / 2 - fm.horizontalAdvance(lines[i - 1]) / 2, y + fm.ascent()), lines[i - 1]);
    }
    return img;
}

// The pixels of rows [top, bottom) that differ from the plain background.
struct TextPixels {
    int count = 0;
    int left = INT_MAX;
    int right = INT_MIN;
    int matching = 0; // pixels exactly of the wanted colour
};

TextPixels textPixels(const QImage& frame, int top, int bottom, const QColor& wanted)
{
    const QImage background = gradientImage();
    TextPixels t;
    for (int y = std::max(0, top); y < std::min(frame.height(), bottom); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QColor c = frame.pixelColor(x, y);
            if (c == background.pixelColor(x, y))
                continue;
            ++t.count;
            t.left = std::min(t.left, x);
            t.right = std::max(t.right, x);
            if (c == wanted)
                ++t.matching;
        }
    return t;
}

// The box around the drawn letters: pixels with red in them, which the
// blue-to-black background has not.
QRect letters(const QImage& frame)
{
    QRect box;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qRed(frame.pixel(x, y)) > 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

bool allBlack(const QImage& img)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != qRgb(0, 0, 0))
                return false;
    return true;
}
} // namespace

class TestHelpScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The screen as it opens: a fixed tool window at 3000, 2400 twips,
    // the file read, the text block just below the box, "Sluiten" hidden.
    void opensReadyToScroll()
    {
        HelpFixture h(QByteArray("Welkom\r\nbij\r\nLUMO\r\n"));
        HelpScreen& s = *h.screen;
        QCOMPARE(s.objectName(), QStringLiteral("frmHelp"));
        QCOMPARE(s.windowTitle(), QStringLiteral("  UITLEG  bij  LUMO."));
        QCOMPARE(s.pos(), QPoint(200, 160));
        QCOMPARE(s.size(), QSize(561, 328));
        QCOMPARE(s.minimumSize(), s.maximumSize());
        const Qt::WindowFlags flags = s.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(s.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));

        QWidget* box = s.findChild<QWidget*>(QStringLiteral("picEinde"));
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(0, 0, 561, 281));
        QPushButton* close = h.closeButton();
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Sluiten"));
        QCOMPARE(close->geometry(), QRect(248, 288, 81, 33));
        QCOMPARE(close->font().pointSizeF(), 15.75);
        QVERIFY(close->isHidden());
        // The buffers are drawing surfaces, not controls.
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("picBuffer")));
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("picBackBuffer")));

        QCOMPARE(s.lineCount(), 3);
        QCOMPARE(s.helpLines(), QStringList({"Welkom", "bij", "LUMO"}));
        QCOMPARE(s.scrollOffset(), InnerHeight);
        QVERIFY(s.isScrolling());
        QCOMPARE(h.rt.clock.activeTimers(), 1);
        QCOMPARE(s.frame().size(), QSize(561, InnerHeight));
        QVERIFY(allBlack(s.frame()));

        h.ticks(1);
        QCOMPARE(s.scrollOffset(), InnerHeight - 1);
        h.ticks(9);
        QCOMPARE(s.scrollOffset(), InnerHeight - 10);
    }

    // Three lines: line 3's top is 54 + offset; the pass ends at the first
    // tick where that is below -25 (offset -80), restarts one below the
    // inner height and shows "Sluiten" from then on.
    void threeLinePassEndsAtOffsetMinus80()
    {
        HelpFixture h(QByteArray("een\r\ntwee\r\ndrie\r\n"));
        HelpScreen& s = *h.screen;
        s.show();
        h.ticks(361); // offsets 281 down to -79 used
        QCOMPARE(s.scrollOffset(), -80);
        QVERIFY(s.closeButtonShown() == false);
        QVERIFY(!h.closeButton()->isVisibleTo(&s));

        h.ticks(1); // this tick uses -80: the pass ends
        QVERIFY(s.closeButtonShown());
        QVERIFY(h.closeButton()->isVisible());
        QCOMPARE(s.scrollOffset(), InnerHeight - 1);
        QCOMPARE(s.lineCount(), 3);
        QVERIFY(s.isScrolling());
        QCOMPARE(h.rt.clock.activeTimers(), 1);
        // The reload cleared the work buffer in the middle of the tick.
        QVERIFY(allBlack(s.frame()));

        h.ticks(1);
        QCOMPARE(s.scrollOffset(), InnerHeight - 2);
        QCOMPARE(s.frame(), gradientImage()); // line 1 at y = 298, below the box
        QVERIFY(s.closeButtonShown());

        // The next pass is as long as the first; "Sluiten" stays.
        h.ticks(359);
        QCOMPARE(s.scrollOffset(), -80);
        h.ticks(1);
        QCOMPARE(s.scrollOffset(), InnerHeight - 1);
        QVERIFY(s.closeButtonShown());
    }

    // Without a readable help text the screen says so in one line, scrolls
    // it like any help text and offers "Sluiten" after the pass. A text with
    // nothing visible in it counts as missing: it would scroll an empty box
    // for ever and never offer "Sluiten". So does a pipe in the file's
    // place, which would hold the game on its first read.
    void missingHelpTextShowsOneLine_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("no Data folder") << "no Data";
        QTest::newRow("no Help.txt") << "other file";
        QTest::newRow("folder named Help.txt") << "folder";
        QTest::newRow("empty Help.txt") << "empty";
        QTest::newRow("only blanks and line ends") << "blank";
        QTest::newRow("Help.txt is a named pipe") << "pipe";
    }
    void missingHelpTextShowsOneLine()
    {
        QFETCH(QString, kind);
        HelpFixture h(std::nullopt);
        const QString help = h.folder.file(QStringLiteral("Data/Help.txt"));
        if (kind == QLatin1String("other file"))
            QVERIFY(h.folder.write(QStringLiteral("Data/Andere.txt"), "x"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(help));
        if (kind == QLatin1String("empty"))
            QVERIFY(h.folder.write(QStringLiteral("Data/Help.txt"), QByteArray()));
        if (kind == QLatin1String("blank"))
            QVERIFY(h.folder.write(QStringLiteral("Data/Help.txt"), "\r\n  \r\n\t\r\n\xA0\r"));
        if (kind == QLatin1String("pipe")) {
#ifdef Q_OS_UNIX
            QVERIFY(QDir().mkpath(h.folder.file(QStringLiteral("Data"))));
            QVERIFY(::mkfifo(QFile::encodeName(help).constData(), 0644) == 0);
#else
            QSKIP("needs named pipes");
#endif
        }
        delete h.screen.data();
        h.screen = makeHelpScreen(h.rt);
        HelpScreen& s = *h.screen;

        QCOMPARE(s.lineCount(), 1);
        QCOMPARE(s.helpLines(), QStringList{HelpScreen::missingHelpText()});
        QVERIFY(s.helpLines().first().contains(QStringLiteral("Help.txt")));

        h.ticks(200); // line 1 at y = 18 + 82 = 100
        const TextPixels t = textPixels(s.frame(), 100, 100 + 20, QColor(109, 109, 255));
        QVERIFY(t.count > 50);
        QVERIFY(t.left > 0 && t.right < 560); // the message fits in the box

        // One line: the pass ends when 18 + offset < -25, at offset -44.
        h.ticks(282 + 44 - 200 - 1);
        QCOMPARE(s.scrollOffset(), -44);
        QVERIFY(!s.closeButtonShown());
        h.ticks(1);
        QVERIFY(s.closeButtonShown());
        QVERIFY(s.isScrolling());
    }

    // Blank lines around a text are the text's own: kept as they are.
    void blankLinesAroundTextAreKept()
    {
        HelpFixture h(QByteArray("\r\n\r\nWelkom\r\n\r\n"));
        QCOMPARE(h.screen->helpLines(), (QStringList{QString(), QString(), QStringLiteral("Welkom"), QString()}));
    }

    // A line's colour in the frame follows its height, and it stands
    // centred in the box.
    void lineDrawnInItsColourAndCentred_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("y 245 white") << 245 << QColor(255, 255, 255);
        QTest::newRow("y 100 bluish") << 100 << QColor(109, 109, 255);
        QTest::newRow("y 31 blue") << 31 << QColor(34, 34, 255);
        QTest::newRow("y 30 black") << 30 << QColor(0, 0, 0);
    }
    void lineDrawnInItsColourAndCentred()
    {
        QFETCH(int, y);
        QFETCH(QColor, colour);
        HelpFixture h(QByteArray("MMMMMMMMMM"));
        // The tick that draws line 1 at y uses offset y - 18.
        h.ticks(InnerHeight + 1 - (y - 18));
        const QImage frame = h.screen->frame();
        const TextPixels t = textPixels(frame, y, y + 20, colour);
        QVERIFY2(t.matching > 10, qPrintable(QStringLiteral("%1 of %2").arg(t.matching).arg(t.count)));
        const double middle = (t.left + t.right + 1) / 2.0;
        QVERIFY2(std::abs(middle - 280.5) <= 1.5, qPrintable(QString::number(middle)));
        // Nothing was drawn outside the line's own rows.
        QCOMPARE(textPixels(frame, 0, y - 1, colour).count, 0);
        QCOMPARE(textPixels(frame, y + 21, InnerHeight, colour).count, 0);
        // The background shows through around the letters.
        QCOMPARE(frame.pixelColor(5, 0), QColor(0, 0, 255));
        QVERIFY(frame.pixelColor(5, InnerHeight - 1).blue() <= 1);
    }

    // A line wider than the box is centred and cut off on both sides.
    void wideLineCutOffOnBothSides()
    {
        HelpFixture h(QByteArray(120, 'W'));
        h.ticks(200);
        const TextPixels t = textPixels(h.screen->frame(), 100, 120, QColor(109, 109, 255));
        QCOMPARE(t.left, 0);
        QCOMPARE(t.right, 560);
    }

    // Lines far outside the box are not drawn; the frames must be exactly
    // those of drawing every line, at the edges of the box too.
    void framesMatchDrawingEveryLine()
    {
        QByteArray text;
        for (int i = 1; i <= 60; ++i)
            text += (i % 7 == 0 ? QByteArray() : "Regel " + QByteArray::number(i) + " gjpqy \xc4\xc9") + "\r\n";
        HelpFixture h(text);
        HelpScreen& s = *h.screen;
        const QStringList lines = s.helpLines();
        int ticked = 0;
        for (int target : {1, 2, 10, 19, 20, 37, 200, 300, 500, 700, 1000, 1100, 1130}) {
            h.ticks(target - ticked);
            ticked = target;
            const int used = InnerHeight - (target - 1);
            QCOMPARE(s.scrollOffset(), used - 1);
            QVERIFY2(s.frame() == referenceFrame(lines, used), qPrintable(QString::number(target)));
        }
    }

    // Closing from any side ends the scroll; the screen goes away.
    void closingStopsTheTimer_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("byButton");
        QTest::newRow("Sluiten clicked") << true << true;
        QTest::newRow("closed by the game") << true << false;
        QTest::newRow("closed before being shown") << false << false;
    }
    void closingStopsTheTimer()
    {
        QFETCH(bool, shown);
        QFETCH(bool, byButton);
        HelpFixture h(QByteArray("een\r\ntwee\r\ndrie"));
        if (shown)
            h.screen->show();
        h.ticks(400);
        QVERIFY(h.screen->closeButtonShown());
        QCOMPARE(h.rt.clock.activeTimers(), 1);
        const int offset = h.screen->scrollOffset();

        if (byButton)
            QTest::mouseClick(h.closeButton(), Qt::LeftButton);
        else
            h.screen->close();
        QCOMPARE(h.rt.clock.activeTimers(), 0);
        h.ticks(50);
        QVERIFY(h.screen);
        QCOMPARE(h.screen->scrollOffset(), offset);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(h.screen.isNull());
    }

    // Each help screen has its own state and timer.
    void severalScreensScrollOnTheirOwn()
    {
        HelpFixture h(QByteArray("een\r\ntwee"));
        h.ticks(10);
        auto* second = new HelpScreen(h.rt);
        QPointer<HelpScreen> guard(second);
        QCOMPARE(h.rt.clock.activeTimers(), 2);
        h.ticks(5);
        QCOMPARE(h.screen->scrollOffset(), InnerHeight - 15);
        QCOMPARE(second->scrollOffset(), InnerHeight - 5);
        h.screen->close();
        h.ticks(5);
        QCOMPARE(second->scrollOffset(), InnerHeight - 10);
        QCOMPARE(h.rt.clock.activeTimers(), 1);
        delete guard.data();
        QCOMPARE(h.rt.clock.activeTimers(), 0);
    }

    // At the main screen's scale the window, the box and the text grow
    // together; the scroll keeps its distances in the box's own pixels, so
    // after the same ticks the text stands at the same place, scaled.
    void drawsAtTheGivenScale()
    {
        HelpFixture classic(QByteArray("Welkom bij LUMO\r\n"));
        HelpFixture large(QByteArray("Welkom bij LUMO\r\n"), 2.0);
        QCOMPARE(large.screen->size(), QSize(1122, 656));
        QCOMPARE(large.screen->pos(), QPoint(400, 320));
        QCOMPARE(large.screen->findChild<QWidget*>(QStringLiteral("picEinde"))->geometry(),
                 QRect(0, 0, 1122, 562));
        QCOMPARE(large.closeButton()->geometry(), QRect(496, 576, 162, 66));
        classic.ticks(100);
        large.ticks(100);
        QCOMPARE(large.screen->scrollOffset(), classic.screen->scrollOffset());
        QCOMPARE(large.screen->frame().size(), QSize(1122, 562));
        const QRect small = letters(classic.screen->frame());
        const QRect big = letters(large.screen->frame());
        QVERIFY(!small.isEmpty());
        QVERIFY2(std::abs(big.top() - 2 * small.top()) <= 2 && std::abs(big.left() - 2 * small.left()) <= 3
                     && std::abs(big.width() - 2 * small.width()) <= 6
                     && std::abs(big.height() - 2 * small.height()) <= 4,
                 qPrintable(QStringLiteral("%1,%2 %3x%4 at scale 1; %5,%6 %7x%8 at scale 2")
                                .arg(small.left())
                                .arg(small.top())
                                .arg(small.width())
                                .arg(small.height())
                                .arg(big.left())
                                .arg(big.top())
                                .arg(big.width())
                                .arg(big.height())));
    }

    // A window moved by the player jumps back at the end of a pass.
    void movedWindowJumpsBackAtEndOfPass()
    {
        HelpFixture h(QByteArray("een\r\ntwee\r\ndrie"));
        h.screen->show();
        h.screen->move(500, 420);
        h.ticks(361);
        QCOMPARE(h.screen->pos(), QPoint(500, 420));
        h.ticks(1);
        QCOMPARE(h.screen->pos(), QPoint(200, 160));
    }

    // The file is read again at every reload: changes show in the next pass.
    void reloadReadsTheFileAgain()
    {
        HelpFixture h(QByteArray("een\r\ntwee\r\ndrie"));
        h.ticks(361);
        QVERIFY(h.folder.write(QStringLiteral("Data/Help.txt"), "1\r2\r3\r4\r5\r"));
        QCOMPARE(h.screen->lineCount(), 3);
        h.ticks(1);
        QCOMPARE(h.screen->lineCount(), 5);
        QCOMPARE(h.screen->helpLines().last(), QStringLiteral("5"));
        // Five lines: the pass ends at 90 + offset < -25.
        h.ticks(InnerHeight - 1 + 116);
        QCOMPARE(h.screen->scrollOffset(), -116);
        h.folder.remove(QStringLiteral("Data/Help.txt"));
        h.ticks(1);
        QCOMPARE(h.screen->helpLines(), QStringList{HelpScreen::missingHelpText()});
        QVERIFY(h.screen->closeButtonShown());
    }

    // A longer file shows its first 3000 lines.
    void longFileShowsFirst3000Lines()
    {
        QByteArray text;
        for (int i = 1; i <= 3001; ++i)
            text += "regel " + QByteArray::number(i) + "\r\n";
        HelpFixture h(text);
        QCOMPARE(h.screen->lineCount(), 3000);
        QCOMPARE(h.screen->helpLines().last(), QStringLiteral("regel 3000"));
    }
};

QTEST_MAIN(TestHelpScreen)
#include "tst_helpscreen.moc"
