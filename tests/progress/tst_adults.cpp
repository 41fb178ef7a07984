// SPDX-License-Identifier: GPL-3.0-or-later
// The adults' place: who sees what, its PIN, its flags, the settings it
// keeps for a child, and the report read back from the PDF.
#include "support/testruntime.h"

#include "base/language.h"
#include "history/adultpin.h"
#include "history/historystore.h"
#include "loadable/progresslibrary.h"
#include "progress/adultswindow.h"
#include "progress/pinlock.h"
#include "progress/progresswindow.h"
#include "progress/report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

#include <atomic>

using namespace lumo;
using namespace lumo::test;

namespace {

ExerciseRecord exercise(const QString& player, const QDateTime& at, int figures, bool right,
                        const QString& level = QStringLiteral("gekozen"))
{
    ExerciseRecord r;
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = player;
    r.playedAt = at;
    r.figures = figures;
    for (int p = 0; p < figures; ++p) {
        r.task << p;
        r.answer << (right ? p : (p + 1) % 25);
    }
    r.rightPositions = right ? figures : 0;
    r.fullyRight = right;
    r.levelMode = level;
    return r;
}

// Two children on one computer: Anna has played, Bram only chose his name.
struct TwoChildren {
    QTemporaryDir dir;
    HistoryStore store{HistoryStore::fileIn(dir.path())};
    TestRuntime rt;
    TwoChildren()
    {
        if (!store.open())
            qFatal("no history");
        const QDateTime start(QDate(2026, 3, 2), QTime(10, 0));
        store.remember(QStringLiteral("Anna"), start);
        store.remember(QStringLiteral("Bram"), start.addDays(1));
        const qint64 series = store.startSeries(QStringLiteral("Anna"), start, {});
        for (int i = 0; i < 6; ++i)
            store.record(exercise(QStringLiteral("Anna"), start.addSecs(30 * i), 3, i % 2 == 0), series);
        store.endSeries(series, start.addSecs(5 * 60));
        // Two days later, "vanzelf" up to 5.
        for (int i = 0; i < 4; ++i)
            store.record(exercise(QStringLiteral("Anna"), start.addDays(2).addSecs(30 * i), 3 + i / 2, true,
                                  QStringLiteral("vanzelf")));
    }
};

// Every text a window shows: its labels, its tables, its buttons.
QStringList shownTexts(const QWidget* w)
{
    QStringList out{w->windowTitle()};
    for (const QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>())
        out << b->text();
    for (const QTableWidget* t : w->findChildren<QTableWidget*>())
        for (int r = 0; r < t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                if (t->item(r, c))
                    out << t->item(r, c)->text();
    return out;
}

QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<DayStats> weekPair(int recent, int recentRight, int before, int beforeRight, const QDate& today)
{
    QList<DayStats> days;
    DayStats b;
    b.day = today.addDays(-9);
    b.exercises = before;
    b.fullyRight = beforeRight;
    DayStats r;
    r.day = today.addDays(-1);
    r.exercises = recent;
    r.fullyRight = recentRight;
    return {b, r};
}

} // namespace

class TestAdults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QFAIL("pdftotext (poppler-utils, ./install-deps.sh --test) is needed");
    }

    // Who sees what: the child's window only that child, the adults' place
    // every player of the computer.
    void whoSeesWhat_data()
    {
        QTest::addColumn<bool>("adults");
        QTest::addColumn<QStringList>("seen");
        QTest::addColumn<QStringList>("unseen");
        QTest::newRow("Anna's Mijn voortgang") << false << QStringList{} << QStringList{"Bram"};
        QTest::newRow("the adults' place") << true << QStringList{"Anna", "Bram"} << QStringList{};
    }
    void whoSeesWhat()
    {
        QFETCH(bool, adults);
        QFETCH(QStringList, seen);
        QFETCH(QStringList, unseen);
        TwoChildren c;
        std::unique_ptr<QWidget> w;
        if (adults) {
            auto* a = new AdultsWindow(c.rt, c.store, {}, 1.0);
            w.reset(a);
            QCOMPARE(a->shownNames(), seen);
        } else {
            w = std::make_unique<ProgressWindow>(c.rt, c.store, QStringLiteral("Anna"), 1.0);
            for (const char* name : {"tblSpelers", "cmdWissen", "cmdExporteren"})
                QVERIFY2(!w->findChild<QWidget*>(QString::fromLatin1(name)), name);
            QVERIFY(w->findChild<QPushButton*>(QStringLiteral("cmdOuders")));
        }
        const QString all = shownTexts(w.get()).join(QLatin1Char('\n'));
        for (const QString& name : unseen)
            QVERIFY2(!all.contains(name), qPrintable(all));
    }

    // A child chosen: the name in the title; the table sorts by a column.
    void choosingAChild()
    {
        TwoChildren c;
        AdultsWindow w(c.rt, c.store, {}, 1.0);
        w.chooseChild(QStringLiteral("Bram"));
        QVERIFY(w.windowTitle().endsWith(QStringLiteral("-  Bram")));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lblKind"))->text(),
                 QStringLiteral("De voortgang van Bram"));
        auto* table = w.findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        table->sortItems(2, Qt::AscendingOrder); // exercises
        QCOMPARE(w.shownNames(), (QStringList{"Bram", "Anna"}));
        table->sortItems(2, Qt::DescendingOrder);
        QCOMPARE(w.shownNames(), (QStringList{"Anna", "Bram"}));
        // Bram has not played in a week; Anna's last day is long ago too.
        QCOMPARE(table->item(1, 5)->text(), QStringLiteral("ja"));
    }

    // "Een ander kind laten spelen" hands over through the game and closes
    // the adults' place; without a game to hand over it is not there.
    void handingOver()
    {
        TwoChildren c;
        AdultsWindow w(c.rt, c.store, {}, 1.0);
        auto* button = w.findChild<QPushButton*>(QStringLiteral("cmdAnderKind"));
        QVERIFY(button->isHidden());
        int handed = 0;
        w.setSwitchPlayer([&handed] { ++handed; });
        w.show();
        QVERIFY(!button->isHidden());
        button->click();
        QCOMPARE(handed, 1);
        QVERIFY(!w.isVisible());
    }

    // The settings changed here are the child's at the next start.
    void settingsForTheNextStart()
    {
        TwoChildren c;
        AdultsWindow w(c.rt, c.store, {}, 1.0);
        w.chooseChild(QStringLiteral("Anna"));
        auto* figures = w.findChild<QComboBox*>(QStringLiteral("cboFiguren"));
        auto* timing = w.findChild<QComboBox*>(QStringLiteral("cboTijd"));
        auto* count = w.findChild<QComboBox*>(QStringLiteral("cboOefeningen"));
        figures->setCurrentIndex(3);
        Q_EMIT figures->activated(3);
        timing->setCurrentIndex(2);
        Q_EMIT timing->activated(2);
        count->setCurrentIndex(1);
        Q_EMIT count->activated(1);
        w.findChild<QCheckBox*>(QStringLiteral("chkVoorlezen"))->setChecked(true);
        w.findChild<QPushButton*>(QStringLiteral("cmdInstellingenBewaren"))->click();
        const SettingsValues v = settingsFromMap(c.store.settings(QStringLiteral("Anna")));
        QVERIFY(v.automatic);
        QCOMPARE(v.timing, Timing::GeenTijd);
        QCOMPARE(v.exercises, 20);
        QVERIFY(v.speech);
        QVERIFY(v.sounds);
        // Bram's are his own.
        QCOMPARE(settingsFromMap(c.store.settings(QStringLiteral("Bram"))), SettingsValues{});
    }

    void flags_data()
    {
        QTest::addColumn<int>("recent");
        QTest::addColumn<int>("recentRight");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("beforeRight");
        QTest::addColumn<bool>("goingBack");
        QTest::newRow("10 down") << 10 << 5 << 10 << 6 << false;         // 50 vs 60
        QTest::newRow("exactly 15 down") << 20 << 9 << 20 << 12 << true; // 45 vs 60
        QTest::newRow("14 down") << 50 << 23 << 50 << 30 << false;       // 46 vs 60
        QTest::newRow("9 exercises this week") << 9 << 0 << 20 << 20 << false;
        QTest::newRow("9 the week before") << 20 << 0 << 9 << 9 << false;
        QTest::newRow("better") << 10 << 10 << 10 << 0 << false;
    }
    void flags()
    {
        QFETCH(int, recent);
        QFETCH(int, recentRight);
        QFETCH(int, before);
        QFETCH(int, beforeRight);
        QFETCH(bool, goingBack);
        const QDate today(2026, 3, 20);
        QCOMPARE(AdultsWindow::goingBack(weekPair(recent, recentRight, before, beforeRight, today), today),
                 goingBack);
    }
    void notPlayedForAWeek()
    {
        const QDate today(2026, 3, 20);
        QVERIFY(AdultsWindow::notPlayedForAWeek(QDateTime(), today));
        QVERIFY(AdultsWindow::notPlayedForAWeek(QDateTime(today.addDays(-7), QTime(12, 0)), today));
        QVERIFY(!AdultsWindow::notPlayedForAWeek(QDateTime(today.addDays(-6), QTime(8, 0)), today));
    }

    // The PIN: chosen twice, kept as a hash only, for the owner alone.
    void aNewPin()
    {
        TestRuntime rt;
        const QString file = adultPinFileIn(rt.dataDir);
        PinGate gate(rt, file);
        QStringList typed{"2468", "2469"};
        rt.onInput = [&typed](const BoxRecord&) { return typed.isEmpty() ? QString() : typed.takeFirst(); };
        QVERIFY(!gate.ask(nullptr)); // the two differ
        QVERIFY(!QFile::exists(file));
        typed = QStringList{"12a4"};
        QVERIFY(!gate.ask(nullptr));
        typed = QStringList{"123456789"};
        QVERIFY(!gate.ask(nullptr));
        QVERIFY(!QFile::exists(file));
        typed = QStringList{"24680", "24680"};
        QVERIFY(gate.ask(nullptr));
        QCOMPARE(rt.boxes.back().kind, BoxRecord::Secret);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray stored = f.readAll();
        QVERIFY2(stored.startsWith("$argon2id$"), stored.constData());
        QVERIFY(!stored.contains("24680"));
        QCOMPARE(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        // Once chosen, it is asked once, and opens.
        typed = QStringList{"24680"};
        QVERIFY(gate.ask(nullptr));
        // Forgotten: cleared (as lumo --reset-pin does), the next use asks anew.
        QVERIFY(clearAdultPin(file));
        QVERIFY(!QFile::exists(file));
        typed = QStringList{"1357", "1357"};
        QVERIFY(gate.ask(nullptr));
        QVERIFY(pinMatches(*readAdultPinHash(file), QStringLiteral("1357")));
    }

    // A wrong PIN opens nothing; after 5 the box waits, on the runtime's
    // clock, twice as long after each further miss.
    void wrongPins()
    {
        TestRuntime rt;
        const QString file = adultPinFileIn(rt.dataDir);
        QVERIFY(writeAdultPinHash(file, hashPin(QStringLiteral("2468"))));
        PinGate gate(rt, file);
        QString typed = QStringLiteral("1111");
        rt.onInput = [&typed](const BoxRecord&) { return typed; };
        for (int i = 1; i <= 4; ++i) {
            QVERIFY(!gate.ask(nullptr));
            QCOMPARE(rt.boxes.back().text, QStringLiteral("De pincode klopt niet."));
            QCOMPARE(gate.secondsToWait(), 0);
        }
        QVERIFY(!gate.ask(nullptr));
        QCOMPARE(gate.secondsToWait(), 30);
        QCOMPARE(rt.boxes.back().text,
                 QStringLiteral("De pincode klopt niet. Probeer het over 30 seconden opnieuw."));
        // While it waits not even the right PIN is asked for.
        typed = QStringLiteral("2468");
        rt.clock.advance(29000);
        const size_t shown = rt.boxes.size();
        QVERIFY(!gate.ask(nullptr));
        QCOMPARE(rt.boxes.size(), shown + 1);
        QCOMPARE(rt.boxes.back().kind, BoxRecord::Message);
        QVERIFY(rt.boxes.back().text.endsWith(QStringLiteral("over 1 seconde opnieuw.")));
        rt.clock.advance(1000);
        QCOMPARE(gate.secondsToWait(), 0);
        typed = QStringLiteral("1111");
        QVERIFY(!gate.ask(nullptr));
        QCOMPARE(gate.secondsToWait(), 60);
        rt.clock.advance(60000);
        typed = QStringLiteral("2468");
        QVERIFY(gate.ask(nullptr));
        QCOMPARE(gate.misses(), 0);
        // The waits double, and stop at half an hour.
        QCOMPARE(PinGate::waitAfter(4), 0);
        QCOMPARE(PinGate::waitAfter(7), 120);
        QCOMPARE(PinGate::waitAfter(11), 1800);
        QCOMPARE(PinGate::waitAfter(1000), 1800);
    }

    // The report, read back from the PDF: the name, the period and the
    // numbers the history holds.
    void reportAsPdf()
    {
        TwoChildren c;
        const ReportData anna = reportData(c.store, QStringLiteral("anna"));
        QCOMPARE(anna.name, QStringLiteral("Anna"));
        QCOMPARE(anna.exercises, 10);
        QCOMPARE(anna.daysPlayed, 2);
        QCOMPARE(anna.fullyRight, 7);
        QCOMPARE(anna.longestRight, 4);
        // As the charts count it: 5 and 3 steps of 30 s on her two days.
        QCOMPARE(anna.secondsPlayed, 240);
        QCOMPARE(anna.automatic.size(), 1);
        QCOMPARE(anna.automatic.first().second, 4);
        QCOMPARE(reportSentences(anna).size(), 3);

        const QString pdf = c.dir.filePath(QStringLiteral("rapport.pdf"));
        QCOMPARE(writeReportPdf(pdf, {anna, reportData(c.store, QStringLiteral("Bram"))}), QString());
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("rapport van Anna")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2 maart 2026 tot en met 4 maart 2026")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Oefeningen:\\s+10"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Dagen gespeeld:\\s+2"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Tijd gespeeld:\\s+4 minuten"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Helemaal juist:\\s+70 van de 100"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Langste rij helemaal juist:\\s+4 figuren"))));
        QVERIFY(text.contains(QStringLiteral("Anna heeft op 2 dagen 10 oefeningen gedaan.")));
        // Bram's page, the second.
        QVERIFY(text.contains(QStringLiteral("rapport van Bram")));
        QVERIFY(text.contains(QStringLiteral("nog niet gespeeld")));
        QCOMPARE(text.count(QChar(0x0c)), 2);

        // A file that cannot be written says why, and leaves nothing.
        QVERIFY(!writeReportPdf(c.dir.filePath(QStringLiteral("geen/map/r.pdf")), {anna}).isEmpty());
    }

    // In English: the adults' place, its time choices (chosen by their
    // place, not by their words), a child's language among the child's
    // settings, and the report with the dates as English writes them.
    void theAdultsPlaceAndTheReportInEnglish()
    {
        useLanguage(Language::English);
        TwoChildren c;
        {
            AdultsWindow w(c.rt, c.store, {}, 1.0);
            QCOMPARE(w.windowTitle(), QStringLiteral("  LUMO  -  FOR PARENTS AND TEACHERS."));
            w.chooseChild(QStringLiteral("Anna"));
            auto* timing = w.findChild<QComboBox*>(QStringLiteral("cboTijd"));
            QCOMPARE(timing->itemText(1), QStringLiteral("more time"));
            timing->setCurrentIndex(1);
            Q_EMIT timing->activated(1);
            auto* language = w.findChild<QComboBox*>(QStringLiteral("cboTaal"));
            const int turkish = language->findData(QStringLiteral("tr"));
            QCOMPARE(language->itemText(turkish), QString::fromUtf8("Türkçe"));
            language->setCurrentIndex(turkish);
            Q_EMIT language->activated(turkish);
            w.findChild<QPushButton*>(QStringLiteral("cmdInstellingenBewaren"))->click();
            const SettingsValues v = settingsFromMap(c.store.settings(QStringLiteral("Anna")));
            QCOMPARE(v.timing, Timing::MeerTijd);
            QCOMPARE(v.language, Language::Turkce);
        }
        const QString pdf = c.dir.filePath(QStringLiteral("report.pdf"));
        QCOMPARE(writeReportPdf(pdf, {reportData(c.store, QStringLiteral("anna"))}), QString());
        const QString text = pdfText(pdf);
        useLanguage(Language::Nederlands);
        QVERIFY2(text.contains(QStringLiteral("report of Anna")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("2 March 2026 to 4 March 2026")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("Days played:\\s+2"))));
    }

    // The adults' own language: chosen in their place, kept for the next
    // time and asked for the PIN in; the game's language is back as soon as
    // the place closes, whatever the child plays in.
    void theAdultsOwnLanguage()
    {
        TwoChildren c;
        const QString pin = adultPinFileIn(c.rt.dataDir);
        QVERIFY(writeAdultPinHash(pin, hashPin(QStringLiteral("2468"))));
        c.rt.onInput = [](const BoxRecord&) { return QStringLiteral("2468"); };
        ProgressLibrary* library = lumo_progress_library(ProgressLibrary::InterfaceVersion);
        QVERIFY(library);
        ProgressContext context{c.rt, c.store, QStringLiteral("Anna"), 1.0, nullptr, {}};
        std::unique_ptr<QWidget> child(library->makeProgressWindow(context));
        child->setAttribute(Qt::WA_DeleteOnClose, false);
        auto place = [&child]() -> AdultsWindow* {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            const QList<AdultsWindow*> open = child->findChildren<AdultsWindow*>();
            return open.size() == 1 ? open.first() : nullptr;
        };
        auto ouders = [&child] { child->findChild<QPushButton*>(QStringLiteral("cmdOuders"))->click(); };

        ouders();
        QVERIFY(place());
        QCOMPARE(place()->windowTitle(), QStringLiteral("  LUMO  -  VOOR OUDERS EN LEERKRACHTEN."));
        const QString dutchAsk = c.rt.boxes.back().text;
        auto* choice = place()->findChild<QComboBox*>(QStringLiteral("cboSchermTaal"));
        QCOMPARE(choice->currentData().toString(), QStringLiteral("nl"));
        const int english = choice->findData(QStringLiteral("en"));
        choice->setCurrentIndex(english);
        Q_EMIT choice->activated(english);
        QVERIFY(place());
        QCOMPARE(place()->windowTitle(), QStringLiteral("  LUMO  -  FOR PARENTS AND TEACHERS."));
        QCOMPARE(readAdultLanguage(adultLanguageFileIn(c.rt.dataDir)), QStringLiteral("en"));
        QCOMPARE(currentLanguage(), Language::English);
        place()->close();
        QVERIFY(!place());
        QCOMPARE(currentLanguage(), Language::Nederlands);

        // The next time: the PIN asked in English, the place English, and
        // Dutch again once it is closed.
        ouders();
        QVERIFY(place());
        QVERIFY(c.rt.boxes.back().text != dutchAsk);
        QCOMPARE(place()->windowTitle(), QStringLiteral("  LUMO  -  FOR PARENTS AND TEACHERS."));
        place()->close();
        QVERIFY(!place());
        QCOMPARE(currentLanguage(), Language::Nederlands);

        // A wrong PIN lets nothing in and leaves the game's language.
        c.rt.onInput = [](const BoxRecord&) { return QStringLiteral("1111"); };
        ouders();
        QVERIFY(!place());
        QCOMPARE(currentLanguage(), Language::Nederlands);
    }

    // The class's report from the server's rows, in any order: a page per
    // child, the time played counted from the exercises as on one computer.
    void classReportFromRows()
    {
        const QDateTime at(QDate(2026, 3, 2), QTime(9, 0));
        QList<ExerciseRecord> rows{exercise("Bram", at.addDays(1), 4, true), exercise("Anna", at, 3, true),
                                   exercise("Bram", at, 3, false)};
        for (ExerciseRecord& r : rows)
            r.secondsUsed = 7;
        const QList<ReportData> data = classReportData(rows);
        QCOMPARE(data.size(), 2);
        QCOMPARE(data[1].name, QStringLiteral("Bram"));
        QCOMPARE(data[1].exercises, 2);
        QCOMPARE(data[1].daysPlayed, 2);
        QCOMPARE(data[1].from, at.date());
        QCOMPARE(data[1].longestRight, 4);
        // One exercise a day, each with the seconds it took to choose.
        QCOMPARE(data[1].secondsPlayed, 2 * 7);
        QCOMPARE(playedTimeText(data[1].secondsPlayed), QStringLiteral("minder dan een minuut"));
    }

    // Printing goes through the print hook (the system's dialog in the
    // game); the window saves the report where it is asked and says so.
    void reportFromTheWindow()
    {
        TwoChildren c;
        AdultsWindow w(c.rt, c.store, {}, 1.0);
        w.chooseChild(QStringLiteral("Anna"));
        const QString printed = c.dir.filePath(QStringLiteral("afgedrukt.pdf"));
        int prints = 0;
        w.setPrintHook([&](QWidget*, const std::function<bool(QPagedPaintDevice&)>& paint) {
            ++prints;
            QPdfWriter pdf(printed);
            return paint(pdf);
        });
        w.findChild<QPushButton*>(QStringLiteral("cmdAfdrukken"))->click();
        QCOMPARE(prints, 1);
        QVERIFY(pdfText(printed).contains(QStringLiteral("rapport van Anna")));
        QVERIFY(!pdfText(printed).contains(QStringLiteral("Bram")));

        const QString saved = c.dir.filePath(QStringLiteral("klas.pdf"));
        c.rt.onSaveFile = [saved](const QString&) { return saved; };
        w.findChild<QCheckBox*>(QStringLiteral("chkAlleKinderen"))->setChecked(true);
        w.findChild<QPushButton*>(QStringLiteral("cmdRapport"))->click();
        QCOMPARE(c.rt.boxes.back().text, QStringLiteral("Het rapport is bewaard in ") + saved + QLatin1Char('.'));
        const QString text = pdfText(saved);
        QVERIFY(text.contains(QStringLiteral("rapport van Anna"))
                && text.contains(QStringLiteral("rapport van Bram")));
    }

    // With a class server the connection's state is told with its reason,
    // from a check that runs off the UI thread, again at "Verbinding testen".
    void connectionState()
    {
        TwoChildren c;
        AdultsWindow w(c.rt, c.store, {}, 1.0);
        auto* label = w.findChild<QLabel*>(QStringLiteral("lblVerbinding"));
        auto* test = w.findChild<QPushButton*>(QStringLiteral("cmdVerbindingTesten"));
        QVERIFY(label->isHidden() && test->isHidden()); // no class server
        std::atomic<int> checks{0};
        QThread* ui = QThread::currentThread();
        std::atomic<bool> offTheUiThread{true};
        w.setServerCheck([&] {
            if (QThread::currentThread() == ui)
                offTheUiThread = false;
            ServerCheckResult r;
            r.kind = ++checks == 1 ? ServerCheckResult::Kind::CertificateName : ServerCheckResult::Kind::Ok;
            r.words = checks == 1 ? QStringLiteral("Het certificaat van de server is voor een andere naam.")
                                  : QStringLiteral("De klassenserver is goed te bereiken.");
            return r;
        });
        QVERIFY(!label->isHidden() && !test->isHidden());
        QTRY_COMPARE(label->text(), QStringLiteral("Het certificaat van de server is voor een andere naam."));
        QTRY_VERIFY(test->isEnabled());
        test->click();
        QTRY_COMPARE(label->text(), QStringLiteral("De klassenserver is goed te bereiken."));
        QCOMPARE(checks.load(), 2);
        QVERIFY(offTheUiThread);
        QTRY_VERIFY(test->isEnabled());
    }

    // The CSV of one child, with the pictures' names, and where it went.
    void csvOfOneChild()
    {
        TwoChildren c;
        QStringList names{"hond", "kikker", "vis", "kuiken", "lieveheersbeestje"};
        AdultsWindow w(c.rt, c.store, names, 1.0);
        w.chooseChild(QStringLiteral("Anna"));
        const QString csv = c.dir.filePath(QStringLiteral("anna.csv"));
        c.rt.onSaveFile = [csv](const QString&) { return csv; };
        w.exportCsv();
        QCOMPARE(c.rt.boxes.back().text, QStringLiteral("Bewaard in ") + csv + QLatin1Char('.'));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 12); // the header, 10 exercises, the end
        QVERIFY2(lines[1].contains(";hond kikker vis;hond kikker vis;"), lines[1].constData());
        QVERIFY2(lines[2].contains(";hond kikker vis;kikker vis kuiken;"), lines[2].constData());
        // A folder that cannot be written: said why.
        c.rt.onSaveFile = [&c](const QString&) { return c.dir.filePath(QStringLiteral("geen/map/x.csv")); };
        w.exportCsv();
        QVERIFY(c.rt.boxes.back().text.startsWith(QStringLiteral("Het bestand kon niet worden bewaard:")));
    }
};

QTEST_MAIN(TestAdults)
#include "tst_adults.moc"
