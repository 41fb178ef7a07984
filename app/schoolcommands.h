// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school administrator's commands, and a teacher's export, on the
// command line:
//
//   lumo --school-setup URL [--keep-months N]
//   lumo --school-teacher URL NAME CLASS...
//   lumo --school-maintenance URL
//   lumo --export-history FILE --teacher NAME
//
// URL is the administrator's (its password, if any, in ~/.pgpass or
// PGPASSFILE). A password for a new login is asked at the terminal
// without echo, or read from standard input when that is no terminal;
// never taken from the command line, never printed.

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTextStream;

namespace lumo {

class HistoryConfig;

// Asks for a password; `isNew` when a login is given one (asked twice at a
// terminal). nullopt when none was given.
using SecretPrompt = std::function<std::optional<QString>(const QString& prompt, bool isNew)>;
// At the terminal without echo, or from standard input.
SecretPrompt terminalPrompt(QTextStream& err);

// The lines --help adds for these.
QString schoolUsageText();

bool isSchoolCommand(const QString& option);
// Runs one of the --school-... commands in `args` (the program's name
// first). Returns the exit status: 0 done, 1 the server could not be used
// or refused, 2 a wrong use of the command.
int runSchoolCommand(const QStringList& args, QTextStream& out, QTextStream& err, const SecretPrompt& ask);

// The exercises of a teacher's classes, read through her login, as CSV
// with klas;computer. Returns the exit status as above.
int exportForTeacher(const QString& file, const QString& teacher, const HistoryConfig& config, QTextStream& err,
                     const SecretPrompt& ask);

} // namespace lumo
