// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options: help, version, the history as CSV without a
// window, and what a wrong option gets. Also through the built program,
// which must answer them without a display.
#include "app/commandline.h"
#include "history/adultpin.h"
#include "history/historyconfig.h"
#include "history/historystore.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace lumo;

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the arguments, the exit status, and the start of stdout and stderr. An '@' in
    // args or err stands for the test's temporary folder. An empty out or err means that stream
    // must stay empty.
    void options_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out"); // the start of stdout
        QTest::addColumn<QString>("err"); // the start of stderr
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Gebruik: lumo [OPTIE]"
                              << "";
        QTest::newRow("version") << QStringList{"--version"} << 0 << "lumo 1."
                                 << "";
        // A wrong option gives status 2 and its own line on stderr, followed by the usage.
        QTest::newRow("unknown") << QStringList{"--kleur"} << 2 << ""
                                 << "lumo: onbekende optie: --kleur\nGebruik:";
        // Qt's own options are not taken out before runCommandLine sees them, so -platform counts
        // as unknown.
        QTest::newRow("a Qt option is unknown too") << QStringList{"-platform", "xcb"} << 2 << ""
                                                    << "lumo: onbekende optie: -platform";
        QTest::newRow("export without file") << QStringList{"--export-history"} << 2 << ""
                                             << "lumo: --export-history verwacht";
        QTest::newRow("export") << QStringList{"--export-history", "@/uit.csv"} << 0 << ""
                                << "";
        QTest::newRow("export with =") << QStringList{"--export-history=@/uit.csv"} << 0 << ""
                                       << "";
        // A folder that is not there is a write failure, status 1, not a usage fault. The system's
        // reason follows the colon, so only the start is compared.
        QTest::newRow("export to a missing folder")
            << QStringList{"--export-history", "@/geen/uit.csv"} << 1 << ""
            << "lumo: kan @/geen/uit.csv niet schrijven: ";
        // --help is accepted only on its own. Anything with it is refused before help is printed.
        QTest::newRow("help and more") << QStringList{"--help", "--version"} << 2 << ""
                                       << "lumo: onbekende optie";
        QTest::newRow("no short forms") << QStringList{"-help"} << 2 << ""
                                        << "lumo: onbekende optie: -help\nGebruik:";
        QTest::newRow("help and a word") << QStringList{"--help", "x"} << 2 << ""
                                         << "lumo: onbekende optie: x\n";
        QTest::newRow("a word and help") << QStringList{"x", "--help"} << 2 << ""
                                         << "lumo: onbekende optie: x\n";
        QTest::newRow("a word") << QStringList{"klas"} << 2 << ""
                                << "lumo: onbekende optie: klas\n";
        QTest::newRow("an unknown option after a known one")
            << QStringList{"--version", "--kleur=rood"} << 2 << ""
            << "lumo: onbekende optie: --kleur=rood\n";
        // A second file name is a usage fault, with the same message as an empty value after '='.
        QTest::newRow("export to two files") << QStringList{"--export-history", "@/a.csv", "@/b.csv"} << 2 << ""
                                             << "lumo: --export-history verwacht één bestandsnaam\n";
        // A successful --reset-pin reports on stdout. The check in options() also requires that
        // the PIN file is gone afterwards.
        QTest::newRow("reset-pin") << QStringList{"--reset-pin"} << 0
                                   << "De pincode voor ouders en leerkrachten is gewist"
                                   << "";
        QTest::newRow("reset-pin and more") << QStringList{"--reset-pin", "1234"} << 2 << ""
                                            << "lumo: --reset-pin verwacht niets erachter\n";
        QTest::newRow("report without a file") << QStringList{"--report", "Anna"} << 2 << ""
                                               << "lumo: --report verwacht een naam en een bestandsnaam\n";
        // The store only knows Anna, so Bram is an unknown child: status 1 with why.
        QTest::newRow("report of an unknown child") << QStringList{"--report", "Bram", "@/r.pdf"} << 1 << ""
                                                    << "lumo: Lumo kent geen kind met de naam Bram\n";
        QTest::newRow("export with = and nothing") << QStringList{"--export-history="} << 2 << ""
                                                   << "lumo: --export-history verwacht één bestandsnaam\n";
    }
    // Fills a fresh data folder with one child, one exercise and an adult PIN, then runs the
    // options of one row and checks status, output and files.
    void options()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir dir;
        // '@' is replaced in every argument, so each row writes only inside this test's own
        // folder.
        for (QString& a : args)
            a.replace('@', dir.path());
        // Only the missing-folder row uses '@' in err. Its message names the full path.
        err.replace('@', dir.path());
        {
            // The block ends the store's life before runCommandLine uses the same data folder.
            HistoryStore s(HistoryStore::fileIn(dir.path() + "/data"));
            QVERIFY(s.open());
            // Anna must be known to the store for the report rows to find her.
            s.remember("Anna", QDateTime::currentDateTime());
            ExerciseRecord r;
            r.uuid = "u1";
            r.player = "Anna";
            // A fixed time, so the CSV line at the end can be compared as text.
            r.playedAt = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate);
            r.figures = 3;
            r.task = {1, 2, 3};
            r.answer = {1, 2, 3};
            QVERIFY(s.record(r));
        }
        // A PIN of the adults' place, for --reset-pin to clear.
        QVERIFY(writeAdultPinHash(adultPinFileIn(dir.path() + "/data"), "$argon2id$v=19$m=65536,t=2,p=1$x$y"));
        QString o;
        QString e;
        QTextStream os(&o);
        QTextStream es(&e);
        // "lumo" fills the program-name place, so args are read from the second entry onward.
        QCOMPARE(runCommandLine(QStringList{"lumo"} + args, dir.path() + "/data", os, es), status);
        QVERIFY2(out.isEmpty() || o.startsWith(out), qPrintable(o));
        QVERIFY2(err.isEmpty() || e.startsWith(err), qPrintable(e));
        // Together with the startsWith checks, an expected stream must have text and an unexpected
        // one none. For example, "help" must not write to stderr.
        QCOMPARE(o.isEmpty(), out.isEmpty());
        QCOMPARE(e.isEmpty(), err.isEmpty());
        // The PIN file must stay in every case except a --reset-pin that ends with 0. "reset-pin
        // and more" ends with 2, so its file stays.
        QCOMPARE(QFile::exists(adultPinFileIn(dir.path() + "/data")), args[0] != "--reset-pin" || status != 0);
        // This covers both the "--export-history" and the "--export-history=" rows. Failed exports
        // are left out by their status.
        if (status == 0 && args[0].startsWith("--export-history")) {
            QFile csv(dir.path() + "/uit.csv");
            QVERIFY(csv.open(QIODevice::ReadOnly));
            // One record splits on '\n' into three parts: one line before it, the record, and what
            // follows the last newline.
            const QList<QByteArray> lines = csv.readAll().split('\n');
            QCOMPARE(lines.size(), 3);
            // Fields are split by ';', with date and time apart and the numbers space-separated.
            // The trailing ';' means more fields follow.
            QVERIFY(lines[1].startsWith("Anna;2026-03-01;10:00:00;3;1 2 3;1 2 3;"));
        }
    }

    // A lumo.conf that cannot be read fails the export: the school's
    // settings are not known, and one computer's rows are no class.
    void aConfigFaultFailsTheExport()
    {
        QTemporaryDir dir;
        // A folder named lumo.conf exists but cannot be read as a file, so load records a fault.
        QVERIFY(QDir().mkpath(dir.path() + "/lumo.conf"));
        const HistoryConfig config = HistoryConfig::load(QString(), dir.path() + "/lumo.conf");
        QString o;
        QString e;
        QTextStream os(&o);
        QTextStream es(&e);
        // The run fails with 1 and writes no CSV rather than exporting this computer's rows alone.
        QCOMPARE(runCommandLine({"lumo", "--export-history", dir.path() + "/uit.csv"}, dir.path() + "/data",
                                config, os, es),
                 1);
        QVERIFY2(e.contains("lumo.conf is niet te lezen"), qPrintable(e));
        QVERIFY(!QFile::exists(dir.path() + "/uit.csv"));
    }

    // A class server in lumo.conf that cannot be used is told in the
    // program's own words, and nothing is written.
    void anUnusableClassServerIsTold()
    {
        QTemporaryDir dir;
        QString o;
        QString e;
        QTextStream os(&o);
        QTextStream es(&e);
        const QString file = dir.path() + "/uit.csv";
        // The data folder is the temporary folder itself. The mysql scheme is what makes the
        // server unusable.
        QCOMPARE(runCommandLine({"lumo", "--export-history", file}, dir.path(),
                                HistoryConfig::fromUrl("mysql://lumo@school/lumo"), os, es),
                 1);
        // The whole of stderr is compared, not just its start.
        QCOMPARE(e,
                 QStringLiteral("lumo: de klassenserver in lumo.conf is niet te gebruiken: het adres begint "
                                "niet met postgresql://\n"));
        QVERIFY(o.isEmpty());
        QVERIFY(!QFile::exists(file));
    }

    // The program itself, with no display at all.
    void theProgramAnswersWithoutADisplay()
    {
        // As XDG_DATA_HOME, this folder receives the program's data, so the user's real history is
        // not touched.
        QTemporaryDir home;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With these removed, no display can be reached. A run that needs one would fail here.
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_DATA_HOME", home.path());
        p.setProcessEnvironment(env);
        // LUMO_BINARY is the path of the built program, given to the test at build time.
        p.start(LUMO_BINARY, {"--export-history", home.path() + "/alles.csv"});
        // waitForFinished returns false after 30 seconds, so a hanging program fails the test.
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY(QFile::exists(home.path() + "/alles.csv"));
        // The store is created under XDG_DATA_HOME/lumo even though no history existed.
        QVERIFY(QFile::exists(home.path() + "/lumo/history.sqlite"));
        // The same QProcess is reused once the first run has finished.
        p.start(LUMO_BINARY, {"--onbekend"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("Gebruik: lumo"));
        // Usage for a wrong option goes to stderr only.
        QVERIFY(p.readAllStandardOutput().isEmpty());
    }

    // The report of one child as a PDF, by the built program, without a
    // display: what pdftotext reads in it is the child's name and counts.
    void aReportWithoutAWindow()
    {
        QTemporaryDir home;
        {
            // Same place the program uses with XDG_DATA_HOME set to home, as the export test
            // shows.
            HistoryStore s(HistoryStore::fileIn(home.path() + "/lumo"));
            QVERIFY(s.open());
            s.remember("Anna", QDateTime::currentDateTime());
            for (int i = 0; i < 3; ++i) {
                ExerciseRecord r;
                r.uuid = QStringLiteral("u%1").arg(i);
                r.player = "Anna";
                // Three exercises 40 seconds apart on the same day, each with its own uuid.
                r.playedAt = QDateTime::fromString("2026-03-01T10:00:00", Qt::ISODate).addSecs(40 * i);
                r.figures = 3;
                r.task = {1, 2, 3};
                r.answer = {1, 2, 3};
                r.rightPositions = 3;
                r.fullyRight = true;
                QVERIFY(s.record(r));
            }
        }
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("XDG_DATA_HOME", home.path());
        p.setProcessEnvironment(env);
        const QString pdf = home.path() + "/rapport.pdf";
        // "anna" in lower case must still find Anna. The PDF shows the stored spelling.
        p.start(LUMO_BINARY, {"--report", "anna", pdf});
        QVERIFY(p.waitForFinished(60000));
        // On failure, the program's stderr is shown as the reason.
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QProcess text;
        // "-" makes pdftotext write the text to stdout. -layout keeps the label and its number on
        // one line. The test needs pdftotext on the path.
        text.start("pdftotext", {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(30000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(read.contains("Anna"), qPrintable(read));
        // \b after 3 keeps, for example, 30 from counting as three exercises.
        QVERIFY(read.contains(QRegularExpression("Oefeningen:\\s+3\\b")));
        QVERIFY(read.contains("1 maart 2026"));
        // An unknown child and a file that cannot be written: 1, with why.
        p.start(LUMO_BINARY, {"--report", "Bram", home.path() + "/bram.pdf"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains("geen kind met de naam Bram"));
        // A nested folder that does not exist makes the PDF unwritable, which gives 1.
        p.start(LUMO_BINARY, {"--report", "Anna", home.path() + "/geen/map/r.pdf"});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 1);
        QVERIFY(p.readAllStandardError().contains("lumo: kan "));
        // The unknown child's run must not have left a file behind.
        QVERIFY(!QFile::exists(home.path() + "/bram.pdf"));
    }
};

// Runs the tests with a QCoreApplication, so no GUI platform is loaded.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
