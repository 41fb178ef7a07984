// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-10 table: its entries, the rule by which a result enters it, the
// display row of an entry and the line format of the score file. No display
// and no file access here, so every rule can be checked with a table of cases.

#include "base/codepage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>

class QIODevice;

namespace lumo {

// One place in the table. A place never filled holds the empty name, 0, 0.
struct ScoreEntry {
    QString name;
    double score = 0;
    double level = 0;

    friend bool operator==(const ScoreEntry&, const ScoreEntry&) = default;
};

// Ten places; place k (1 = best) lives at index k - 1.
constexpr int ScoreTableSize = 10;
using ScoreTable = std::array<ScoreEntry, ScoreTableSize>;

// A number as the file and the rows show it: a whole number without decimal
// point, otherwise a point as separator; a minus sign only if negative; no
// exponent. A value that is not a number at all is shown as 0.
QString FormatScoreNumber(double value);

// The name as a row shows it. A name written right to left ("محمد") would
// otherwise draw the score and level that follow it into its own direction
// and turn the row's columns around: it is set apart as an isolate (FIRST
// STRONG ISOLATE ... POP DIRECTIONAL ISOLATE), without any direction marks
// of its own that could end the isolate early. Other names are unchanged.
QString DisplayedName(const QString& name);

// The display row of place k (1..10): index, ". " (or "." for 10), name
// (as DisplayedName() shows it), padding to 25 characters, two spaces,
// score, four spaces, level. The isolate's two marks take no column, so
// the padding counts the name without them. Empty for a k outside 1..10.
QString FormatScoreRow(const ScoreTable& table, int k);
// The ten rows of the table, place 1 first, as the top-10 list shows them.
QStringList FormatScoreRows(const ScoreTable& table);

// Offers a result to the table. It enters only above the tenth score; its
// place is the first whose score is below the new score rounded down, so an
// equal score goes below the older entry. The old tenth entry is lost.
// Returns the place taken (1..10), or 0 when the table is unchanged.
int InsertScore(ScoreTable& table, const QString& name, double score, double level);

// What the file can hold. A line of the file longer than MaxScoreLineBytes
// (its line end not counted) is no record of ours: the reader passes over it
// whole and goes on with the next line. The writer keeps every line far
// below that by storing at most MaxStoredNameLength characters of a name;
// the name as typed stays whole in the game. The reader looks at no more
// than MaxScoreFileBytes of a file, however it is made.
inline constexpr qsizetype MaxScoreLineBytes = 64 * 1024;
inline constexpr qsizetype MaxStoredNameLength = 1000;
inline constexpr qint64 MaxScoreFileBytes = 32 * 1024 * 1024;

// Reads the records of a score file into places 1, 2, ... (at most ten).
// Places after the last record read keep their values. A line ends at CR or
// LF; empty lines are passed over; a missing or damaged number reads as 0;
// a name is cut to MaxStoredNameLength. Returns the number of records read.
int ParseScoreTable(QByteArrayView bytes, ScoreTable& table);
// The same from an open device, read in small blocks and only as far as the
// tenth record: memory stays small whatever the file holds. Sets *failed
// when the device reported a read error.
int ParseScoreTable(QIODevice& device, ScoreTable& table, bool* failed = nullptr);

// The entry as the file can hold it, and so as it reads back: a double
// quote in the name becomes a single quote, a line break a space, a broken
// UTF-16 sequence the replacement character, and the name is cut to
// MaxStoredNameLength; a number that is not finite becomes 0.
ScoreEntry StoredScoreEntry(const ScoreEntry& entry);
ScoreTable StoredScoreTable(const ScoreTable& table);

// The exact bytes of a score file: ten lines `"name",score,level` CR LF.
// They read back as StoredScoreTable(table).
QByteArray SerializeScoreTable(const ScoreTable& table);

// The bytes of one line of the file for an entry, CR LF included.
QByteArray SerializeScoreEntry(const ScoreEntry& entry);

} // namespace lumo
