// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history's faults in the words of the command line, shared by the
// export and the school's commands.

#include "history/historyconfig.h"

#include <QString>

namespace lumo {

struct CsvResult;

// Why a server address in lumo.conf (or on the command line) cannot be used.
QString serverProblemWords(HistoryConfig::Problem problem);
// Why a CSV file was not written: the system's own words where it has any.
QString csvFaultWords(const CsvResult& result);

} // namespace lumo
