// SPDX-License-Identifier: GPL-3.0-or-later
// The top-10 screen: it reads the file at its load, always shows ten rows,
// lets nothing in the list be selected or scrolled, and "Sluiten" (or
// Enter) leads on to the end screen.
#include "scores/scoresscreen.h"
#include "base/widgets.h"
#include "support/testruntime.h"

#include <QtTest>

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest/qtestspontaneevent.h>

using namespace lumo;
using namespace lumo::test;

namespace {

// A program folder whose score file holds the given lines.
struct ScoreFolder {
    explicit ScoreFolder(const QByteArray& content) { pf.write(QStringLiteral("Data/scores1.dat"), content); }
    ProgramFolder pf{QStringList{}};
    ScoreFile file{pf.path()};
};

bool holdsColour(const QImage& img, const QColor& c)
{
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y).rgb() == c.rgb())
                return true;
    return false;
}

} // namespace

class TestScoresScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The load sets the caption and fills ten rows, however few records the
    // file holds; the missing places show an empty name, 0 and 0.
    void loadShowsTenRowsFromAShortFile()
    {
        ScoreFolder f("\"Anna\",35,2\r\n\"Bram\",20,1\r\n\"Cas\",9,3\r\n");
        ScoresScreen s(f.file);
        QCOMPARE(s.windowTitle(), QStringLiteral("  LUMO  -  DE TOP 10."));
        QCOMPARE(s.objectName(), QStringLiteral("frmScores1"));
        QVERIFY(!s.isVisible());

        QListWidget* list = s.lstScores();
        QCOMPARE(list->objectName(), QStringLiteral("lstScores"));
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->item(0)->text(), "1. Anna" + QString(21, u' ') + "  35    2");
        QCOMPARE(list->item(2)->text(), "3. Cas" + QString(22, u' ') + "  9    3");
        for (int k = 4; k <= 9; ++k)
            QCOMPARE(list->item(k - 1)->text(), QString::number(k) + ". " + QString(25, u' ') + "  0    0");
        QCOMPARE(list->item(9)->text(), "10." + QString(25, u' ') + "  0    0");
        QCOMPARE(s.table()[1], (ScoreEntry{"Bram", 20, 1}));
    }

    // No file beside the program yet: the screen still opens with ten rows.
    void loadWithoutFileShowsTenEmptyRows()
    {
        ProgramFolder pf{QStringList{}};
        ScoreFile file(pf.path());
        ScoresScreen s(file);
        QCOMPARE(s.lstScores()->count(), 10);
        QCOMPARE(s.lstScores()->item(0)->text(), "1. " + QString(25, u' ') + "  0    0");
    }

    // The main screen refills the list after every check.
    void setRowsReplacesTheRows()
    {
        ScoreFolder f("\"Anna\",35,2\r\n");
        ScoresScreen s(f.file);
        const QStringList rows{"1. a", "2. b", "3. c"};
        s.setRows(rows);
        QCOMPARE(s.lstScores()->count(), 3);
        QCOMPARE(s.lstScores()->item(2)->text(), QStringLiteral("3. c"));

        // A later reading of the file fills ten rows again.
        s.FillTopTenList();
        QCOMPARE(s.lstScores()->count(), 10);
        QVERIFY(s.lstScores()->item(0)->text().startsWith(QStringLiteral("1. Anna")));
    }

    // The list only shows: its container is disabled, so a click neither
    // selects a row nor gives the list the focus.
    void listCannotBeSelected()
    {
        ScoreFolder f("\"Anna\",35,2\r\n\"Bram\",20,1\r\n");
        ScoresScreen s(f.file);
        s.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QWidget* container = s.findChild<QWidget*>(QStringLiteral("picDisabled"));
        QVERIFY(container);
        QVERIFY(!container->isEnabled());
        QCOMPARE(s.lstScores()->parentWidget(), container);
        QVERIFY(!s.lstScores()->isEnabled());

        QListWidget* list = s.lstScores();
        const QPoint onRow = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, onRow);
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!list->hasFocus());
        QCOMPARE(list->verticalScrollBar()->value(), 0);
    }

    // Disabled, the rows must still be drawn blue on light yellow, not in
    // the greyed-out colours of a disabled control.
    void disabledListKeepsItsColours()
    {
        ScoreFolder f("\"WWWWWWWWWWWWWWWWWWWW\",35,2\r\n");
        ScoresScreen s(f.file);
        const QImage img = s.lstScores()->grab().toImage();
        const QColor back(0xFF, 0xFF, 0xC0);
        const QColor text(0x00, 0x00, 0xC0);
        QCOMPARE(img.pixelColor(img.width() / 2, img.height() - 4).rgb(), back.rgb());
        QVERIFY(holdsColour(img, text));
        const QFont f12 = s.lstScores()->font();
        QVERIFY(f12.bold());
        QCOMPARE(f12.pointSizeF(), 12.0);
        QVERIFY(QFontInfo(f12).fixedPitch());
    }

    // All ten rows fit in the list without scrolling.
    void tenRowsFitTheList()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        QListWidget* list = s.lstScores();
        QCOMPARE(list->geometry(), twRect(0, 0, 5895, 2760));
        QVERIFY2(list->visualItemRect(list->item(9)).bottom() < list->viewport()->height(),
                 qPrintable(QString::number(list->visualItemRect(list->item(9)).bottom())));
    }

    // Controls at their places, the button inside the window, a fixed tool
    // window without a close button.
    void layoutAndWindow()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        auto label = [&](const char* name) { return s.findChild<QLabel*>(QLatin1String(name)); };
        QVERIFY(label("Label3") && label("Label5") && label("Label6") && label("Label2") && label("Label4"));
        QCOMPARE(label("Label3")->text(), QStringLiteral("Gebruikers :"));
        QCOMPARE(label("Label3")->geometry(), twRect(600, 120, 1935, 375));
        QVERIFY(label("Label3")->font().underline());
        QCOMPARE(label("Label5")->text(), QStringLiteral("S"));
        QCOMPARE(label("Label6")->text(), QStringLiteral("N"));
        QCOMPARE(label("Label2")->text(), QStringLiteral("S = Score"));
        QCOMPARE(label("Label4")->text(), QStringLiteral("N = Niveau"));
        QCOMPARE(label("Label4")->geometry(), twRect(360, 3840, 2775, 375));

        QPushButton* b = s.cmdSluiten();
        QCOMPARE(b->objectName(), QStringLiteral("cmdSluiten"));
        QCOMPARE(b->text(), QStringLiteral("Sluiten"));
        QCOMPARE(b->geometry(), twRect(3240, 3600, 1455, 585));
        QVERIFY(b->isDefault());
        QVERIFY(s.rect().contains(b->geometry()));
        QVERIFY(s.rect().contains(s.findChild<QWidget*>(QStringLiteral("picDisabled"))->geometry()));

        QCOMPARE(s.minimumSize(), s.maximumSize());
        const Qt::WindowFlags flags = s.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowTitleHint);
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint)));
        QCOMPARE(s.palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    }

    void showCentredCentresOnTheScreen()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        s.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QRect avail = s.screen()->availableGeometry();
        const QPoint off = s.geometry().center() - avail.center();
        QVERIFY2(off.manhattanLength() <= 40, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    // The game waits on this window, which has no task-bar entry: a
    // minimize from the window manager is undone at once.
    void cannotBeMinimizedAway()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        s.showCentred();
        s.setWindowState(Qt::WindowMinimized);
        QVERIFY(s.isMinimized());
        QCoreApplication::processEvents();
        QVERIFY(!s.isMinimized());
        QVERIFY(s.isVisible());
    }

    // "Sluiten" by click, by Enter or keypad Enter wherever the focus is:
    // the end screen is asked for exactly once.
    void sluitenLeadsOn_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Return on the window") << "return";
        QTest::newRow("keypad Enter on the window") << "enter";
        QTest::newRow("Return on the focused button") << "button";
    }
    void sluitenLeadsOn()
    {
        QFETCH(QString, how);
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        QSignalSpy spy(&s, &ScoresScreen::sluitenClicked);
        s.showCentred();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        if (how == QLatin1String("click"))
            QTest::mouseClick(s.cmdSluiten(), Qt::LeftButton);
        else if (how == QLatin1String("return"))
            QTest::keyClick(&s, Qt::Key_Return);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(&s, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(s.cmdSluiten(), Qt::Key_Return);
        QCOMPARE(spy.count(), 1);

        // A second press before the screen has gone brings nothing more.
        QTest::keyClick(&s, Qt::Key_Return);
        QCOMPARE(spy.count(), 1);
    }

    // Other keys do nothing.
    void otherKeysDoNothing()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        QSignalSpy spy(&s, &ScoresScreen::sluitenClicked);
        QTest::keyClick(&s, Qt::Key_Escape);
        QTest::keyClick(&s, Qt::Key_A);
        QCOMPARE(spy.count(), 0);
    }

    // The window manager may still close the window (Alt+F4); with the main
    // screen gone, that must lead on to the end screen too. Closing it from
    // the program (after "Sluiten") must not ask again.
    void closedByTheWindowManagerLeadsOn()
    {
        ScoreFolder f{QByteArray()};
        ScoresScreen s(f.file);
        QSignalSpy spy(&s, &ScoresScreen::sluitenClicked);
        QObject::connect(&s, &ScoresScreen::sluitenClicked, &s, &QWidget::close);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));

        QCloseEvent fromWindowManager;
        QSpontaneKeyEvent::setSpontaneous(&fromWindowManager);
        static_cast<QObject&>(s).event(&fromWindowManager);
        QVERIFY(fromWindowManager.isAccepted());
        QCOMPARE(spy.count(), 1);

        ScoresScreen t(f.file);
        QSignalSpy spyT(&t, &ScoresScreen::sluitenClicked);
        t.show();
        QVERIFY(t.close());
        QCOMPARE(spyT.count(), 0);
    }
};

QTEST_MAIN(TestScoresScreen)
#include "tst_scoresscreen.moc"
