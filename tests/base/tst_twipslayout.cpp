// SPDX-License-Identifier: GPL-3.0-or-later
// The twips layout: one scale for a whole screen. The tests guard that scale
// 1 is the classic layout to the pixel, that the scale follows the window
// and can be pinned, that fonts, style sheets, pens and option marks follow
// it without growing on every relayout, and that changes made at run time
// stay in twips.
#include "base/twips.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "support/testruntime.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

using namespace lumo;
using lumo::test::ScaleNotPinned;

namespace {

// A screen drawn up for 12600 x 9000 twips that follows its window, with a
// button, a frame holding a picture, a label sized to its text and an
// outline.
struct Screen {
    Screen()
    {
        window.resize(840, 600);
        layout = new TwipsLayout(&window, ScreenDesignTw, TwipsLayout::Sizing::FitWindow);
        button = new QPushButton(QStringLiteral("Starten"), &window);
        button->setFont(font(QStringLiteral("Arial"), 18, true));
        button->setStyleSheet(
            QStringLiteral("QPushButton { border: 2px outset #ccc; border-radius: 4px; margin: 0px; }"));
        layout->place(button, 4800, 120, 1575, 735);
        frame = new QWidget(&window);
        layout->place(frame, 360, 3480, 3735, 3735);
        picture = new Picture(frame, QStringLiteral("picture"));
        layout->place(picture, 840, 1560, 615, 615);
        label = makeLabel(&window, QStringLiteral("label"), QStringLiteral("Onthoud deze figuren "), Qt::black,
                          font(QStringLiteral("Arial"), 15.75, true, true));
        layout->place(label, 240, 480, 0, 0, TwipsLayout::Size::Text);
        outline = new Shape(&window, QStringLiteral("outline"), Qt::black, 8);
        layout->place(outline, 360, 3480, 3735, 3735);
    }

    QWidget window;
    TwipsLayout* layout;
    QPushButton* button;
    QWidget* frame;
    Picture* picture;
    QLabel* label;
    Shape* outline;
};

int indicatorWidth(QRadioButton* b)
{
    QStyleOptionButton option;
    option.initFrom(b);
    return b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, b).width();
}

} // namespace

class TestTwipsLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // At scale 1 every twips value lands on the pixel the classic layout
    // gave it, so a window of the design's size shows the classic screen.
    void scaleOneIsTheClassicLayout()
    {
        for (int twips = 0; twips <= 20000; ++twips)
            if (twAt(1.0, twips) != tw(twips))
                QFAIL(qPrintable(QStringLiteral("%1 twips").arg(twips)));
        QCOMPARE(twRectAt(1.0, QRect(4800, 120, 1575, 735)), twRect(4800, 120, 1575, 735));
    }

    void fitScale_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::newRow("the design size") << QSize(840, 600) << 1.0;
        QTest::newRow("a wide window: the height decides") << QSize(1920, 1050) << 1.75;
        QTest::newRow("a tall window: the width decides") << QSize(1260, 1200) << 1.5;
        QTest::newRow("a small window shrinks the game") << QSize(700, 500) << 700.0 / 840;
        QTest::newRow("never below half size") << QSize(300, 200) << 0.5;
        QTest::newRow("an empty window") << QSize(0, 0) << 0.5;
    }
    void fitScale()
    {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        ScaleNotPinned unpinned;
        QCOMPARE(lumo::fitScale(client, ScreenDesignTw), scale);
    }

    // LUMO_SCALE pins the scale; a value that is no positive number pins
    // nothing, and a pinned scale keeps to the smallest.
    void pinnedScale_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<double>("scale");
        QTest::newRow("classic size") << QByteArray("1") << 1.0;
        QTest::newRow("a fraction") << QByteArray("1.25") << 1.25;
        QTest::newRow("below the smallest") << QByteArray("0.2") << 0.5;
        QTest::newRow("not a number") << QByteArray("big") << 1.75;
        QTest::newRow("zero") << QByteArray("0") << 1.75;
        QTest::newRow("empty") << QByteArray("") << 1.75;
    }
    void pinnedScale()
    {
        QFETCH(QByteArray, value);
        QFETCH(double, scale);
        ScaleNotPinned restore;
        qputenv("LUMO_SCALE", value);
        QCOMPARE(lumo::fitScale(QSize(1920, 1050), ScreenDesignTw), scale);
    }

    // Places, fonts, style sheet lengths and pens follow the window's size;
    // coming back to the design size gives back the design exactly, so
    // nothing grows from one relayout to the next.
    void controlsFollowTheWindow()
    {
        ScaleNotPinned unpinned;
        Screen s;
        const QString designSheet = s.button->styleSheet();
        const QSize designLabel = s.label->size();
        s.window.show();

        s.window.resize(1920, 1200); // scale 2, centred: 120 pixels each side
        QCOMPARE(s.layout->scale(), 2.0);
        QCOMPARE(s.layout->origin(), QPoint(120, 0));
        QCOMPARE(s.button->geometry(), QRect(120 + 640, 16, 210, 98));
        QCOMPARE(s.frame->geometry(), QRect(120 + 48, 464, 498, 498));
        QCOMPARE(s.picture->geometry(), QRect(112, 208, 82, 82));
        QCOMPARE(s.label->pos(), QPoint(120 + 32, 64));
        QCOMPARE(s.label->size(), s.label->sizeHint());
        QVERIFY(s.label->width() > designLabel.width() * 3 / 2);
        QCOMPARE(s.button->font().pointSizeF(), 36.0);
        QVERIFY(s.button->font().bold());
        QCOMPARE(s.label->font().pointSizeF(), 31.5);
        QVERIFY(s.label->font().underline());
        QCOMPARE(s.button->styleSheet(),
                 QStringLiteral("QPushButton { border: 4px outset #ccc; border-radius: 8px; margin: 0px; }"));
        QCOMPARE(s.outline->borderWidth(), 16);

        s.window.resize(1050, 750); // scale 1.25
        QCOMPARE(s.button->font().pointSizeF(), 22.5);
        QCOMPARE(s.outline->borderWidth(), 10);

        s.window.resize(840, 600);
        QCOMPARE(s.layout->scale(), 1.0);
        QCOMPARE(s.layout->origin(), QPoint(0, 0));
        QCOMPARE(s.button->geometry(), twRect(4800, 120, 1575, 735));
        QCOMPARE(s.picture->geometry(), twRect(840, 1560, 615, 615));
        QCOMPARE(s.label->geometry(), QRect(QPoint(tw(240), tw(480)), designLabel));
        QCOMPARE(s.button->font().pointSizeF(), 18.0);
        QCOMPARE(s.button->styleSheet(), designSheet);
        QCOMPARE(s.outline->borderWidth(), 8);
    }

    // A place or width changed at run time is kept in twips and follows
    // later changes of scale.
    void changesAtRunTimeStayInTwips()
    {
        ScaleNotPinned unpinned;
        Screen s;
        s.window.show();
        s.window.resize(1680, 1200);
        s.layout->setLeft(s.button, 3000);
        s.layout->setWidth(s.frame, 2295);
        QCOMPARE(s.button->geometry(), QRect(400, 16, 210, 98));
        QCOMPARE(s.frame->width(), 306);
        s.window.resize(840, 600);
        QCOMPARE(s.button->geometry(), twRect(3000, 120, 1575, 735));
        QCOMPARE(s.frame->geometry(), twRect(360, 3480, 2295, 3735));
    }

    // A window that takes the design's size at a given scale, and one that
    // centres the design in whatever size it has.
    void givenScale()
    {
        QWidget fixed;
        auto* sized = new TwipsLayout(&fixed, QSize(8415, 4920), TwipsLayout::Sizing::SizeWindow);
        QCOMPARE(fixed.size(), QSize(561, 328));
        sized->setScale(1.5);
        QCOMPARE(fixed.size(), QSize(842, 492));
        QCOMPARE(fixed.minimumSize(), fixed.maximumSize());
        QCOMPARE(sized->origin(), QPoint(0, 0));

        QWidget maximized;
        maximized.resize(1920, 1050);
        auto* centred = new TwipsLayout(&maximized, ScreenDesignTw, TwipsLayout::Sizing::CentreInWindow, 1.5);
        QCOMPARE(centred->origin(), QPoint((1920 - 1260) / 2, (1050 - 900) / 2));
        // A window smaller than the design shows its top left corner.
        maximized.resize(800, 600);
        centred->relayout();
        QCOMPARE(centred->origin(), QPoint(0, 0));
    }

    // The boxes and the other screens find the scale through any widget of
    // a window; a window without a layout is at scale 1.
    void scaleOfAWindow()
    {
        QWidget window;
        auto* child = new QLabel(&window);
        QCOMPARE(TwipsLayout::scaleOf(child), 1.0);
        QCOMPARE(TwipsLayout::scaleOf(nullptr), 1.0);
        auto* layout = new TwipsLayout(&window, ScreenDesignTw, TwipsLayout::Sizing::CentreInWindow, 1.6);
        QCOMPARE(TwipsLayout::of(child), layout);
        QCOMPARE(TwipsLayout::scaleOf(child), 1.6);
    }

    // The mark of an option button grows with its caption; at scale 1 the
    // button keeps the style's own look.
    void optionMarksFollowTheScale()
    {
        QWidget window;
        auto* layout = new TwipsLayout(&window, ScreenDesignTw, TwipsLayout::Sizing::CentreInWindow);
        auto* option = new QRadioButton(QStringLiteral("3"), &window);
        styleChoice(option, Qt::darkRed, Qt::yellow, font(QStringLiteral("Arial"), 15.75, true));
        layout->place(option, 120, 360, 735, 390);
        const int design = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        QCOMPARE(option->styleSheet(), QString());
        QCOMPARE(indicatorWidth(option), design);
        layout->setScale(2.0);
        QCOMPARE(indicatorWidth(option), 2 * design);
        layout->setScale(1.0);
        QCOMPARE(option->styleSheet(), QString());
        QCOMPARE(indicatorWidth(option), design);
    }
};

QTEST_MAIN(TestTwipsLayout)
#include "tst_twipslayout.moc"
