// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercises as CSV for a spreadsheet: UTF-8 with a byte-order mark, ';'
// between the fields, CRLF after every line. One writer makes every line,
// for this computer's history and for a class's exercises from its server;
// the class's lines carry two more fields at the end, klas;computer.

#include "history/exerciserecord.h"

#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace lumo {

class HistoryStore;

// Why an export was not written, for the screen that tells it.
enum class CsvFault {
    None,
    NoHistory,   // the history is not open
    CannotWrite, // the file cannot be made or written; `detail` says why
};

struct CsvResult {
    CsvFault fault = CsvFault::None;
    QString detail; // the system's own words for CannotWrite, when it has any
    explicit operator bool() const { return fault == CsvFault::None; }
};

// The header line's fields, in order (without klas;computer): every name
// once, so that a spreadsheet or a CSV reader keeps every column.
QStringList historyCsvColumns();

// The pictures' names by figure number (Beeld/namen.txt), for the task and
// the answer: a parent reads "hond kikker vis", not "0 1 2". A figure the
// list does not name keeps its number; an empty answer slot stays '-'.
using PictureNames = QStringList;
// A row of figures as stored ("0 1 -") in pictures' names, one blank
// between them; a blank inside a name becomes '_', so the blanks still
// separate the pictures.
QString pictureText(const QString& storedFigures, const PictureNames& names);

// Every exercise of every player of this computer, by player and time
// (of one player, when given).
bool writeHistoryCsv(const HistoryStore& store, QIODevice& out, const PictureNames& names,
                     const QString& player = QString());
// A class's exercises, as its server gave them, with klas;computer.
bool writeClassCsv(const QList<ExerciseRecord>& rows, QIODevice& out, const PictureNames& names);

// The same into a file, whole or not at all: a half-written export is
// never left behind. A named pipe, a terminal or another character device,
// and standard output ("-"), are written straight, never replaced; a write
// that fails there (a full device, a reader gone) fails the export.
CsvResult exportHistoryCsv(const HistoryStore& store, const QString& file, const PictureNames& names,
                           const QString& player = QString());
CsvResult exportClassCsv(const QList<ExerciseRecord>& rows, const QString& file, const PictureNames& names);

} // namespace lumo
