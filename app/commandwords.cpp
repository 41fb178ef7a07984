// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandwords.h"

#include "exercise/figurenames.h"
#include "history/historycsv.h"

#include <QCoreApplication>

namespace lumo {

QString serverProblemWords(HistoryConfig::Problem problem)
{
    // Each address problem gets its own words. Problem::None breaks out and gives an empty string.
    switch (problem) {
    case HistoryConfig::Problem::None: break;
    case HistoryConfig::Problem::Scheme: return QStringLiteral("het adres begint niet met postgresql://");
    case HistoryConfig::Problem::ControlCharacter: return QStringLiteral("er staat een stuurteken in het adres");
    case HistoryConfig::Problem::SeveralHosts: return QStringLiteral("het adres noemt meer dan één server");
    case HistoryConfig::Problem::Port:
        return QStringLiteral("de poort in het adres is geen getal van 1 tot en met 65535");
    case HistoryConfig::Problem::Unreadable: return QStringLiteral("het adres is niet te lezen");
    }
    // This is also the result for a value outside the named cases.
    return QString();
}

QString csvFaultWords(const CsvResult& result)
{
    // When the history itself could not be read, fixed words are given in place of a system
    // message.
    if (result.fault == CsvFault::NoHistory)
        return QStringLiteral("de geschiedenis kan niet worden gelezen");
    // Any system detail is passed on unchanged; without one, general words are used.
    return result.detail.isEmpty() ? QStringLiteral("schrijven mislukt") : result.detail;
}

QStringList csvPictureNames(const QString& programFolder)
{
    // An empty folder falls back to the running program's folder.
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    const FigureNames names = loadFigureNames(folder + QStringLiteral("/Beeld/namen.txt"));
    QStringList out;
    // Entry n of the result belongs to figure n. A loaded name equal to unnamedFigure(n) is
    // blanked, so with three names where the second is unnamedFigure(1), the result is the first
    // name, an empty string, and the third name.
    for (int n = 0; n < int(names.size()); ++n)
        out << (names[size_t(n)] == unnamedFigure(n) ? QString() : names[size_t(n)]);
    return out;
}

} // namespace lumo
