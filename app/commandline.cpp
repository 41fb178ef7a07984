// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "history/historyconfig.h"
#include "history/historystore.h"
#include "history/serverstore.h"

#include <QTextStream>

#include <algorithm>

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
                          "                            kolommen klas en computer erbij\n")
        + schoolUsageText();
}

int runCommandLine(const QStringList& args, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    return runCommandLine(args, dataFolder, HistoryConfig::load(), out, err);
}

int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err)
{
    return runCommandLine(args, dataFolder, config, out, err, terminalPrompt(err));
}

namespace {

// The export's own options, in either order: FILE and, for a teacher,
// --teacher NAME. False when they are not that.
bool exportOptions(const QStringList& args, QString* file, QString* teacher)
{
    bool haveFile = false;
    bool haveTeacher = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--export-history") && !haveFile && i + 1 < args.size()) {
            *file = args[++i];
            haveFile = true;
        } else if (a.startsWith(QLatin1String("--export-history=")) && !haveFile) {
            *file = a.mid(17);
            haveFile = true;
        } else if (a == QLatin1String("--teacher") && !haveTeacher && i + 1 < args.size()) {
            *teacher = args[++i];
            haveTeacher = true;
        } else if (a.startsWith(QLatin1String("--teacher=")) && !haveTeacher) {
            *teacher = a.mid(10);
            haveTeacher = true;
        } else {
            return false;
        }
    }
    return haveFile && (!haveTeacher || !teacher->isEmpty());
}

int exportOwn(const QString& dataFolder, const QString& file, QTextStream& err)
{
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

} // namespace

int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err, const SecretPrompt& ask)
{
    const QString option = args.value(1);
    if (isSchoolCommand(option))
        return runSchoolCommand(args, out, err, ask);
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
    QString teacher;
    const bool exporting =
        std::any_of(args.cbegin() + 1, args.cend(),
                    [](const QString& a) { return a.startsWith(QLatin1String("--export-history")); })
        && (option.startsWith(QLatin1String("--export-history"))
            || option.startsWith(QLatin1String("--teacher")));
    if (!exporting)
        return usageError(QStringLiteral("onbekende optie: ") + option);
    if (!exportOptions(args, &file, &teacher) || file.isEmpty())
        return usageError(QStringLiteral("--export-history verwacht één bestandsnaam"));
    if (!teacher.isEmpty())
        return exportForTeacher(file, teacher, config, err, ask);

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
        ServerStore::Fault fault = ServerStore::Fault::None;
        if (!ServerStore::fetchExport(config, &rows, &why, &fault)) {
            // The server takes this computer's exercises but shows the
            // class to teachers only: this computer's are what there is.
            if (fault == ServerStore::Fault::NoAccess) {
                const int status = exportOwn(dataFolder, file, err);
                if (status == 0) {
                    err << "lumo: " << file << " heeft de oefeningen van deze computer; die van de klas zijn er "
                        << "alleen met de inlog van een leerkracht (--teacher NAAM)\n";
                    err.flush();
                }
                return status;
            }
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
    return exportOwn(dataFolder, file, err);
}

} // namespace lumo
