// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A secret for the command line, such as a password for the school's
// server: typed at the terminal without being shown, or read from standard
// input when that is no terminal (a script that pipes it in). Never from
// the command line itself, where every user of the machine could read it.

#include <QString>

#include <optional>

namespace lumo {

// Reads one line from `inFd`. On a terminal the prompt goes to `promptFd`
// and echo is off while the line is typed (a terminal whose echo cannot be
// turned off is not read at all); otherwise the line is read as it comes,
// without a prompt. The line ends at a newline, which is not part of it
// (nor a carriage return before it). nullopt when nothing could be read.
std::optional<QString> readSecretLine(const QString& prompt, int inFd = 0, int promptFd = 2);

} // namespace lumo
