// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options a Linux program is expected to take. With none the game
// starts; with any, the program does what it asks without a window.

#include "app/schoolcommands.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace lumo {

class HistoryConfig;

// The usage text, as --help prints it.
QString usageText();

// Runs the options in `args` (the program's name first): --help,
// --version, --export-history FILE [--teacher NAME], and the school's
// --school-... commands (schoolcommands.h). Returns the exit status: 0
// done, 1 the export failed, 2 an unknown option or a missing file name.
// Where lumo.conf names a class server, the export is the class's, read
// from that server; where the server shows the class only to teachers, it
// is this computer's, and says so. Passwords are asked through `ask`.
int runCommandLine(const QStringList& args, const QString& dataFolder, QTextStream& out, QTextStream& err);
int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err);
int runCommandLine(const QStringList& args, const QString& dataFolder, const HistoryConfig& config,
                   QTextStream& out, QTextStream& err, const SecretPrompt& ask);

} // namespace lumo
