// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/progresswindow.h"
#include "base/language.h"

#include "base/colors.h"
#include "base/widgets.h"
#include "progress/childcharts.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace lumo {

namespace {

// Day and full month name in the current language's locale, without a year, for the child's
// sentence.
QString dayText(const QDate& day)
{
    return languageLocale(currentLanguage()).toString(day, QStringLiteral("d MMMM"));
}

} // namespace

ProgressWindow::CountScale ProgressWindow::countScale(int most)
{
    // Zero or a negative count is treated as 1, which gives top 1 and ticks 2.
    most = std::max(most, 1);
    // 1, 2, 5, 10, 20, 50, ...: the smallest step that needs five at most.
    long long step = 1;
    // Trace: for 7, base 1 fails 5 but passes 10, so step is 2. For 23, 25 is passed, so step is
    // 5. For 26, all three fail at base 1, and at base 10 it passes 50, so step is 10. long long
    // keeps base*25 from overflowing int on large counts.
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
    // Rounds up to a whole step: 7 with step 2 gives 8, 23 with step 5 gives 25, and 26 with step
    // 10 gives 30.
    s.top = int((most + step - 1) / step * step);
    // The tick count includes the zero line, so a top of 8 with step 2 gives 5 ticks, and a top of
    // 25 with step 5 gives 6.
    s.ticks = int(s.top / step + 1);
    return s;
}

QString ProgressWindow::sentences(const QList<DayStats>& days, const QDate& today)
{
    if (days.isEmpty())
        return QCoreApplication::translate(
            "lumo::ProgressWindow", "Je hebt nog geen oefeningen gedaan. Druk op Starten en probeer het maar!");
    // The last entry is taken as the latest day, so days must come oldest first.
    const DayStats& last = days.last();
    // Today's entry opens with "Vandaag"; an earlier one opens with its date.
    QString text = last.day == today ? QCoreApplication::translate("lumo::ProgressWindow", "Vandaag heb je ")
                                     : QCoreApplication::translate("lumo::ProgressWindow", "Op ")
            + dayText(last.day) + QCoreApplication::translate("lumo::ProgressWindow", " heb je ");
    text += countWords(last.exercises, QT_TRANSLATE_NOOP("lumo::Counts", "oefening"),
                       QT_TRANSLATE_NOOP("lumo::Counts", "oefeningen"))
        + QCoreApplication::translate("lumo::ProgressWindow", " gedaan.");
    if (last.longestRight == 0)
        text += QCoreApplication::translate("lumo::ProgressWindow",
                                            " Nog geen rij helemaal juist, maar dat komt nog!");
    else
        text += QCoreApplication::translate("lumo::ProgressWindow", " Je langste rij was ")
            + countWords(last.longestRight, QT_TRANSLATE_NOOP("lumo::Counts", "figuur"),
                         QT_TRANSLATE_NOOP("lumo::Counts", "figuren"))
            + QStringLiteral(".");
    if (days.size() >= 2) {
        // The comparison is with the entry just before the last one, which is the previous day
        // played and not always the calendar day before.
        const int before = days[days.size() - 2].longestRight;
        // Three cases: longer gets praise; equal and above zero is called the same; anything else,
        // a shorter row or two zeros, gets the encouragement to keep practising.
        if (last.longestRight > before)
            text += QCoreApplication::translate("lumo::ProgressWindow",
                                                " Dat is langer dan de keer daarvoor. Goed zo!");
        else if (last.longestRight == before && before > 0)
            text += QCoreApplication::translate("lumo::ProgressWindow", " Net zo lang als de keer daarvoor.");
        else
            text +=
                QCoreApplication::translate("lumo::ProgressWindow", " Blijf oefenen, dan gaat het steeds beter.");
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
    // Stays hidden until setClassServer(true) and a count of zero or more have both arrived.
    unsent_->hide();
    outer->addWidget(unsent_);

    // The child's own days, on the calendar the adults' place shows too.
    charts_ = new ChildCharts(scale_, this);
    // A stretch factor of 3 gives the charts the spare height.
    outer->addWidget(charts_, 3);

    sluiten_ = makeButton(this, QStringLiteral("cmdSluiten"),
                          QCoreApplication::translate("lumo::ProgressWindow", "Sluiten"), colors::Green,
                          lumo::font(QStringLiteral("Arial"), 15.75 * scale_));
    auto* ouders =
        new QPushButton(QCoreApplication::translate("lumo::ProgressWindow", "Voor ouders en leerkrachten"), this);
    ouders->setObjectName(QStringLiteral("cmdOuders"));
    // The window only forwards the press as adultsWanted; the PIN gate and the adults' window are
    // handled by whoever connects to it.
    connect(ouders, &QPushButton::clicked, this, &ProgressWindow::adultsWanted);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(ouders);
    bottom->addStretch();
    bottom->addWidget(sluiten_);
    outer->addLayout(bottom);
    connect(sluiten_, &QPushButton::clicked, this, &QWidget::close);
    // As the default button, Sluiten is pressed by Enter.
    sluiten_->setDefault(true);

    // As large as the main screen's scale asks, within the screen.
    QSize size(static_cast<int>(960 * scale_), static_cast<int>(560 * scale_));
    // Each dimension is bounded on its own: scale 2 asks for 1920x1120, and on an available
    // 1600x900 this becomes 1520x855.
    if (const QScreen* screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.95);
    resize(size);
    // Runs after every label and the charts exist, because refresh writes into them.
    refresh();
    sluiten_->setFocus();
}

void ProgressWindow::refresh()
{
    // One read of the store feeds both the sentences and the charts, so the two always show the
    // same days.
    const QList<DayStats> all = store_.days(player_);
    const QString text = sentences(all, QDate::currentDate());
    sentences_->setText(text);
    setAccessibleDescription(text);

    charts_->setDays(all, QDate::currentDate());
}

QString ProgressWindow::unsentText(int count)
{
    if (count == 0)
        return QCoreApplication::translate("lumo::ProgressWindow", "Alles is naar de school gestuurd.");
    return QCoreApplication::translate("lumo::ProgressWindow", "Nog niet naar de school gestuurd: ")
        + QString::number(count)
        + (count == 1 ? QCoreApplication::translate("lumo::ProgressWindow", " oefening.")
                      : QCoreApplication::translate("lumo::ProgressWindow", " oefeningen."));
}

void ProgressWindow::setClassServer(bool on)
{
    classServer_ = on;
    // Turning the server on shows nothing by itself; the label appears with the next
    // setUnsentCount of zero or more.
    if (!on)
        unsent_->hide();
}

void ProgressWindow::setUnsentCount(int count)
{
    // -1, meaning not counted yet, blanks the text and hides the label even while the server is
    // on.
    unsent_->setText(count < 0 ? QString() : unsentText(count));
    unsent_->setVisible(classServer_ && count >= 0);
}

void ProgressWindow::keyPressEvent(QKeyEvent* e)
{
    // Escape goes through close(), just like Sluiten, so closeEvent and the closing signal run for
    // both.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void ProgressWindow::closeEvent(QCloseEvent* e)
{
    // Emitted before the base handler, so listeners hear of it while the window is still whole.
    Q_EMIT closing();
    QWidget::closeEvent(e);
}

} // namespace lumo
