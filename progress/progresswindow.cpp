// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progresswindow.h"

#include "base/colors.h"
#include "base/widgets.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lumo {

namespace {

// At most this many days stand in the charts: the most recent ones.
constexpr int DaysShown = 10;

QString count(int n, const char* one, const char* many)
{
    return QString::number(n) + QLatin1Char(' ') + QString::fromUtf8(n == 1 ? one : many);
}

QString dayText(const QDate& day)
{
    return QLocale(QLocale::Dutch).toString(day, QStringLiteral("d MMMM"));
}

} // namespace

ProgressWindow::CountScale ProgressWindow::countScale(int most)
{
    most = std::max(most, 1);
    // 1, 2, 5, 10, 20, 50, ...: the smallest step that needs five at most.
    long long step = 1;
    for (long long base = 1;; base *= 10) {
        if (most <= 5 * base) {
            step = base;
            break;
        }
        if (most <= 10 * base) {
            step = 2 * base;
            break;
        }
        if (most <= 25 * base) {
            step = 5 * base;
            break;
        }
    }
    CountScale s;
    s.top = int((most + step - 1) / step * step);
    s.ticks = int(s.top / step + 1);
    return s;
}

QString ProgressWindow::sentences(const QList<DayStats>& days, const QDate& today)
{
    if (days.isEmpty())
        return QStringLiteral("Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!");
    const DayStats& last = days.last();
    QString text = last.day == today ? QStringLiteral("Vandaag heb je ")
                                     : QStringLiteral("Op ") + dayText(last.day) + QStringLiteral(" heb je ");
    text += count(last.exercises, "oefening", "oefeningen") + QStringLiteral(" gedaan.");
    if (last.longestRight == 0)
        text += QStringLiteral(" Nog geen rij helemaal juist, maar dat komt nog!");
    else
        text += QStringLiteral(" Je langste rij was ") + count(last.longestRight, "figuur", "figuren")
            + QStringLiteral(".");
    if (days.size() >= 2) {
        const int before = days[days.size() - 2].longestRight;
        if (last.longestRight > before)
            text += QStringLiteral(" Dat is langer dan de keer daarvoor. Goed zo!");
        else if (last.longestRight == before && before > 0)
            text += QStringLiteral(" Net zo lang als de keer daarvoor.");
        else
            text += QStringLiteral(" Blijf oefenen, dan gaat het steeds beter.");
    }
    return text;
}

ProgressWindow::ProgressWindow(Runtime& rt, HistoryStore& store, const QString& player, double scale,
                               QWidget* parent)
    : QWidget(parent, Qt::Window), rt_(rt), store_(store), player_(player), scale_(std::clamp(scale, 0.5, 3.0))
{
    setObjectName(QStringLiteral("frmVoortgang"));
    setWindowTitle(title());
    setAccessibleName(title().trimmed());
    keepFromMinimizing(this);
    QFont f = font();
    f.setPointSizeF(11.0 * scale_);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colors::LightYellow);
    setPalette(pal);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    sentences_ = new QLabel(this);
    sentences_->setObjectName(QStringLiteral("lblVoortgang"));
    sentences_->setWordWrap(true);
    sentences_->setFont(lumo::font(QStringLiteral("Arial"), 15.75 * scale_, true));
    sentences_->setStyleSheet(QStringLiteral("color: #000080"));
    outer->addWidget(sentences_);
    unsent_ = new QLabel(this);
    unsent_->setObjectName(QStringLiteral("lblNietVerzonden"));
    unsent_->setFont(lumo::font(QStringLiteral("Arial"), 12 * scale_, true));
    unsent_->setStyleSheet(QStringLiteral("color: #000080"));
    unsent_->hide();
    outer->addWidget(unsent_);

    charts_ = new QWidget(this);
    charts_->setObjectName(QStringLiteral("fraGrafieken"));
    new QHBoxLayout(charts_);
    charts_->setMinimumHeight(static_cast<int>(200 * scale_));
    outer->addWidget(charts_, 3);

    sluiten_ = makeButton(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), colors::Green,
                          lumo::font(QStringLiteral("Arial"), 15.75 * scale_));
    auto* ouders = new QPushButton(QStringLiteral("Voor ouders en leerkrachten"), this);
    ouders->setObjectName(QStringLiteral("cmdOuders"));
    connect(ouders, &QPushButton::clicked, this, &ProgressWindow::adultsWanted);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(ouders);
    bottom->addStretch();
    bottom->addWidget(sluiten_);
    outer->addLayout(bottom);
    connect(sluiten_, &QPushButton::clicked, this, &QWidget::close);
    sluiten_->setDefault(true);

    // As large as the main screen's scale asks, within the screen.
    QSize size(static_cast<int>(700 * scale_), static_cast<int>(560 * scale_));
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    refresh();
    sluiten_->setFocus();
}

void ProgressWindow::refresh()
{
    const QList<DayStats> all = store_.days(player_);
    const QString text = sentences(all, QDate::currentDate());
    sentences_->setText(text);
    setAccessibleDescription(text);

    // The charts are made anew: a handful of days, drawn at once.
    QLayout* row = charts_->layout();
    while (QLayoutItem* item = row->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QList<DayStats> days = all.mid(std::max<qsizetype>(0, all.size() - DaysShown));
    QStringList labels;
    for (const DayStats& d : days)
        labels << d.day.toString(QStringLiteral("d-M"));

    QFont small = font();
    small.setPointSizeF(font().pointSizeF() * 0.8);
    auto makeView = [this, small](QChart* chart, const QString& name) {
        chart->setBackgroundRoundness(0);
        QFont tf = font();
        tf.setBold(true);
        chart->setTitleFont(tf);
        chart->legend()->setFont(small);
        auto* view = new QChartView(chart, charts_);
        view->setObjectName(name);
        view->setRenderHint(QPainter::Antialiasing);
        view->setAccessibleName(chart->title());
        charts_->layout()->addWidget(view);
        return view;
    };

    // The longest row fully right and the share of right places, per day.
    auto* rows = new QChart();
    rows->setTitle(QStringLiteral("Je langste rij en je juiste plaatsen"));
    auto* longest = new QLineSeries(rows);
    longest->setName(QStringLiteral("langste rij"));
    auto* share = new QLineSeries(rows);
    share->setName(QStringLiteral("juiste plaatsen"));
    for (qsizetype i = 0; i < days.size(); ++i) {
        longest->append(static_cast<double>(i), days[i].longestRight);
        share->append(static_cast<double>(i),
                      days[i].positions > 0 ? 100.0 * days[i].rightPositions / days[i].positions : 0.0);
    }
    QPen lp(QColor(0x16, 0xa2, 0xb8));
    lp.setWidthF(3 * scale_);
    longest->setPen(lp);
    longest->setPointsVisible(true);
    QPen sp(QColor(0xf3, 0x9c, 0x12));
    sp.setWidthF(3 * scale_);
    share->setPen(sp);
    share->setPointsVisible(true);
    rows->addSeries(longest);
    rows->addSeries(share);
    // A child who plays "vanzelf" sees how far the row grew each day.
    QLineSeries* automatic = nullptr;
    if (std::any_of(days.cbegin(), days.cend(), [](const DayStats& d) { return d.automaticLength > 0; })) {
        automatic = new QLineSeries(rows);
        automatic->setName(QStringLiteral("rij vanzelf"));
        for (qsizetype i = 0; i < days.size(); ++i) {
            if (days[i].automaticLength > 0)
                automatic->append(static_cast<double>(i), days[i].automaticLength);
        }
        QPen ap(QColor(0x8e, 0x44, 0xad));
        ap.setWidthF(3 * scale_);
        ap.setStyle(Qt::DashLine);
        automatic->setPen(ap);
        automatic->setPointsVisible(true);
        rows->addSeries(automatic);
    }
    auto* x = new QBarCategoryAxis(rows);
    x->append(labels.isEmpty() ? QStringList{QString()} : labels);
    x->setLabelsFont(small);
    x->setLabelsAngle(-90);
    rows->addAxis(x, Qt::AlignBottom);
    auto* yRow = new QValueAxis(rows);
    yRow->setRange(0, 7);
    yRow->setTickCount(8);
    yRow->setLabelFormat(QStringLiteral("%d"));
    yRow->setTitleText(QStringLiteral("figuren"));
    yRow->setLabelsFont(small);
    rows->addAxis(yRow, Qt::AlignLeft);
    auto* yShare = new QValueAxis(rows);
    yShare->setRange(0, 100);
    yShare->setLabelFormat(QStringLiteral("%d"));
    yShare->setTitleText(QStringLiteral("van de 100"));
    yShare->setLabelsFont(small);
    rows->addAxis(yShare, Qt::AlignRight);
    longest->attachAxis(x);
    longest->attachAxis(yRow);
    share->attachAxis(x);
    share->attachAxis(yShare);
    if (automatic) {
        automatic->attachAxis(x);
        automatic->attachAxis(yRow);
    }
    rows->legend()->setAlignment(Qt::AlignBottom);
    makeView(rows, QStringLiteral("chtRij"));

    // How many exercises, per day.
    auto* count = new QChart();
    count->setTitle(QStringLiteral("Oefeningen per dag"));
    auto* set = new QBarSet(QStringLiteral("oefeningen"));
    set->setColor(QColor(0x27, 0xae, 0x60));
    int most = 1;
    for (const DayStats& d : days) {
        *set << d.exercises;
        most = std::max(most, d.exercises);
    }
    auto* bars = new QBarSeries(count);
    bars->append(set);
    count->addSeries(bars);
    auto* bx = new QBarCategoryAxis(count);
    bx->append(labels.isEmpty() ? QStringList{QString()} : labels);
    bx->setLabelsFont(small);
    bx->setLabelsAngle(-90);
    count->addAxis(bx, Qt::AlignBottom);
    auto* by = new QValueAxis(count);
    const CountScale scale = countScale(most);
    by->setRange(0, scale.top);
    by->setTickCount(scale.ticks);
    by->setLabelFormat(QStringLiteral("%d"));
    by->setLabelsFont(small);
    count->addAxis(by, Qt::AlignLeft);
    bars->attachAxis(bx);
    bars->attachAxis(by);
    count->legend()->hide();
    makeView(count, QStringLiteral("chtOefeningen"));
}

QString ProgressWindow::unsentText(int count)
{
    if (count == 0)
        return QStringLiteral("Alles is naar de school gestuurd.");
    return QStringLiteral("Nog niet naar de school gestuurd: ") + QString::number(count)
        + (count == 1 ? QStringLiteral(" oefening.") : QStringLiteral(" oefeningen."));
}

void ProgressWindow::setClassServer(bool on)
{
    classServer_ = on;
    if (!on)
        unsent_->hide();
}

void ProgressWindow::setUnsentCount(int count)
{
    unsent_->setText(count < 0 ? QString() : unsentText(count));
    unsent_->setVisible(classServer_ && count >= 0);
}

void ProgressWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ProgressWindow::closeEvent(QCloseEvent* e)
{
    Q_EMIT closing();
    QWidget::closeEvent(e);
}

} // namespace lumo
