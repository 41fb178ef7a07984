// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One child's progress over time, as charts a child and a parent can read:
//
//   - chtRij: per day the longest row fully right (figures, 0 to 7, left)
//     and the share of figures in their right place ("van de 100", right),
//     with the row "vanzelf" grew to, as open squares on the days it was
//     played so;
//   - chtSpeeltijd: the minutes played per day, as bars;
//   - chtWeek: the exercises of this week beside last week's, per weekday.
//
// The first two lie on a real calendar: one step per day, a day without
// play is an empty place (a line never crosses it), and a line with a date
// under it starts each week on its Monday. The last 8 weeks show at first;
// cboPeriode chooses 6 months or everything. Under each chart a short
// sentence says what it shows.
//
// The widget keeps no history of its own: it is given one child's days (or
// exercises) and draws them. It is used by "Mijn voortgang" and by the
// adults' place; it comes with Qt Charts in the progress library.

#include "history/exerciserecord.h"
#include "history/historystore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;

namespace lumo {

class ChildCharts : public QWidget {
    Q_OBJECT
public:
    // How far back the calendar reaches.
    enum class Span {
        EightWeeks, // the default: this week and the 7 before it
        SixMonths,
        All, // from the week of the first day played
    };

    // `scale` as the window's (fonts, pens and the smallest size follow it).
    explicit ChildCharts(double scale = 1.0, QWidget* parent = nullptr);

    // One child's exercises, in any order (another player's are not told
    // apart: give one child's), and the day it is today.
    void setExercises(const QList<ExerciseRecord>& exercises, const QDate& today);
    // The same from the days the history counted (HistoryStore::days()).
    void setDays(const QList<DayStats>& days, const QDate& today);
    // Whose the charts are, for the sentences under them: empty (the
    // default) speaks to the child ("je"), a name speaks about the child.
    void setPlayer(const QString& name);
    // Also what cboPeriode shows.
    void setSpan(Span span);
    Span span() const { return span_; }

    // The first and last day of the calendar drawn, for `today` and the
    // days played.
    QDate firstDay() const { return first_; }
    QDate lastDay() const { return last_; }

    // Days counted from exercises, as HistoryStore::days() counts them:
    // the oldest first, one per day played.
    static QList<DayStats> daysOf(const QList<ExerciseRecord>& exercises);
    // The calendar's first day for a span: a Monday.
    static QDate spanStart(Span span, const QDate& today, const QDate& firstPlayed);
    // The place of a day on the charts' calendar, and back.
    double xOf(const QDate& day) const { return static_cast<double>(first_.daysTo(day)); }
    QDate dayAt(double x) const { return first_.addDays(qRound64(x)); }

private:
    void rebuild();
    QChartView* makeView(QChart* chart, const QString& name, const QString& accessibleName);
    QString who() const;

    double scale_;
    Span span_ = Span::EightWeeks;
    QList<DayStats> days_;
    QDate today_;
    QDate first_;
    QDate last_;
    QString player_;
    QComboBox* periode_ = nullptr;
    QChartView* rowView_ = nullptr;
    QChartView* timeView_ = nullptr;
    QChartView* weekView_ = nullptr;
    QLabel* rowText_ = nullptr;
    QLabel* timeText_ = nullptr;
    QLabel* weekText_ = nullptr;
};

} // namespace lumo
