// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/recordtext.h"

#include <QStringList>
#include <QVariant>

namespace lumo::recordtext {

// The order here is the order bind() adds values and read() takes them back; a column moved in one
// of the three must move in all of them.
QString columnList()
{
    return QStringLiteral("uuid, player, played_at, figures, task, answer, right_positions, "
                          "fully_right, points, time_bonus, seconds_used, timing, level_mode, "
                          "machine, class_name");
}

// One "?" per column, joined by ", ": with a columnCount of 3 the result is "?, ?, ?".
QString placeholders()
{
    QStringList marks;
    for (int i = 0; i < columnCount; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// Each number becomes its decimal text and any negative one a "-", joined by single spaces: {3,
// -1, 12} gives "3 - 12".
QString figures(const QList<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << (n < 0 ? QStringLiteral("-") : QString::number(n));
    return parts.join(QLatin1Char(' '));
}

// The reverse of figures(): "3 - 12" gives {3, -1, 12}. Any part that is not a whole number of at
// least zero becomes -1, runs of spaces are skipped, and empty text gives an empty list.
QList<int> figuresFrom(const QString& text)
{
    QList<int> numbers;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        numbers << (ok && n >= 0 ? n : -1);
    }
    return numbers;
}

// Fixed width, zero-padded, largest unit first and with no zone, so comparing two such texts
// orders them as the times are ordered.
QString timestamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QDateTime timestampFrom(const QString& text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

void bind(QSqlQuery& query, const ExerciseRecord& r)
{
    query.addBindValue(text(r.uuid));
    query.addBindValue(text(r.player));
    query.addBindValue(timestamp(r.playedAt));
    query.addBindValue(r.figures);
    query.addBindValue(figures(r.task));
    query.addBindValue(figures(r.answer));
    query.addBindValue(r.rightPositions);
    query.addBindValue(r.fullyRight ? 1 : 0);
    query.addBindValue(r.points);
    query.addBindValue(r.timeBonus);
    query.addBindValue(r.secondsUsed);
    query.addBindValue(text(r.timing));
    query.addBindValue(text(r.levelMode));
    query.addBindValue(text(r.machine));
    query.addBindValue(text(r.className));
}

// first is the index of the uuid column in the query's result; the fifteen values from there on
// are taken in columnList() order.
ExerciseRecord read(const QSqlQuery& query, int first)
{
    ExerciseRecord r;
    int i = first;
    r.uuid = query.value(i++).toString();
    r.player = query.value(i++).toString();
    r.playedAt = timestampFrom(query.value(i++).toString());
    r.figures = query.value(i++).toInt();
    r.task = figuresFrom(query.value(i++).toString());
    r.answer = figuresFrom(query.value(i++).toString());
    r.rightPositions = query.value(i++).toInt();
    r.fullyRight = query.value(i++).toInt() != 0;
    r.points = query.value(i++).toInt();
    r.timeBonus = query.value(i++).toInt();
    r.secondsUsed = query.value(i++).toInt();
    r.timing = query.value(i++).toString();
    r.levelMode = query.value(i++).toString();
    r.machine = query.value(i++).toString();
    r.className = query.value(i++).toString();
    return r;
}

} // namespace lumo::recordtext
