// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game with its history: a player's exercises are recorded as
// they are checked, the next start offers the player and restores their
// settings, and a history that cannot be kept changes nothing but one box.
#include "support/gamefixture.h"

#include "base/readernotice.h"

#include "history/historystore.h"
#include "history/historywriter.h"
#include "progress/adultswindow.h"
#include "progress/progresswindow.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

using namespace lumo;
using namespace lumo::test;

namespace {

// The start of the box GameHistory shows when it cannot keep the history. The checks match on it
// as a prefix, so a box that adds a reason after it, such as the foreign-database one, still
// counts as this box.
const QString NotKept = QStringLiteral("Lumo kan deze keer niet bewaren welke oefeningen je maakt.");

// Counts the recorded boxes whose text, not their title, starts with start. For example, NotKept
// followed by "\r\n" and a reason counts once for NotKept.
int boxesTitled(const TestRuntime& rt, const QString& start)
{
    int n = 0;
    for (const BoxRecord& b : rt.boxes)
        n += b.text.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

// A Qt Test case. Each private slot runs as one test, and a slot with a _data companion runs once
// for each row that companion adds.
class TestGameHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Anna's first start writes her exercises and settings to the history. A second game over the
    // same fixture then offers her by name and brings those settings back.
    void annaIsRememberedWithHerSettings()
    {
        GameFixture f;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // With no earlier players, the name box is the only box, and it offers no names to pick.
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QVERIFY(f.rt.boxes[0].choices.isEmpty());
        // A null store would mean the history cannot be kept. Everything below reads back through
        // this store.
        QVERIFY(f.game->history().store());
        // These choices (4 figures, 20 exercises, sounds off) are the ones the second start must
        // restore.
        chooseFigures(m, 4);
        chooseExercises(m, 20);
        chooseSounds(m, false);
        closeSettings(m);

        // Each exercise is in the history before its message shows.
        int recordedAtMessage = -1;
        // The handler runs when the "PRIMA !" box shows. Counting the stored rows at that moment
        // proves each exercise was written before its message, not after it.
        f.rt.onMessage = [&](const BoxRecord& b) {
            if (b.title == QLatin1String("PRIMA !"))
                recordedAtMessage =
                    static_cast<int>(f.game->history().store()->exercises(QStringLiteral("Anna")).size());
            return BoxAnswer::Ok;
        };
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        // One right answer must already be stored when the first message shows, and two by the
        // second.
        QCOMPARE(recordedAtMessage, 1);
        playRightAnswer(m);
        QCOMPARE(recordedAtMessage, 2);
        const QList<ExerciseRecord> done = f.game->history().store()->exercises(QStringLiteral("Anna"));
        QCOMPARE(done.size(), 2);
        QCOMPARE(done[0].figures, 4);
        QVERIFY(done[0].fullyRight);
        QCOMPARE(done[0].rightPositions, 4);
        QCOMPARE(done[0].task, done[0].answer);
        // The points are 8 plus the 14-second time bonus asserted on the next line.
        QCOMPARE(done[0].points, 8 + 14);
        QCOMPARE(done[0].timeBonus, 14);
        // Two exercises by one player give a single overview row.
        QCOMPARE(f.game->history().store()->overview().size(), 1);

        // The next start: Anna is offered, and her choices come back.
        f.game.reset();
        // The boxes are cleared so that the single box counted below belongs to the second start
        // only.
        f.rt.boxes.clear();
        f.newGame();
        // " anna", with a leading space and in lower case, still finds Anna. history().player()
        // reports the stored spelling, while playerName keeps what was typed.
        MainScreen& again = f.start(QStringLiteral(" anna"));
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QCOMPARE(f.rt.boxes[0].title, QStringLiteral("JE NAAM IS ..."));
        // The earlier player is now offered as a choice in the name box.
        QCOMPARE(f.rt.boxes[0].choices, QStringList({"Anna"}));
        QCOMPARE(f.game->history().player(), QStringLiteral("Anna"));
        QCOMPARE(f.game->settings().figures(), 4);
        QCOMPARE(f.game->settings().exercisesPerSeries(), 20);
        QVERIFY(!f.game->settings().soundsOn());
        // Restoring 4 figures shows as Level 2. In switchingChild, 3 figures shows as Level 1.
        QCOMPARE(state(again).Level, 2);
        QCOMPARE(state(again).txtAantalOef, 20);
        // The top 10 and the end screen keep the name as typed.
        QCOMPARE(f.game->playerName(), QStringLiteral(" anna"));
    }

    // An empty name becomes "vriendje", who starts with the game's defaults (3 figures, 10
    // exercises, sounds on) and is stored under that name.
    void aNewPlayerStartsAsBefore()
    {
        GameFixture f;
        f.start(QString());
        QCOMPARE(f.game->playerName(), QStringLiteral("vriendje"));
        QCOMPARE(f.rt.boxes.size(), size_t(1));
        QCOMPARE(f.game->settings().figures(), 3);
        QCOMPARE(f.game->settings().exercisesPerSeries(), 10);
        QVERIFY(f.game->settings().soundsOn());
        QCOMPARE(f.game->history().store()->players(), QStringList({"vriendje"}));
    }

    // "Een ander kind laten spelen": the series ends as quitting would,
    // with the top 10 offered; after it (or at once, without it) the name
    // box asks for the next child, the game still running. A new child
    // starts from the game's settings, a known one from their own.
    void switchingChildEndsTheSeriesAndAsksTheNextName_data()
    {
        // The row decides whether the end-of-series box is answered Yes (show the top 10) or No.
        QTest::addColumn<bool>("topTen");
        QTest::newRow("with the top 10") << true;
        QTest::newRow("without it") << false;
    }
    void switchingChildEndsTheSeriesAndAsksTheNextName()
    {
        QFETCH(bool, topTen);
        GameFixture f;
        // Without the progress library, imgVoortgang_Click opens no window, as
        // progressLibraryThatCannotBeLoaded shows.
        f.game->setProgressLibrary(lumo_progress_library(ProgressLibrary::InterfaceVersion));
        MainScreen& m = f.start(QStringLiteral("Anna"));
        chooseFigures(m, 4);
        closeSettings(m);
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        QVERIFY(state(m).Score > 0);
        // The progress window is opened first, so the test can check that switching players closes
        // it.
        m.imgVoortgang_Click();
        QPointer<QWidget> progress = f.game->progressWindow();
        QVERIFY(progress);

        f.rt.boxes.clear();
        // Only the end-of-series box gets Yes or No from the row. Every other box is simply
        // acknowledged.
        f.rt.onMessage = [topTen](const BoxRecord& b) {
            return b.title.startsWith(QLatin1String("EINDE van")) ? (topTen ? BoxAnswer::Yes : BoxAnswer::No)
                                                                  : BoxAnswer::Ok;
        };
        // Every input box, the name box included, is answered with "Bram".
        f.rt.onInput = [](const BoxRecord&) { return QStringLiteral("Bram"); };
        f.game->switchPlayer();
        // Queued events run before visibility is checked. The QPointer also covers the window
        // having been deleted.
        QCoreApplication::processEvents();
        QVERIFY(!progress || !progress->isVisible());
        // The first box after the switch asks about the top 10, as quitting does.
        QCOMPARE(f.rt.boxes.front().text, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        if (topTen) {
            // Anna's row in the top 10 first; the name box waits for "Sluiten".
            ScoresScreen& top = f.game->scoresScreen();
            QVERIFY(top.isVisible());
            // Still only one box: the name box is not asked while the scores screen is open.
            QCOMPARE(f.rt.boxes.size(), size_t(1));
            // handingOver stays true until the scores screen's "Sluiten" is clicked.
            QVERIFY(f.game->handingOver());
            top.cmdSluiten()->click();
        }
        // After the top 10 closes, or at once after No, the name box follows as the second box.
        QCOMPARE(f.rt.boxes.size(), size_t(2));
        QCOMPARE(f.rt.boxes.back().title, QStringLiteral("JE NAAM IS ..."));
        // Only Anna is offered, because Bram is not known yet.
        QCOMPARE(f.rt.boxes.back().choices, QStringList({"Anna"}));
        QVERIFY(!f.game->handingOver());
        // There is no end screen: the same main screen stays visible, and state(m) below still
        // reads m.
        QVERIFY(!f.game->endScreen());
        QVERIFY(f.game->mainScreen() && f.game->mainScreen()->isVisible());
        QCOMPARE(f.game->playerName(), QStringLiteral("Bram"));
        QCOMPARE(f.game->history().player(), QStringLiteral("Bram"));
        // A new series for Bram, from the game's own settings.
        QCOMPARE(state(m).ExercisesDone, 0);
        QCOMPARE(state(m).Score, 0);
        // Bram is new, so the game's 3 figures apply rather than Anna's 4, and Level goes back to
        // 1.
        QCOMPARE(f.game->settings().figures(), 3);
        QCOMPARE(state(m).Level, 1);
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        // Each child's exercises are stored under their own name; Anna's one exercise is
        // untouched.
        QCOMPARE(f.game->history().store()->exercises(QStringLiteral("Bram")).size(), 1);
        QCOMPARE(f.game->history().store()->exercises(QStringLiteral("Anna")).size(), 1);

        // Anna again: her own settings come back.
        f.rt.onMessage = [](const BoxRecord&) { return BoxAnswer::No; };
        // "anna" in lower case is matched to the stored Anna.
        f.rt.onInput = [](const BoxRecord&) { return QStringLiteral("anna"); };
        f.game->switchPlayer();
        // Both known players are now offered, in the order Bram, Anna.
        QCOMPARE(f.rt.boxes.back().choices, QStringList({"Bram", "Anna"}));
        QCOMPARE(f.game->history().player(), QStringLiteral("Anna"));
        // Anna's own 4 figures return from her saved settings, not the game's 3.
        QCOMPARE(f.game->settings().figures(), 4);
        QCOMPARE(state(m).ExercisesDone, 0);
        QVERIFY(!f.game->endScreen());
    }

    // With a screen reader running, a player without a choice of their own
    // starts without a clock, and a reader hears so once, a moment after
    // the name box; a player's own choice always wins, and without a
    // reader nothing changes.
    void timeToListenWithAScreenReader_data()
    {
        QTest::addColumn<bool>("reader");
        // An empty value means the player has no saved timing. Otherwise it names the settings
        // option clicked before the measured start.
        QTest::addColumn<QString>("saved"); // the player's own timing, if any
        QTest::addColumn<QString>("timing");
        // The only row that gets "geen tijd" is a new player with a reader running.
        QTest::newRow("a new player with a reader") << true << QString() << "geen tijd";
        QTest::newRow("a new player without a reader") << false << QString() << "gewoon";
        // A saved choice wins even with a reader running.
        QTest::newRow("a player who chose gewoon") << true << "optGewoon"
                                                   << "gewoon";
        QTest::newRow("a player who chose meer tijd") << true << "optMeerTijd"
                                                      << "meer tijd";
    }
    // Checks the timing chosen at start and the reader notice announcing it, then that a second
    // start keeps the choice silently.
    void timeToListenWithAScreenReader()
    {
        QFETCH(bool, reader);
        QFETCH(QString, saved);
        QFETCH(QString, timing);
        GameFixture f;
        // For a saved row, Anna first plays a start without a reader and clicks her timing.
        // newGame then gives the measured start a fresh game that has to read that choice back.
        if (!saved.isEmpty()) {
            MainScreen& before = f.start(QStringLiteral("Anna"));
            clickSetting(before, saved);
            closeSettings(before);
            f.newGame();
        }
        // The reader is switched on only for the measured start, so the saved choice was made
        // without one.
        f.rt.screenReader = reader;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // The game's settings and the running series must agree on the timing.
        QCOMPARE(timingName(f.game->settings().timing()), timing);
        QCOMPARE(timingName(m.series().timing()), timing);
        // Reads the ReaderNotice named gameNotice. An empty string means there is no notice.
        auto told = [&m] {
            auto* n = m.findChild<ReaderNotice*>(QStringLiteral("gameNotice"));
            return n ? n->accessibleName() : QString();
        };
        // Nothing is told at once. The notice comes a moment after the name box, on the virtual
        // clock.
        QCOMPARE(told(), QString());
        // After 1000 ms there is a notice, but only when the timing came out as "geen tijd".
        f.rt.clock.advance(1000);
        const bool tellsIt = timing == QLatin1String("geen tijd");
        QCOMPARE(told(), tellsIt ? ListeningText() : QString());
        // The choice is kept for the player: the next start says nothing.
        f.newGame();
        MainScreen& again = f.start(QStringLiteral("Anna"));
        QCOMPARE(timingName(f.game->settings().timing()), timing);
        // Even 2000 ms into the next start there is no notice object, because the timing is now
        // the player's own kept choice.
        f.rt.clock.advance(2000);
        QVERIFY(!again.findChild<ReaderNotice*>(QStringLiteral("gameNotice")));
    }

    // "Mijn voortgang": opened by its menu picture, the exercise waits
    // behind it, it tells the child about the day, and Escape closes it.
    void progressWindow()
    {
        GameFixture f;
        f.game->setProgressLibrary(lumo_progress_library(ProgressLibrary::InterfaceVersion));
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // Two right answers at the default 3 figures give the "2 oefeningen" and "3 figuren" of
        // the sentence below.
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        playRightAnswer(m);
        // The clock is checked to be running first, so its stop below can only come from the
        // window.
        QVERIFY(m.series().tmrTijd().isEnabled());
        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(f.game->progressWindow());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("  LUMO  -  VOORTGANG."));
        // Held, with the timer off: the exercise waits behind the window.
        QVERIFY(m.series().isHeld());
        QVERIFY(!m.series().tmrTijd().isEnabled());
        const QString said = QStringLiteral("Vandaag heb je 2 oefeningen gedaan. Je langste rij was 3 figuren.");
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("lblVoortgang"))->text(), said);
        // The same sentence is the window's accessible description, so a reader hears what the
        // label shows.
        QCOMPARE(w->accessibleDescription(), said);
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("chtRij")));
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("chtSpeeltijd")));
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("chtWeek")));
        // The child's window is the child's: no players, no deleting, no export.
        for (const char* adultsOnly : {"tblSpelers", "cmdWissen", "cmdExporteren", "lblKlaslijst"})
            QVERIFY2(!w->findChild<QWidget*>(QString::fromLatin1(adultsOnly)), adultsOnly);

        // The adults' place, behind a new PIN typed twice.
        f.rt.onInput = [](const BoxRecord& b) {
            // Only secret boxes get "2468", so the new PIN and its repeat match. Other input boxes
            // get an empty string.
            return b.kind == BoxRecord::Secret ? QStringLiteral("2468") : QString();
        };
        w->findChild<QPushButton*>(QStringLiteral("cmdOuders"))->click();
        auto* adults = w->findChild<AdultsWindow*>();
        QVERIFY(adults);
        auto* table = adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        // Anna is the one row. Columns 2 to 4 hold her figures as text, checked here as 2, 100 and
        // 3.
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Anna"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("100"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("3"));
        // Selecting the row makes Anna the adults' window's current child and puts her name at the
        // end of its title.
        table->selectRow(0);
        QCOMPARE(adults->child(), QStringLiteral("Anna"));
        QVERIFY(adults->windowTitle().endsWith(QStringLiteral("Anna")));

        // Saved as CSV where the parent chooses, and said where.
        const QString csv = f.rt.dataDir + QStringLiteral("/uit.csv");
        // The save-file request returns this path in place of a dialog.
        f.rt.onSaveFile = [csv](const QString&) { return csv; };
        adults->findChild<QPushButton*>(QStringLiteral("cmdExporteren"))->click();
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Two lines start "Anna;" after a CRLF, one per exercise.
        QCOMPARE(file.readAll().count("\r\nAnna;"), 2);
        // The last box names the file in native separators and ends with a period.
        QCOMPARE(f.rt.messageBoxes().last().text,
                 QStringLiteral("Bewaard in ") + QDir::toNativeSeparators(csv) + QLatin1Char('.'));

        // Deleting asks first, naming the child and the exercises, with
        // "Nee" the default: Return keeps everything.
        adults->findChild<QPushButton*>(QStringLiteral("cmdWissen"))->click();
        // The question names the child and her 2 exercises. The default answer left them stored,
        // as the next lines check.
        QCOMPARE(f.rt.messageBoxes().last().text,
                 QStringLiteral("Wilt u alles wissen wat Lumo van Anna bewaard heeft (2 oefeningen) ?"));
        // "Nee" is the default button, so Return alone keeps everything.
        QCOMPARE(f.rt.messageBoxes().last().buttons, BoxButtons::YesNoDefaultNo);
        QCOMPARE(f.game->history().store()->exercises().size(), 2);
        // Only the YesNoDefaultNo question gets Yes, so the second click really deletes.
        f.rt.onMessage = [](const BoxRecord& b) {
            return b.buttons == BoxButtons::YesNoDefaultNo ? BoxAnswer::Yes : BoxAnswer::Ok;
        };
        adults->findChild<QPushButton*>(QStringLiteral("cmdWissen"))->click();
        QVERIFY(f.game->history().store()->exercises().isEmpty());
        // The table drops Anna's row once her history is gone.
        QCOMPARE(table->rowCount(), 0);
        // The handler is removed so that boxes get the runtime's default answer again.
        f.rt.onMessage = nullptr;

        // Escape on the window closes it.
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // The window is checked as either gone or hidden.
        QVERIFY(!f.game->progressWindow() || !f.game->progressWindow()->isVisible());
        // Closing the window releases the exercise and restarts its clock.
        QVERIFY(!m.series().isHeld());
        QVERIFY(m.series().tmrTijd().isEnabled());

        // Anna plays on after her history was deleted, and is known again.
        playRightAnswer(m);
        // After the deletion one new exercise gives a fresh overview row counting 1, not 3.
        QCOMPARE(f.game->history().store()->overview().size(), 1);
        QCOMPARE(f.game->history().store()->overview().first().exercises, 1);
    }

    // A very long name is cut short in the table; its tooltip and what a
    // reader says hold it whole.
    void longNamesInTheTable()
    {
        GameFixture f;
        f.game->setProgressLibrary(lumo_progress_library(ProgressLibrary::InterfaceVersion));
        // A name of 900 'x' characters.
        const QString name(900, QLatin1Char('x'));
        MainScreen& m = f.start(name);
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(f.game->progressWindow());
        QVERIFY(w);
        // The table is the adults' place's.
        f.rt.onInput = [](const BoxRecord& b) {
            return b.kind == BoxRecord::Secret ? QStringLiteral("2468") : QString();
        };
        w->findChild<QPushButton*>(QStringLiteral("cmdOuders"))->click();
        auto* adults = w->findChild<AdultsWindow*>();
        QVERIFY(adults);
        // A fixed window size makes the column width below depend on the table, not on the name.
        adults->resize(800, 600);
        auto* table = adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        QCOMPARE(table->rowCount(), 1);
        // The item text, the tooltip and the accessible text all keep the whole name; only the
        // column is narrowed.
        QCOMPARE(table->item(0, 0)->text(), name);
        QCOMPARE(table->item(0, 0)->toolTip(), name);
        QCOMPARE(table->item(0, 0)->data(Qt::AccessibleTextRole).toString(), name);
        // The first column is capped by the header's maximum section size and stays under 1000.
        QVERIFY(table->columnWidth(0) <= table->horizontalHeader()->maximumSectionSize());
        QVERIFY(table->columnWidth(0) < 1000);
    }

    // Without a usable progress library beside the program the child is
    // told why "Mijn voortgang" does not open, the adult at the terminal
    // reads the reason, and the exercise goes on.
    void progressLibraryThatCannotBeLoaded_data()
    {
        // A null array means no file is written. A non-null one is written into the program folder
        // under ProgressLibraryFile.
        QTest::addColumn<QByteArray>("file"); // the progress library in the program folder; null: none
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("dit is geen bibliotheek");
    }
    void progressLibraryThatCannotBeLoaded()
    {
        QFETCH(QByteArray, file);
        GameFixture f;
        // isNull, not isEmpty, tells the two rows apart.
        if (!file.isNull())
            QVERIFY(f.folder.write(QLatin1String(ProgressLibraryFile), file));
        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.series().cmdStarten_Click();
        // The box count before the click, so exactly one new box is asserted.
        const size_t before = f.rt.boxes.size();
        // The warning must appear. With ignoreMessage, Qt Test fails the test if the expected
        // message is never emitted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^lumo: Mijn voortgang cannot be opened: .+"));
        m.imgVoortgang_Click();
        // No progress window object is created at all.
        QVERIFY(!f.game->progressWindow());
        QCOMPARE(f.rt.boxes.size(), before + 1);
        QCOMPARE(
            f.rt.boxes.back().text,
            QStringLiteral("Mijn voortgang kan nu niet open: er ontbreekt een stukje van Lumo.\r\n"
                           "Je kunt gewoon verder spelen. Vraag een grote mens om Lumo opnieuw te installeren."));
        QCOMPARE(f.rt.boxes.back().title, QStringLiteral("LUMO  -  VOORTGANG."));
        // The exercise is not held, and its clock keeps running.
        QVERIFY(!m.series().isHeld());
        QVERIFY(m.series().tmrTijd().isEnabled());
        playRightAnswer(m);
        // The next answer is still stored, so the failed library does not touch the history.
        QCOMPARE(f.game->history().store()->exercises().size(), 1);
    }

    // The exercises-per-day chart counts in whole numbers.
    void countScale_data()
    {
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("ticks");
        // Nothing yet still gives a top of 1 with 2 ticks, so the axis always spans at least one
        // step.
        QTest::newRow("nothing yet") << 0 << 1 << 2;
        QTest::newRow("one") << 1 << 1 << 2;
        QTest::newRow("five") << 5 << 5 << 6;
        // For 6, a top of 6 with 4 ticks gives 3 steps of 2: marks at 0, 2, 4 and 6.
        QTest::newRow("six") << 6 << 6 << 4;
        // For 11, the top rounds up to 15 with 4 ticks, steps of 5.
        QTest::newRow("eleven") << 11 << 15 << 4;
        QTest::newRow("forty") << 40 << 40 << 5;
        // For 1001, the top is 1500 with 4 ticks, steps of 500.
        QTest::newRow("a very busy day") << 1001 << 1500 << 4;
    }

    void countScale()
    {
        QFETCH(int, most);
        QFETCH(int, top);
        QFETCH(int, ticks);
        const ProgressWindow::CountScale s = ProgressWindow::countScale(most);
        QCOMPARE(s.top, top);
        QCOMPARE(s.ticks, ticks);
        // The rules for every row: the top reaches most, there are 2 to 6 ticks, and the top
        // splits into ticks minus 1 whole steps.
        QVERIFY(s.top >= most);
        QVERIFY(s.ticks >= 2 && s.ticks <= 6);
        QCOMPARE(s.top % (s.ticks - 1), 0);
    }

    void sentencesForAChild_data()
    {
        // One entry per day, the longest fully right row that day. The exercise count below is
        // given to every day.
        QTest::addColumn<QList<int>>("longest"); // per day, the last is today
        QTest::addColumn<int>("exercises");
        QTest::addColumn<QString>("said");
        // No days at all gives the invitation to press Starten.
        QTest::newRow("nothing yet")
            << QList<int>{} << 0 << "Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!";
        // A longest row of 0 today gives the "nog geen rij helemaal juist" sentence, not a figure
        // count.
        QTest::newRow("one exercise, nothing right") << QList<int>{0} << 1
                                                     << "Vandaag heb je 1 oefening gedaan. Nog geen rij helemaal "
                                                        "juist, maar dat komt nog!";
        // Today's 4 after yesterday's 3 adds the "langer dan de keer daarvoor" praise.
        QTest::newRow("longer than before")
            << QList<int>{3, 4} << 12
            << "Vandaag heb je 12 oefeningen gedaan. Je langste rij was 4 figuren. "
               "Dat is langer dan de keer daarvoor. Goed zo!";
        QTest::newRow("as long")
            << QList<int>{4, 4} << 3
            << "Vandaag heb je 3 oefeningen gedaan. Je langste rij was 4 figuren. Net zo lang "
               "als de keer daarvoor.";
        // Today's 3 after 5 adds the encouragement to keep practising.
        QTest::newRow("shorter") << QList<int>{5, 3} << 3
                                 << "Vandaag heb je 3 oefeningen gedaan. Je langste rij was 3 figuren. Blijf "
                                    "oefenen, dan gaat het steeds beter.";
    }
    void sentencesForAChild()
    {
        QFETCH(QList<int>, longest);
        QFETCH(int, exercises);
        QFETCH(QString, said);
        const QDate today(2026, 3, 10);
        QList<DayStats> days;
        // Builds days that end today. With two entries, i = 0 lands on 0 - 2 + 1 = -1 (yesterday)
        // and i = 1 on today.
        for (qsizetype i = 0; i < longest.size(); ++i) {
            DayStats d;
            d.day = today.addDays(i - longest.size() + 1);
            d.longestRight = longest[i];
            // Every day gets the same count. The sentences only show the last day's.
            d.exercises = exercises;
            days << d;
        }
        QCOMPARE(ProgressWindow::sentences(days, today), said);
        // Asked one day later, the last day is no longer today, so the sentence names it by its
        // date instead of "Vandaag".
        if (!days.isEmpty())
            QVERIFY(ProgressWindow::sentences(days, today.addDays(1)).startsWith("Op 10 maart heb je "));
    }

    // The game plays on, the top 10 is kept and the player hears it once.
    void historyThatCannotBeKept_data()
    {
        // Four ways the history file can be unusable: a folder in its place, a newer schema, text
        // that is no database, and another program's SQLite file.
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("newer schema") << "newer";
        QTest::newRow("damaged") << "damaged";
        QTest::newRow("another program's database") << "foreign";
    }
    void historyThatCannotBeKept()
    {
        QFETCH(QString, kind);
        GameFixture f;
        // The history's path inside the data folder. Each row prepares something at this path
        // before the game starts.
        const QString path = HistoryStore::fileIn(f.rt.dataDir);
        if (kind == "folder") {
            // A folder where the history file should be.
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "newer") {
            QVERIFY(QDir().mkpath(f.rt.dataDir));
            {
                // A real store is created and closed in its own scope before the raw connection
                // changes the file.
                HistoryStore s(path);
                QVERIFY(s.open());
            }
            // A named connection avoids the default one. It is closed, its handle dropped, and
            // then removed, the order removeDatabase needs to find the connection no longer in
            // use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // Stamps the file with user_version 7, which the row calls a newer schema.
            QVERIFY(QSqlQuery(db).exec("PRAGMA user_version=7"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("newer");
        } else if (kind == "foreign") {
            QVERIFY(QDir().mkpath(f.rt.dataDir));
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // A valid SQLite file holding only an unrelated table.
            QVERIFY(QSqlQuery(db).exec("CREATE TABLE agenda (wanneer TEXT)"));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("foreign");
        } else {
            QVERIFY(QDir().mkpath(f.rt.dataDir));
            // Plain text where a database should be.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("dit is geen database");
        }
        QFile historyFile(path);
        // The file's bytes before the game starts. The array is empty when the path is a folder or
        // cannot be read.
        const QByteArray fileBefore =
            historyFile.open(QIODevice::ReadOnly) ? historyFile.readAll() : QByteArray();
        historyFile.close();
        // The top-10 file before playing, to show below that the scores are still written.
        const QByteArray scoresBefore = f.folder.read("Data/scores1.dat");
        MainScreen& m = f.start(QStringLiteral("Anna"));
        m.series().cmdStarten_Click();
        for (int i = 0; i < 3; ++i)
            playRightAnswer(m);
        QCOMPARE(state(m).ExercisesDone, 3);
        // Three exercises change the scores file, whatever happened to the history.
        QVERIFY(f.folder.read("Data/scores1.dat") != scoresBefore);
        // A damaged file is set aside and a fresh history is created. So there is no NotKept box,
        // only the "kapot" box, and the three exercises are stored.
        if (kind == "damaged") {
            // Put aside, and a fresh history keeps the exercises.
            QCOMPARE(boxesTitled(f.rt, NotKept), 0);
            QCOMPARE(boxesTitled(f.rt, QStringLiteral("Het bestand met de oefeningen van vroeger was kapot.")),
                     1);
            QCOMPARE(f.game->history().store()->exercises().size(), 3);
            // Exactly one set-aside file matches the beschadigd pattern.
            QCOMPARE(QDir(f.rt.dataDir).entryList({"history.sqlite.beschadigd-*"}).size(), 1);
        } else {
            // Every other kind gives one NotKept box, and the game runs without a store.
            QCOMPARE(boxesTitled(f.rt, NotKept), 1);
            QVERIFY(!f.game->history().store());
        }
        // The other program's file is left byte for byte as it was, and the box adds why.
        if (kind == "foreign") {
            QVERIFY(historyFile.open(QIODevice::ReadOnly));
            QCOMPARE(historyFile.readAll(), fileBefore);
            QCOMPARE(boxesTitled(f.rt,
                                 NotKept
                                     + "\r\nWaar Lumo de oefeningen bewaart, staat een bestand van een "
                                       "ander programma."),
                     1);
        }
    }

    // Another program holds the history's write lock (a backup, a second
    // game): each check shows its message at once, the exercises wait in
    // order, and all are in the history once the lock goes.
    void busyHistoryLosesNothing()
    {
        // A second connection holds the write lock while four exercises are played. The checks
        // cover their messages, their queueing and their order once the lock is released.
        GameFixture f;
        MainScreen& m = f.start(QStringLiteral("Anna"));
        const QString path = HistoryStore::fileIn(f.rt.dataDir);
        // A second connection, named "backup", on the same history file.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "backup");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so the game cannot commit until this
        // connection ends the transaction.
        QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
        int messages = 0;
        // Counts the "PRIMA !" messages; every box is answered Ok.
        f.rt.onMessage = [&](const BoxRecord& b) {
            messages += b.title == QLatin1String("PRIMA !") ? 1 : 0;
            return BoxAnswer::Ok;
        };
        m.series().cmdStarten_Click();
        for (int i = 0; i < 4; ++i)
            playRightAnswer(m);
        // All four messages showed although nothing could be written.
        QCOMPARE(messages, 4);
        QCOMPARE(state(m).ExercisesDone, 4);
        // The writer still holds queued exercises, and none is stored yet.
        QVERIFY(f.game->history().writer()->waiting() > 0);
        QCOMPARE(f.game->history().store()->exercises(QStringLiteral("Anna")).size(), 0);
        // COMMIT frees the lock. Then the connection is closed, its handle dropped and removed, in
        // that order.
        QVERIFY(QSqlQuery(other).exec("COMMIT"));
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("backup");
        // Waits, bounded by 20000, until the writer's queue is written; false fails the test.
        QVERIFY(f.game->history().writer()->waitUntilWritten(20000));
        // One more, now that the file is free, goes in at once.
        playRightAnswer(m);
        const QList<ExerciseRecord> done = f.game->history().store()->exercises(QStringLiteral("Anna"));
        // The four queued exercises plus the one just played make five.
        QCOMPARE(done.size(), 5);
        // playedAt never decreases, so the queued exercises went in ahead of the fifth, in order.
        for (qsizetype i = 1; i < done.size(); ++i)
            QVERIFY(done[i - 1].playedAt <= done[i].playedAt);
        // A held lock is not a lost history: no NotKept box.
        QCOMPARE(boxesTitled(f.rt, NotKept), 0);
    }

    // Without a voice this run is silent; the child's saved choice stays.
    void voorlezenStaysTheChilds()
    {
        GameFixture f;
        f.start(QStringLiteral("Anna"));
        // The child turns voorlezen on, and keepSettings confirms the settings are kept.
        f.game->setSpeechOn(true);
        QVERIFY(f.game->history().keepSettings());
        f.game.reset();
        // The next run has no voice.
        f.rt.speakerStandIn.voice = false;
        f.newGame();
        MainScreen& m = f.start(QStringLiteral("Anna"));
        // Without a voice, speech is off for this run only.
        QVERIFY(!f.game->settings().speechOn());
        m.series().cmdStarten_Click();
        playRightAnswer(m);
        // Playing an exercise does not store that off: voorlezen stays "aan" for Anna.
        QVERIFY(f.game->history().keepSettings());
        QCOMPARE(f.game->history().store()->settings(QStringLiteral("Anna")).value("voorlezen"),
                 QStringLiteral("aan"));
    }

    // The box says the top 10 is kept only when it is.
    void notKeptTellsOfTheScores_data()
    {
        // Whether the scoresKept callback reports the top 10 as kept.
        QTest::addColumn<bool>("scoresKept");
        QTest::newRow("kept") << true;
        QTest::newRow("not kept") << false;
    }
    // Builds a GameHistory directly, without a game. The not-kept box arrives as a tell signal.
    void notKeptTellsOfTheScores()
    {
        QFETCH(bool, scoresKept);
        TestRuntime rt;
        PlayerSettings settings;
        // Making the history path a folder gives the same unkeepable case as the "folder" row.
        QVERIFY(QDir().mkpath(HistoryStore::fileIn(rt.dataDir)));
        GameHistory history(rt, settings);
        history.setClassServer(HistoryConfig());
        // The callback decides whether the box adds that the top 10 is kept.
        history.setScoresKept([scoresKept] { return scoresKept; });
        QStringList told;
        // Collects every tell emission.
        connect(&history, &GameHistory::tell, this, [&](const QString& t) { told << t; });
        history.open();
        // startPlayer returns false because the history cannot be kept, and tells exactly once.
        QVERIFY(!history.startPlayer(QStringLiteral("Anna")));
        QCOMPARE(told.size(), 1);
        QVERIFY(told[0].startsWith(NotKept));
        // The sentence about the 10 highest scores appears only when the callback returns true.
        QCOMPARE(told[0].contains(QStringLiteral("10 hoogste scores blijven bewaard")), scoresKept);
    }
};

// QTEST_MAIN provides main() and runs the slots. The moc include is needed because this Q_OBJECT
// class is defined in the .cpp.
QTEST_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
