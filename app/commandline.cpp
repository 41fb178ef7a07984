// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/serverstore.h"

#include <QTextStream>

namespace lumo {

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
    const QString option = args.value(1);
    auto usageError = [&err](const QString& why) {
        err << "lumo: " << why << "\n" << usageText();
        err.flush();
        return 2;
    };
    if (option == QLatin1String("--help") && args.size() == 2) {
        out << usageText();
        out.flush();
        return 0;
    }
    if (option == QLatin1String("--version") && args.size() == 2) {
        out << "lumo " << QStringLiteral(LUMO_VERSION) << "\n";
        out.flush();
        return 0;
    }
    QString file;
    if (option == QLatin1String("--export-history") && args.size() == 3)
        file = args[2];
    else if (option.startsWith(QLatin1String("--export-history=")) && args.size() == 2)
        file = option.mid(17);
    else if (option.startsWith(QLatin1String("--export-history")))
        return usageError(QStringLiteral("--export-history verwacht één bestandsnaam"));
    else
        return usageError(QStringLiteral("onbekende optie: ") + option);
    if (file.isEmpty())
        return usageError(QStringLiteral("--export-history verwacht één bestandsnaam"));

    // A school that set up a server wants the class, not this computer:
    // a server that cannot be used is an error, never a quiet fallback.
    if (!config.problem().isEmpty()) {
        err << "lumo: de klassenserver in lumo.conf is niet te gebruiken: " << config.problem() << "\n";
        err.flush();
        return 1;
    }
    if (config.hasServer()) {
        QList<ExerciseRecord> rows;
        QString why;
        if (!ServerStore::fetchExport(config, &rows, &why)) {
            err << "lumo: de oefeningen van de klas zijn niet op te halen: " << why << "\n";
            err.flush();
            return 1;
        }
        if (!exportClassCsv(rows, file, &why)) {
            err << "lumo: kan " << file << " niet schrijven: " << why << "\n";
            err.flush();
            return 1;
        }
        return 0;
    }

    HistoryStore store(HistoryStore::fileIn(dataFolder));
    if (!store.open()) {
        err << "lumo: de geschiedenis in " << store.filePath() << " kan niet worden gelezen\n";
        err.flush();
        return 1;
    }
    QString why;
    if (!store.exportCsv(file, &why)) {
        err << "lumo: kan " << file << " niet schrijven: " << why << "\n";
        err.flush();
        return 1;
    }
    return 0;
}

} // namespace lumo
