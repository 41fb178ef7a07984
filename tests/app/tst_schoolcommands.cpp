// SPDX-License-Identifier: GPL-3.0-or-later
// The school administrator's commands and a teacher's export, against a
// real PostgreSQL server of the test's own that starts without the pupils'
// role: the set-up makes it with the password it asks, a teacher's login
// gets its password from standard input, never from the command line, and
// no password ever shows in what the program writes.
#include "app/commandline.h"
#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/serverstore.h"
#include "history/teacherstore.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace lumo;
using namespace lumo::test;

namespace {

const QString JufPassword = QStringLiteral("juf-wachtwoord-9");

// What one run left: its exit status, its standard output and error as text, and the prompts it
// showed. The status starts at -1, so a run that never finished keeps -1 and fails every
// comparison with 0, 1 or 2.
struct Run {
    int status = -1;
    QString out;
    QString err;
    QStringList asked; // the prompts, in order
};

// The command in this process, each prompt answered from `answers`.
Run command(const QStringList& args, QStringList answers = {}, const HistoryConfig& config = HistoryConfig())
{
    // Runs the command line inside this test process, with a new temporary data folder for each
    // call, so no call sees files left by an earlier one.
    Run r;
    QTextStream os(&r.out);
    QTextStream es(&r.err);
    // Each prompt is recorded, then answered with the next entry of the local copy of `answers`;
    // once they run out it returns std::nullopt. The bool argument is ignored.
    const SecretPrompt ask = [&](const QString& prompt, bool) -> std::optional<QString> {
        r.asked << prompt;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    };
    QTemporaryDir data;
    // "lumo" is put in front as the program name, so callers pass only the options.
    r.status = runCommandLine(QStringList{QStringLiteral("lumo")} + args, data.path(), config, os, es, ask);
    return r;
}

} // namespace

// All test functions share one server and run in the order they are declared, so each one finds
// the roles and exercises the earlier ones left.
class TestSchoolCommands : public QObject {
    Q_OBJECT

    PgServer server_;
    // HOME and the XDG folders of the built program point in here. The pupils' computer keeps its
    // local history under data/lumo, and the exported CSV is written here too.
    QTemporaryDir home_;

    // The built program in a home of its own whose lumo.conf names the
    // class server; `input` is its standard input.
    Run program(const QStringList& args, const QByteArray& input = {})
    {
        // The child gets the system environment without DISPLAY, with HOME, XDG_CONFIG_HOME and
        // XDG_DATA_HOME pointing into home_. Its configuration and data are therefore looked for
        // there and not in the user's own folders.
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(LUMO_BINARY), args);
        // The input is written and the write channel closed before waiting, so a program reading
        // standard input finds its end after the given lines.
        p.write(input);
        p.closeWriteChannel();
        Run r;
        // It waits at most 60000 ms. After a timeout the Run keeps status -1 and empty texts.
        if (!p.waitForFinished(60000))
            return r;
        r.status = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // If the server fails to start, `why` gets the reason and the test shows it.
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
        // A server as a school has it before Lumo: no role for the pupils.
        QVERIFY(!server_.sql(QStringLiteral("DROP SCHEMA lumo CASCADE;DROP OWNED BY lumo")).isNull());
        QVERIFY(!server_.sql(QStringLiteral("DROP OWNED BY lumo;DROP ROLE lumo"), QStringLiteral("postgres"))
                     .isNull());
        // lumo.conf names the class server and the class "groep 5". The built program reads it
        // through XDG_CONFIG_HOME.
        QDir().mkpath(home_.filePath(QStringLiteral("config/lumo")));
        QFile conf(home_.filePath(QStringLiteral("config/lumo/lumo.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write((QStringLiteral("[history]\nserver=") + server_.url() + QStringLiteral("\nclass=groep 5\n"))
                       .toUtf8());
    }

    // A wrong use of a command changes nothing and says how.
    void usage_data()
    {
        // Each row gives the arguments and the start of the expected error text. usage() replaces
        // every '@' with the server's administrator URL.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("err");
        QTest::newRow("set-up without a server")
            << QStringList{"--school-setup"} << "lumo: --school-setup verwacht";
        QTest::newRow("not a PostgreSQL address")
            << QStringList{"--school-setup", "mysql://school/lumo"} << "lumo: het adres van de server is niet";
        QTest::newRow("no months") << QStringList{"--school-setup", "@", "--keep-months"}
                                   << "lumo: --keep-months";
        QTest::newRow("0 months") << QStringList{"--school-setup", "@", "--keep-months=0"}
                                  << "lumo: --keep-months";
        QTest::newRow("two servers") << QStringList{"--school-setup", "@", "@"}
                                     << "lumo: onbekend bij --school-setup";
        QTest::newRow("teacher without class")
            << QStringList{"--school-teacher", "@", "juf"} << "lumo: --school-teacher verwacht";
        // A password given as an option is refused as unknown, so a password can only come through
        // the prompt.
        QTest::newRow("a password on the command line")
            << QStringList{"--school-teacher", "@", "juf", "--password=geheim", "groep 5"}
            << "lumo: onbekend bij --school-teacher: --password";
        // A name starting with "pg_" is refused before anything is asked.
        QTest::newRow("a name of PostgreSQL's own")
            << QStringList{"--school-teacher", "@", "pg_juf", "groep 5"} << "lumo: \"pg_juf\" kan geen naam";
        QTest::newRow("maintenance and more")
            << QStringList{"--school-maintenance", "@", "extra"} << "lumo: --school-maintenance verwacht";
        QTest::newRow("teacher without a name")
            << QStringList{"--export-history", "uit.csv", "--teacher"} << "lumo: --export-history verwacht";
    }
    void usage()
    {
        // Each row must end with status 2 and the expected error, and no prompt may have been
        // shown: the arguments are refused before any question.
        QFETCH(QStringList, args);
        QFETCH(QString, err);
        // The replacement also works inside a longer argument.
        for (QString& a : args)
            a.replace(QLatin1Char('@'), server_.adminUrl());
        const Run r = command(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.startsWith(err), qPrintable(r.err));
        QVERIFY(r.asked.isEmpty());
    }

    // The set-up makes the pupils' role with the password it asks, and
    // tells what the classroom computers need; run again, it asks nothing.
    void setUpThenTeachers()
    {
        // A too short answer ("kort") makes the run fail with status 1. No role whose name starts
        // with "lumo" exists afterwards, so a refused password leaves the server unchanged.
        Run r = command({QStringLiteral("--school-setup"), server_.adminUrl(), QStringLiteral("--keep-months"),
                         QStringLiteral("18")},
                        {QStringLiteral("kort")});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(QLatin1String("minstens 8 tekens")), qPrintable(r.err));
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname LIKE 'lumo%'")), 0);

        // With a valid password it asks exactly one question. It lists the new roles and the 18
        // months. It prints the server line for the classroom computers with sslmode=verify-full,
        // and a password-file line with WACHTWOORD where the password goes. The real password
        // shows in neither stream.
        r = command({QStringLiteral("--school-setup"), server_.adminUrl(), QStringLiteral("--keep-months"),
                     QStringLiteral("18")},
                    {PgServer::lumoPassword});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.asked, QStringList{QStringLiteral("Nieuw wachtwoord voor de leerlingen (rol lumo): ")});
        QVERIFY(r.out.contains(QLatin1String("Nieuwe rollen: lumo_owner, lumo_teacher, lumo.")));
        QVERIFY(r.out.contains(QLatin1String("bewaard voor 18 maanden")));
        QVERIFY(r.out.contains(QStringLiteral("server=postgresql://lumo@127.0.0.1:%1/lumo?sslmode=verify-full")
                                   .arg(server_.port())));
        QVERIFY(r.out.contains(QStringLiteral("127.0.0.1:%1:lumo:lumo:WACHTWOORD").arg(server_.port())));
        QVERIFY(!r.out.contains(PgServer::lumoPassword) && !r.err.contains(PgServer::lumoPassword));
        // The password file holds lumo's password: the pupils are let in.
        ServerStore pupil(QStringLiteral("pupil"));
        QVERIFY2(pupil.open(HistoryConfig::fromUrl(server_.url(), QStringLiteral("groep 5"))),
                 qPrintable(pupil.errorText()));
        QVERIFY(pupil.insert(sampleExercise("Anna", "pc1", "groep 5", 1)));
        QVERIFY(pupil.insert(sampleExercise("Cas", "pc2", "groep 6", 2)));
        pupil.close();

        // Run again without --keep-months and without answers: no prompt and no new roles. It
        // reports both exercises and still 18 months, so the retention set by the first run stays.
        r = command({QStringLiteral("--school-setup"), server_.adminUrl()});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.asked.isEmpty());
        QVERIFY(!r.out.contains(QLatin1String("Nieuwe rollen")));
        QVERIFY(r.out.contains(QLatin1String("Op de server: 2 oefeningen, bewaard voor 18 maanden")));

        // A teacher's login, through the built program, the password on
        // standard input.
        r = program({QStringLiteral("--school-teacher"), server_.adminUrl(), QStringLiteral("juf"),
                     QStringLiteral("groep 5")},
                    JufPassword.toUtf8() + '\n');
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QCOMPARE(r.out,
                 QStringLiteral("Leerkracht juf, met de klas groep 5.\n"
                                "Zij logt in met de naam juf en haar eigen wachtwoord.\n"));
        QVERIFY(!r.err.contains(JufPassword));
        TeacherStore juf(QStringLiteral("juf"));
        // Opened with her own name and password, juf sees one record, because only Anna's exercise
        // is in groep 5.
        QVERIFY2(juf.open(HistoryConfig::fromUrl(server_.url()), QStringLiteral("juf"), JufPassword),
                 qPrintable(juf.errorText()));
        QCOMPARE(juf.exportRecords(QString()).size(), 1);
        juf.close();
        // Another class, her password kept (an empty line).
        r = program({QStringLiteral("--school-teacher"), server_.adminUrl(), QStringLiteral("juf"),
                     QStringLiteral("groep 5"), QStringLiteral("groep 6")},
                    "\n");
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QLatin1String("met de klassen groep 5, groep 6.\n  Het wachtwoord is gebleven.")));
        // The administrator's own role is no teacher's.
        r = program({QStringLiteral("--school-teacher"), server_.adminUrl(), QStringLiteral("pgadmin"),
                     QStringLiteral("groep 5")},
                    "een-ander-wachtwoord\n");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("lumo: de rol pgadmin bestaat al en is geen leerkracht")),
                 qPrintable(r.err));

        // The pupils' computer exports its own exercises, and says why.
        {
            HistoryStore local(HistoryStore::fileIn(home_.filePath(QStringLiteral("data/lumo"))));
            QVERIFY(local.open());
            QVERIFY(local.record(sampleExercise("Bram", "pc3", "groep 5", 3)));
        }
        const QString csv = home_.filePath(QStringLiteral("klas.csv"));
        // Without --teacher the export reads the local history. Bram's row is there, with CRLF
        // line ends and ';' between fields; Anna is absent and there are no class or computer
        // columns. The error stream says why.
        r = program({QStringLiteral("--export-history"), csv});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QLatin1String("alleen met de inlog van een leerkracht (--teacher NAAM)")),
                 qPrintable(r.err));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray all = file.readAll();
        QVERIFY(all.contains("\r\nBram;") && !all.contains("Anna") && !all.contains(";klas;computer"));
        file.close();

        // Her export: her classes, with class and computer, after her password.
        r = program({QStringLiteral("--export-history"), csv, QStringLiteral("--teacher"), QStringLiteral("juf")},
                    JufPassword.toUtf8() + '\n');
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY(r.out.isEmpty() && !r.err.contains(JufPassword));
        QVERIFY(file.open(QIODevice::ReadOnly));
        all = file.readAll();
        file.close();
        QVERIFY2(all.contains(";klas;computer\r\n") && all.contains(";groep 5;pc1\r\n")
                     && all.contains(";groep 6;pc2\r\n") && !all.contains("Bram"),
                 all.constData());
        // The same options in the --name=value form with a wrong password: status 1, and the wrong
        // password does not show in the error.
        r = program({QStringLiteral("--teacher=juf"), QStringLiteral("--export-history=") + csv},
                    "niet-het-goede\n");
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("lumo: de klassenserver laat juf niet binnen")),
                 qPrintable(r.err));
        QVERIFY(!r.err.contains(QLatin1String("niet-het-goede")));

        // The daily clean-up: nothing is old enough yet.
        r = program({QStringLiteral("--school-maintenance"), server_.adminUrl()});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        QVERIFY2(r.out.startsWith(QLatin1String("0 oefeningen van voor ")), qPrintable(r.out));
        QVERIFY(r.out.endsWith(QLatin1String(" gewist (bewaartermijn 18 maanden).\n")));
    }

    // The pupils' login is no administrator, and says so.
    void pupilsAreNoAdministrators()
    {
        // server_.url() is the pupils' login, which exists because setUpThenTeachers ran first. It
        // is refused with status 1.
        const Run r = command({QStringLiteral("--school-setup"), server_.url()});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.startsWith(QLatin1String("lumo: de rol van postgresql://lumo@")), qPrintable(r.err));
        QVERIFY(r.err.contains(QLatin1String("mag dit niet")));
    }
};

QTEST_GUILESS_MAIN(TestSchoolCommands)
#include "tst_schoolcommands.moc"
