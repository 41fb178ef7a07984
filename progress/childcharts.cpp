// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/childcharts.h"

#include "base/language.h"
#include "progress/progresswindow.h"

#include <QCoreApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

// The figures axis ends at this number, and every point drawn against it is capped with std::min,
// so a longer row sits on the top line instead of leaving the plot.
constexpr int MostFigures = 7;
// Room above and below the figures axis's ends, in figures, so that a
// point at 0 or 7 is drawn whole.
constexpr double FigurePad = 0.4;

// Each series keeps one colour across rebuilds. The sentences under the charts name the colours of
// the longest-row, share and "vanzelf" series, so changing one of these means changing the
// sentences too.
const QColor LongestColor(0x16, 0x6f, 0xb8);
const QColor ShareColor(0xe6, 0x7e, 0x22);
const QColor AutomaticColor(0x8e, 0x44, 0xad);
const QColor TimeColor(0x27, 0xae, 0x60);
const QColor LastWeekColor(0xb0, 0xb0, 0xb0);

// The clamp keeps any month number inside the twelve-name table, so 0 gives "jan" and 13 gives
// "dec". These short names are not passed through translation.
QString monthShort(int month)
{
    static const char* const names[] = {"jan", "feb", "mrt", "apr", "mei", "jun",
                                        "jul", "aug", "sep", "okt", "nov", "dec"};
    return QString::fromLatin1(names[std::clamp(month, 1, 12) - 1]);
}

// dayOfWeek runs from 1 for Monday to 7 for Sunday, so adding 1 minus it steps back to that week's
// Monday. A Monday stays put and a Sunday goes back 6 days.
QDate mondayOf(const QDate& day)
{
    return day.addDays(1 - day.dayOfWeek());
}

// Rounds to the nearest minute, so 89 s gives 1 and 90 s gives 2. A positive time under 30 s would
// round to 0, so it is worded as less than a minute instead; exactly 0 seconds still goes to
// countWords with 0.
QString minutesText(int seconds)
{
    const int minutes = (seconds + 30) / 60;
    if (seconds > 0 && minutes == 0)
        return QCoreApplication::translate("lumo::ChildCharts", "minder dan een minuut");
    return countWords(minutes, QT_TRANSLATE_NOOP("lumo::Counts", "minuut"),
                      QT_TRANSLATE_NOOP("lumo::Counts", "minuten"));
}

// The calendar under a chart: one step per day, from first to last, a
// line on each Monday with its date. Dates stand level; when there are
// more weeks than `mostDates`, every so many Mondays carry one.
QCategoryAxis* calendarAxis(const QDate& first, const QDate& last, int mostDates, const QFont& font,
                            QObject* parent)
{
    // The x values count days from `first`: 0 is `first` and `days` is `last`.
    auto* axis = new QCategoryAxis(parent);
    const double days = static_cast<double>(first.daysTo(last));
    // Half a day beyond either end at least, so that the first and the
    // last day's point or bar is drawn whole.
    const double pad = std::max(0.6, days * 0.012);
    axis->setMin(-pad);
    axis->setMax(days + pad);
    axis->setStartValue(-pad);
    // Each label stands at its category's end value, which is its line, rather than centred
    // between two lines.
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    axis->setLabelsFont(font);
    axis->setLabelsAngle(0);
    axis->setGridLineVisible(true);
    QPen grid(QColor(0x90, 0x90, 0x90));
    grid.setWidthF(1.0);
    axis->setGridLinePen(grid);
    // Counts the weeks the span touches, so 55 days gives 8.
    const int weeks = static_cast<int>(days / 7) + 1;
    // Rounds weeks divided by mostDates up. Eight weeks with mostDates 9 labels every Monday, with
    // mostDates 5 every second Monday, and about 26 weeks with 9 every third Monday.
    const int every = std::max(1, (weeks + mostDates - 1) / mostDates);
    // The year is only added when the calendar crosses a year boundary.
    bool withYear = first.year() != last.year();
    int n = 0;
    // Starts at the first Monday on or after `first`: a Monday adds 0, a Tuesday 6, a Sunday 1.
    // Since first_ always comes from spanStart, which returns a Monday, the offset is 0 in this
    // class's own use.
    for (QDate monday = first.addDays((8 - first.dayOfWeek()) % 7); monday <= last; monday = monday.addDays(7)) {
        // A date is only as wide as the stretch that ends at its line, so
        // over many weeks the lines (and their dates) stand every so many
        // Mondays, each date with room to be read whole.
        if (n++ % every != 0)
            continue;
        // n has already been incremented here, so n == 1 means the first labelled Monday. That
        // one, and any Monday in January, also carries the year.
        QString label = QString::number(monday.day()) + QLatin1Char(' ') + monthShort(monday.month());
        if (withYear && (n == 1 || monday.month() == 1))
            label += QLatin1Char(' ') + QString::number(monday.year());
        // The line lies between the Sunday and the Monday.
        axis->append(label, static_cast<double>(first.daysTo(monday)) - 0.5);
    }
    // The categories were appended in ascending order because the Mondays only move forward, and
    // QCategoryAxis needs increasing end values.
    return axis;
}

// The figures axis: every whole number from 0 to 7, each on its own line.
QCategoryAxis* figuresAxis(const QFont& font, QObject* parent)
{
    // There is one category per whole number, each ending on its own value, so every figure count
    // gets its own line and label from -0.4 to 7.4.
    auto* axis = new QCategoryAxis(parent);
    axis->setMin(-FigurePad);
    axis->setMax(MostFigures + FigurePad);
    axis->setStartValue(-FigurePad);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int f = 0; f <= MostFigures; ++f)
        axis->append(QString::number(f), f);
    axis->setLabelsFont(font);
    axis->setTitleText(QCoreApplication::translate("lumo::ChildCharts", "figuren"));
    axis->setTitleFont(font);
    return axis;
}

// "van de 100", on the right: its 0 and 100 level with the figures' 0 and 7.
QCategoryAxis* shareAxis(const QFont& font, QObject* parent)
{
    auto* axis = new QCategoryAxis(parent);
    // The pad is 0.4 × 100 / 7 ≈ 5.71, so the range -5.71 to 105.71 is exactly the figures range
    // -0.4 to 7.4 scaled by 100/7. Share 0 then lines up with figures 0, and 100 with 7.
    const double pad = FigurePad * 100.0 / MostFigures;
    axis->setMin(-pad);
    axis->setMax(100 + pad);
    axis->setStartValue(-pad);
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int v = 0; v <= 100; v += 25)
        axis->append(QString::number(v), v);
    axis->setLabelsFont(font);
    axis->setTitleText(QCoreApplication::translate("lumo::ChildCharts", "van de 100"));
    axis->setTitleFont(font);
    // There is no grid here, so only the figures axis draws horizontal lines and the two axes'
    // lines do not mix.
    axis->setGridLineVisible(false);
    return axis;
}

// A value per day as lines that join only days that follow each other:
// a day without play leaves the line broken. The first piece carries the
// legend's entry.
void addRuns(QChart* chart, const QList<QPointF>& points, const QString& name, const QColor& color, double width,
             QAbstractAxis* x, QAbstractAxis* y)
{
    // Points must come in ascending x, as `shown` does after setDays sorted it. A gap above 1.5
    // means at least one day was skipped, so days 0, 1 and 3 become the runs {0, 1} and {3}.
    QList<QList<QPointF>> runs;
    for (const QPointF& p : points) {
        if (runs.isEmpty() || p.x() - runs.last().last().x() > 1.5)
            runs.append(QList<QPointF>());
        runs.last().append(p);
    }
    // With no points, one empty run is still added, so the series and its legend entry exist and
    // the axes stay attached.
    if (runs.isEmpty())
        runs.append(QList<QPointF>());
    QPen pen(color);
    pen.setWidthF(width);
    bool firstRun = true;
    for (const QList<QPointF>& run : std::as_const(runs)) {
        auto* line = new QLineSeries(chart);
        line->setName(name);
        line->setPen(pen);
        line->setPointsVisible(true);
        // The marker size follows the pen width, so both grow together with the scale.
        line->setMarkerSize(width * 2.4);
        line->append(run);
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        // Only the first run keeps its legend marker, so each name appears once in the legend
        // however many pieces the line breaks into.
        if (!firstRun) {
            for (QLegendMarker* m : chart->legend()->markers(line))
                m->setVisible(false);
        }
        firstRun = false;
    }
}

} // namespace

// The scale is clamped to between 0.5 and 3.0 before any size or pen width is derived from it.
ChildCharts::ChildCharts(double scale, QWidget* parent) : QWidget(parent), scale_(std::clamp(scale, 0.5, 3.0))
{
    setObjectName(QStringLiteral("fraGrafieken"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout();
    auto* periodeLabel = new QLabel(QCoreApplication::translate("lumo::ChildCharts", "Laat zien:"), this);
    periodeLabel->setObjectName(QStringLiteral("lblPeriode"));
    periode_ = new QComboBox(this);
    periode_->setObjectName(QStringLiteral("cboPeriode"));
    periode_->addItems({QCoreApplication::translate("lumo::ChildCharts", "de laatste 8 weken"),
                        QCoreApplication::translate("lumo::ChildCharts", "de laatste 6 maanden"),
                        QCoreApplication::translate("lumo::ChildCharts", "alles")});
    periode_->setAccessibleName(QCoreApplication::translate("lumo::ChildCharts", "Laat zien"));
    periodeLabel->setBuddy(periode_);
    top->addWidget(periodeLabel);
    top->addWidget(periode_);
    top->addStretch();
    outer->addLayout(top);
    // The combo's index maps onto Span by the order the items were added: 0 is EightWeeks, 1 is
    // SixMonths, 2 is All. Index -1 is ignored. Because setSpan stores span_ before it moves the
    // combo, this guard sees no change and the rebuild happens once.
    connect(periode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && static_cast<Span>(index) != span_) {
            span_ = static_cast<Span>(index);
            rebuild();
        }
    });

    // The sentences under the charts a little smaller than the window's
    // text, so that they and the charts share the height without overlap.
    QFont sentenceFont = font();
    // Sentences use 0.9 of the widget font, while rebuild draws chart labels at 0.85.
    sentenceFont.setPointSizeF(font().pointSizeF() * 0.9);
    auto makeText = [this, sentenceFont](const QString& name) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFont(sentenceFont);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        return label;
    };
    // These first charts are empty placeholders. Every rebuild replaces and deletes them through
    // `fresh`.
    rowView_ = makeView(new QChart(), QStringLiteral("chtRij"), QString());
    rowText_ = makeText(QStringLiteral("lblRijUitleg"));
    timeView_ = makeView(new QChart(), QStringLiteral("chtSpeeltijd"), QString());
    timeText_ = makeText(QStringLiteral("lblSpeeltijdUitleg"));
    weekView_ = makeView(new QChart(), QStringLiteral("chtWeek"), QString());
    weekText_ = makeText(QStringLiteral("lblWeekUitleg"));

    // The row chart is the one a child reads: the larger, on the left, and
    // tall enough for every figure's line at every window size (the axis
    // leaves out a label that would touch the one below it). The minutes
    // and the weeks stand beside it, one over the other.
    const QFontMetrics fm(font());
    const int line = fm.height();
    // Eight labels from 0 to 7, each a text line plus 8 px with 10% spare, plus five text lines
    // and 40 px for the title, legend and calendar. With a 16 px line this is 211 + 80 + 40 = 331
    // px.
    rowView_->setMinimumHeight(static_cast<int>(8 * (line + 8) * 1.1 + 5 * line + 40));
    rowView_->setMinimumWidth(static_cast<int>(420 * scale_));
    // The two small charts share the right-hand column's height.
    timeView_->setMinimumHeight(6 * line + 30);
    weekView_->setMinimumHeight(6 * line + 30);
    timeView_->setMinimumWidth(static_cast<int>(260 * scale_));
    weekView_->setMinimumWidth(static_cast<int>(260 * scale_));
    auto* columns = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    left->addWidget(rowView_, 1);
    left->addWidget(rowText_);
    auto* right = new QVBoxLayout();
    right->addWidget(timeView_, 1);
    right->addWidget(timeText_);
    right->addWidget(weekView_, 1);
    right->addWidget(weekText_);
    // The row chart's column takes three fifths of the width and the small charts two fifths.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    outer->addLayout(columns, 1);

    // Setting today before the first rebuild gives the empty charts a calendar of the last 8 weeks
    // ending today.
    today_ = QDate::currentDate();
    rebuild();
}

// The view is parented to this widget and is kept as a member; rebuild swaps the chart inside it.
QChartView* ChildCharts::makeView(QChart* chart, const QString& name, const QString& accessibleName)
{
    auto* view = new QChartView(chart, this);
    view->setObjectName(name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(accessibleName);
    return view;
}

QString ChildCharts::who() const
{
    return player_.isEmpty() ? QStringLiteral("je") : player_;
}

// Builds an ordering key from the local date and time (Julian day times 86,400,000 ms plus ms
// since midnight), ignoring time zones. Records without a valid date are dropped. stable_sort
// keeps records with the same time in the order given.
QList<DayStats> ChildCharts::daysOf(const QList<ExerciseRecord>& exercises)
{
    // In the order they were checked, for the time played.
    // (By the clock on the wall, as the history keeps them.)
    QList<std::pair<qint64, const ExerciseRecord*>> ordered;
    ordered.reserve(exercises.size());
    for (const ExerciseRecord& e : exercises)
        if (e.playedAt.date().isValid())
            ordered.append(
                {e.playedAt.date().toJulianDay() * 86400000 + e.playedAt.time().msecsSinceStartOfDay(), &e});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<DayStats> out;
    PlayTime time;
    // Records are now in time order, so each new date opens the next DayStats and the list comes
    // out oldest first. PlayTime restarts for each day.
    for (const auto& [key, e] : std::as_const(ordered)) {
        const QDate day = e->playedAt.date();
        if (out.isEmpty() || out.last().day != day) {
            out << DayStats();
            out.last().day = day;
            time = PlayTime();
        }
        DayStats& d = out.last();
        ++d.exercises;
        // Two exercises on one day illustrate this. The first has 5 figures, fully right, 5 right.
        // The second has 7 figures, not fully right, 4 right. The result is exercises 2,
        // fullyRight 1, longestRight 5, positions 12, rightPositions 9, a share of 75.
        d.fullyRight += e->fullyRight ? 1 : 0;
        if (e->fullyRight)
            d.longestRight = std::max(d.longestRight, e->figures);
        d.rightPositions += e->rightPositions;
        d.positions += e->figures;
        // Only exercises played in the "vanzelf" level mode raise automaticLength, to the most
        // figures among them that day.
        if (e->levelMode == QLatin1String("vanzelf"))
            d.automaticLength = std::max(d.automaticLength, e->figures);
        time.add(e->playedAt.time().msecsSinceStartOfDay() / 1000, e->secondsUsed);
        // Written after every exercise, so once the day's last exercise is counted, secondsPlayed
        // holds PlayTime's total for the whole day.
        d.secondsPlayed = time.seconds();
    }
    return out;
}

QDate ChildCharts::spanStart(Span span, const QDate& today, const QDate& firstPlayed)
{
    // This is the Monday seven weeks before this week's Monday, so the span is 8 weeks including
    // this one. On a Wednesday, that Monday lies 51 days back.
    const QDate eight = mondayOf(today).addDays(-7 * 7);
    switch (span) {
    case Span::EightWeeks: return eight;
    // Six months back by the calendar, then to that week's Monday.
    case Span::SixMonths: return mondayOf(today.addMonths(-6));
    // If there is no valid first day played, or it is not before today, the calendar starts at
    // this week's Monday.
    case Span::All: return firstPlayed.isValid() && firstPlayed < today ? mondayOf(firstPlayed) : mondayOf(today);
    }
    // Reached only for a value outside the three enumerators; it falls back to the 8-week start.
    return eight;
}

void ChildCharts::setExercises(const QList<ExerciseRecord>& exercises, const QDate& today)
{
    setDays(daysOf(exercises), today);
}

void ChildCharts::setDays(const QList<DayStats>& days, const QDate& today)
{
    days_ = days;
    // Sorting by day lets rebuild take first() and last() as the oldest and newest, and keeps the
    // points addRuns receives in ascending x.
    std::sort(days_.begin(), days_.end(), [](const DayStats& a, const DayStats& b) { return a.day < b.day; });
    // An invalid `today` falls back to the system clock's date.
    today_ = today.isValid() ? today : QDate::currentDate();
    rebuild();
}

void ChildCharts::setPlayer(const QString& name)
{
    player_ = name;
    rebuild();
}

void ChildCharts::setSpan(Span span)
{
    // Returning early on the same span avoids a rebuild. When the span changes, moving the combo
    // triggers its handler, which sees span_ already set and does not rebuild a second time.
    if (span == span_)
        return;
    span_ = span;
    periode_->setCurrentIndex(static_cast<int>(span));
    rebuild();
}

void ChildCharts::rebuild()
{
    // An empty history passes an invalid first day, which spanStart treats like no play yet.
    first_ = spanStart(span_, today_, days_.isEmpty() ? QDate() : days_.first().day);
    last_ = today_;
    // A day later than today, for example when the clock was set back, stretches the calendar to
    // include it, so every played day keeps a place.
    if (!days_.isEmpty() && days_.last().day > last_)
        last_ = days_.last().day;

    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.85);
    QFont bold = font();
    bold.setBold(true);
    const double penWidth = 2.5 * scale_;
    // Each rebuild builds all three charts anew. QChartView::setChart releases the old chart
    // without deleting it, so the delete here frees it along with the series and axes parented to
    // it.
    auto fresh = [&](QChartView* view, const QString& title) {
        auto* chart = new QChart();
        chart->setBackgroundRoundness(0);
        // The plot takes the view's room; Qt's own margins are for larger charts.
        chart->setMargins(QMargins(2, 2, 2, 2));
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setTitle(title);
        chart->setTitleFont(bold);
        chart->legend()->setFont(small);
        chart->legend()->setAlignment(Qt::AlignBottom);
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
        view->setAccessibleName(title);
        return chart;
    };

    // Only days inside the calendar are drawn, so perDay's indexes below stay within range. The
    // week chart reads days_ directly instead.
    QList<DayStats> shown;
    for (const DayStats& d : std::as_const(days_))
        if (d.day >= first_ && d.day <= last_)
            shown << d;

    // The rows: the longest fully right, the right places, "vanzelf".
    QChart* rows = fresh(
        rowView_, QCoreApplication::translate("lumo::ChildCharts", "Langste rij en juiste plaatsen per dag"));
    // The wide row chart allows up to 9 dated Mondays; the narrower minutes chart at 618 allows 5.
    QCategoryAxis* x = calendarAxis(first_, last_, 9, small, rows);
    QCategoryAxis* yFig = figuresAxis(small, rows);
    QCategoryAxis* yShare = shareAxis(small, rows);
    rows->addAxis(x, Qt::AlignBottom);
    rows->addAxis(yFig, Qt::AlignLeft);
    rows->addAxis(yShare, Qt::AlignRight);
    // The squares and their extra sentence appear only when at least one shown day was played in
    // "vanzelf".
    const bool automatic =
        std::any_of(shown.cbegin(), shown.cend(), [](const DayStats& d) { return d.automaticLength > 0; });
    if (automatic) {
        // Open squares, drawn first and larger than the dots: what lies on
        // the same place stays in sight.
        auto* squares = new QScatterSeries(rows);
        squares->setName(QCoreApplication::translate("lumo::ChildCharts", "rij vanzelf"));
        squares->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
        // The squares are larger than the line dots and have no fill, so a dot on the same day and
        // height stays visible inside one.
        squares->setMarkerSize(16 * scale_);
        squares->setColor(Qt::transparent);
        QPen border(AutomaticColor);
        border.setWidthF(2.5 * scale_);
        squares->setPen(border);
        squares->setBorderColor(AutomaticColor);
        for (const DayStats& d : std::as_const(shown))
            if (d.automaticLength > 0)
                squares->append(xOf(d.day), std::min(d.automaticLength, MostFigures));
        rows->addSeries(squares);
        squares->attachAxis(x);
        squares->attachAxis(yFig);
    }
    QList<QPointF> longest;
    QList<QPointF> share;
    for (const DayStats& d : std::as_const(shown)) {
        // Every shown day gets a longest-row point, 0 when nothing was fully right that day. A
        // share point needs at least one position, so no division by zero can happen.
        longest << QPointF(xOf(d.day), std::min(d.longestRight, MostFigures));
        if (d.positions > 0)
            share << QPointF(xOf(d.day), 100.0 * d.rightPositions / d.positions);
    }
    addRuns(rows, share, QCoreApplication::translate("lumo::ChildCharts", "juiste plaatsen (van de 100)"),
            ShareColor, penWidth, x, yShare);
    addRuns(rows, longest, QCoreApplication::translate("lumo::ChildCharts", "langste rij helemaal juist"),
            LongestColor, penWidth, x, yFig);

    // Whole sentences, the child's own ("je") or a child's by name, so that
    // every language puts the name where it belongs.
    const bool own = player_.isEmpty();
    // The sentence is picked whole, either spoken to the child or naming the child through %1, so
    // each translation can place the name where its grammar needs it.
    QString rowText = own
        ? QCoreApplication::translate(
            "lumo::ChildCharts",
            "Elke stip is een dag waarop je gespeeld hebt; een dag zonder spelen blijft leeg, en een lijn "
            "begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren "
            "(links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles "
            "juist.")
        : QCoreApplication::translate(
              "lumo::ChildCharts",
              "Elke stip is een dag waarop %1 gespeeld heeft; een dag zonder spelen blijft leeg, en een lijn "
              "begint op elke maandag een nieuwe week. Blauw: de langste rij die helemaal juist was, in figuren "
              "(links). Oranje: hoeveel figuren op de juiste plaats stonden, van de 100 (rechts): 100 is alles "
              "juist.")
              .arg(player_);
    if (automatic)
        rowText += own
            ? QCoreApplication::translate("lumo::ChildCharts",
                                          " Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij "
                                          "liet groeien op de dagen dat je met \"vanzelf\" speelde.")
            : QCoreApplication::translate("lumo::ChildCharts",
                                          " Paarse vierkantjes: de rij vanzelf, zo lang als Lumo de rij "
                                          "liet groeien op de dagen dat %1 met \"vanzelf\" speelde.")
                  .arg(player_);
    rowText_->setText(rowText);
    rowView_->setAccessibleDescription(rowText);

    // The minutes per day, as bars: one place for each day of the
    // calendar, empty on a day without play.
    QChart* time = fresh(timeView_, QCoreApplication::translate("lumo::ChildCharts", "Minuten per dag"));
    QCategoryAxis* tx = calendarAxis(first_, last_, 5, small, time);
    time->addAxis(tx, Qt::AlignBottom);
    auto* minutes = new QBarSet(QCoreApplication::translate("lumo::ChildCharts", "minuten"));
    minutes->setColor(TimeColor);
    minutes->setBorderColor(TimeColor.darker(140));
    // There is one slot per calendar day from first_ to last_. A day without play keeps 0, which
    // draws no visible bar.
    QList<qreal> perDay(first_.daysTo(last_) + 1, 0.0);
    // Starting at 1 gives the minutes axis a top above zero even when nothing was played.
    double mostMinutes = 1;
    for (const DayStats& d : std::as_const(shown)) {
        const double m = d.secondsPlayed / 60.0;
        mostMinutes = std::max(mostMinutes, m);
        perDay[first_.daysTo(d.day)] = m;
    }
    minutes->append(perDay);
    auto* bars = new QBarSeries(time);
    bars->setBarWidth(0.7);
    bars->append(minutes);
    time->addSeries(bars);
    // Whole minutes are rounded up before scaling the axis, so 12.3 minutes asks countScale for
    // 13.
    const ProgressWindow::CountScale minuteScale =
        ProgressWindow::countScale(static_cast<int>(std::ceil(mostMinutes)));
    auto* ty = new QValueAxis(time);
    ty->setRange(0, minuteScale.top);
    ty->setTickCount(minuteScale.ticks);
    ty->setLabelFormat(QStringLiteral("%d"));
    ty->setLabelsFont(small);
    ty->setTitleText(QCoreApplication::translate("lumo::ChildCharts", "minuten"));
    ty->setTitleFont(small);
    time->addAxis(ty, Qt::AlignLeft);
    bars->attachAxis(tx);
    bars->attachAxis(ty);
    time->legend()->hide();
    // The total in the sentence covers only the days inside the chosen span.
    int secondsShown = 0;
    for (const DayStats& d : std::as_const(shown))
        secondsShown += d.secondsPlayed;
    const QString timeText = player_.isEmpty()
        ? QCoreApplication::translate(
              "lumo::ChildCharts",
              "Elke balk is een dag: zoveel minuten heb je gespeeld (een pauze van meer dan "
              "5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %1.")
              .arg(minutesText(secondsShown))
        : QCoreApplication::translate(
              "lumo::ChildCharts",
              "Elke balk is een dag: zoveel minuten heeft %1 gespeeld (een pauze van meer "
              "dan 5 minuten telt niet mee). Geen balk: die dag niet gespeeld. Samen: %2.")
              .arg(player_, minutesText(secondsShown));
    timeText_->setText(timeText);
    timeView_->setAccessibleDescription(timeText);

    // This week beside last week, per weekday.
    QChart* week = fresh(weekView_, QCoreApplication::translate("lumo::ChildCharts", "Deze week en vorige week"));
    // Above the bars: under them it would take the weekdays' room.
    week->legend()->setAlignment(Qt::AlignTop);
    // The week chart does not depend on the span. It always compares the week containing today_
    // with the week before it.
    const QDate thisMonday = mondayOf(today_);
    const QDate lastMonday = thisMonday.addDays(-7);
    auto* lastSet = new QBarSet(QCoreApplication::translate("lumo::ChildCharts", "vorige week"));
    lastSet->setColor(LastWeekColor);
    lastSet->setBorderColor(Qt::black);
    auto* thisSet = new QBarSet(QCoreApplication::translate("lumo::ChildCharts", "deze week"));
    thisSet->setColor(TimeColor);
    thisSet->setBorderColor(Qt::black);
    int thisCount = 0, lastCount = 0, thisSeconds = 0, lastSeconds = 0, most = 1;
    for (int i = 0; i < 7; ++i) {
        int a = 0, b = 0;
        for (const DayStats& d : std::as_const(days_)) {
            // For weekday i, the matching day of last week fills the grey set and the matching day
            // of this week fills the current set. A weekday with no DayStats stays 0.
            if (d.day == lastMonday.addDays(i)) {
                a = d.exercises;
                lastSeconds += d.secondsPlayed;
            } else if (d.day == thisMonday.addDays(i)) {
                b = d.exercises;
                thisSeconds += d.secondsPlayed;
            }
        }
        *lastSet << a;
        *thisSet << b;
        lastCount += a;
        thisCount += b;
        // Both weeks share one maximum, starting at 1, so a single axis fits both sets and an
        // empty fortnight still has a top above zero.
        most = std::max({most, a, b});
    }
    auto* weekBars = new QBarSeries(week);
    weekBars->append(lastSet);
    weekBars->append(thisSet);
    week->addSeries(weekBars);
    auto* wx = new QBarCategoryAxis(week);
    // The labels start on Monday, matching i = 0 being Monday in the loop above.
    wx->append({QCoreApplication::translate("lumo::ChildCharts", "ma"),
                QCoreApplication::translate("lumo::ChildCharts", "di"),
                QCoreApplication::translate("lumo::ChildCharts", "wo"),
                QCoreApplication::translate("lumo::ChildCharts", "do"),
                QCoreApplication::translate("lumo::ChildCharts", "vr"),
                QCoreApplication::translate("lumo::ChildCharts", "za"),
                QCoreApplication::translate("lumo::ChildCharts", "zo")});
    wx->setLabelsFont(small);
    week->addAxis(wx, Qt::AlignBottom);
    const ProgressWindow::CountScale countScale = ProgressWindow::countScale(most);
    auto* wy = new QValueAxis(week);
    wy->setRange(0, countScale.top);
    wy->setTickCount(countScale.ticks);
    wy->setLabelFormat(QStringLiteral("%d"));
    wy->setLabelsFont(small);
    wy->setTitleText(QCoreApplication::translate("lumo::ChildCharts", "oefeningen"));
    wy->setTitleFont(small);
    week->addAxis(wy, Qt::AlignLeft);
    weekBars->attachAxis(wx);
    weekBars->attachAxis(wy);
    // The sentence is built from translated fragments and countWords word forms. It reports this
    // week's and last week's exercise counts together with their minutes from minutesText.
    const QString weekText =
        QCoreApplication::translate("lumo::ChildCharts",
                                    "Oefeningen per dag, deze week naast vorige week. Deze week: ")
        + countWords(thisCount, QT_TRANSLATE_NOOP("lumo::Counts", "oefening"),
                     QT_TRANSLATE_NOOP("lumo::Counts", "oefeningen"))
        + QCoreApplication::translate("lumo::ChildCharts", " in ") + minutesText(thisSeconds)
        + QCoreApplication::translate("lumo::ChildCharts", ". Vorige week: ")
        + countWords(lastCount, QT_TRANSLATE_NOOP("lumo::Counts", "oefening"),
                     QT_TRANSLATE_NOOP("lumo::Counts", "oefeningen"))
        + QCoreApplication::translate("lumo::ChildCharts", " in ") + minutesText(lastSeconds)
        + QStringLiteral(".");
    weekText_->setText(weekText);
    weekView_->setAccessibleDescription(weekText);
}

} // namespace lumo
