// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/exercisetable.h"

#include <QStringList>
#include <QVariant>

namespace lumo::exercisetable {

namespace {

// Every column of a stored exercise, with its type and rules. The texts
// are '' rather than missing (see text()); the figure lists are numbers
// joined by single blanks, '-' for an answer slot left empty; played_at is
// local time as timestamp() writes it.
struct Column {
    const char* name;
    const char* definition;
};

const Column columns[columnCount] = {
    {"uuid", "TEXT NOT NULL PRIMARY KEY"}, // unique across every computer
    {"player", "TEXT NOT NULL"},           // the name as the player first typed it
    {"played_at", "TEXT NOT NULL"},
    {"figures", "INTEGER NOT NULL"},
    {"task", "TEXT NOT NULL"},
    {"answer", "TEXT NOT NULL"},
    {"right_positions", "INTEGER NOT NULL"},
    {"fully_right", "INTEGER NOT NULL"}, // 0 or 1
    {"points", "INTEGER NOT NULL"},
    {"time_bonus", "INTEGER NOT NULL"},
    {"seconds_used", "INTEGER NOT NULL"},
    {"timing", "TEXT NOT NULL"},     // "gewoon", "meer tijd", "geen tijd"
    {"level_mode", "TEXT NOT NULL"}, // "gekozen" or "vanzelf"
    {"machine", "TEXT NOT NULL"},
    {"class_name", "TEXT NOT NULL"},
};

} // namespace

QString createStatement(const QString& ownColumns)
{
    QStringList parts;
    for (const Column& c : columns)
        parts << QLatin1String(c.name) + QLatin1Char(' ') + QLatin1String(c.definition);
    if (!ownColumns.isEmpty())
        parts << ownColumns;
    return QStringLiteral("CREATE TABLE IF NOT EXISTS exercises (") + parts.join(QStringLiteral(", "))
        + QLatin1Char(')');
}

QString columnList()
{
    QStringList names;
    for (const Column& c : columns)
        names << QLatin1String(c.name);
    return names.join(QStringLiteral(", "));
}

QString placeholders()
{
    QStringList marks;
    for (int i = 0; i < columnCount; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString figures(const QList<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << (n < 0 ? QStringLiteral("-") : QString::number(n));
    return parts.join(QLatin1Char(' '));
}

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

QString timestamp(const QDateTime& at)
{
    return at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QDateTime timestampFrom(const QString& text)
{
    // 'yyyy-MM-ddTHH:mm:ss' read by hand: a year's history is read in one
    // go, and Qt's reader of a format takes many times as long per row.
    // Anything else is no time at all, as that reader would say.
    if (text.size() != 19 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')
        || text[10] != QLatin1Char('T') || text[13] != QLatin1Char(':') || text[16] != QLatin1Char(':'))
        return QDateTime();
    auto number = [&text](int at, int digits) {
        int n = 0;
        for (int i = at; i < at + digits; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    const QDate day(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!day.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(day, time);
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

} // namespace lumo::exercisetable
