// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/spoken.h"

#include <QRegularExpression>

namespace lumo {

namespace {

// Adds a full stop only where the line ends in none of . ! ? : ; or ,, so "Klaar" becomes
// "Klaar."; callers pass non-empty text, since back() reads the last character.
QString withStop(const QString& line)
{
    static const QString stops = QStringLiteral(".!?:;,");
    return stops.contains(line.back()) ? line : line + QLatin1Char('.');
}

} // namespace

QString spokenText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines;
    for (const QString& raw : text.split(lineBreak)) {
        const QString line = raw.simplified();
        if (!line.isEmpty())
            lines << withStop(line);
    }
    return lines.join(QLatin1Char(' '));
}

QString spokenRow(const QString& row)
{
    // Two or more blanks part columns and a single blank stays inside one, so "1. Anna      12
    // 1" gives "1. Anna", "12" and "1", said as "1. Anna, 12, 1."
    static const QRegularExpression columnGap(QStringLiteral("\\s{2,}"));
    QString out;
    for (const QString& raw : row.split(columnGap)) {
        const QString column = raw.simplified();
        if (column.isEmpty())
            continue;
        // A place number ("3.") already ends with a stop of its own.
        if (!out.isEmpty())
            out += out.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(", ");
        out += column;
    }
    return out.isEmpty() ? out : withStop(out);
}

} // namespace lumo
