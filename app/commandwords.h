// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's faults in the words of the command line, shared by the
// export and the school's commands.

#include "history/historyconfig.h"

#include <QString>
#include <QStringList>

namespace lumo {

struct CsvResult;

// Why a server address in lumo.conf (or on the command line) cannot be used.
QString serverProblemWords(HistoryConfig::Problem problem);
// Why a CSV file was not written: the system's own words where it has any.
QString csvFaultWords(const CsvResult& result);

// The pictures' names for a CSV file, from Beeld/namen.txt in `programFolder`
// (the running program's folder when empty); a figure the file does not
// name is left empty, so that the file shows its number.
QStringList csvPictureNames(const QString& programFolder = QString());

} // namespace lumo
