// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "history/historyconfig.h"
#include "history/historycsv.h"
#include "history/historystore.h"
#include "history/serverstore.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTextStream>

namespace lumo {

namespace {

// A class server that lumo.conf names but that cannot be used, for the
// person at the command line.
QString problemWords(HistoryConfig::Problem problem)
{
    switch (problem) {
    case HistoryConfig::Problem::None: break;
    case HistoryConfig::Problem::Scheme: return QStringLiteral("het adres begint niet met postgresql://");
    case HistoryConfig::Problem::ControlCharacter: return QStringLiteral("er staat een stuurteken in het adres");
    case HistoryConfig::Problem::SeveralHosts: return QStringLiteral("het adres noemt meer dan één server");
    case HistoryConfig::Problem::Port:
        return QStringLiteral("de poort in het adres is geen getal van 1 tot en met 65535");
    case HistoryConfig::Problem::Unreadable: return QStringLiteral("het adres is niet te lezen");
    }
    return QString();
}

// Why a CSV file was not written: the system's own words where it has any.
QString csvWords(const CsvResult& result)
{
    if (result.fault == CsvFault::NoHistory)
        return QStringLiteral("de geschiedenis kan niet worden gelezen");
    return result.detail.isEmpty() ? QStringLiteral("schrijven mislukt") : result.detail;
}

// The argument that is no option of ours, as it was typed.
QString unknownArgument(const QStringList& args)
{
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--"))
            break;
        if (!a.startsWith(QLatin1Char('-')))
            continue;
        const QString name =
            a.startsWith(QLatin1String("--")) ? a.mid(2).section(QLatin1Char('='), 0, 0) : QString();
        if (name == QLatin1String("help") || name == QLatin1String("version"))
            continue;
        if (name == QLatin1String("export-history")) {
            if (!a.contains(QLatin1Char('=')))
                ++i; // its file
            continue;
        }
        return a;
    }
    return args.value(1);
}

int fail(QTextStream& err, const QString& why)
{
    err << "lumo: " << why << "\n";
    err.flush();
    return 1;
}

int exportHistory(const QString& file, const QString& dataFolder, const HistoryConfig& config, QTextStream& err)
{
    // A school that set up a server wants the class, not this computer:
    // a server that cannot be used is an error, never a quiet fallback.
    if (config.problem() != HistoryConfig::Problem::None)
        return fail(err,
                    QStringLiteral("de klassenserver in lumo.conf is niet te gebruiken: ")
                        + problemWords(config.problem()));
    CsvResult written;
    if (config.hasServer()) {
        QList<ExerciseRecord> rows;
        QString why;
        if (!ServerStore::fetchExport(config, &rows, &why))
            return fail(err, QStringLiteral("de oefeningen van de klas zijn niet op te halen: ") + why);
        written = exportClassCsv(rows, file);
    } else {
        HistoryStore store(HistoryStore::fileIn(dataFolder));
        if (!store.open())
            return fail(err,
                        QStringLiteral("de geschiedenis in ") + store.filePath()
                            + QStringLiteral(" kan niet worden gelezen"));
        written = exportHistoryCsv(store, file);
    }
    if (!written)
        return fail(err, QStringLiteral("kan ") + file + QStringLiteral(" niet schrijven: ") + csvWords(written));
    return 0;
}

} // namespace

QString usageText()
{
    return QStringLiteral("Gebruik: lumo [OPTIE]\n"
                          "Lumo, een geheugenspel voor kinderen. Zonder optie begint het spel.\n"
                          "\n"
                          "  --help                    deze uitleg tonen en stoppen\n"
                          "  --version                 de versie tonen en stoppen\n"
                          "  --export-history BESTAND  alle oefeningen van alle spelers als CSV\n"
                          "                            (puntkomma's, UTF-8) in BESTAND schrijven,\n"
                          "                            zonder venster; met een klassenserver in\n"
                          "                            lumo.conf die van de hele klas, met de\n"
                          "                            kolommen klas en computer erbij\n");
}

int runCommandLine(const QStringList& args, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    return runCommandLine(args, dataFolder, HistoryConfig::load(), out, err);
}

int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err)
{
    // Only these three, each alone; no short forms, and none of Qt's own
    // options (-platform and the like) either.
    const QCommandLineOption help(QStringLiteral("help"));
    const QCommandLineOption version(QStringLiteral("version"));
    const QCommandLineOption exportTo(QStringLiteral("export-history"), QString(), QStringLiteral("BESTAND"));
    QCommandLineParser parser;
    parser.addOptions({help, version, exportTo});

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
        return usageError(QStringLiteral("onbekende optie: ") + unknownArgument(args));
    }

    const QStringList given = parser.optionNames();
    if (given.size() != 1 || !parser.positionalArguments().isEmpty()) {
        if (args.value(1).startsWith(QLatin1String("--export-history")))
            return usageError(oneFile);
        return usageError(QStringLiteral("onbekende optie: ")
                          + (args.size() > 2 && given.size() > 0 ? args[2] : args.value(1)));
    }
    if (parser.isSet(help)) {
        out << usageText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << "lumo " << QStringLiteral(LUMO_VERSION) << "\n";
        out.flush();
        return 0;
    }
    const QString file = parser.value(exportTo);
    if (file.isEmpty())
        return usageError(oneFile);
    return exportHistory(file, dataFolder, config, err);
}

} // namespace lumo
