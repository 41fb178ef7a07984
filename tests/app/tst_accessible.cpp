// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears on the main screen, read through QAccessible
// as an assistive technology reads it: every picture with a name and a
// role, and counters that say what they count.
#include "support/gamefixture.h"

#include "audio/musicchooser.h"
#include "base/widgets.h"
#include "help/helpscreen.h"
#include "screens/aboutscreen.h"

#include <QAccessible>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

QString nameOf(QWidget* w)
{
    return a11y(w)->text(QAccessible::Name);
}

template <std::size_t N>
QStringList namesOf(const std::array<Picture*, N>& pictures, int count = int(N))
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << nameOf(pictures[std::size_t(i)]);
    return out;
}

template <std::size_t N>
bool allHaveRole(const std::array<Picture*, N>& pictures, QAccessible::Role role)
{
    return std::all_of(pictures.begin(), pictures.end(), [role](Picture* p) { return a11y(p)->role() == role; });
}

const QStringList Figures = {"hond",    "kikker",  "vis",     "kuiken",  "lieveheersbeestje",
                             "olifant", "pinguïn", "inktvis", "appel",   "banaan",
                             "druiven", "wortel",  "auto",    "raket",   "zeilboot",
                             "fiets",   "voetbal", "paraplu", "sleutel", "wekker",
                             "huis",    "ster",    "boom",    "tulp",    "regenboog"};

QStringList figureNames(const QStringList& numbers)
{
    QStringList out;
    for (const QString& n : numbers)
        out << Figures.at(n.toInt());
    return out;
}

// The grid's names: each figure followed by its row and column.
QStringList withPlaces(const QStringList& names)
{
    QStringList out;
    for (int k = 0; k < int(names.size()); ++k)
        out << QStringLiteral("%1, rij %2, kolom %3").arg(names[k]).arg(k / 5 + 1).arg(k % 5 + 1);
    return out;
}

template <std::size_t N>
QStringList toList(const std::array<QString, N>& a, int count = int(N))
{
    return QStringList(a.begin(), a.begin() + count);
}

} // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The menu pictures are buttons named by their tool tips.
    void theMenuIsSevenNamedButtons()
    {
        GameFixture f;
        MainScreen& m = f.start();
        const std::array<Picture*, 7> menu{m.ui().imgInfo,   m.ui().imgMuziek,    m.ui().imgMuziek2,
                                           m.ui().imgHelp,   m.ui().imgInstellen, m.ui().imgVoortgang,
                                           m.ui().imgSluiten};
        QCOMPARE(namesOf(menu),
                 QStringList({"Over DAVIRO", "MUZIEK : aan / uit", "ACHTERGRONDMUZIEK : maak je keuze",
                              "HELP : Uitleg", "INSTELLINGEN", "Mijn voortgang", "AFSLUITEN"}));
        QVERIFY(allHaveRole(menu, QAccessible::Button));
        // A screen reader's press works as a click.
        a11y(m.ui().imgInstellen)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(m.settingsPanel().isShown());
    }

    // A whole exercise as heard: the task row names its figures, the grid
    // is 25 named buttons, the answer row fills from "leeg", the mark says
    // "goed" or "fout", and the counters say what they count while their
    // captions stay plain numbers.
    void anExerciseAsHeard()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QCOMPARE(nameOf(m.ui().lblScore), QStringLiteral("Je punten : 0"));
        QCOMPARE(nameOf(m.ui().lblMaxScore), QStringLiteral("Oefening : 0"));
        QCOMPARE(a11y(m.ui().lblScore)->role(), QAccessible::StaticText);

        m.ui().cmdStarten->click();
        QVERIFY(allHaveRole(m.ui().imgOpdracht, QAccessible::Graphic));
        QCOMPARE(namesOf(m.ui().imgOpdracht, 3), figureNames(toList(state(m).txtOpdracht, 3)));
        QCOMPARE(nameOf(m.ui().lblTijd), QStringLiteral("Nog 10 seconden"));
        f.rt.clock.advance(3000);
        QCOMPARE(nameOf(m.ui().lblTijd), QStringLiteral("Nog 7 seconden"));
        QCOMPARE(m.ui().lblTijd->text(), QStringLiteral("7"));
        f.rt.clock.advance(6000);
        QCOMPARE(nameOf(m.ui().lblTijd), QStringLiteral("Nog 1 seconde"));

        m.ui().cmdStarten2->click();
        QVERIFY(allHaveRole(m.ui().imgKiezen, QAccessible::Button));
        QCOMPARE(namesOf(m.ui().imgKiezen), withPlaces(figureNames(toList(state(m).txtKiezen))));
        QVERIFY(allHaveRole(m.ui().imgAntwoord, QAccessible::Graphic));
        QCOMPARE(namesOf(m.ui().imgAntwoord),
                 QStringList(int(m.ui().imgAntwoord.size()), QStringLiteral("leeg")));
        QCOMPARE(nameOf(m.ui().lblTijd2), QStringLiteral("Nog 10 seconden"));
        f.rt.clock.advance(3000);
        QCOMPARE(nameOf(m.ui().lblTijd2), QStringLiteral("Nog 7 seconden"));
        QCOMPARE(m.ui().lblTijd2->text(), QStringLiteral("7"));

        // Picked by a screen reader's press action, in the task's order.
        for (int p = 0; p < 3; ++p) {
            Picture* pick = m.ui().imgKiezen[std::size_t(gridIndexOf(m, state(m).txtOpdracht[std::size_t(p)]))];
            a11y(pick)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(namesOf(m.ui().imgAntwoord, 3), figureNames(toList(state(m).txtOpdracht, 3)));
        QCOMPARE(nameOf(m.ui().imgAntwoord[3]), QStringLiteral("leeg"));

        // The check: the next exercise follows at once, so the mark is read
        // while the message is open.
        QString markName;
        QAccessible::Role markRole = QAccessible::NoRole;
        f.rt.onMessage = [&](const BoxRecord&) {
            markName = nameOf(m.ui().imgControle);
            markRole = a11y(m.ui().imgControle)->role();
            return BoxAnswer::Ok;
        };
        m.ui().cmdControleer->click();
        QCOMPARE(markName, QStringLiteral("goed"));
        QCOMPARE(markRole, QAccessible::Graphic);
        QCOMPARE(nameOf(m.ui().lblScore), QStringLiteral("Je punten : 10"));
        QCOMPARE(m.ui().lblScore->text(), QStringLiteral("10"));
        QCOMPARE(nameOf(m.ui().lblMaxScore), QStringLiteral("Oefening : 1"));
        QCOMPARE(m.ui().lblMaxScore->text(), QStringLiteral("1"));

        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        QCOMPARE(markName, QStringLiteral("fout"));
    }

    // The keyboard goes where a screen reader should read: to the task row
    // when the task appears, named with the whole task in order; to the
    // grid's first picture when the grid appears; to "Juist ?" once the
    // answer row is full, and not before. The answer row, and "Juist ?" with
    // it, tell what has been picked so far.
    void theFocusGoesWhereTheReaderReads_data()
    {
        QTest::addColumn<int>("figures");
        QTest::newRow("3 figures") << 3;
        QTest::newRow("4 figures") << 4;
        QTest::newRow("5 figures") << 5;
    }
    void theFocusGoesWhereTheReaderReads()
    {
        QFETCH(int, figures);
        GameFixture f;
        MainScreen& m = f.start();
        chooseFigures(m, figures);
        closeSettings(m);

        m.ui().cmdStarten->click();
        const QStringList task = figureNames(toList(state(m).txtOpdracht, figures));
        QCOMPARE(m.focusWidget(), m.ui().fraOpdracht);
        QCOMPARE(nameOf(m.ui().fraOpdracht), "Onthoud: " + task.join(", "));
        QCOMPARE(a11y(m.ui().fraOpdracht)->role(), QAccessible::Grouping);
        QVERIFY(a11y(m.ui().fraOpdracht)->state().focusable);

        m.ui().cmdStarten2->click();
        QCOMPARE(m.focusWidget(), m.ui().imgKiezen[0]);
        QCOMPARE(nameOf(m.ui().fraAntwoord), QStringLiteral("Antwoord: leeg"));
        QVERIFY(!a11y(m.ui().fraKiezen)->text(QAccessible::Description).isEmpty());

        // Picked by mouse and keys alike: the focus stays on the grid until
        // the last slot is filled.
        for (int p = 0; p < figures; ++p) {
            QVERIFY(m.focusWidget() != m.ui().cmdControleer);
            m.ui().imgKiezen[std::size_t(gridIndexOf(m, state(m).txtOpdracht[std::size_t(p)]))]->click();
            const QString picked = "Antwoord: " + task.mid(0, p + 1).join(", ");
            QCOMPARE(nameOf(m.ui().fraAntwoord), picked);
            QCOMPARE(a11y(m.ui().cmdControleer)->text(QAccessible::Description), picked);
        }
        QCOMPARE(m.focusWidget(), m.ui().cmdControleer);

        // The next exercise: the focus is back on the task row, named anew.
        m.ui().cmdControleer->click();
        QCOMPARE(m.series().phase(), Phase::Memorize);
        QCOMPARE(m.focusWidget(), m.ui().fraOpdracht);
        QCOMPARE(nameOf(m.ui().fraOpdracht),
                 "Onthoud: " + figureNames(toList(state(m).txtOpdracht, figures)).join(", "));
    }

    // On and off, and which tune plays: the music picture is a checkable
    // button that follows the music; the tune chooser marks the option of
    // the tune that plays (none while the start-up tune, which has no
    // option, plays, or while the music is off). The main screen is a
    // window, not a filler.
    void statesAReaderHears()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QCOMPARE(a11y(&m)->role(), QAccessible::Window);

        QAccessibleInterface* music = a11y(m.ui().imgMuziek);
        QCOMPARE(music->role(), QAccessible::Button);
        QVERIFY(music->state().checkable);
        QVERIFY(music->state().checked);
        music->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!music->state().checked);
        m.imgMuziek_Click();
        QVERIFY(music->state().checked);
        QVERIFY(!a11y(m.ui().imgInfo)->state().checkable);

        auto* chooser = m.findChild<MusicChooser*>();
        auto marked = [chooser] {
            QList<int> out;
            for (int i = 0; i < MusicChooser::OptionCount; ++i)
                if (a11y(chooser->option(i))->text(QAccessible::Description) == MusicChooser::playingMark())
                    out << i;
            return out;
        };
        m.imgMuziek2_Click();
        QCOMPARE(marked(), QList<int>{});
        chooser->option(4)->click();
        QCOMPARE(marked(), QList<int>{});
        chooser->okButton()->click();
        QCOMPARE(marked(), QList<int>{4});
        QVERIFY(chooser->option(4)->isChecked());
        m.imgMuziek_Click();
        QCOMPARE(marked(), QList<int>{});
        QVERIFY(!music->state().checked);
    }

    // The help screen's drawing holds its whole text for a screen reader,
    // line by line; the about screen tells the only way out.
    void helpAndAboutAreReadable()
    {
        GameFixture f;
        QVERIFY(f.folder.write(QStringLiteral("Data/Help.txt"),
                               QByteArray("Welkom bij LUMO\r\n\r\nKlik op Starten.")));
        MainScreen& m = f.start();
        m.imgHelp_Click();
        QCOMPARE(f.game->helpScreens().size(), 1);
        QWidget* box = f.game->helpScreens().first()->findChild<QWidget*>(QStringLiteral("picEinde"));
        QAccessibleTextInterface* text = a11y(box)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Welkom bij LUMO\n\nKlik op Starten."));
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Welkom bij LUMO"));
        QCOMPARE(text->textAtOffset(end + 1, QAccessible::LineBoundary, &start, &end).trimmed(),
                 QStringLiteral("Klik op Starten."));
        QVERIFY(a11y(box)->state().focusable);

        m.imgInfo_Click();
        const QString way = a11y(f.game->aboutScreen())->text(QAccessible::Description);
        QVERIFY2(way.contains(QLatin1String("Alt+A")) && way.contains(QLatin1String("alleen")), qPrintable(way));
    }

    // The help text is read line by line with the arrow keys: they move the
    // caret a reader follows from line to line, and Home and End within
    // the line; the text stays read-only.
    void theHelpTextLineByLine_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("caret");
        QTest::newRow("the first line at the start") << QList<int>{} << "Welkom bij LUMO" << 0;
        QTest::newRow("down to the empty line") << QList<int>{Qt::Key_Down} << "" << 16;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << "Klik op Starten." << 17;
        QTest::newRow("down stops at the last line")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Druk op Juist ?." << 34;
        QTest::newRow("and up again") << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}
                                      << "Klik op Starten." << 17;
        QTest::newRow("up stops at the first line")
            << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Up} << "Welkom bij LUMO" << 0;
        QTest::newRow("End of the line") << QList<int>{Qt::Key_End} << "Welkom bij LUMO" << 15;
        QTest::newRow("a page down") << QList<int>{Qt::Key_PageDown} << "Druk op Juist ?." << 34;
    }
    void theHelpTextLineByLine()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, line);
        QFETCH(int, caret);
        GameFixture f;
        QVERIFY(f.folder.write(QStringLiteral("Data/Help.txt"),
                               QByteArray("Welkom bij LUMO\r\n\r\nKlik op Starten.\r\nDruk op Juist ?.")));
        MainScreen& m = f.start();
        m.imgHelp_Click();
        auto* box = f.game->helpScreens().first()->findChild<QWidget*>(QStringLiteral("picEinde"));
        QAccessibleInterface* a = a11y(box);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QVERIFY(a->state().readOnly);
        QVERIFY(a->state().multiLine);
        for (int key : keys)
            QTest::keyClick(box, Qt::Key(key));
        QAccessibleTextInterface* text = a->textInterface();
        QCOMPARE(text->cursorPosition(), caret);
        int start = 0;
        int end = 0;
        QCOMPARE(text->textAtOffset(caret, QAccessible::LineBoundary, &start, &end).trimmed(), line);
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral("Welkom bij LUMO\n\nKlik op Starten.\nDruk op Juist ?."));
    }

    // The time bar tells a reader the seconds left, in words and as its
    // value, not the share of the time used.
    void theTimeBarSaysTheTimeLeft()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        QAccessibleInterface* bar = a11y(m.ui().prgBar1);
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(nameOf(m.ui().prgBar1), QStringLiteral("Nog 10 seconden"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 10);
        f.rt.clock.advance(3000);
        QCOMPARE(nameOf(m.ui().prgBar1), QStringLiteral("Nog 7 seconden"));
        QCOMPARE(bar->text(QAccessible::Value), QStringLiteral("Nog 7 seconden"));
        QCOMPARE(bar->valueInterface()->currentValue().toInt(), 7);
        QCOMPARE(bar->valueInterface()->maximumValue().toInt(), 10);
        QCOMPARE(bar->valueInterface()->minimumValue().toInt(), 0);
        // The bar as drawn still fills as the time is used.
        QCOMPARE(m.ui().prgBar1->value(), 2);
    }

    // The window is heard by the game's title, not by the caption that
    // scrolls a step every 600 ms.
    void theWindowKeepsItsName()
    {
        GameFixture f;
        MainScreen& m = f.start();
        f.rt.clock.advance(1200);
        QVERIFY(m.windowTitle().contains(QLatin1String("LUMO")));
        QCOMPARE(nameOf(&m), QStringLiteral("LUMO"));
        f.rt.clock.advance(600);
        QCOMPARE(nameOf(&m), QStringLiteral("LUMO"));
    }

    // Every picture that can be seen has a name, on every screen.
    void noPictureGoesUnnamed()
    {
        auto unnamed = [](QWidget* screen) {
            QStringList out;
            for (Picture* p : screen->findChildren<Picture*>())
                if (!p->isHidden() && nameOf(p).isEmpty())
                    out << p->objectName();
            return out.join(QLatin1Char(' '));
        };
        GameFixture f;
        f.game->start();
        QCOMPARE(unnamed(f.game->intro()), QString());
        f.rt.clock.advance(3000);
        MainScreen& m = f.main();
        QCOMPARE(unnamed(&m), QString());
        m.ui().cmdStarten->click();
        QCOMPARE(unnamed(&m), QString());
        m.ui().cmdStarten2->click();
        m.ui().cmdControleer->click();
        QCOMPARE(unnamed(&m), QString());
        m.imgInfo_Click();
        QCOMPARE(unnamed(f.game->aboutScreen()), QString());
        f.game->showEndScreen();
        QCOMPARE(unnamed(f.game->endScreen()), QString());
    }

    // Without the names file the game plays on and each figure still has a
    // name of its own.
    void withoutTheNamesFileFiguresAreNumbered()
    {
        GameFixture f;
        QVERIFY(f.folder.remove(QStringLiteral("Beeld/namen.txt")));
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();
        for (int k = 0; k < 25; ++k)
            QVERIFY(nameOf(m.ui().imgKiezen[std::size_t(k)])
                        .startsWith(QStringLiteral("figuur ") + state(m).txtKiezen[std::size_t(k)] + ", rij "));
        answer(m, 3, 3);
        m.ui().cmdControleer->click();
        QCOMPARE(f.rt.messageBoxes().last().title, QStringLiteral("PRIMA !"));
    }
};

QTEST_MAIN(TestAccessible)
#include "tst_accessible.moc"
