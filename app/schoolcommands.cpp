// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/schoolcommands.h"

#include "app/commandwords.h"

#include "base/terminal.h"
#include "history/historyconfig.h"
#include "history/historycsv.h"
#include "history/historystore.h"
#include "history/schoolsetup.h"
#include "history/teacherstore.h"

#include <QDateTime>
#include <QTextStream>

#include <unistd.h>

namespace lumo {

namespace {

// A teacher's and the pupils' password guard children's names and results.
constexpr int shortestPassword = 8;

// Returns exit code 2, which marks a command line that was wrong. The usage text follows the
// reason so the administrator sees the right form at once. Every caller returns this value as the
// process's exit code.
int usageError(QTextStream& err, const QString& why)
{
    err << "lumo: " << why << "\n" << schoolUsageText();
    err.flush();
    return 2;
}

// Returns exit code 1, for a well-formed command that could not be carried out. Unlike usageError,
// it adds no usage text, because the arguments were fine.
int failed(QTextStream& err, const QString& why)
{
    err << "lumo: " << why << "\n";
    err.flush();
    return 1;
}

// Why the administrator's login did not get in, or what the server refused.
int serverFault(QTextStream& err, const SchoolServer& school, const HistoryConfig& admin)
{
    // The server's own error text is added in parentheses, and only when there is one. For
    // example, an error text "x" gives " (x)", and an empty one adds nothing.
    const QString where = admin.displayUrl();
    const QString detail =
        school.errorText().isEmpty() ? QString() : QStringLiteral(" (") + school.errorText() + ')';
    switch (school.fault()) {
    case SchoolServer::Fault::Connect:
        // A connect fault is narrowed further by the store's own fault. A refused password and a
        // missing database or role each get their own words; any other store fault falls through
        // to a plain cannot-connect message.
        switch (school.connectFault()) {
        case ServerStore::Fault::WrongPassword:
            return failed(err,
                          QStringLiteral("de server laat %1 niet binnen: het wachtwoord klopt niet, of staat "
                                         "niet in ~/.pgpass")
                                  .arg(where)
                              + detail);
        case ServerStore::Fault::UnknownDatabase:
            return failed(err, QStringLiteral("de database of de rol van %1 bestaat niet").arg(where) + detail);
        default: return failed(err, QStringLiteral("kan niet verbinden met %1").arg(where) + detail);
        }
    case SchoolServer::Fault::NotAdmin:
        return failed(err,
                      QStringLiteral("de rol van %1 mag dit niet: gebruik een superuser (zoals postgres) of de "
                                     "eigenaar van de database die rollen mag maken")
                              .arg(where)
                          + detail);
    case SchoolServer::Fault::NotSetUp:
        // This message carries no server detail. Because .arg fills every %1, it names the same
        // address twice, so the setup command it suggests can be copied as it stands.
        return failed(
            err,
            QStringLiteral("de database van %1 is nog niet ingericht: eerst lumo --school-setup %1").arg(where));
    case SchoolServer::Fault::NoPassword:
        return failed(err, QStringLiteral("er is geen wachtwoord gegeven; er is niets veranderd"));
    case SchoolServer::Fault::NoHashing:
        return failed(err,
                      QStringLiteral("het wachtwoord kon niet voor de server worden versleuteld (libpq 10 of "
                                     "nieuwer nodig); er is niets veranderd"));
    // Every fault not named above ends here, with the server's detail and the assurance that
    // nothing changed.
    default:
        return failed(err,
                      QStringLiteral("de server weigert") + detail + QStringLiteral("; er is niets veranderd"));
    }
}

// A password for a login, or none: too short is said and not used. For a
// login that has one, nothing typed keeps it.
SchoolServer::PasswordSource newPassword(const SecretPrompt& ask, QTextStream& err, const QString& prompt,
                                         const QString& keepPrompt = QString())
{
    // ask and err are captured by reference, so the prompt and stream passed in must outlive the
    // returned source. Both prompts are copied. hasOne tells whether the login already has a
    // password, and the keep prompt is used only then, and only when it was given.
    return [&ask, &err, prompt, keepPrompt](bool hasOne) -> std::optional<QString> {
        std::optional<QString> p = ask(hasOne && !keepPrompt.isEmpty() ? keepPrompt : prompt, true);
        // The empty string, as opposed to nullopt, is what tells "keep the old one" apart from "no
        // password" for a login that already has one.
        if (!p || p->isEmpty())
            return hasOne ? std::optional<QString>(QString()) : std::nullopt;
        // The length is counted in QString units, so "abcdefg" (7) is refused. The refused text is
        // overwritten with zero characters before it is dropped. Even for a login that has a
        // password, a too-short answer gives no password rather than keeping the old one.
        if (p->size() < shortestPassword) {
            p->fill(QChar(0));
            err << "lumo: een wachtwoord heeft minstens " << shortestPassword << " tekens\n";
            err.flush();
            return std::nullopt;
        }
        return p;
    };
}

// The server as a classroom computer's lumo.conf names it.
QString pupilsServer(const HistoryConfig& admin, const QString& database)
{
    // Builds host[:port]/database. For example, host "db.school", port 5433 and database "lumo"
    // give "db.school:5433/lumo". A port of 0 or less is left out, and an empty or socket host
    // becomes the placeholder SERVERNAAM.
    const ServerParams& p = admin.params();
    // A socket folder, or nothing (the local socket), is no name a
    // classroom computer can reach.
    QString host = p.hostName.isEmpty() || p.hostName.startsWith(QLatin1Char('/')) ? QStringLiteral("SERVERNAAM")
                                                                                   : p.hostName;
    // An address with colons, such as "fe80::1", is put in brackets, so the colon before the port
    // still marks the port: "[fe80::1]:5433/lumo".
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    return host + (p.port > 0 ? QLatin1Char(':') + QString::number(p.port) : QString()) + QLatin1Char('/')
        + database;
}

// Uses the same placeholder rule as pupilsServer, but adds no brackets and no port; setUp writes
// the port as a separate field of the .pgpass line.
QString pgpassHost(const HistoryConfig& admin)
{
    const QString h = admin.params().hostName;
    return h.isEmpty() || h.startsWith(QLatin1Char('/')) ? QStringLiteral("SERVERNAAM") : h;
}

// Accepts one server address and an optional "--keep-months N" or "--keep-months=N", in any order.
// If the option is given more than once, the last valid value wins.
int setUp(const QStringList& rest, QTextStream& out, QTextStream& err, const SecretPrompt& ask)
{
    QString url;
    std::optional<int> keep;
    for (int i = 0; i < rest.size(); ++i) {
        const QString& a = rest[i];
        QString months;
        if (a == QLatin1String("--keep-months")) {
            if (i + 1 >= rest.size())
                return usageError(err, QStringLiteral("--keep-months verwacht een aantal maanden"));
            months = rest[++i];
        } else if (a.startsWith(QLatin1String("--keep-months="))) {
            // 14 is the length of "--keep-months=", so "--keep-months=12" leaves "12".
            months = a.mid(14);
        } else if (a.startsWith(QLatin1String("--")) || !url.isEmpty()) {
            return usageError(err, QStringLiteral("onbekend bij --school-setup: ") + a);
        } else {
            url = a;
            // Skips the month check below, which both spellings of the option share.
            continue;
        }
        bool ok = false;
        const int n = months.toInt(&ok);
        // toInt fails on text such as "12x" or "abc". Values below 1 or above
        // SchoolServer::longestKeepMonths are refused too, so "0" gives a usage error naming the
        // allowed range.
        if (!ok || n < 1 || n > SchoolServer::longestKeepMonths)
            return usageError(err,
                              QStringLiteral("--keep-months verwacht een aantal maanden van 1 tot %1")
                                  .arg(SchoolServer::longestKeepMonths));
        keep = n;
    }
    // Without the option, keep stays empty, and the choice of term is left to SchoolServer::setUp.
    if (url.isEmpty())
        return usageError(err, QStringLiteral("--school-setup verwacht het adres van de server"));
    const HistoryConfig admin = HistoryConfig::fromUrl(url);
    if (!admin.hasServer())
        return usageError(err,
                          QStringLiteral("het adres van de server is niet te gebruiken: ")
                              + serverProblemWords(admin.problem()));

    SchoolServer school(QStringLiteral("lumo-school-setup"));
    SchoolServer::SetupReport report;
    // open and setUp run in turn, and the first failure stops the chain, so one serverFault call
    // explains either. The pupils' password source is only a callable here; the prompt appears
    // when setUp calls it.
    if (!school.open(admin)
        || !school.setUp(
            keep,
            newPassword(
                ask, err,
                QStringLiteral("Nieuw wachtwoord voor de leerlingen (rol %1): ").arg(SchoolServer::pupilRole)),
            &report))
        return serverFault(err, school, admin);

    out << "De database " << school.databaseName() << " is ingericht voor Lumo.\n";
    if (!report.rolesCreated.isEmpty())
        out << "  Nieuwe rollen: " << report.rolesCreated.join(QStringLiteral(", ")) << ".\n";
    if (report.ownershipMoved)
        out << "  Het schema en de tabellen zijn nu van " << SchoolServer::ownerRole << "; de rol "
            << SchoolServer::pupilRole << " mag alleen nog oefeningen toevoegen.\n";
    // Chooses singular or plural by count: 1 gives "oefening", anything else "oefeningen".
    out << "  Op de server: " << report.exercises << (report.exercises == 1 ? " oefening" : " oefeningen")
        << ", bewaard voor " << report.keepMonths << " maanden (lumo --school-maintenance wist wat ouder is).\n";
    for (const QString& r : std::as_const(report.removed))
        out << "  Weggehaald, want niet van Lumo: " << r << "\n";
    if (!report.unknown.isEmpty())
        out << "  In het schema " << SchoolServer::schemaName
            << ", niet van Lumo en niet aangeraakt: " << report.unknown.join(QStringLiteral(", ")) << "\n";
    const QString server = pupilsServer(admin, school.databaseName());
    // Prints a lumo.conf section to copy to the classroom computers. It connects as the pupil role
    // with certificate checking, and its class and machine lines are examples to edit.
    out << "\nOp elke klascomputer, in /etc/lumo/lumo.conf:\n"
        << "  [history]\n"
        << "  server=postgresql://" << SchoolServer::pupilRole << '@' << server
        << "?sslmode=verify-full&sslrootcert=/etc/lumo/school-ca.crt\n"
        << "  class=groep 5\n"
        << "  machine=lokaal-1-pc-1\n"
        << "In ~/.pgpass van elke leerling (chmod 600), met het wachtwoord van de leerlingen:\n"
        << "  " << pgpassHost(admin) << ':' << (admin.params().port > 0 ? admin.params().port : 5432) << ':'
        << school.databaseName() << ':' << SchoolServer::pupilRole << ":WACHTWOORD\n"
        << "Een leerkracht krijgt een eigen inlog met:\n"
        << "  lumo --school-teacher " << url << " NAAM KLAS...\n";
    out.flush();
    return 0;
}

// Any argument starting with "--" is refused before the count is checked. rest[0] is the address,
// rest[1] the teacher's name, and everything after that is her classes, at least one.
int setTeacher(const QStringList& rest, QTextStream& out, QTextStream& err, const SecretPrompt& ask)
{
    for (const QString& a : rest) {
        if (a.startsWith(QLatin1String("--")))
            return usageError(err, QStringLiteral("onbekend bij --school-teacher: ") + a);
    }
    if (rest.size() < 3)
        return usageError(err,
                          QStringLiteral("--school-teacher verwacht het adres van de server, de naam van de "
                                         "leerkracht en minstens één klas"));
    const HistoryConfig admin = HistoryConfig::fromUrl(rest[0]);
    if (!admin.hasServer())
        return usageError(err,
                          QStringLiteral("het adres van de server is niet te gebruiken: ")
                              + serverProblemWords(admin.problem()));
    const QString name = rest[1];
    if (!SchoolServer::isTeacherName(name))
        return usageError(err,
                          QStringLiteral("\"%1\" kan geen naam van een leerkracht zijn: hoogstens 63 tekens, "
                                         "niet met pg_ ervoor en geen rol van Lumo")
                              .arg(name.left(80)));

    SchoolServer school(QStringLiteral("lumo-school-teacher"));
    if (!school.open(admin))
        return serverFault(err, school, admin);
    SchoolServer::TeacherReport report;
    // For a teacher who already has a login, the second prompt offers to keep the old password by
    // typing nothing.
    const auto password =
        newPassword(ask, err, QStringLiteral("Wachtwoord voor %1: ").arg(name),
                    QStringLiteral("Nieuw wachtwoord voor %1 (leeg: het oude blijft): ").arg(name));
    // NameTaken and BadClass are handled before the general serverFault. A bad class name is a
    // mistake on the command line, so it returns the usage code 2.
    if (!school.setTeacher(name, rest.mid(2), password, &report)) {
        if (school.fault() == SchoolServer::Fault::NameTaken)
            return failed(
                err,
                QStringLiteral("de rol %1 bestaat al en is geen leerkracht; kies een andere naam").arg(name));
        if (school.fault() == SchoolServer::Fault::BadClass)
            return usageError(err, QStringLiteral("een klas heeft een naam, zonder regeleinden"));
        return serverFault(err, school, admin);
    }
    out << (report.created ? "Leerkracht " : "Leerkracht bijgewerkt: ") << name << ", met "
        << (report.classes.size() == 1 ? "de klas " : "de klassen ") << report.classes.join(QStringLiteral(", "))
        << ".\n";
    // Whether the password changed is reported only for an existing teacher, since a new one
    // always gets the password just typed.
    if (!report.created)
        out << (report.passwordChanged ? "  Het wachtwoord is veranderd.\n" : "  Het wachtwoord is gebleven.\n");
    out << "Zij logt in met de naam " << name << " en haar eigen wachtwoord.\n";
    out.flush();
    return 0;
}

// Accepts exactly one argument, which must not be an option. The current time is passed to
// removeOld, which reports the cutoff as report.before, printed as yyyy-MM-dd.
int maintain(const QStringList& rest, QTextStream& out, QTextStream& err)
{
    if (rest.size() != 1 || rest[0].startsWith(QLatin1String("--")))
        return usageError(err, QStringLiteral("--school-maintenance verwacht alleen het adres van de server"));
    const HistoryConfig admin = HistoryConfig::fromUrl(rest[0]);
    if (!admin.hasServer())
        return usageError(err,
                          QStringLiteral("het adres van de server is niet te gebruiken: ")
                              + serverProblemWords(admin.problem()));
    SchoolServer school(QStringLiteral("lumo-school-maintenance"));
    SchoolServer::MaintenanceReport report;
    if (!school.open(admin) || !school.removeOld(QDateTime::currentDateTime(), &report))
        return serverFault(err, school, admin);
    out << report.removed << (report.removed == 1 ? " oefening" : " oefeningen") << " van voor "
        << report.before.toString(QStringLiteral("yyyy-MM-dd")) << " gewist (bewaartermijn " << report.keepMonths
        << " maanden).\n";
    out.flush();
    return 0;
}

} // namespace

// err is captured by reference and flushed before each prompt, so earlier messages appear before
// the question.
SecretPrompt terminalPrompt(QTextStream& err)
{
    return [&err](const QString& prompt, bool isNew) -> std::optional<QString> {
        err.flush();
        std::optional<QString> first = readSecretLine(prompt);
        // At a terminal a typing error in a new password would lock her
        // out: it is typed twice.
        if (!first || !isNew || first->isEmpty() || ::isatty(0) != 1)
            return first;
        std::optional<QString> again = readSecretLine(QStringLiteral("Nog een keer: "));
        const bool same = again && *again == *first;
        // The repeated entry is always wiped, whether it matched or not; on a mismatch the first
        // is wiped too, and no password is returned.
        if (again)
            again->fill(QChar(0));
        if (!same) {
            first->fill(QChar(0));
            err << "lumo: de twee wachtwoorden zijn niet gelijk\n";
            err.flush();
            return std::nullopt;
        }
        return first;
    };
}

// Returns only the export and administrator lines, to be appended to the program's usage text, as
// usageError does.
QString schoolUsageText()
{
    return QStringLiteral("  --export-history BESTAND --teacher NAAM\n"
                          "                            de oefeningen van de klassen van leerkracht\n"
                          "                            NAAM, met haar wachtwoord (gevraagd)\n"
                          "\n"
                          "Voor de beheerder van de klassenserver (ADRES: postgresql://...):\n"
                          "  --school-setup ADRES [--keep-months N]\n"
                          "                            de database inrichten: rollen, rechten en\n"
                          "                            bewaartermijn (standaard 24 maanden)\n"
                          "  --school-teacher ADRES NAAM KLAS...\n"
                          "                            een inlog voor een leerkracht met haar klassen\n"
                          "  --school-maintenance ADRES\n"
                          "                            oefeningen ouder dan de bewaartermijn wissen\n");
}

// Matches the exact option only, so "--school-setup=..." is not taken as a school command.
bool isSchoolCommand(const QString& option)
{
    return option == QLatin1String("--school-setup") || option == QLatin1String("--school-teacher")
        || option == QLatin1String("--school-maintenance");
}

int runSchoolCommand(const QStringList& args, QTextStream& out, QTextStream& err, const SecretPrompt& ask)
{
    // args[0] is the program itself. value(1) gives an empty string when no command follows, which
    // ends in the "onbekende optie" usage error.
    const QString command = args.value(1);
    const QStringList rest = args.mid(2);
    if (command == QLatin1String("--school-setup"))
        return setUp(rest, out, err, ask);
    if (command == QLatin1String("--school-teacher"))
        return setTeacher(rest, out, err, ask);
    if (command == QLatin1String("--school-maintenance"))
        return maintain(rest, out, err);
    return usageError(err, QStringLiteral("onbekende optie: ") + command);
}

int exportForTeacher(const QString& file, const QString& teacher, const HistoryConfig& config, QTextStream& err,
                     const SecretPrompt& ask)
{
    // A server entry that cannot be used is reported with its reason before checking whether one
    // is named at all. Otherwise a malformed entry would be reported as missing.
    if (config.problem() != HistoryConfig::Problem::None)
        return failed(err,
                      QStringLiteral("de klassenserver in lumo.conf is niet te gebruiken: ")
                          + serverProblemWords(config.problem()));
    if (!config.hasServer())
        return failed(err, QStringLiteral("--teacher leest van de klassenserver, en lumo.conf noemt er geen"));
    // false marks an existing password, so terminalPrompt asks for it only once.
    std::optional<QString> password = ask(QStringLiteral("Wachtwoord van %1: ").arg(teacher), false);
    if (!password || password->isEmpty())
        return failed(err, QStringLiteral("er is geen wachtwoord gegeven"));
    QList<ExerciseRecord> rows;
    ServerStore::Fault fault = ServerStore::Fault::None;
    QString why;
    const bool ok = TeacherStore::fetchExport(config, teacher, *password, &rows, &fault, &why);
    // The password is wiped straight after the fetch, before either outcome is handled.
    password->fill(QChar(0));
    if (!ok) {
        if (fault == ServerStore::Fault::WrongPassword)
            return failed(err,
                          QStringLiteral("de klassenserver laat %1 niet binnen: de naam of het wachtwoord "
                                         "klopt niet")
                              .arg(teacher));
        return failed(err, QStringLiteral("de oefeningen van de klas zijn niet op te halen: ") + why);
    }
    // CsvResult converts to false on failure, and csvFaultWords turns it into the reason. A
    // successful export prints nothing and returns 0.
    if (const CsvResult written = exportClassCsv(rows, file, csvPictureNames()); !written)
        return failed(err, QStringLiteral("kan %1 niet schrijven: %2").arg(file, csvFaultWords(written)));
    return 0;
}

} // namespace lumo
