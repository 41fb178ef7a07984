// SPDX-License-Identifier: GPL-3.0-or-later
// The game fills its window: the main screen is drawn at one scale
// s = min(width / 840, height / 600), centred, and every control, font,
// outline and frame follows it; the exercise runs on through a resize;
// clicks land where the controls are drawn; the other screens take the
// main screen's scale.
#include "support/gamefixture.h"

#include "app/endscreen.h"
#include "app/introscreen.h"
#include "audio/musicchooser.h"
#include "base/twipslayout.h"
#include "base/widgets.h"
#include "help/helpscreen.h"
#include "screens/aboutscreen.h"
#include "screens/settingspanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

// A control's rectangle in the main screen's pixels.
QRect onScreen(const QWidget* w, const QWidget* screen)
{
    return QRect(w->mapTo(screen, QPoint(0, 0)), w->size());
}

// A click through the window system at a point of the window: whatever is
// drawn there gets it, as under the player's mouse.
void clickAt(QWidget& window, QPoint p)
{
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, p);
}

// At 1920 x 1050 (scale 1.75, play area from x = 225): the grid frame's
// top left, the offsets of its rows and columns and the pictures' size.
constexpr int GridLeft = 225 + 42;
constexpr int GridTop = 406;
constexpr int CellOffset[5] = {14, 98, 182, 266, 350};
constexpr int CellSize = 72;

QPoint drawnGridCentre(int k)
{
    return QPoint(GridLeft + CellOffset[k % 5] + CellSize / 2, GridTop + CellOffset[k / 5] + CellSize / 2);
}

// The controls shown on a screen whose caption is wider than the room its
// control gives the text: the text would be cut.
QStringList cutCaptions(QWidget* screen)
{
    QStringList out;
    auto check = [&out](QWidget* w, const QString& text, int room) {
        const int need = w->fontMetrics().horizontalAdvance(text);
        if (need > room)
            out << QStringLiteral("%1 \"%2\" needs %3, has %4").arg(w->objectName(), text).arg(need).arg(room);
    };
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(screen) || b->text().isEmpty())
            continue;
        if (qobject_cast<QPushButton*>(b)) {
            // Inside the border of the game's buttons. The agreement button
            // breaks its long caption over two lines itself.
            if (b->objectName() != QLatin1String("cmdSluit"))
                check(b, QString(b->text()).remove(QLatin1Char('&')), b->width() - 4);
            continue;
        }
        QStyleOptionButton opt;
        opt.initFrom(b);
        const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
        const QRect contents = b->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        check(b, b->text(), contents.width());
    }
    for (QLabel* l : screen->findChildren<QLabel*>())
        if (l->isVisibleTo(screen) && !l->text().isEmpty())
            check(l, l->text(), l->contentsRect().width());
    return out;
}

// Points of a button where something else would take the click, or is
// drawn over it.
QStringList coveredButtons(QWidget* screen)
{
    QStringList out;
    for (QPushButton* b : screen->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        if (!b->isVisibleTo(screen))
            continue;
        const QRect r = b->geometry();
        for (int y = r.top() + 1; y < r.bottom(); y += 3)
            for (int x = r.left() + 1; x < r.right(); x += 3) {
                QWidget* hit = screen->childAt(x, y);
                if (hit != b && !b->isAncestorOf(hit)) {
                    out << QStringLiteral("%1 under %2").arg(b->objectName(), hit ? hit->objectName() : "?");
                    y = r.bottom();
                    break;
                }
            }
    }
    return out;
}

// The pictures of a row or the grid that reach under its outline.
QStringList picturesUnderTheOutline(const MainScreen& m)
{
    QStringList out;
    auto look = [&](const Shape* outline, auto pictures) {
        const int pen = outline->borderWidth();
        const QRect inside = outline->geometry().adjusted(pen, pen, -pen, -pen);
        for (const Picture* p : pictures)
            if (p->isVisibleTo(&m) && !inside.contains(onScreen(p, &m)))
                out << QStringLiteral("%1 %2 outside %3")
                           .arg(p->objectName(), QString::number(onScreen(p, &m).right()),
                                QString::number(inside.right()));
    };
    look(m.ui().shpOpdracht, m.ui().imgOpdracht);
    look(m.ui().shpKiezen, m.ui().imgKiezen);
    look(m.ui().shpAntwoord, m.ui().imgAntwoord);
    return out;
}

} // namespace

class TestScale : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playAreaFillsTheWindow_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("origin");
        QTest::addColumn<QRect>("cmdStarten");
        QTest::addColumn<QRect>("gridPicture");
        QTest::addColumn<QRect>("imgSluiten");
        QTest::addColumn<QRect>("fraInstellen2");
        QTest::addColumn<int>("gridOutline");
        QTest::newRow("the design size")
            << QSize(840, 600) << 1.0 << QPoint(0, 0) << QRect(320, 8, 105, 49) << QRect(128, 336, 41, 41)
            << QRect(312, 504, 42, 42) << QRect(120, 254, 193, 83) << 8;
        QTest::newRow("a 1280 x 1024 screen")
            << QSize(1280, 1005) << 1280.0 / 840 << QPoint(0, 45) << QRect(488, 57, 160, 75)
            << QRect(195, 557, 62, 62) << QRect(475, 813, 64, 64) << QRect(183, 432, 294, 126) << 12;
        QTest::newRow("a 1920 x 1080 screen")
            << QSize(1920, 1050) << 1.75 << QPoint(225, 0) << QRect(785, 14, 184, 86) << QRect(449, 588, 72, 72)
            << QRect(771, 882, 74, 74) << QRect(435, 445, 338, 145) << 14;
        QTest::newRow("a 1366 x 768 laptop")
            << QSize(1366, 740) << 740.0 / 600 << QPoint(165, 0) << QRect(560, 10, 130, 60)
            << QRect(323, 414, 51, 51) << QRect(550, 622, 52, 52) << QRect(313, 313, 238, 102) << 10;
        QTest::newRow("a small window")
            << QSize(700, 500) << 700.0 / 840 << QPoint(0, 0) << QRect(267, 7, 88, 41) << QRect(107, 280, 34, 34)
            << QRect(260, 420, 35, 35) << QRect(100, 212, 161, 69) << 7;
        QTest::newRow("a very wide window")
            << QSize(3000, 1000) << 1000.0 / 600 << QPoint(800, 0) << QRect(1333, 13, 175, 82)
            << QRect(1013, 560, 68, 68) << QRect(1320, 840, 70, 70) << QRect(1000, 423, 322, 138) << 13;
    }
    void playAreaFillsTheWindow()
    {
        QFETCH(QSize, client);
        QFETCH(double, scale);
        QFETCH(QPoint, origin);
        QFETCH(QRect, cmdStarten);
        QFETCH(QRect, gridPicture);
        QFETCH(QRect, imgSluiten);
        QFETCH(QRect, fraInstellen2);
        QFETCH(int, gridOutline);
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        // From another size, so that every row is a real relayout.
        resizeClient(m, QSize(1000, 1000));
        resizeClient(m, client);

        QCOMPARE(m.layout().scale(), scale);
        QCOMPARE(m.layout().origin(), origin);
        QCOMPARE(m.ui().cmdStarten->geometry(), cmdStarten);
        QCOMPARE(onScreen(m.ui().imgKiezen[12], &m), gridPicture);
        QCOMPARE(m.ui().imgSluiten->geometry(), imgSluiten);
        QCOMPARE(m.settingsPanel().fraInstellen2()->geometry(), fraInstellen2);
        QCOMPARE(m.ui().shpKiezen->borderWidth(), gridOutline);
        QCOMPARE(m.ui().cmdStarten->font().pointSizeF(), 18 * scale);
        QCOMPARE(m.ui().lblOpdracht2->font().pointSizeF(), 15.75 * scale);
        QCOMPARE(m.ui().lblOpdracht2->size(), m.ui().lblOpdracht2->sizeHint());
        QCOMPARE(m.settingsPanel().fraInstellen2()->font().pointSizeF(), 14.25 * scale);
        auto* chooser = m.findChild<MusicChooser*>(QStringLiteral("fraMuziek"));
        QVERIFY(chooser);
        QCOMPARE(chooser->pos(), origin + QPoint(twAt(scale, 240), twAt(scale, 3840)));
    }

    // The runtime moves and sizes in twips, at any scale: the bar, the
    // time labels and the rows of a level follow the scale of the moment.
    void levelChangesFollowTheScale()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, QSize(1920, 1050));
        chooseFigures(m, 5);
        closeSettings(m);
        QCOMPARE(m.ui().prgBar1->width(), twAt(1.75, 4335));
        QCOMPARE(m.ui().lblTijd2->x(), 225 + twAt(1.75, 4920));
        m.ui().cmdStarten->click();
        QCOMPARE(m.ui().fraOpdracht->width(), twAt(1.75, 3735));
        QCOMPARE(m.ui().lblTijd->x(), 225 + twAt(1.75, 4440));
        // Back at the design size, everything is where the classic layout
        // puts it for five figures.
        resizeClient(m, QSize(840, 600));
        QCOMPARE(m.ui().prgBar1->width(), tw(4335));
        QCOMPARE(m.ui().lblTijd2->x(), tw(4920));
        QCOMPARE(m.ui().fraOpdracht->width(), tw(3735));
        QCOMPARE(m.ui().lblTijd->x(), tw(4440));
    }

    // A window manager that resizes the window in the middle of the choice
    // phase changes nothing of the exercise: the answer, the time, the
    // score and the timers go on, and the next click at the drawn place of
    // a grid picture picks that picture.
    void resizeMidChoiceKeepsTheExercise()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        QCOMPARE(m.series().phase(), Phase::Choice);
        m.series().imgKiezen_Click(gridIndexOf(m, state(m).txtOpdracht[0]));
        f.rt.clock.advance(3000);
        const SeriesState before = state(m);
        const int bar = m.ui().prgBar1->value();

        resizeClient(m, QSize(1920, 1050));
        QCOMPARE(m.layout().scale(), 1.75);
        QCOMPARE(state(m).txtAntwoord, before.txtAntwoord);
        QCOMPARE(state(m).ClickCount, 1);
        QCOMPARE(state(m).ChoiceSeconds, before.ChoiceSeconds);
        QCOMPARE(state(m).Score, before.Score);
        QCOMPARE(m.ui().prgBar1->value(), bar);
        QCOMPARE(m.series().phase(), Phase::Choice);
        f.rt.clock.advance(1000);
        QCOMPARE(state(m).ChoiceSeconds, before.ChoiceSeconds + 1);

        const int k = gridIndexOf(m, state(m).txtOpdracht[1]);
        QCOMPARE(onScreen(m.ui().imgKiezen[k], &m),
                 QRect(GridLeft + CellOffset[k % 5], GridTop + CellOffset[k / 5], CellSize, CellSize));
        clickAt(m, drawnGridCentre(k));
        QCOMPARE(state(m).ClickCount, 2);
        QCOMPARE(state(m).txtAntwoord[1], state(m).txtOpdracht[1]);
        QVERIFY(m.ui().imgAntwoord[1]->hasPicture());
    }

    // Clicks on the drawn background close the help screens at any scale:
    // the lines and the menu bar's shape where they are drawn, and the grey
    // margin beside the play area; the background picture is no background.
    void backgroundClicksFollowTheDrawing_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("closes");
        QTest::newRow("the line under the play area") << QPoint(225 + 700, 980) << true;
        QTest::newRow("the line right of the play area") << QPoint(225 + 1400, 500) << true;
        QTest::newRow("the menu bar between two pictures") << QPoint(225 + 120, 892) << true;
        QTest::newRow("the grey margin beside the play area") << QPoint(100, 500) << true;
        QTest::newRow("the background picture") << QPoint(225 + 700, 467) << false;
        QTest::newRow("just above the line") << QPoint(225 + 700, 970) << false;
    }
    void backgroundClicksFollowTheDrawing()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, closes);
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, QSize(1920, 1050));
        m.imgHelp_Click();
        QCOMPARE(f.game->helpScreens().size(), 1);
        clickAt(m, point);
        QCOMPARE(f.game->helpScreens().size(), closes ? 0 : 1);
    }

    // The menu pictures take clicks where they are drawn.
    void menuClickLandsWhereDrawn()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, QSize(1920, 1050));
        clickAt(m, QPoint(225 + 378 + 37, 882 + 37)); // imgInstellen, at 3240 twips
        QVERIFY(m.settingsPanel().isShown());
    }

    // The help, top-10 and end screens are drawn at the main screen's scale.
    void otherScreensTakeTheMainScreensScale()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, QSize(1920, 1050));
        QCOMPARE(f.game->screenScale(), 1.75);

        m.imgHelp_Click();
        HelpScreen* help = f.game->helpScreens().value(0);
        QVERIFY(help);
        QCOMPARE(help->size(), QSize(982, 574));
        QCOMPARE(help->pos(), QPoint(350, 280));
        QCOMPARE(help->findChild<QPushButton*>(QStringLiteral("cmdEinde"))->font().pointSizeF(), 15.75 * 1.75);
        QCOMPARE(help->frame().width(), qRound(982 * help->devicePixelRatioF()));

        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::Yes; };
        m.imgSluiten_Click();
        ScoresScreen& top = f.game->scoresScreen();
        QCOMPARE(top.size(), QSize(740, 502));
        QCOMPARE(top.cmdSluiten()->font().pointSizeF(), 18 * 1.75);
        // The main screen is gone by now; the end screen still has its scale.
        top.cmdSluiten()->click();
        EndScreen* end = f.game->endScreen();
        QVERIFY(end);
        QCOMPARE(end->lblNaam()->font().pointSizeF(), 20.25 * 1.75);
        resizeClient(*end, QSize(1920, 1050));
        QCOMPARE(onScreen(end->findChild<Picture*>(QStringLiteral("imgEinde")), end), QRect(589, 14, 674, 646));
    }

    // The about screen fills its own window the same way.
    void aboutScreenFillsItsWindow()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        m.imgInfo_Click();
        AboutScreen* about = f.game->aboutScreen();
        QVERIFY(about);
        resizeClient(*about, QSize(1920, 1050));
        QCOMPARE(about->findChild<QPlainTextEdit*>(QStringLiteral("Text2"))->geometry(),
                 QRect(267, 392, 1346, 436));
        QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdSluit"))->font().pointSizeF(), 9.75 * 1.75);
    }

    // The intro comes before any other window: it takes the scale that a
    // maximized window on its screen would give.
    void introTakesTheScreensScale()
    {
        ScaleNotPinned unpinned;
        GameFixture f;
        f.game->start();
        const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
        const double s = std::max(0.5, std::min(room.width() / 840.0, room.height() / 600.0));
        IntroScreen* intro = f.game->intro();
        QCOMPARE(intro->size(), QSize(twAt(s, 5865), twAt(s, 5100)));
        QCOMPARE(intro->findChild<QLabel*>(QStringLiteral("Label1"))->font().pointSizeF(), 32.25 * s);

        TestRuntime rt;
        IntroScreen big(rt, 2.0);
        QCOMPARE(big.size(), QSize(782, 680));
        QCOMPARE(big.findChild<QLabel*>(QStringLiteral("lblDank"))->geometry(), QRect(96, 560, 562, 50));
    }

    // Nothing lies over a button of the main screen, in any phase: at the
    // end of a series the instruction label reaches under "Nog eens" and
    // the time bar under its lower edge, and both must lie beneath it. No
    // caption is cut, also at the scales where a text only just fits.
    void nothingCoversAButtonAndNoCaptionIsCut_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::newRow("scale 1") << QSize(840, 600);
        QTest::newRow("scale 1.10") << QSize(924, 660);
        QTest::newRow("scale 1.12") << QSize(941, 672);
        QTest::newRow("scale 1.13") << QSize(949, 678);
        QTest::newRow("scale 1.15") << QSize(966, 690);
        QTest::newRow("1366 x 768") << QSize(1366, 749);
        QTest::newRow("1920 x 1080") << QSize(1920, 1061);
    }
    void nothingCoversAButtonAndNoCaptionIsCut()
    {
        QFETCH(QSize, client);
        ScaleNotPinned unpinned;
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, client);
        auto look = [&](const char* when) {
            QCOMPARE(coveredButtons(&m).join(", ") + when, QString() + when);
            QCOMPARE(cutCaptions(&m).join(", ") + when, QString() + when);
        };
        look(" idle");
        m.ui().cmdStarten->click();
        look(" memorizing");
        QCOMPARE(picturesUnderTheOutline(m).join(", "), QString());
        m.ui().cmdStarten2->click();
        look(" choosing");
        QCOMPARE(picturesUnderTheOutline(m).join(", "), QString());
        for (int i = 0; i < 10; ++i) {
            m.series().cmdStarten2_Click();
            m.series().cmdControleer_Click();
        }
        QVERIFY(shown(m.ui().cmdOpnieuw));
        QVERIFY(m.ui().lblOpdracht3->geometry().intersects(m.ui().cmdOpnieuw->geometry()));
        look(" at the end of the series");
        m.imgInstellen_Click();
        m.imgMuziek2_Click();
        look(" with the settings and the tune chooser open");
        m.imgHelp_Click();
        QCOMPARE(cutCaptions(f.game->helpScreens().first()).join(", "), QString());
        m.imgInfo_Click();
        resizeClient(*f.game->aboutScreen(), client);
        QCOMPARE(cutCaptions(f.game->aboutScreen()).join(", "), QString());
    }

    // LUMO_SCALE=1 keeps the classic size, centred in a large window.
    void pinnedScaleKeepsTheClassicSize()
    {
        ScaleNotPinned unpinned;
        qputenv("LUMO_SCALE", "1");
        GameFixture f;
        MainScreen& m = f.start();
        resizeClient(m, QSize(1920, 1050));
        qunsetenv("LUMO_SCALE");
        QCOMPARE(m.layout().scale(), 1.0);
        QCOMPARE(m.layout().origin(), QPoint(540, 225));
        QCOMPARE(m.ui().cmdStarten->geometry(), twRect(4800, 120, 1575, 735).translated(540, 225));
    }
};

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
