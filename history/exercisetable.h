// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one definition of a stored exercise: the `exercises` table's shared
// columns with their types and rules, the same on this computer (SQLite)
// and on the class's server (PostgreSQL), and how an ExerciseRecord's
// fields are written into them and read back.

#include "history/exerciserecord.h"

#include <QList>
#include <QSqlQuery>
#include <QString>

namespace lumo::exercisetable {

// CREATE TABLE IF NOT EXISTS exercises with the shared columns, followed
// by a store's own (the local one keeps `sent` and `series_id`).
QString createStatement(const QString& ownColumns = QString());

// The shared columns, in the order bind() and read() use.
QString columnList();   // "uuid, player, played_at, ..."
QString placeholders(); // "?, ?, ..." one per column
constexpr int columnCount = 15;

QString figures(const QList<int>& numbers);  // "3 17 -"
QList<int> figuresFrom(const QString& text); // -1 for '-' or anything not a number
QString timestamp(const QDateTime& at);      // yyyy-MM-ddTHH:mm:ss
QDateTime timestampFrom(const QString& text);

// A null QString binds as SQL NULL; the columns hold '' instead.
inline QString text(const QString& s)
{
    return s.isNull() ? QStringLiteral("") : s;
}

// Binds the record's columns to the query's next positional placeholders.
void bind(QSqlQuery& query, const ExerciseRecord& r);
// Reads the columns from `first` on in the query's current row.
ExerciseRecord read(const QSqlQuery& query, int first = 0);

} // namespace lumo::exercisetable
