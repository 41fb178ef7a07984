// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game in a class with a server (a real PostgreSQL server of the
// test's own): each classroom computer is a game with a home of its own
// and its own name; what the children play reaches the teacher's "Mijn
// voortgang" and the export of the built program, a server that is down
// or refuses the password never holds the game, and a lumo.conf without a
// usable server changes nothing but one box.
#include "support/gamefixture.h"
#include "support/pgserver.h"

#include "app/commandline.h"
#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/syncworker.h"
#include "history/teacherstore.h"
#include "progress/adultswindow.h"
#include "progress/progresswindow.h"

#include <QDir>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString Klas = QStringLiteral("groep 5");

// The account's lumo.conf of a computer whose home is `home`.
QString writeConfig(const QString& home, const QString& lines)
{
    const QString folder = home + QStringLiteral("/config/lumo");
    QDir().mkpath(folder);
    QFile f(folder + QStringLiteral("/lumo.conf"));
    if (!f.open(QIODevice::WriteOnly) || f.write(lines.toUtf8()) != lines.toUtf8().size())
        return {};
    return f.fileName();
}

// A classroom computer: a game with a home of its own (its data folder is
// there too) whose lumo.conf holds `lines`, called `machine`.
std::unique_ptr<GameFixture> computer(const QString& machine, const QString& lines)
{
    auto f = std::make_unique<GameFixture>();
    const QString conf = writeConfig(f->rt.dataHome.path(), lines);
    // Only this computer's file: never the machine's /etc/lumo.
    f->game->history().setClassServer(HistoryConfig::load(QString(), conf), machine);
    f->game->setProgressLibrary(lumo_progress_library(ProgressLibrary::InterfaceVersion));
    return f;
}

QString serverLines(const QString& url, const QString& klas = Klas)
{
    return QStringLiteral("[history]\nserver=") + url + QStringLiteral("\nclass=") + klas + QStringLiteral("\n");
}

// `n` more exercises of the series that runs, each fully right.
void playOn(MainScreen& m, int n)
{
    for (int i = 0; i < n; ++i)
        playRightAnswer(m);
}

// Starts a series and plays `n` exercises.
void play(MainScreen& m, int n)
{
    m.series().cmdStarten_Click();
    playOn(m, n);
}

int boxesSaying(const TestRuntime& rt, const QString& start)
{
    int n = 0;
    for (const BoxRecord& b : rt.boxes)
        n += b.text.startsWith(start) ? 1 : 0;
    return n;
}

QString text(const QWidget* w, const char* name)
{
    auto* l = w->findChild<QLabel*>(QLatin1String(name));
    return l && !l->isHidden() ? l->text() : QString();
}

// The adults' place of a "Mijn voortgang" window, through its PIN.
AdultsWindow* openAdults(TestRuntime& rt, ProgressWindow* w)
{
    auto earlier = rt.onInput;
    rt.onInput = [earlier](const BoxRecord& b) {
        if (b.kind == BoxRecord::Secret)
            return QStringLiteral("2468");
        return earlier ? earlier(b) : QString();
    };
    w->findChild<QPushButton*>(QStringLiteral("cmdOuders"))->click();
    return w->findChild<AdultsWindow*>();
}

QStringList tableRow(const QTableWidget* t, int row)
{
    QStringList cells;
    for (int c = 0; c < t->columnCount(); ++c)
        cells << (t->item(row, c) ? t->item(row, c)->text() : QString());
    return cells;
}

} // namespace

class TestClassServer : public QObject {
    Q_OBJECT

    PgServer server_;

    QString serverRows(const QString& select)
    {
        return server_.sql(QStringLiteral("SELECT ") + select + QStringLiteral(" FROM lumo.exercises"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    void init()
    {
        if (!server_.isRunning())
            QVERIFY(server_.resume());
        QVERIFY(server_.setLumoPassword(PgServer::lumoPassword));
        QVERIFY(!server_.sql(QStringLiteral("DROP TABLE IF EXISTS lumo.exercises, lumo.lumo_schema")).isNull());
    }

    // Anna and Bram play on two computers; the teacher's third computer
    // shows them together, and the built program exports them, the rows
    // of another class left out.
    void twoComputersOneClass()
    {
        const QString url = server_.url();
        auto anna = computer(QStringLiteral("pc-anna"), serverLines(url));
        play(anna->start(QStringLiteral("Anna")), 2);
        auto bram = computer(QStringLiteral("pc-bram"), serverLines(url));
        play(bram->start(QStringLiteral("Bram")), 3);
        QVERIFY(anna->game->history().syncWorker() && bram->game->history().syncWorker());
        // Sent at each check, well before the worker's own look every 30 s.
        QTRY_COMPARE_WITH_TIMEOUT(server_.sql(QStringLiteral("SELECT player, machine, class_name, "
                                                             "COUNT(DISTINCT uuid) FROM lumo.exercises "
                                                             "GROUP BY 1, 2, 3 ORDER BY 1")),
                                  QStringLiteral("Anna|pc-anna|groep 5|2\nBram|pc-bram|groep 5|3"), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(anna->game->history().syncWorker()->unsentCount(), 0, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(bram->game->history().syncWorker()->unsentCount(), 0, 15000);
        QCOMPARE(serverRows(QStringLiteral("COUNT(*)")), QStringLiteral("5"));
        // Each computer's own history holds its class and name too.
        QCOMPARE(anna->game->history().store()->exercises().size(), 2);
        QCOMPARE(anna->game->history().store()->exercises().first().className, Klas);
        QCOMPARE(anna->game->history().store()->exercises().first().machine, QStringLiteral("pc-anna"));
        // Another class on the same server.
        QVERIFY(!server_
                     .sql(QStringLiteral("INSERT INTO lumo.exercises SELECT 'other-' || uuid, 'Cas', played_at, "
                                         "figures, task, answer, right_positions, fully_right, points, "
                                         "time_bonus, seconds_used, timing, level_mode, 'pc-cas', 'groep 6' "
                                         "FROM lumo.exercises WHERE player = 'Bram'"))
                     .isNull());

        // The teacher has played nothing here.
        auto juf = computer(QStringLiteral("pc-juf"), serverLines(url));
        MainScreen& m = juf->start(QStringLiteral("Juf"));
        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(juf->game->progressWindow());
        QVERIFY(w);
        // The child's window shows no class; the adults' place does.
        QVERIFY(!w->findChild<QTableWidget*>());
        AdultsWindow* adults = openAdults(juf->rt, w);
        QVERIFY(adults);
        auto* table = adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        QTRY_COMPARE_WITH_TIMEOUT(table->columnCount(), 9, 20000);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(7)->text(), QStringLiteral("Klas"));
        QCOMPARE(table->horizontalHeaderItem(8)->text(), QStringLiteral("Computer"));
        table->sortItems(0);
        QStringList anna0 = tableRow(table, 0);
        QStringList bram0 = tableRow(table, 1);
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QVERIFY2(anna0[1].startsWith(today), qPrintable(anna0[1]));
        anna0[1].clear();
        bram0[1].clear();
        QCOMPARE(anna0, QStringList({"Anna", "", "2", "100", "3", "", "", "groep 5", "pc-anna"}));
        QCOMPARE(bram0, QStringList({"Bram", "", "3", "100", "3", "", "", "groep 5", "pc-bram"}));
        QCOMPARE(text(adults, "lblKlaslijst"), QString());
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "lblNietVerzonden"),
                                  QStringLiteral("Alles is naar de school gestuurd."), 20000);
        // A child of the class is not this computer's to delete.
        adults->chooseChild(QStringLiteral("Bram"));
        adults->deleteChild();
        QCOMPARE(juf->rt.messageBoxes().last().text,
                 QStringLiteral("Op deze computer is niets van Bram bewaard."));
        QCOMPARE(serverRows(QStringLiteral("COUNT(*)")), QStringLiteral("8"));

        // The parents' button saves the class as well, without holding the
        // window while the rows come.
        const QString fromWindow = juf->rt.dataHome.path() + QStringLiteral("/klas-venster.csv");
        juf->rt.onSaveFile = [fromWindow](const QString&) { return fromWindow; };
        adults->findChild<QCheckBox*>(QStringLiteral("chkAlleKinderen"))->setChecked(true);
        adults->findChild<QPushButton*>(QStringLiteral("cmdExporteren"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(fromWindow), 20000);
        // And the class's report, from the same rows: a page per child.
        const QString report = juf->rt.dataHome.path() + QStringLiteral("/klas.pdf");
        juf->rt.onSaveFile = [report](const QString&) { return report; };
        adults->findChild<QPushButton*>(QStringLiteral("cmdRapport"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(report), 20000);
        {
            QProcess text;
            text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report, QStringLiteral("-")});
            QVERIFY(text.waitForFinished(30000));
            const QString read = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(read.contains(QStringLiteral("rapport van Anna"))
                         && read.contains(QStringLiteral("rapport van Bram"))
                         && !read.contains(QStringLiteral("Cas")),
                     qPrintable(read));
        }

        // The built program, as the teacher runs it in her own account.
        const QString home = juf->rt.dataHome.path();
        const QString csv = home + QStringLiteral("/klas.csv");
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMO_BINARY), {QStringLiteral("--export-history"), csv});
        QVERIFY(p.waitForFinished(60000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QVERIFY2(lines[0].endsWith(";klok;niveau;klas;computer\r"), lines[0].constData());
        QCOMPARE(lines.size(), 6);
        for (int i = 1; i <= 5; ++i) {
            const QByteArray who = i <= 2 ? "Anna" : "Bram";
            const QByteArray start = who + ';' + today.toUtf8() + ';';
            const QByteArray end = ";gewoon;gekozen;groep 5;pc-" + who.toLower() + '\r';
            QVERIFY2(lines[i].startsWith(start) && lines[i].endsWith(end), lines[i].constData());
        }
        // The window's file holds the very same.
        QFile windowFile(fromWindow);
        QVERIFY(windowFile.open(QIODevice::ReadOnly));
        QVERIFY(file.seek(0));
        QCOMPARE(windowFile.readAll(), file.readAll());
    }

    // The server goes down: the child plays on, the window tells what is
    // waiting and that the class's list is not there, and once the server
    // is back every exercise arrives, once. The export says why it fails.
    void serverDownThenBack()
    {
        QVERIFY(server_.kill());
        {
            QTemporaryDir dir;
            QString o;
            QString e;
            QTextStream os(&o);
            QTextStream es(&e);
            const QString csv = dir.filePath(QStringLiteral("klas.csv"));
            QCOMPARE(runCommandLine({QStringLiteral("lumo"), QStringLiteral("--export-history"), csv}, dir.path(),
                                    HistoryConfig::fromUrl(server_.url(), Klas), os, es),
                     1);
            QVERIFY2(e.startsWith(QStringLiteral("lumo: de oefeningen van de klas zijn niet op te halen: ")
                                  + HistoryConfig::fromUrl(server_.url()).displayUrl()),
                     qPrintable(e));
            QVERIFY(!e.contains(PgServer::lumoPassword));
            QVERIFY(o.isEmpty());
            QVERIFY(!QFile::exists(csv));
        }

        auto anna = computer(QStringLiteral("pc-anna"), serverLines(server_.url()));
        MainScreen& m = anna->start(QStringLiteral("Anna"));
        play(m, 3);
        QCOMPARE(anna->game->history().store()->exercises().size(), 3);
        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(anna->game->progressWindow());
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "lblNietVerzonden"),
                                  QStringLiteral("Nog niet naar de school gestuurd: 3 oefeningen."), 30000);
        AdultsWindow* adults = openAdults(anna->rt, w);
        QVERIFY(adults);
        QTRY_COMPARE_WITH_TIMEOUT(
            text(adults, "lblKlaslijst"),
            QStringLiteral("De lijst van de klas kon niet worden opgehaald: de klassenserver is niet "
                           "te bereiken."),
            30000);
        // Saving the class now keeps this computer's exercises, and says so.
        const QString saved = anna->rt.dataHome.path() + QStringLiteral("/klas.csv");
        anna->rt.onSaveFile = [saved](const QString&) { return saved; };
        adults->findChild<QPushButton*>(QStringLiteral("cmdExporteren"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(boxesSaying(anna->rt, QStringLiteral("De oefeningen van de klas konden niet")),
                                  1, 30000);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\nAnna;"), 3);
        auto* table = adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(tableRow(table, 0).value(2), QStringLiteral("3"));

        QVERIFY(server_.resume());
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "lblNietVerzonden"),
                                  QStringLiteral("Alles is naar de school gestuurd."), 90000);
        QCOMPARE(serverRows(QStringLiteral("COUNT(*), COUNT(DISTINCT uuid), MIN(machine), MIN(class_name)")),
                 QStringLiteral("3|3|pc-anna|groep 5"));
        // The open window gets the class's list once the server is back.
        QTRY_COMPARE_WITH_TIMEOUT(table->columnCount(), 9, 30000);
        QVERIFY(adults->findChild<QLabel*>(QStringLiteral("lblKlaslijst"))->isHidden());
        QCOMPARE(boxesSaying(anna->rt, QStringLiteral("De klassenserver")), 0);
    }

    // A server that takes the connection and never answers holds neither
    // a click, nor the window, nor the way out.
    void aSilentServerNeverHoldsTheGame()
    {
        const test::SilentServer silent;
        QVERIFY(silent.isListening());
        const QString url = silent.url(10);
        {
            auto anna = computer(QStringLiteral("pc-anna"), serverLines(url));
            QElapsedTimer clock;
            clock.start();
            MainScreen& m = anna->start(QStringLiteral("Anna"));
            play(m, 3);
            m.imgVoortgang_Click();
            anna->game->progressWindow()->close();
            anna->rt.onMessage = [](const BoxRecord& b) {
                return b.buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
            };
            anna->game->quit();
            QVERIFY(anna->game->endScreen());
            // Ten seconds of waiting for the server would show here.
            QVERIFY2(clock.elapsed() < 7000, "the game waited for the server");
            QCOMPARE(anna->game->history().store()->exercises().size(), 3);
        }
    }

    // A wrong password: told once, in the game's own words; the child
    // plays on, and the exercises wait until the password is put right.
    void wrongPasswordToldOnce()
    {
        QVERIFY(server_.setLumoPassword(QStringLiteral("een-ander-wachtwoord")));
        auto anna = computer(QStringLiteral("pc-anna"), serverLines(server_.url()));
        MainScreen& m = anna->start(QStringLiteral("Anna"));
        play(m, 2);
        const QString told = GameHistory::serverRefusalText(ServerStore::Fault::WrongPassword);
        QTRY_COMPARE_WITH_TIMEOUT(boxesSaying(anna->rt, told), 1, 20000);
        for (const BoxRecord& b : anna->rt.boxes)
            if (b.text == told)
                QCOMPARE(b.title, ProgramTitle);
        playOn(m, 1);
        QTRY_COMPARE_WITH_TIMEOUT(anna->game->history().syncWorker()->unsentCount(), 3, 20000);
        QTest::qWait(2500); // a retry or two
        QCOMPARE(boxesSaying(anna->rt, told), 1);
        QCOMPARE(anna->game->history().store()->exercises().size(), 3);

        QVERIFY(server_.setLumoPassword(PgServer::lumoPassword));
        QTRY_COMPARE_WITH_TIMEOUT(anna->game->history().syncWorker()->unsentCount(), 0, 90000);
        QCOMPARE(serverRows(QStringLiteral("COUNT(DISTINCT uuid)")), QStringLiteral("3"));
        QCOMPARE(boxesSaying(anna->rt, told), 1);
    }

    // Without a usable server the game is the game of one computer: no
    // sender, no class in the rows, nothing about the school in the window;
    // a server line that cannot be used is said once.
    void noUsableServer_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("told");
        QTest::newRow("no server key") << "[history]\nclass=groep 5\n" << 0;
        QTest::newRow("not a PostgreSQL address") << "[history]\nserver=mysql://school/lumo\nclass=groep 5\n"
                                                  << 1;
        QTest::newRow("port out of range") << "[history]\nserver=postgresql://lumo@school:99999/lumo\n" << 1;
    }
    void noUsableServer()
    {
        QFETCH(QString, lines);
        QFETCH(int, told);
        auto f = computer(QStringLiteral("pc-anna"), lines);
        MainScreen& m = f->start(QStringLiteral("Anna"));
        QCOMPARE(boxesSaying(f->rt, QStringLiteral("De instelling voor de klassenserver klopt niet")), told);
        QCOMPARE(f->rt.boxes.size(), size_t(1 + told));
        QVERIFY(!f->game->history().syncWorker());
        play(m, 1);
        const QList<ExerciseRecord> done = f->game->history().store()->exercises();
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0].className, QString());
        QCOMPARE(done[0].machine, QStringLiteral("pc-anna"));
        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(f->game->progressWindow());
        QCOMPARE(text(w, "lblNietVerzonden"), QString());
        AdultsWindow* adults = openAdults(f->rt, w);
        QVERIFY(adults);
        QCOMPARE(text(adults, "lblKlaslijst"), QString());
        QCOMPARE(adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"))->columnCount(), 7);
        // And the export is this computer's, as it always was.
        QTemporaryDir dir;
        QString o;
        QString e;
        QTextStream os(&o);
        QTextStream es(&e);
        const QString csv = dir.filePath(QStringLiteral("uit.csv"));
        const QString conf = f->rt.dataHome.path() + QStringLiteral("/config/lumo/lumo.conf");
        QCOMPARE(runCommandLine({QStringLiteral("lumo"), QStringLiteral("--export-history"), csv}, f->rt.dataDir,
                                HistoryConfig::load(QString(), conf), os, es),
                 told);
        if (told == 0) {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray all = file.readAll();
            QVERIFY(all.contains(";klok;niveau\r\nAnna;"));
            QVERIFY(!all.contains("klas"));
        } else {
            QVERIFY2(e.startsWith(QStringLiteral("lumo: de klassenserver in lumo.conf is niet te gebruiken: ")),
                     qPrintable(e));
        }
    }

    // On a server set up for the school the pupils' login only adds: the
    // children play and send as before, "Mijn voortgang" shows this
    // computer's players under a short note and never nags, and the class
    // is the teacher's to read with her own login. A computer is called as
    // its lumo.conf names it.
    void aSetUpServerShowsNoClassToPupils()
    {
        const QString db = QStringLiteral("school");
        QVERIFY(server_.makeDatabase(db));
        QString why;
        QVERIFY2(server_.setUpSchool(db, &why), qPrintable(why));
        QVERIFY(server_.addTeacher(QStringLiteral("juf"), QStringLiteral("juf-geheim-1"), {Klas}, db));
        const QString url = server_.url(QStringLiteral("lumo"), db);

        auto anna = std::make_unique<GameFixture>();
        const QString conf =
            writeConfig(anna->rt.dataHome.path(), serverLines(url) + QStringLiteral("machine=lokaal-2-pc-7\n"));
        anna->game->history().setClassServer(HistoryConfig::load(QString(), conf));
        anna->game->setProgressLibrary(lumo_progress_library(ProgressLibrary::InterfaceVersion));
        MainScreen& m = anna->start(QStringLiteral("Anna"));
        play(m, 2);
        auto bram = computer(QStringLiteral("pc-bram"), serverLines(url));
        play(bram->start(QStringLiteral("Bram")), 1);
        QTRY_COMPARE_WITH_TIMEOUT(
            server_.sql(QStringLiteral("SELECT player, machine, COUNT(*) FROM lumo.exercises "
                                       "GROUP BY 1, 2 ORDER BY 1"),
                        db),
            QStringLiteral("Anna|lokaal-2-pc-7|2\nBram|pc-bram|1"), 20000);

        m.imgVoortgang_Click();
        auto* w = qobject_cast<ProgressWindow*>(anna->game->progressWindow());
        AdultsWindow* adults = openAdults(anna->rt, w);
        QVERIFY(adults);
        QTRY_COMPARE_WITH_TIMEOUT(text(adults, "lblKlaslijst"), AdultsWindow::classClosedText(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "lblNietVerzonden"),
                                  QStringLiteral("Alles is naar de school gestuurd."), 20000);
        auto* table = adults->findChild<QTableWidget*>(QStringLiteral("tblSpelers"));
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(tableRow(table, 0).value(0), QStringLiteral("Anna"));
        // Saving keeps this computer's exercises, and says why.
        const QString saved = anna->rt.dataHome.path() + QStringLiteral("/klas.csv");
        anna->rt.onSaveFile = [saved](const QString&) { return saved; };
        adults->findChild<QPushButton*>(QStringLiteral("cmdExporteren"))->click();
        QCOMPARE(boxesSaying(anna->rt, AdultsWindow::classClosedText()), 1);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\nAnna;"), 2);

        // Once more, after more play: the same note, still no box.
        w->close();
        playOn(m, 1);
        m.imgVoortgang_Click();
        w = qobject_cast<ProgressWindow*>(anna->game->progressWindow());
        adults = openAdults(anna->rt, w);
        QVERIFY(adults);
        QTRY_COMPARE_WITH_TIMEOUT(text(adults, "lblKlaslijst"), AdultsWindow::classClosedText(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(text(w, "lblNietVerzonden"),
                                  QStringLiteral("Alles is naar de school gestuurd."), 20000);
        QCOMPARE(boxesSaying(anna->rt, QStringLiteral("De klassenserver")), 0);
        QCOMPARE(boxesSaying(anna->rt, AdultsWindow::classClosedText()), 1);

        // The teacher, with her own login, sees the class.
        TeacherStore juf(QStringLiteral("juf"));
        QVERIFY2(juf.open(HistoryConfig::fromUrl(url), QStringLiteral("juf"), QStringLiteral("juf-geheim-1")),
                 qPrintable(juf.errorText()));
        const QList<ClassOverviewRow> rows = juf.overview(Klas);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].exercises, 3);
        QCOMPARE(rows[0].lastMachine, QStringLiteral("lokaal-2-pc-7"));
        QCOMPARE(rows[1].name, QStringLiteral("Bram"));
    }

    // What the window says of the exercises still waiting.
    void unsentText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << 0 << "Alles is naar de school gestuurd.";
        QTest::newRow("one") << 1 << "Nog niet naar de school gestuurd: 1 oefening.";
        QTest::newRow("more") << 3 << "Nog niet naar de school gestuurd: 3 oefeningen.";
    }
    void unsentText()
    {
        QFETCH(int, count);
        QFETCH(QString, said);
        QCOMPARE(ProgressWindow::unsentText(count), said);
    }
};

QTEST_MAIN(TestClassServer)
#include "tst_classserver.moc"
