// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progresswindow.h"

#include "base/colors.h"
#include "base/widgets.h"
#include "history/historycsv.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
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

// Why a CSV file was not saved: the system's own words where it has any.
QString csvWhy(const CsvResult& result)
{
    if (result.fault == CsvFault::NoHistory)
        return QStringLiteral("de geschiedenis kan niet worden gelezen");
    return result.detail.isEmpty() ? QStringLiteral("schrijven mislukt") : result.detail;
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

    auto* parents = new QGroupBox(QStringLiteral("Voor ouders en leerkrachten"), this);
    parents->setObjectName(QStringLiteral("fraOuders"));
    auto* pl = new QVBoxLayout(parents);
    classNote_ = new QLabel(parents);
    classNote_->setObjectName(QStringLiteral("lblKlaslijst"));
    classNote_->hide();
    pl->addWidget(classNote_);
    players_ = new QTableWidget(0, 5, parents);
    players_->setObjectName(QStringLiteral("tblSpelers"));
    players_->setAccessibleName(QStringLiteral("Alle spelers"));
    players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    players_->setSelectionBehavior(QAbstractItemView::SelectRows);
    players_->setSelectionMode(QAbstractItemView::SingleSelection);
    players_->verticalHeader()->hide();
    players_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A very long name is cut short with an ellipsis; the whole name is its
    // tooltip and what a screen reader says.
    players_->horizontalHeader()->setMaximumSectionSize(static_cast<int>(300 * scale_));
    players_->setTextElideMode(Qt::ElideRight);
    players_->horizontalHeader()->setStretchLastSection(true);
    pl->addWidget(players_);
    auto* buttons = new QHBoxLayout();
    auto* wissen = new QPushButton(QStringLiteral("Geschiedenis wissen"), parents);
    wissen->setObjectName(QStringLiteral("cmdWissen"));
    auto* bewaren = new QPushButton(QStringLiteral("Bewaren als CSV ..."), parents);
    bewaren_ = bewaren;
    bewaren->setObjectName(QStringLiteral("cmdExporteren"));
    buttons->addWidget(wissen);
    buttons->addWidget(bewaren);
    buttons->addStretch();
    pl->addLayout(buttons);
    outer->addWidget(parents, 2);
    connect(wissen, &QPushButton::clicked, this, [this] { deleteSelectedPlayer(); });
    connect(bewaren, &QPushButton::clicked, this, [this] { exportCsv(); });

    sluiten_ = makeButton(this, QStringLiteral("cmdSluiten"), QStringLiteral("Sluiten"), colors::Green,
                          lumo::font(QStringLiteral("Arial"), 15.75 * scale_));
    auto* bottom = new QHBoxLayout();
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

    showPlayers();
    if (classServer_ && !classClosed_)
        Q_EMIT classOverviewWanted();
}

void ProgressWindow::showPlayers()
{
    const bool wholeClass = classServer_ && classRows_;
    QList<QStringList> table;
    if (wholeClass) {
        for (const ClassOverviewRow& o : std::as_const(*classRows_))
            table << QStringList{o.name,
                                 o.className,
                                 o.lastMachine,
                                 o.lastPlayed.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                 QString::number(o.exercises),
                                 QString::number(qRound(100 * o.shareFullyRight)) + QStringLiteral(" %"),
                                 QString::number(o.longestRow)};
    } else {
        for (const PlayerOverview& o : store_.overview()) {
            const int sharePct = o.exercises > 0 ? (100 * o.fullyRight + o.exercises / 2) / o.exercises : 0;
            table << QStringList{o.name, o.lastPlayed.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                 QString::number(o.exercises), QString::number(sharePct) + QStringLiteral(" %"),
                                 QString::number(o.longestRight)};
        }
    }
    const QStringList headers = wholeClass
        ? QStringList{QStringLiteral("Naam"),       QStringLiteral("Klas"),
                      QStringLiteral("Computer"),   QStringLiteral("Laatst gespeeld"),
                      QStringLiteral("Oefeningen"), QStringLiteral("Helemaal juist"),
                      QStringLiteral("Langste rij")}
        : QStringList{QStringLiteral("Naam"), QStringLiteral("Laatst gespeeld"), QStringLiteral("Oefeningen"),
                      QStringLiteral("Helemaal juist"), QStringLiteral("Langste rij")};
    players_->clearContents();
    players_->setColumnCount(static_cast<int>(headers.size()));
    players_->setHorizontalHeaderLabels(headers);
    players_->setAccessibleName(wholeClass ? QStringLiteral("De hele klas") : QStringLiteral("Alle spelers"));
    players_->setRowCount(static_cast<int>(table.size()));
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < table[r].size(); ++c)
            players_->setItem(r, c, [&text = table[r][c]] {
                auto* item = new QTableWidgetItem(text);
                item->setToolTip(text);
                item->setData(Qt::AccessibleTextRole, text);
                return item;
            }());

    classNote_->setVisible(classServer_ && !wholeClass);
    // Short, on one line: the table under it says whose players it shows.
    classNote_->setText(classClosed_       ? classClosedText()
                            : classFailed_ ? QStringLiteral("De lijst van de klas kon niet worden opgehaald")
                                + failedWhy(serverFault_)
                                           : QStringLiteral("De lijst van de klas wordt opgehaald ..."));
}

QString ProgressWindow::failedWhy(ServerStore::Fault fault)
{
    switch (fault) {
    case ServerStore::Fault::TimeLimit: return QStringLiteral(": de klassenserver gaf niet op tijd antwoord.");
    case ServerStore::Fault::NoTables:
        return QStringLiteral(": de tabellen van Lumo staan niet op de klassenserver.");
    case ServerStore::Fault::Unreachable: return QStringLiteral(": de klassenserver is niet te bereiken.");
    default: return QStringLiteral(".");
    }
}

QString ProgressWindow::classClosedText()
{
    return QStringLiteral("De lijst van de klas is alleen te zien met de inlog van een leerkracht.");
}

void ProgressWindow::setClassClosed()
{
    if (!classServer_ || classClosed_)
        return;
    classClosed_ = true;
    classRows_.reset();
    showPlayers();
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
    classRows_.reset();
    classFailed_ = false;
    classClosed_ = false;
    if (!on)
        unsent_->hide();
    showPlayers();
    if (on)
        Q_EMIT classOverviewWanted();
}

void ProgressWindow::setUnsentCount(int count)
{
    unsent_->setText(count < 0 ? QString() : unsentText(count));
    unsent_->setVisible(classServer_ && count >= 0);
}

void ProgressWindow::setClassOverview(const QList<ClassOverviewRow>& rows, bool ok)
{
    if (!classServer_ || classClosed_)
        return;
    classFailed_ = !ok;
    if (ok)
        classRows_ = rows;
    else
        classRows_.reset();
    showPlayers();
}

void ProgressWindow::deleteSelectedPlayer()
{
    const int row = players_->currentRow();
    if (row < 0 || !players_->item(row, 0)) {
        rt_.messageBox(this, QStringLiteral("Kies eerst een speler in de lijst."), title().trimmed(),
                       BoxButtons::Ok, BoxIcon::Information);
        return;
    }
    const QString name = players_->item(row, 0)->text();
    // The class's list holds players of other computers too; only what
    // this one keeps can be deleted here.
    if (store_.knownName(name).isEmpty()) {
        rt_.messageBox(this,
                       QStringLiteral("Op deze computer is niets van ") + name + QStringLiteral(" bewaard."),
                       title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
        return;
    }
    const BoxAnswer answer = rt_.messageBox(
        this, QStringLiteral("Wil je alles wissen wat Lumo van ") + name + QStringLiteral(" bewaard heeft ?"),
        title().trimmed(), BoxButtons::YesNo, BoxIcon::Information);
    if (answer != BoxAnswer::Yes)
        return;
    if (!store_.deletePlayer(name))
        rt_.messageBox(this, QStringLiteral("Het wissen is niet gelukt."), title().trimmed(), BoxButtons::Ok,
                       BoxIcon::Information);
    refresh();
}

void ProgressWindow::exportCsv()
{
    const QString file = rt_.saveFileName(this, QStringLiteral("Bewaren als CSV"),
                                          QDir::homePath() + QStringLiteral("/lumo-oefeningen.csv"),
                                          QStringLiteral("CSV (*.csv)"));
    if (file.isEmpty())
        return;
    if (classClosed_) {
        saveOwnInstead(file, classClosedText());
        return;
    }
    if (classServer_) {
        // The whole class comes from the server; the window stays free
        // while it does.
        const bool asked = !exportFile_.isEmpty();
        exportFile_ = file;
        // Busy, and seen to be, until the server answers or its time limit
        // has passed.
        bewaren_->setEnabled(false);
        bewaren_->setText(QStringLiteral("Bezig met bewaren ..."));
        if (!asked)
            Q_EMIT classExportWanted();
        return;
    }
    const CsvResult saved = exportHistoryCsv(store_, file);
    if (saved)
        return;
    rt_.messageBox(
        this, QStringLiteral("Het bestand kon niet worden bewaard:") + QStringLiteral("\r\n") + csvWhy(saved),
        title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
}

void ProgressWindow::setClassExport(const QList<ExerciseRecord>& rows, bool ok)
{
    const QString file = std::exchange(exportFile_, QString());
    bewaren_->setText(QStringLiteral("Bewaren als CSV ..."));
    bewaren_->setEnabled(true);
    if (file.isEmpty())
        return;
    if (!ok) {
        saveOwnInstead(file,
                       classClosed_ ? classClosedText()
                                    : QStringLiteral("De oefeningen van de klas konden niet worden opgehaald")
                               + failedWhy(serverFault_));
        return;
    }
    if (const CsvResult saved = exportClassCsv(rows, file); !saved)
        rt_.messageBox(
            this, QStringLiteral("Het bestand kon niet worden bewaard:") + QStringLiteral("\r\n") + csvWhy(saved),
            title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
}

void ProgressWindow::saveOwnInstead(const QString& file, const QString& why)
{
    // What this computer keeps is better than nothing, and said so.
    const CsvResult saved = exportHistoryCsv(store_, file);
    if (saved) {
        rt_.messageBox(this,
                       why + QStringLiteral("\r\n")
                           + QStringLiteral("Het bestand heeft alleen de oefeningen van deze computer."),
                       title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
        return;
    }
    rt_.messageBox(
        this, QStringLiteral("Het bestand kon niet worden bewaard:") + QStringLiteral("\r\n") + csvWhy(saved),
        title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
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
