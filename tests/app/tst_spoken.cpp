// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is given to say where the screen shows more than a
// control's name: the boxes' whole texts with a stop at each line break,
// the rows of the top 10, the thanks of the end screen, and each pick in
// the grid, spoken as it happens.
#include "support/boxfixture.h"
#include "support/gamefixture.h"

#include "app/endscreen.h"
#include "base/qtruntime.h"
#include "base/readernotice.h"
#include "base/spoken.h"
#include "base/widgets.h"
#include "scores/scoresscreen.h"
#include "screens/aboutscreen.h"

#include <QAccessible>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace lumo;
using namespace lumo::test;

namespace {

QLabel* labelShowing(QDialog* box, const QString& text)
{
    for (QLabel* l : box->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    return nullptr;
}

const QString Prompt = QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                      "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                      "voor iets meer uitleg bij dit programma.");
const QString SpokenPrompt =
    QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.). Gebruik in dit "
                   "scherm even de knop 'HELP'. voor iets meer uitleg bij dit programma.");
const QString Prima =
    QStringLiteral("Je hebt ALLES JUIST onthouden.\r\n\r\nJe krijgt hiervoor 3 punten.\r\n"
                   "plus 7 punten voor de tijd die over is.\r\n\r\nProbeer de volgende oefening eens.");
const QString SpokenPrima =
    QStringLiteral("Je hebt ALLES JUIST onthouden. Je krijgt hiervoor 3 punten. plus 7 punten "
                   "voor de tijd die over is. Probeer de volgende oefening eens.");

// Every time a notice appears (the moment a reader speaks it), with the
// words it holds then.
class NoticeListener : public QObject {
public:
    QStringList heard;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* n = qobject_cast<ReaderNotice*>(o))
                heard << a11y(n)->text(QAccessible::Name);
        return false;
    }
};

} // namespace

class TestSpoken : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void spokenText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one line") << QStringLiteral("Wil je de 10 hoogste scores zien ?")
                                  << QStringLiteral("Wil je de 10 hoogste scores zien ?");
        QTest::newRow("the name prompt") << Prompt << SpokenPrompt;
        QTest::newRow("PRIMA !") << Prima << SpokenPrima;
        QTest::newRow("bare line breaks, blanks around")
            << QStringLiteral("\n  Je hebt 10 oefeningen gemaakt. \n\nKlik op 'Nog eens' of sluit af\r")
            << QStringLiteral("Je hebt 10 oefeningen gemaakt. Klik op 'Nog eens' of sluit af.");
        QTest::newRow("runs of blanks")
            << QStringLiteral("Fijn zo !                Bedankt") << QStringLiteral("Fijn zo ! Bedankt.");
        QTest::newRow("nothing") << QString() << QString();
    }
    void spokenText()
    {
        QFETCH(QString, text);
        QTEST(lumo::spokenText(text), "spoken");
    }

    void spokenRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("a name") << QStringLiteral("1. Anna                       35    2")
                                << QStringLiteral("1. Anna, 35, 2.");
        QTest::newRow("no name") << QStringLiteral("7.                            0    0")
                                 << QStringLiteral("7. 0, 0.");
        QTest::newRow("row ten, a name of two words") << QStringLiteral("10.Jan de Vries                12    3")
                                                      << QStringLiteral("10.Jan de Vries, 12, 3.");
    }
    void spokenRow()
    {
        QFETCH(QString, row);
        QTEST(lumo::spokenRow(row), "spoken");
    }

    // A message box's text is the name of the label that shows it, said
    // with its stops; the label still shows the lines as they are.
    void aMessageBoxIsSpokenWhole()
    {
        SilentQtRuntime rt;
        QString name;
        bool shownAsGiven = false;
        whenBoxOpen([&](QDialog* box) {
            QLabel* label = labelShowing(box, Prima);
            QVERIFY(label);
            shownAsGiven = true;
            name = a11y(label)->text(QAccessible::Name);
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        rt.messageBox(nullptr, Prima, QStringLiteral("PRIMA !"), BoxButtons::Ok, BoxIcon::Information);
        QVERIFY(shownAsGiven);
        QCOMPARE(name, SpokenPrima);
    }

    // The name box's prompt labels the field the name is typed into, so a
    // reader says it with the field; said with its stops.
    void theNameBoxPromptLabelsTheField()
    {
        SilentQtRuntime rt;
        QString fieldLabel;
        whenBoxOpen([&](QDialog* box) {
            auto* field = box->findChild<QLineEdit*>();
            QVERIFY(field);
            const auto labels = a11y(field)->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            fieldLabel = labels.first().first->text(QAccessible::Name);
            QCOMPARE(labels.first().first->object(), labelShowing(box, Prompt));
            field->setText(QStringLiteral("Anna"));
            box->accept();
        });
        QCOMPARE(rt.inputBox(nullptr, Prompt, QStringLiteral("JE NAAM IS ...")), QStringLiteral("Anna"));
        QCOMPARE(fieldLabel, SpokenPrompt);
    }

    // The top-10 list cannot take the focus; the window's description,
    // which a reader says when the window opens, holds its rows, each a
    // sentence, and each row of the list is an item of its own. The row of
    // this series' player says so, and where it stands is said first.
    void theTopTenDescribesItsRows_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<int>("mine");
        const QString rows = QStringLiteral("1. Anna, 35 punten. 2. Bram, 20 punten. 3. Cas, 1 punt. "
                                            "De andere plaatsen zijn nog leeg.");
        QTest::newRow("no series played") << QString() << 0 << rows << 0;
        QTest::newRow("the player's row")
            << "Bram" << 20
            << "Jij staat op plaats 2. 1. Anna, 35 punten. 2. Bram, 20 punten, dat ben jij. 3. Cas, 1 punt. "
               "De andere plaatsen zijn nog leeg."
            << 2;
        QTest::newRow("a score that did not enter") << "Bram" << 4 << "Je staat niet in de top 10. " + rows << 0;
    }
    void theTopTenDescribesItsRows()
    {
        QFETCH(QString, player);
        QFETCH(int, score);
        QFETCH(QString, heard);
        QFETCH(int, mine);
        ProgramFolder pf{QStringList{}};
        pf.write(QStringLiteral("Data/scores1.dat"), "\"Anna\",35,2\r\n\"Bram\",20,1\r\n\"Cas\",1,1\r\n");
        ScoreFile file(pf.path());
        ScoresScreen s(file);
        if (!player.isEmpty())
            s.setPlayer(player, score);
        QCOMPARE(a11y(&s)->text(QAccessible::Description), heard);
        QCOMPARE(s.playerPlace(), mine);
        QAccessibleInterface* list = a11y(s.lstScores());
        QCOMPARE(list->childCount(), 10);
        QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("1. Anna, 35 punten"));
        QCOMPARE(list->child(1)->text(QAccessible::Name),
                 mine == 2 ? QStringLiteral("2. Bram, 20 punten, dat ben jij")
                           : QStringLiteral("2. Bram, 20 punten"));
        QCOMPARE(list->child(3)->text(QAccessible::Name), QStringLiteral("4. nog leeg"));
        QCOMPARE(list->child(9)->text(QAccessible::Name), QStringLiteral("10. nog leeg"));
        // The rows as drawn stay as they were.
        QVERIFY(s.lstScores()->item(1)->text().startsWith(QStringLiteral("2. Bram ")));

        // Refilled by the main screen after a check.
        ScoreTable table{};
        table[0] = ScoreEntry{QStringLiteral("Cas"), 9, 3};
        s.setTable(table);
        QVERIFY(a11y(&s)->text(QAccessible::Description).contains(QStringLiteral("1. Cas, 9 punten.")));
        QVERIFY(s.lstScores()->item(0)->text().startsWith(QStringLiteral("1. Cas ")));
    }

    // What a reader is told where nothing on screen says it: what to do
    // when the grid appears, after the focus has gone to its first
    // picture; five seconds left, and the time run out before the check's
    // message. Each once: a window coming back does not bring them again.
    void noticesWhenTheyMatter()
    {
        GameFixture f;
        MainScreen& m = f.start();
        QApplication::setActiveWindow(&m);
        QVERIFY(QTest::qWaitForWindowActive(&m));
        m.ui().cmdStarten->click();
        // The keyboard went elsewhere while remembering.
        m.ui().cmdStarten2->setFocus(Qt::TabFocusReason);
        NoticeListener listener;
        qApp->installEventFilter(&listener);
        QWidget* focusAtNotice = nullptr;
        QStringList boxesAtTimeUp;
        f.rt.clock.advance(11000);
        QCOMPARE(m.series().phase(), Phase::Choice);
        QCOMPARE(QApplication::focusWidget(), m.ui().imgKiezen[0]);
        focusAtNotice = QApplication::focusWidget();
        QCOMPARE(listener.heard, QStringList{QStringLiteral("Kies de figuren in dezelfde volgorde.")});
        f.rt.clock.advance(5000);
        QCOMPARE(listener.heard.last(), QStringLiteral("Nog 5 seconden."));
        f.rt.onMessage = [&](const BoxRecord&) {
            boxesAtTimeUp = listener.heard;
            return BoxAnswer::Ok;
        };
        f.rt.clock.advance(5000);
        QCOMPARE(listener.heard.last(), QStringLiteral("De tijd is om."));
        QVERIFY(f.rt.messageBoxes().isEmpty());
        f.rt.clock.advance(1000);
        QCOMPARE(f.rt.messageBoxes().size(), 1);
        QCOMPARE(boxesAtTimeUp.last(), QStringLiteral("De tijd is om."));
        QVERIFY(focusAtNotice);

        // The about screen over the main screen and back: nothing is said
        // again.
        const QStringList before = listener.heard;
        m.imgInfo_Click();
        QVERIFY(!m.isVisible());
        f.game->aboutScreen()->agreed();
        QVERIFY(m.isVisible());
        qApp->removeEventFilter(&listener);
        QCOMPARE(listener.heard, before);
    }

    // Escape on the about screen, which it does not close, tells the way
    // out.
    void escapeOnTheAboutScreenTellsTheWayOut()
    {
        GameFixture f;
        f.game->setSpeechOn(true);
        MainScreen& m = f.start();
        m.imgInfo_Click();
        AboutScreen* about = f.game->aboutScreen();
        NoticeListener listener;
        qApp->installEventFilter(&listener);
        QTest::keyClick(about, Qt::Key_Escape);
        qApp->removeEventFilter(&listener);
        QCOMPARE(listener.heard, QStringList{AboutScreen::wayOut()});
        QCOMPARE(f.rt.speakerStandIn.texts.last(), AboutScreen::wayOut());
        QVERIFY(about->isVisible());
    }

    // Nothing on the end screen takes the focus; its description says the
    // thanks with the name and the words beneath, one phrase at a time.
    void theEndScreenThanksByName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heard");
        QTest::newRow("a name") << QStringLiteral("Anna") << QStringLiteral("Anna");
        QTest::newRow("no name") << QString() << QStringLiteral("vriendje");
    }
    void theEndScreenThanksByName()
    {
        QFETCH(QString, name);
        QFETCH(QString, heard);
        TestRuntime rt;
        ProgramFolder pf;
        rt.programDir = pf.path();
        EndScreen end(rt, name);
        QCOMPARE(a11y(&end)->text(QAccessible::Description),
                 QStringLiteral("Bedankt, ") + heard
                     + QStringLiteral(". Vond je het de moeite waard ? Fijn zo ! Bedankt voor je moeite en ... "
                                      "tot een volgende keer !"));
    }

    // After each pick the focus stays on the grid; a notification tells a
    // reader the figure placed and the places left, at once and in words of
    // its own, also for picks past the last place.
    void eachPickIsSpoken()
    {
        GameFixture f;
        MainScreen& m = f.start();
        m.ui().cmdStarten->click();
        m.ui().cmdStarten2->click();

        NoticeListener listener;
        qApp->installEventFilter(&listener);
        QStringList expected;
        const QStringList places = {QStringLiteral("nog 2 plaatsen vrij"), QStringLiteral("nog 1 plaats vrij"),
                                    QStringLiteral("de rij is vol"), QStringLiteral("de rij is vol")};
        for (int p = 0; p < 4; ++p) {
            // The fourth pick fills a place past the row's end.
            const int k = p < 3 ? gridIndexOf(m, state(m).txtOpdracht[std::size_t(p)]) : 0;
            m.ui().imgKiezen[std::size_t(k)]->click();
            // The figure by its name alone, without its place in the grid.
            expected << m.ui().imgAntwoord[std::size_t(p)]->accessibleName() + QStringLiteral(" gekozen, ")
                    + places[p] + QLatin1Char('.');
        }
        qApp->removeEventFilter(&listener);

        QCOMPARE(listener.heard, expected);
        const auto notices = m.findChildren<ReaderNotice*>();
        QVERIFY(!notices.isEmpty());
        for (ReaderNotice* n : notices) {
            QCOMPARE(a11y(n)->role(), QAccessible::Notification);
            QVERIFY(n->size().isEmpty());
            QCOMPARE(n->focusPolicy(), Qt::NoFocus);
        }
    }
};

QTEST_MAIN(TestSpoken)
#include "tst_spoken.moc"
