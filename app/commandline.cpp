// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "app/commandwords.h"

#include "history/adultpin.h"
#include "history/historyconfig.h"
#include "history/historycsv.h"
#include "history/historystore.h"
#include "history/servercheck.h"
#include "history/serverstore.h"
#include "loadable/progresslibrary.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace lumo {

namespace {

// The argument that is no option of ours, as it was typed.
QString unknownArgument(const QStringList& args)
{
    // Walks the words after the program's name in the same way the parser reads them, and returns
    // the first that is none of the parser's options. For example, with lumo --export-history
    // x.csv -v, the walk passes the option and its value x.csv and returns -v.
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(QLatin1Char('-')))
            continue;
        // Only a double-dash word gets a name, and any "=value" is cut off, so
        // --export-history=a.csv gives export-history. A single-dash word such as -h keeps an
        // empty name, so the loop returns it as typed, because none of these options has a short
        // form.
        const QString name =
            a.startsWith(QLatin1String("--")) ? a.mid(2).section(QLatin1Char('='), 0, 0) : QString();
        if (name == QLatin1String("help") || name == QLatin1String("version")
            || name == QLatin1String("check-server") || name == QLatin1String("reset-pin"))
            continue;
        if (name == QLatin1String("export-history") || name == QLatin1String("teacher")) {
            // Without "=", the value is the next word. It is stepped over so that a file or
            // teacher name beginning with '-' is not reported as the unknown option.
            if (!a.contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        return a;
    }
    // Nothing unknown was found, so the first argument is named, or an empty string when there is
    // none.
    return args.value(1);
}

// Exit status 1 is the status for a command that was understood but could not be carried out.
// Usage mistakes go through usageFailure with status 2 instead.
int fail(QTextStream& err, const QString& why)
{
    err << "lumo: " << why << "\n";
    err.flush();
    return 1;
}

int exportOwn(const QString& file, const QString& dataFolder, QTextStream& err)
{
    HistoryStore store(HistoryStore::fileIn(dataFolder));
    if (!store.open())
        return fail(err,
                    QStringLiteral("de geschiedenis in ") + store.filePath()
                        + QStringLiteral(" kan niet worden gelezen"));
    // The CSV result tests false when nothing was written. Its fault is then put into words by
    // csvFaultWords.
    if (const CsvResult written = exportHistoryCsv(store, file, csvPictureNames()); !written)
        return fail(err,
                    QStringLiteral("kan ") + file + QStringLiteral(" niet schrijven: ") + csvFaultWords(written));
    return 0;
}

// A lumo.conf that was not read, or not whole: the school's settings are
// not known, so nothing is exported as if there were none.
int configFault(const HistoryConfig& config, QTextStream& err)
{
    // Every file problem is named, joined by "; ", so two problems end up on one line.
    QStringList words;
    for (const HistoryConfig::FileProblem& p : config.fileProblems())
        words << HistoryConfig::fileProblemWords(p);
    return fail(err, QStringLiteral("de instellingen in lumo.conf zijn niet goed te lezen: ") + words.join("; "));
}

int exportHistory(const QString& file, const QString& dataFolder, const HistoryConfig& config, QTextStream& err)
{
    // The order matters here. An unreadable lumo.conf comes first, then an unusable server
    // address. Only when lumo.conf names no server at all is this computer's own history exported.
    if (!config.fileProblems().isEmpty())
        return configFault(config, err);
    // A school that set up a server wants the class, not this computer:
    // a server that cannot be used is an error, never a quiet fallback.
    if (config.problem() != HistoryConfig::Problem::None)
        return fail(err,
                    QStringLiteral("de klassenserver in lumo.conf is niet te gebruiken: ")
                        + serverProblemWords(config.problem()));
    if (!config.hasServer())
        return exportOwn(file, dataFolder, err);
    QList<ExerciseRecord> rows;
    QString why;
    ServerStore::Fault fault = ServerStore::Fault::None;
    // On failure, fetchExport leaves the reason in why and the kind in fault. The kind decides
    // whether this computer's own history may stand in for the class's.
    if (!ServerStore::fetchExport(config, &rows, &why, &fault)) {
        // The server takes this computer's exercises but shows the class
        // to teachers only: this computer's are what there is.
        if (fault == ServerStore::Fault::NoAccess) {
            const int status = exportOwn(file, dataFolder, err);
            // The note goes to err through fail, but its status 1 is dropped. The export still
            // ends with 0, because the file was written.
            if (status == 0)
                fail(err,
                     file
                         + QStringLiteral(" heeft de oefeningen van deze computer; die van de klas zijn er "
                                          "alleen met de inlog van een leerkracht (--teacher NAAM)"));
            return status;
        }
        return fail(err, QStringLiteral("de oefeningen van de klas zijn niet op te halen: ") + why);
    }
    if (const CsvResult written = exportClassCsv(rows, file, csvPictureNames()); !written)
        return fail(err,
                    QStringLiteral("kan ") + file + QStringLiteral(" niet schrijven: ") + csvFaultWords(written));
    return 0;
}

// Status 2, followed by the whole usage text, marks a command line that was not understood.
int usageFailure(QTextStream& err, const QString& why)
{
    err << "lumo: " << why << "\n" << usageText();
    err.flush();
    return 2;
}

// The report of one child as a PDF, without a window. The report is drawn
// by the progress library, loaded from the program's folder.
int writeReport(const QStringList& args, const QString& dataFolder, QTextStream& err)
{
    // The caller has already checked that there are exactly four arguments and that the name and
    // the file are not empty.
    const QString name = args.value(2);
    const QString file = args.value(3);
    HistoryStore store(HistoryStore::fileIn(dataFolder));
    // A history file that does not exist is reported just as an unreadable one is, before open is
    // tried.
    if (!QFileInfo::exists(store.filePath()) || !store.open())
        return fail(err,
                    QStringLiteral("de geschiedenis in ") + store.filePath()
                        + QStringLiteral(" kan niet worden gelezen"));
    // The report is made for the name the store gives back rather than the name as typed. An empty
    // answer means the store knows no such child.
    const QString known = store.knownName(name);
    if (known.isEmpty())
        return fail(err, QStringLiteral("Lumo kent geen kind met de naam ") + name);
    QString why;
    ProgressLibrary* library = loadProgressLibrary(QCoreApplication::applicationDirPath(), &why);
    if (!library)
        return fail(err, QStringLiteral("het rapport kan niet worden gemaakt: ") + why);
    // The library returns an empty string on success and the reason otherwise.
    why = library->writeReport(store, known, file);
    if (!why.isEmpty())
        return fail(err, QStringLiteral("kan ") + file + QStringLiteral(" niet schrijven: ") + why);
    return 0;
}

int resetPin(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    const QString file = adultPinFileIn(dataFolder);
    if (!clearAdultPin(file))
        return fail(err, QStringLiteral("kan ") + file + QStringLiteral(" niet wissen"));
    out << "De pincode voor ouders en leerkrachten is gewist; Lumo vraagt de volgende keer om een nieuwe.\n";
    out.flush();
    return 0;
}

// Whether this computer can send to the class's server; the reason when
// it cannot.
int checkServerCommand(const HistoryConfig& config, QTextStream& out, QTextStream& err)
{
    if (!config.fileProblems().isEmpty())
        return configFault(config, err);
    const ServerCheckResult r = checkServer(config);
    if (r.ok()) {
        out << r.words << "\n";
        out.flush();
        return 0;
    }
    QString why = r.words;
    // For a bad address, the config's own problem is added, so the message says what is wrong with
    // the address in lumo.conf.
    if (r.kind == ServerCheckResult::Kind::BadAddress)
        why += QLatin1Char(' ') + serverProblemWords(config.problem()) + QLatin1Char('.');
    err << "lumo: " << why << "\n";
    // The detail is left out for a bad address, because the problem words already explain it.
    if (!r.detail.isEmpty() && r.kind != ServerCheckResult::Kind::BadAddress)
        err << "lumo: (" << r.detail << ")\n";
    err.flush();
    return 1;
}

} // namespace

QString usageText()
{
    // The school's commands add their own lines after the ones written here.
    return QStringLiteral("Gebruik: lumo [OPTIE]\n"
                          "Lumo, een geheugenspel voor kinderen. Zonder optie begint het spel.\n"
                          "\n"
                          "  --help                    deze uitleg tonen en stoppen\n"
                          "  --version                 de versie tonen en stoppen\n"
                          "  --export-history BESTAND  alle oefeningen van alle spelers als CSV\n"
                          "                            (puntkomma's, UTF-8) in BESTAND schrijven,\n"
                          "                            zonder venster; met een klassenserver in\n"
                          "                            lumo.conf die van de hele klas, met de\n"
                          "                            kolommen klas en computer erbij\n"
                          "  --report NAAM BESTAND.pdf het rapport van een kind als PDF schrijven,\n"
                          "                            zonder venster\n"
                          "  --reset-pin               de pincode voor ouders en leerkrachten\n"
                          "                            wissen; Lumo vraagt dan om een nieuwe\n"
                          "  --check-server            nagaan of deze computer zijn oefeningen naar\n"
                          "                            de klassenserver van lumo.conf kan sturen\n")
        + schoolUsageText();
}

int runCommandLine(const QStringList& args, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    // lumo.conf is read here, then the next overload adds a terminal prompt on err for passwords.
    return runCommandLine(args, dataFolder, HistoryConfig::load(), out, err);
}

int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err)
{
    return runCommandLine(args, dataFolder, config, out, err, terminalPrompt(err));
}

int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err, const SecretPrompt& ask)
{
    // The school's commands read their own arguments.
    if (isSchoolCommand(args.value(1)))
        return runSchoolCommand(args, out, err, ask);

    // The report takes a name and a file, neither of them an option.
    if (args.value(1) == QLatin1String("--report")) {
        // These two values are positional, so --report is handled before the parser, which would
        // take them for stray words. Only program, --report, name and file are accepted. For
        // example, lumo --report Anna has three arguments and exits with 2.
        if (args.size() != 4 || args[2].isEmpty() || args[3].isEmpty())
            return usageFailure(err, QStringLiteral("--report verwacht een naam en een bestandsnaam"));
        return writeReport(args, dataFolder, err);
    }
    if (args.value(1) == QLatin1String("--reset-pin")) {
        // --reset-pin is taken only when it stands alone.
        if (args.size() != 2)
            return usageFailure(err, QStringLiteral("--reset-pin verwacht niets erachter"));
        return resetPin(dataFolder, out, err);
    }

    // Only these, and the export with a teacher's login; no short forms,
    // and none of Qt's own options (-platform and the like) either.
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption exportTo(QStringLiteral("export-history"), QString(), QStringLiteral("BESTAND"));
    const QCommandLineOption teacher(QStringLiteral("teacher"), QString(), QStringLiteral("NAAM"));
    const QCommandLineOption checkServerOption(QStringLiteral("check-server"));
    QCommandLineParser parser;
    parser.addOptions({help, version, exportTo, teacher, checkServerOption});

    // This gives the same output and status 2 as usageFailure.
    auto usageError = [&err](const QString& why) {
        err << "lumo: " << why << "\n" << usageText();
        err.flush();
        return 2;
    };
    const QString oneFile = QStringLiteral("--export-history verwacht één bestandsnaam");
    if (!parser.parse(args)) {
        // Besides an unknown option, only a missing file name fails.
        if (parser.unknownOptionNames().isEmpty())
            return usageError(oneFile);
        // Qt lists unknown options without their dashes, so the word is looked up again in args to
        // name it as typed.
        return usageError(QStringLiteral("onbekende optie: ") + unknownArgument(args));
    }

    // A name appears here once for each time its option was given, which is what makes the counts
    // below detect repeats.
    const QStringList given = parser.optionNames();
    const QString first = args.value(1);
    // The export is taken only when the command line starts with --export-history or --teacher,
    // with or without "=value". So lumo --help --export-history x.csv falls through to the
    // single-option check and is refused there.
    if (parser.isSet(exportTo)
        && (first.startsWith(QLatin1String("--export-history"))
            || first.startsWith(QLatin1String("--teacher")))) {
        // FILE and, for a teacher, --teacher NAME, in either order, each once.
        const qsizetype files = given.count(QStringLiteral("export-history"));
        const qsizetype teachers = given.count(QStringLiteral("teacher"));
        // lumo --teacher Jan --export-history x.csv gives one file, one teacher and two names in
        // total, so it passes. lumo --export-history a --export-history b counts two files and
        // exits with 2, as does any extra word or other option.
        if (files != 1 || teachers > 1 || given.size() != files + teachers
            || !parser.positionalArguments().isEmpty() || parser.value(exportTo).isEmpty()
            || (teachers == 1 && parser.value(teacher).isEmpty()))
            return usageError(oneFile);
        const QString file = parser.value(exportTo);
        // This check comes before both export paths, so an export with a teacher also stops on an
        // unreadable lumo.conf.
        if (!config.fileProblems().isEmpty())
            return configFault(config, err);
        if (teachers == 1)
            return exportForTeacher(file, parser.value(teacher), config, err, ask);
        return exportHistory(file, dataFolder, config, err);
    }
    // Every other use must be exactly one option with no loose words. --teacher is refused on its
    // own when it does not come first.
    if (given.size() != 1 || !parser.positionalArguments().isEmpty() || parser.isSet(teacher)) {
        if (args.value(1).startsWith(QLatin1String("--export-history")))
            return usageError(oneFile);
        // A word that is no option is named as typed, wherever it stands;
        // else the option too many.
        const QString unknown = !parser.positionalArguments().isEmpty()
            ? parser.positionalArguments().first()
            : (args.size() > 2 && given.size() > 0 ? args[2] : args.value(1));
        return usageError(QStringLiteral("onbekende optie: ") + unknown);
    }
    // Exactly one option is set by this point, so the order of these tests does not change the
    // outcome.
    if (parser.isSet(help)) {
        out << usageText();
        out.flush();
        return 0;
    }
    if (parser.isSet(checkServerOption))
        return checkServerCommand(config, out, err);
    if (parser.isSet(version)) {
        // LUMO_VERSION must expand to a string literal, since it is passed to QStringLiteral.
        out << "lumo " << QStringLiteral(LUMO_VERSION) << "\n";
        out.flush();
        return 0;
    }
    return usageError(oneFile);
}

} // namespace lumo
