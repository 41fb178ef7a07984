// SPDX-License-Identifier: GPL-3.0-or-later
// One child's charts on a calendar: a day without play is a gap, weeks
// start with a Monday line, the figures axis names every whole number at
// any size, and the days counted from exercises are the history's own.
#include "progress/childcharts.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>
#include <QVBoxLayout>

using namespace lumo;

namespace {

// Wednesday 16 December 2026.
const QDate Today(2026, 12, 16);

ExerciseRecord exercise(const QDate& day, int figures, bool right, bool automatic, int seconds = 20,
                        QTime at = QTime(16, 0))
{
    ExerciseRecord r;
    r.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    r.player = QStringLiteral("Anna");
    r.playedAt = QDateTime(day, at);
    r.figures = figures;
    for (int i = 0; i < figures; ++i) {
        r.task << i;
        r.answer << (right ? i : -1);
    }
    r.rightPositions = right ? figures : figures - 1;
    r.fullyRight = right;
    r.secondsUsed = seconds;
    r.levelMode = automatic ? QStringLiteral("vanzelf") : QStringLiteral("gekozen");
    return r;
}

// A fortnight with days off: played on Mon 7, Tue 8, Thu 10, Sat 12, Sun 13,
// Mon 14 and Wed 16 December, "vanzelf" only on the 8th and the 13th; two
// exercises a day, checked two minutes apart (140 seconds played).
QList<ExerciseRecord> fortnight()
{
    QList<ExerciseRecord> out;
    const int played[] = {7, 8, 10, 12, 13, 14, 16};
    for (int d : played) {
        const QDate day(2026, 12, d);
        const bool automatic = d == 8 || d == 13;
        out << exercise(day, 3, true, automatic) << exercise(day, 4, d % 2 == 0, automatic, 40, QTime(16, 2));
    }
    return out;
}

QChart* chartOf(ChildCharts& c, const char* name)
{
    auto* view = c.findChild<QChartView*>(QString::fromLatin1(name));
    return view ? view->chart() : nullptr;
}

// The days each piece of a line stands on, one list per piece.
QList<QList<QDate>> pieces(ChildCharts& c, const QString& name)
{
    QList<QList<QDate>> out;
    for (QAbstractSeries* s : chartOf(c, "chtRij")->series()) {
        auto* line = qobject_cast<QLineSeries*>(s);
        if (!line || line->name() != name || line->count() == 0)
            continue;
        QList<QDate> days;
        for (const QPointF& p : line->points())
            days << c.dayAt(p.x());
        out << days;
    }
    std::sort(out.begin(), out.end(), [](const QList<QDate>& a, const QList<QDate>& b) { return a[0] < b[0]; });
    return out;
}

} // namespace

class TestChildCharts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void daysOffAreGaps()
    {
        ChildCharts c;
        c.setExercises(fortnight(), Today);
        const QList<QList<QDate>> longest = pieces(c, QStringLiteral("langste rij helemaal juist"));
        const QList<QList<QDate>> expected = {
            {QDate(2026, 12, 7), QDate(2026, 12, 8)},
            {QDate(2026, 12, 10)},
            {QDate(2026, 12, 12), QDate(2026, 12, 13), QDate(2026, 12, 14)},
            {QDate(2026, 12, 16)},
        };
        QCOMPARE(longest, expected);
        QCOMPARE(pieces(c, QStringLiteral("juiste plaatsen (van de 100)")), expected);

        // "vanzelf" stands on its own two days only, as points, not a line.
        QList<QDate> automatic;
        for (QAbstractSeries* s : chartOf(c, "chtRij")->series())
            if (auto* sc = qobject_cast<QScatterSeries*>(s); sc && sc->name() == QLatin1String("rij vanzelf"))
                for (const QPointF& p : sc->points())
                    automatic << c.dayAt(p.x());
        QCOMPARE(automatic, (QList<QDate>{QDate(2026, 12, 8), QDate(2026, 12, 13)}));
        QVERIFY(
            c.findChild<QLabel*>(QStringLiteral("lblRijUitleg"))->text().contains(QLatin1String("rij vanzelf")));
        QVERIFY(
            c.findChild<QLabel*>(QStringLiteral("lblRijUitleg"))->text().contains(QLatin1String("van de 100")));

        // The minutes stand on the days played only.
        auto* bars = qobject_cast<QBarSeries*>(chartOf(c, "chtSpeeltijd")->series().value(0));
        QVERIFY(bars && bars->count() == 1);
        const QBarSet* minutes = bars->barSets().first();
        QCOMPARE(minutes->count(), c.firstDay().daysTo(c.lastDay()) + 1);
        QSet<QDate> withTime;
        for (int i = 0; i < minutes->count(); ++i)
            if (minutes->at(i) > 0) {
                QCOMPARE(minutes->at(i), 140 / 60.0);
                withTime << c.dayAt(i);
            }
        QCOMPARE(withTime,
                 (QSet<QDate>{QDate(2026, 12, 7), QDate(2026, 12, 8), QDate(2026, 12, 10), QDate(2026, 12, 12),
                              QDate(2026, 12, 13), QDate(2026, 12, 14), QDate(2026, 12, 16)}));

        // This week (14 to 16) against last week (7 to 13).
        const QString week = c.findChild<QLabel*>(QStringLiteral("lblWeekUitleg"))->text();
        QVERIFY2(week.contains(QLatin1String("Deze week: 4 oefeningen in 5 minuten")), qPrintable(week));
        QVERIFY2(week.contains(QLatin1String("Vorige week: 10 oefeningen in 12 minuten")), qPrintable(week));
    }

    void weeksStartOnMonday_data()
    {
        QTest::addColumn<int>("span");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QString>("firstLabel");
        QTest::newRow("8 weken") << int(ChildCharts::Span::EightWeeks) << QDate(2026, 10, 26) << "26 okt";
        QTest::newRow("6 maanden") << int(ChildCharts::Span::SixMonths) << QDate(2026, 6, 15) << "15 jun";
        QTest::newRow("alles") << int(ChildCharts::Span::All) << QDate(2025, 12, 29) << "29 dec 2025";
    }

    void weeksStartOnMonday()
    {
        QFETCH(int, span);
        QFETCH(QDate, first);
        QFETCH(QString, firstLabel);
        ChildCharts c;
        // A first exercise a year back, on a Thursday.
        c.setExercises(fortnight() << exercise(QDate(2026, 1, 1), 2, true, false), Today);
        c.setSpan(static_cast<ChildCharts::Span>(span));
        QCOMPARE(c.findChild<QComboBox*>(QStringLiteral("cboPeriode"))->currentIndex(), span);
        QCOMPARE(c.firstDay(), first);
        QCOMPARE(c.lastDay(), Today);

        auto* x = qobject_cast<QCategoryAxis*>(chartOf(c, "chtRij")->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->labelsAngle(), 0);
        QList<QDate> lines;
        for (const QString& label : x->categoriesLabels())
            lines << c.dayAt(x->endValue(label) + 0.5);
        // A line on the first Monday, then every Monday over eight weeks,
        // or every so many Mondays over longer spans, up to the last week.
        QVERIFY(lines.size() >= 2);
        QCOMPARE(lines.first(), first);
        const qint64 step = lines[0].daysTo(lines[1]);
        QCOMPARE(step % 7, 0);
        if (span == int(ChildCharts::Span::EightWeeks))
            QCOMPARE(step, 7);
        for (qsizetype i = 1; i < lines.size(); ++i)
            QCOMPARE(lines[i - 1].daysTo(lines[i]), step);
        QVERIFY(lines.last().daysTo(Today) < step);
        QCOMPARE(x->categoriesLabels().first(), firstLabel);
        // No point is cut: the calendar reaches past the first and last day.
        QVERIFY(x->min() <= c.xOf(first) - 0.5);
        QVERIFY(x->max() >= c.xOf(Today) + 0.5);
    }

    void figuresAxisNamesEveryNumber_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("small") << QSize(400, 300);
    }

    void figuresAxisNamesEveryNumber()
    {
        QFETCH(QSize, size);
        // In a window of its own, which cannot be made smaller than the
        // charts need.
        QWidget window;
        auto* c = new ChildCharts(1.0, &window);
        (new QVBoxLayout(&window))->addWidget(c);
        c->setExercises(fortnight(), Today);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        auto* view = c->findChild<QChartView*>(QStringLiteral("chtRij"));
        auto* y = qobject_cast<QCategoryAxis*>(view->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(y);
        QCOMPARE(y->categoriesLabels(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7"}));
        QVERIFY(y->min() < 0 && y->max() > 7);
        // What is drawn: each number has a label in sight, left of the plot.
        const QRectF plot = view->chart()->plotArea();
        QSet<QString> seen;
        for (QGraphicsItem* item : view->scene()->items())
            if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
                if (text->sceneBoundingRect().right() <= plot.left() + 1)
                    seen << text->toPlainText();
        for (int f = 0; f <= 7; ++f)
            QVERIFY2(seen.contains(QString::number(f)), qPrintable(QString::number(f)));
    }

    // The time played: check to check, a pause of more than 5 minutes not
    // counted, the first exercise after it by its own seconds; the same
    // from the history's days as from the exercises, in any order.
    void timePlayed_data()
    {
        QTest::addColumn<QStringList>("checks"); // "HH:mm:ss seconds"
        QTest::addColumn<int>("played");
        QTest::newRow("one") << QStringList{"10:00:00 20"} << 20;
        QTest::newRow("one stretch") << QStringList{"10:00:00 20", "10:01:30 25", "10:03:00 5"} << 200;
        QTest::newRow("out of order") << QStringList{"10:03:00 5", "10:00:00 20", "10:01:30 25"} << 200;
        QTest::newRow("a pause") << QStringList{"10:00:00 20", "10:02:00 30", "10:30:00 15"} << 155;
        QTest::newRow("just 5 minutes") << QStringList{"10:00:00 20", "10:05:00 30"} << 320;
        QTest::newRow("geen tijd: no seconds of its own")
            << QStringList{"9:00:00 0", "9:00:50 0", "9:01:40 0"} << 100;
    }
    void timePlayed()
    {
        QFETCH(QStringList, checks);
        QFETCH(int, played);
        QList<ExerciseRecord> records;
        for (const QString& c : checks) {
            const QStringList parts = c.split(QLatin1Char(' '));
            records << exercise(Today, 3, true, false, parts[1].toInt(),
                                QTime::fromString(parts[0], QStringLiteral("H:mm:ss")));
        }
        const QList<DayStats> counted = ChildCharts::daysOf(records);
        QCOMPARE(counted.size(), 1);
        QCOMPARE(counted[0].secondsPlayed, played);

        QTemporaryDir dir;
        HistoryStore store(HistoryStore::fileIn(dir.path()));
        QVERIFY(store.open());
        QVERIFY(!store.remember(QStringLiteral("Anna"), QDateTime(Today, QTime(8, 0))).isEmpty());
        for (const ExerciseRecord& r : std::as_const(records))
            QVERIFY(store.record(r));
        QCOMPARE(store.days(QStringLiteral("Anna")).value(0).secondsPlayed, played);
    }

    void daysAreTheHistorysOwn()
    {
        QTemporaryDir dir;
        HistoryStore store(HistoryStore::fileIn(dir.path()));
        QVERIFY(store.open());
        QVERIFY(!store.remember(QStringLiteral("Anna"), QDateTime(Today, QTime(9, 0))).isEmpty());
        const QList<ExerciseRecord> all = fortnight();
        for (const ExerciseRecord& r : all)
            QVERIFY(store.record(r));
        const QList<DayStats> fromStore = store.days(QStringLiteral("Anna"));
        const QList<DayStats> counted = ChildCharts::daysOf(store.exercises(QStringLiteral("Anna")));
        QCOMPARE(counted.size(), fromStore.size());
        for (qsizetype i = 0; i < counted.size(); ++i) {
            QCOMPARE(counted[i].day, fromStore[i].day);
            QCOMPARE(counted[i].exercises, fromStore[i].exercises);
            QCOMPARE(counted[i].fullyRight, fromStore[i].fullyRight);
            QCOMPARE(counted[i].longestRight, fromStore[i].longestRight);
            QCOMPARE(counted[i].rightPositions, fromStore[i].rightPositions);
            QCOMPARE(counted[i].positions, fromStore[i].positions);
            QCOMPARE(counted[i].automaticLength, fromStore[i].automaticLength);
            QCOMPARE(counted[i].secondsPlayed, fromStore[i].secondsPlayed);
        }
        QCOMPARE(fromStore.first().secondsPlayed, 140);
    }
};

QTEST_MAIN(TestChildCharts)
#include "tst_childcharts.moc"
