// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/report.h"
#include "base/language.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

// Day, full month name and year in the current language's locale, for the report's period line.
QString dayText(const QDate& day)
{
    return languageLocale(currentLanguage()).toString(day, QStringLiteral("d MMMM yyyy"));
}

int percent(double share)
{
    // Rounds half away from zero: 2/3 gives 66.67, which becomes 67, and 0.125 gives 12.5, which
    // becomes 13.
    return int(std::lround(100.0 * share));
}

// The row "vanzelf" per day: dots joined where the days follow on, on a
// scale of 0 to 7 figures, in black on white.
void paintAutomaticChart(QPainter& p, const QRect& box, const ReportData& data, const QFont& small)
{
    p.save();
    p.setFont(small);
    const QFontMetrics fm(small);
    // The left margin fits two digits of the axis labels plus one line height. The bottom leaves
    // two line heights for the date labels, and the top leaves half a line so the label for 7 is
    // not cut off.
    const int left = box.left() + fm.horizontalAdvance(QStringLiteral("00")) + fm.height();
    const int bottom = box.bottom() - 2 * fm.height();
    const int top = box.top() + fm.height() / 2;
    const int right = box.right() - fm.height();
    QPen axis(Qt::black);
    axis.setWidthF(box.width() / 600.0);
    p.setPen(axis);
    p.drawLine(left, top, left, bottom);
    p.drawLine(left, bottom, right, bottom);
    // Integer scale from 0 to 7 figures: 0 sits on the bottom axis and 7 on the top.
    auto yOf = [&](int figures) { return bottom - (bottom - top) * figures / 7; };
    for (int f = 0; f <= 7; ++f) {
        const int y = yOf(f);
        p.drawLine(left - fm.height() / 3, y, left, y);
        p.drawText(QRect(box.left(), y - fm.height() / 2, left - box.left() - fm.height() / 2, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(f));
    }
    // With no "vanzelf" days, the axes and the 0 to 7 labels are still drawn, and a note fills the
    // plot area.
    if (data.automatic.isEmpty()) {
        p.drawText(QRect(left, top, right - left, bottom - top), Qt::AlignCenter | Qt::TextWordWrap,
                   QCoreApplication::translate("lumo::Report", "Niet met \"vanzelf\" gespeeld."));
        p.restore();
        return;
    }
    const QDate first = data.automatic.first().first;
    // Days from the first to the last point, at least 1 so xOf never divides by zero.
    const qint64 span = std::max<qint64>(1, first.daysTo(data.automatic.last().first));
    // A single day sits in the middle. Otherwise days are spread by their distance from the first,
    // with one line height kept free at each end. With a span of 10, a day 5 after the first lands
    // halfway.
    auto xOf = [&](const QDate& d) {
        return data.automatic.size() == 1
            ? (left + right) / 2
            : int(left + fm.height() + (right - left - 2 * fm.height()) * first.daysTo(d) / span);
    };
    QPen line(Qt::black);
    line.setWidthF(box.width() / 300.0);
    p.setPen(line);
    p.setBrush(Qt::black);
    // The dot radius is a quarter line height, but never under 2 device pixels.
    const int dot = std::max(2, fm.height() / 4);
    for (qsizetype i = 0; i < data.automatic.size(); ++i) {
        const QPoint at(xOf(data.automatic[i].first), yOf(data.automatic[i].second));
        // Only days that follow on are joined: a gap stays a gap.
        if (i > 0 && data.automatic[i - 1].first.daysTo(data.automatic[i].first) == 1)
            p.drawLine(QPoint(xOf(data.automatic[i - 1].first), yOf(data.automatic[i - 1].second)), at);
        p.drawEllipse(at, dot, dot);
    }
    // The first and the last day under the axis.
    p.setPen(axis);
    const QString a = languageLocale(currentLanguage()).toString(first, QStringLiteral("d MMM"));
    const QString b =
        languageLocale(currentLanguage()).toString(data.automatic.last().first, QStringLiteral("d MMM"));
    p.drawText(QRect(left, bottom + fm.height() / 3, right - left, fm.height()), Qt::AlignLeft, a);
    // The right-hand date is only drawn when there is more than one day, so a single day is not
    // labelled twice.
    if (data.automatic.size() > 1)
        p.drawText(QRect(left, bottom + fm.height() / 3, right - left, fm.height()), Qt::AlignRight, b);
    p.restore();
}

void paintPage(QPainter& p, const QRect& page, const ReportData& d)
{
    // With 300 dpi on A4 and 20 mm margins, the printable width is about 2008 pixels, so one unit
    // is about 20 pixels; every size below is counted in units.
    const double unit = page.width() / 100.0; // a hundredth of the printable width
    QFont title(QStringLiteral("Liberation Sans"));
    title.setPixelSize(int(5 * unit));
    title.setBold(true);
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(int(2.6 * unit));
    QFont bold = body;
    bold.setBold(true);
    QFont small = body;
    small.setPixelSize(int(2.1 * unit));
    p.setPen(Qt::black);

    int y = page.top();
    // Measures the word-wrapped height of the text in the space left on the page, draws it, and
    // moves y down by that height, so long names or sentences push the lines below them down.
    auto line = [&](const QFont& f, const QString& text, int flags = Qt::AlignLeft | Qt::TextWordWrap) {
        p.setFont(f);
        const QRect r = p.boundingRect(QRect(page.left(), y, page.width(), page.bottom() - y), flags, text);
        p.drawText(QRect(page.left(), y, page.width(), r.height()), flags, text);
        y += r.height();
    };
    line(title, QCoreApplication::translate("lumo::Report", "Lumo - rapport van ") + d.name);
    y += int(unit);
    line(body, QCoreApplication::translate("lumo::Report", "Periode: ") + periodText(d));
    y += int(2 * unit);

    // Label and value pairs for the two-column table. The share and the longest row fall back to
    // "-" and "nog geen" when there is nothing to show, so no division by zero happens.
    const QList<QPair<QString, QString>> facts{
        {QCoreApplication::translate("lumo::Report", "Oefeningen"), QString::number(d.exercises)},
        {QCoreApplication::translate("lumo::Report", "Dagen gespeeld"), QString::number(d.daysPlayed)},
        {QCoreApplication::translate("lumo::Report", "Tijd gespeeld"), playedTimeText(d.secondsPlayed)},
        {QCoreApplication::translate("lumo::Report", "Helemaal juist"),
         d.exercises > 0 ? QString::number(percent(double(d.fullyRight) / d.exercises))
                 + QCoreApplication::translate("lumo::Report", " van de 100")
                         : QStringLiteral("-")},
        {QCoreApplication::translate("lumo::Report", "Langste rij helemaal juist"),
         d.longestRight > 0 ? countWords(d.longestRight, QT_TRANSLATE_NOOP("lumo::Counts", "figuur"),
                                         QT_TRANSLATE_NOOP("lumo::Counts", "figuren"))
                            : QCoreApplication::translate("lumo::Report", "nog geen")},
    };
    p.setFont(body);
    // Each table row is one and a half line heights, with labels in the left half of the page and
    // bold values in the right half.
    const int rowHeight = QFontMetrics(body).height() * 3 / 2;
    for (const auto& [label, value] : facts) {
        p.setFont(body);
        p.drawText(QRect(page.left(), y, page.width() / 2, rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   label + QLatin1Char(':'));
        p.setFont(bold);
        p.drawText(QRect(page.left() + page.width() / 2, y, page.width() / 2, rowHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, value);
        y += rowHeight;
    }
    y += int(3 * unit);
    line(bold, QCoreApplication::translate("lumo::Report", "De rij \"vanzelf\" per dag"));
    line(small,
         QCoreApplication::translate(
             "lumo::Report",
             "Met \"vanzelf\" kiest Lumo hoe lang de rij is: langer als het goed gaat, korter als "
             "het moeilijk is. Een stip is de langste rij van die dag; een dag zonder stip is "
             "niet met \"vanzelf\" gespeeld."));
    y += int(unit);
    // The chart is 45 units tall, and the text after it starts 4 units below its bottom edge.
    const QRect chart(page.left(), y, page.width(), int(45 * unit));
    paintAutomaticChart(p, chart, d, small);
    y = chart.bottom() + int(4 * unit);
    line(bold, QCoreApplication::translate("lumo::Report", "Hoe ging het?"));
    y += int(unit);
    for (const QString& s : reportSentences(d)) {
        line(body, s);
        y += int(unit);
    }
}

} // namespace

QString playedTimeText(int seconds)
{
    // Negative seconds mean unknown. Below a minute, only an exact 0 reads as 0 minuten; 1 to 59
    // seconds read as less than a minute.
    if (seconds < 0)
        return QCoreApplication::translate("lumo::Report", "niet bekend");
    const int minutes = seconds / 60;
    if (minutes == 0)
        return seconds > 0 ? QCoreApplication::translate("lumo::Report", "minder dan een minuut")
                           : QCoreApplication::translate("lumo::Report", "0 minuten");
    const int hours = minutes / 60;
    const QString m = countWords(minutes % 60, QT_TRANSLATE_NOOP("lumo::Counts", "minuut"),
                                 QT_TRANSLATE_NOOP("lumo::Counts", "minuten"));
    if (hours == 0)
        return m;
    // Trace: 3725 s is 62 minutes, giving 1 hour and 2 minutes, so the hour words are followed by
    // the minute words. At 3600 s the remainder is 0, and only the hour words are returned.
    return countWords(hours, QT_TRANSLATE_NOOP("lumo::Counts", "uur"), QT_TRANSLATE_NOOP("lumo::Counts", "uur"))
        + (minutes % 60 ? QLatin1Char(' ') + m : QString());
}

QString periodText(const ReportData& d)
{
    // An invalid start date means no exercise was recorded.
    if (!d.from.isValid())
        return QCoreApplication::translate("lumo::Report", "nog niet gespeeld");
    if (d.from == d.to)
        return dayText(d.from);
    return dayText(d.from) + QCoreApplication::translate("lumo::Report", " tot en met ") + dayText(d.to);
}

ReportData reportData(HistoryStore& store, const QString& player)
{
    const QString name = store.knownName(player);
    // An unknown player yields an empty report that keeps the raw name, so the page and its
    // sentences can still name the child.
    if (name.isEmpty()) {
        // Nothing kept of this name (and an empty one would read everyone's).
        ReportData d;
        d.name = player;
        return d;
    }
    return reportDataOf(name, store.exercises(name));
}

ReportData reportDataOf(const QString& name, QList<ExerciseRecord> rows)
{
    // A stable sort, so exercises with the same time keep the order they came in.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ExerciseRecord& a, const ExerciseRecord& b) { return a.playedAt < b.playedAt; });
    ReportData d;
    d.name = name;
    d.exercises = int(rows.size());
    // The time played as the charts count it, day by day.
    PlayTime time;
    qint64 seconds = 0;
    QDate last;
    int half = 0;
    int firstRight = 0;
    int secondRight = 0;
    for (const ExerciseRecord& r : std::as_const(rows)) {
        const QDate day = r.playedAt.date();
        // The first row always starts a day, because last starts out as an invalid date. At each
        // new day, the previous day's PlayTime is added and a fresh one begins, so time is counted
        // per day.
        if (day != last) {
            ++d.daysPlayed;
            last = day;
            seconds += time.seconds();
            time = PlayTime();
        }
        time.add(r.playedAt.time().msecsSinceStartOfDay() / 1000, r.secondsUsed);
        // Rows are sorted, so from is set by the first row and to ends on the last.
        if (!d.from.isValid())
            d.from = day;
        d.to = day;
        if (r.fullyRight) {
            ++d.fullyRight;
            d.longestRight = std::max(d.longestRight, r.figures);
            (half < d.exercises / 2 ? firstRight : secondRight) += 1;
        }
        // For each "vanzelf" day, only the largest figure count is kept. Sorted rows mean a day's
        // rows are adjacent, so checking the last entry is enough.
        if (r.levelMode == QLatin1String("vanzelf")) {
            if (d.automatic.isEmpty() || d.automatic.last().first != day)
                d.automatic.append({day, r.figures});
            else
                d.automatic.last().second = std::max(d.automatic.last().second, r.figures);
        }
        // half counts the rows already seen; a fully right row counts toward the first half while
        // that count is below exercises/2. With 7 exercises, rows 0 to 2 form the first half and
        // rows 3 to 6 the second.
        ++half;
    }
    seconds += time.seconds();
    // The total is capped so it fits the int field.
    d.secondsPlayed = int(std::min<qint64>(seconds, INT32_MAX));
    const int firstCount = d.exercises / 2;
    const int secondCount = d.exercises - firstCount;
    // Each half's share is taken over its own row count, such as 3 and 4 for 7 exercises. An empty
    // half gives 0.
    d.firstHalfShare = firstCount > 0 ? double(firstRight) / firstCount : 0;
    d.secondHalfShare = secondCount > 0 ? double(secondRight) / secondCount : 0;
    return d;
}

QList<ReportData> classReportData(const QList<ExerciseRecord>& rows)
{
    // QMap keeps its keys sorted, so the class report comes out in order of player name, one
    // report per name.
    QMap<QString, QList<ExerciseRecord>> byName;
    for (const ExerciseRecord& r : rows)
        byName[r.player] << r;
    QList<ReportData> out;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        out << reportDataOf(it.key(), it.value());
    return out;
}

QStringList reportSentences(const ReportData& d)
{
    // With no exercises, three fixed sentences are returned, so the divisions below never see
    // zero.
    if (d.exercises == 0)
        return {
            d.name + QCoreApplication::translate("lumo::Report", " heeft nog geen oefeningen gedaan."),
            QCoreApplication::translate("lumo::Report", "Zodra er gespeeld is, staat hier hoe het ging."),
            QCoreApplication::translate("lumo::Report", "Samen beginnen met een korte rij maakt het makkelijk.")};
    QStringList out;
    out << d.name + QCoreApplication::translate("lumo::Report", " heeft op ")
            + countWords(d.daysPlayed, QT_TRANSLATE_NOOP("lumo::Counts", "dag"),
                         QT_TRANSLATE_NOOP("lumo::Counts", "dagen"))
            + QLatin1Char(' ')
            + countWords(d.exercises, QT_TRANSLATE_NOOP("lumo::Counts", "oefening"),
                         QT_TRANSLATE_NOOP("lumo::Counts", "oefeningen"))
            + QCoreApplication::translate("lumo::Report", " gedaan.");
    out << QCoreApplication::translate("lumo::Report", "Van elke 100 oefeningen waren er ")
            + QString::number(percent(double(d.fullyRight) / d.exercises))
            + QCoreApplication::translate("lumo::Report", " helemaal juist")
            + (d.longestRight > 0
                   ? QCoreApplication::translate("lumo::Report", ", en de langste rij helemaal juist had ")
                       + countWords(d.longestRight, QT_TRANSLATE_NOOP("lumo::Counts", "figuur"),
                                    QT_TRANSLATE_NOOP("lumo::Counts", "figuren"))
                       + QLatin1Char('.')
                   : QCoreApplication::translate("lumo::Report", "; een hele rij juist komt nog."));
    // The change is in percentage points between the halves. A first half at 40 and a second at 55
    // gives +15, which reads as better.
    const int change = percent(d.secondHalfShare) - percent(d.firstHalfShare);
    // Below 10 exercises, no trend is claimed. At 10 or more, a change of 10 points or more either
    // way picks a sentence, and anything in between reads as about the same.
    if (d.exercises < 10)
        out << QCoreApplication::translate("lumo::Report",
                                           "Er is nog te weinig gespeeld om te zien of het beter gaat.");
    else if (change >= 10)
        out << QCoreApplication::translate("lumo::Report", "Het gaat beter dan in het begin.");
    else if (change <= -10)
        out << QCoreApplication::translate(
            "lumo::Report", "Het gaat minder goed dan in het begin; een kortere rij of meer tijd kan helpen.");
    else
        out << QCoreApplication::translate("lumo::Report", "Het gaat ongeveer even goed als in het begin.");
    return out;
}

bool paintReport(QPagedPaintDevice& device, const QList<ReportData>& children)
{
    // The page is A4 portrait with 20 mm margins. Device width and height then give the printable
    // area, which becomes the page rect below.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&device))
        return false;
    const QRect page(0, 0, device.width(), device.height());
    for (qsizetype i = 0; i < children.size(); ++i) {
        // Every child after the first starts on a new page. A failed page break stops the report,
        // and the caller reports the failure.
        if (i > 0 && !device.newPage())
            return false;
        paintPage(p, page, children[i]);
    }
    return p.end();
}

QString writeReportPdf(const QString& file, const QList<ReportData>& children)
{
    // QSaveFile writes to a temporary file; the target file is replaced only on commit.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    {
        // The PDF writer lives in this block only, so it is gone before commit runs.
        QPdfWriter pdf(&out);
        pdf.setResolution(300);
        pdf.setTitle(QCoreApplication::translate("lumo::Report", "Lumo - rapport"));
        pdf.setCreator(QStringLiteral("Lumo"));
        if (!paintReport(pdf, children)) {
            // Discards the temporary file, so an existing report file stays as it was.
            out.cancelWriting();
            return QCoreApplication::translate("lumo::Report", "het rapport kon niet worden gemaakt");
        }
    }
    if (!out.commit())
        return out.errorString();
    // An empty string means success; any other return value is the error text to show.
    return QString();
}

} // namespace lumo
