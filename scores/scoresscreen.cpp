// SPDX-License-Identifier: GPL-3.0-or-later
#include "scores/scoresscreen.h"

#include "base/runtime.h"
#include "base/colors.h"
#include "base/spoken.h"
#include "base/twipslayout.h"
#include "base/widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace lumo {

namespace {

// The window's outer size, and the frame of a fixed tool window around its
// client area: a border of three pixels and a narrow caption.
constexpr int OuterWidthTw = 6435;
constexpr int OuterHeightTw = 4305;
constexpr int BorderTw = 45;
constexpr int CaptionTw = 255;
// The lowest control (cmdSluiten, 3600 + 585) keeps the headings' top margin
// below it; the outer height less a caption would cut the button off.
constexpr int LowestBottomTw = 3600 + 585;
constexpr int MarginTw = 120;

QSize clientSizeTw()
{
    const int w = OuterWidthTw - 2 * BorderTw;
    const int h = std::max(OuterHeightTw - 2 * BorderTw - CaptionTw, LowestBottomTw + MarginTw);
    return QSize(w, h);
}

// Rows one text line high, without the extra spacing the style adds, so the
// ten rows fit the list's height as they do in the game's fixed-width font.
class TightRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(option.fontMetrics.height());
        return s;
    }
};

// The list cannot take the focus, so a screen reader would hear only the
// window's caption and "Sluiten": the ten rows go into the window's
// description, which a reader speaks when the window opens.
QString spokenRows(const QStringList& rows)
{
    QStringList spoken;
    for (const QString& row : rows)
        spoken << spokenRow(row);
    return spoken.join(QLatin1Char(' '));
}

// A place as a reader says it: "3. Robin, 130 punten"; a place never
// filled is empty.
QString spokenPlace(const ScoreTable& table, int k)
{
    const ScoreEntry& e = table[std::size_t(k - 1)];
    if (e.name.isEmpty() && e.score == 0)
        return ScoresScreen::tr("%1. nog leeg").arg(k);
    const QString points =
        e.score == 1 ? ScoresScreen::tr("1 punt") : ScoresScreen::tr("%1 punten").arg(FormatScoreNumber(e.score));
    return QStringLiteral("%1. %2, %3")
        .arg(k)
        .arg(e.name.isEmpty() ? ScoresScreen::tr("vriendje") : e.name, points);
}

QLabel* placeLabel(TwipsLayout& layout, QWidget* parent, const QString& name, const QString& text,
                   const QColor& color, const QFont& f, const QRect& twips)
{
    QLabel* l = makeLabel(parent, name, text, color, f);
    layout.place(l, twips);
    return l;
}

} // namespace

ScoresScreen::ScoresScreen(const ScoreFile& file, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), file_(file)
{
    setObjectName(QStringLiteral("frmScores1"));
    setBackground(this, colors::ScreenGrey);
    // A fixed window of the design's size at the scale it is given.
    layout_ = new TwipsLayout(this, clientSizeTw(), TwipsLayout::Sizing::SizeWindow);
    // The last window before the end screen, with no task-bar entry: once
    // minimized, nothing would be left to bring it back.
    keepFromMinimizing(this);

    const QFont heading = lumo::font(QStringLiteral("Arial"), 15.75, false, true);
    placeLabel(*layout_, this, QStringLiteral("Label3"), tr("Gebruikers :"), colors::Navy, heading,
               QRect(600, 120, 1935, 375));
    placeLabel(*layout_, this, QStringLiteral("Label5"), tr("S"), colors::Navy, heading,
               QRect(4800, 120, 255, 375));
    placeLabel(*layout_, this, QStringLiteral("Label6"), tr("N"), colors::Navy, heading,
               QRect(5520, 120, 495, 375));

    // The list sits in a disabled container so that it only shows: no focus,
    // no selection, no scrolling.
    auto* picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    picDisabled->setEnabled(false);
    layout_->place(picDisabled, 240, 600, 5895, 2775);

    lstScores_ = new QListWidget(picDisabled);
    lstScores_->setObjectName(QStringLiteral("lstScores"));
    lstScores_->setFont(lumo::font(QStringLiteral("Courier New"), 12, true));
    lstScores_->setSelectionMode(QAbstractItemView::NoSelection);
    lstScores_->setFocusPolicy(Qt::NoFocus);
    lstScores_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores_->setUniformItemSizes(true);
    lstScores_->setTextElideMode(Qt::ElideNone);
    lstScores_->setItemDelegate(new TightRows(lstScores_));
    // Disabled, yet drawn in the list's own colours.
    QPalette pal = lstScores_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, colors::DarkBlue);
        pal.setColor(group, QPalette::WindowText, colors::DarkBlue);
        pal.setColor(group, QPalette::Base, colors::LightYellow);
        pal.setColor(group, QPalette::Window, colors::LightYellow);
    }
    lstScores_->setPalette(pal);
    layout_->place(lstScores_, 0, 0, 5895, 2760);

    const QFont legend = lumo::font(QStringLiteral("Arial"), 12, true);
    placeLabel(*layout_, this, QStringLiteral("Label2"), tr("S = Score"), Qt::black, legend,
               QRect(360, 3480, 2055, 375));
    placeLabel(*layout_, this, QStringLiteral("Label4"), tr("N = Niveau"), Qt::black, legend,
               QRect(360, 3840, 2775, 375));

    cmdSluiten_ = makeButton(this, QStringLiteral("cmdSluiten"), tr("Sluiten"), colors::LightCyan,
                             lumo::font(QStringLiteral("Arial"), 18));
    layout_->place(cmdSluiten_, 3240, 3600, 1455, 585);
    cmdSluiten_->setDefault(true);
    cmdSluiten_->setAutoDefault(true);
    connect(cmdSluiten_, &QPushButton::clicked, this, &ScoresScreen::cmdSluitenClick);
    setFocusProxy(cmdSluiten_);

    // Load
    setWindowTitle(tr("  %1  -  DE TOP 10.").arg(ProgramTitle));
    FillTopTenList();
}

void ScoresScreen::FillTopTenList()
{
    file_.read(table_);
    showTable();
}

void ScoresScreen::setTable(const ScoreTable& table)
{
    table_ = table;
    showTable();
}

void ScoresScreen::setPlayer(const QString& name, double score)
{
    player_ = name;
    playerScore_ = score;
    showTable();
}

int ScoresScreen::playerPlace() const
{
    if (player_.isEmpty())
        return 0;
    // The name as the file keeps it; the first row of that name and score
    // is the series' own (an equal score of earlier goes above it only
    // when it was there first, and then it is the same child's score).
    const ScoreEntry mine = StoredScoreEntry(ScoreEntry{player_, playerScore_, 0});
    for (int k = 1; k <= ScoreTableSize; ++k) {
        const ScoreEntry& e = table_[std::size_t(k - 1)];
        if (e.name == mine.name && e.score == mine.score)
            return k;
    }
    return 0;
}

QString ScoresScreen::heardRows() const
{
    QStringList said;
    const int place = playerPlace();
    if (place > 0)
        said << tr("Jij staat op plaats %1.").arg(place);
    else if (!player_.isEmpty())
        said << tr("Je staat niet in de top 10.");
    for (int k = 1; k <= ScoreTableSize; ++k) {
        const ScoreEntry& e = table_[std::size_t(k - 1)];
        // The places after the last one taken are all empty.
        if (e.name.isEmpty() && e.score == 0) {
            said << (k == 1 ? tr("De top 10 is nog leeg.") : tr("De andere plaatsen zijn nog leeg."));
            break;
        }
        said << spokenPlace(table_, k) + (k == place ? tr(", dat ben jij.") : QStringLiteral("."));
    }
    return said.join(QLatin1Char(' '));
}

void ScoresScreen::showTable()
{
    lstScores_->clear();
    lstScores_->addItems(FormatScoreRows(table_));
    const int place = playerPlace();
    for (int k = 1; k <= ScoreTableSize; ++k)
        lstScores_->item(k - 1)->setData(
            Qt::AccessibleTextRole,
            QString(spokenPlace(table_, k) + (k == place ? tr(", dat ben jij") : QString())));
    setAccessibleDescription(heardRows());
}

void ScoresScreen::setRows(const QStringList& rows)
{
    lstScores_->clear();
    lstScores_->addItems(rows);
    setAccessibleDescription(spokenRows(rows));
}

void ScoresScreen::setScale(double s)
{
    layout_->setScale(s);
}

double ScoresScreen::scale() const
{
    return layout_->scale();
}

void ScoresScreen::showCentred()
{
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (s) {
        // The frame is only known once the window manager has it; centre the
        // client area and leave the frame's few pixels aside.
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), s->availableGeometry()).topLeft());
    }
    show();
    activateWindow();
    cmdSluiten_->setFocus();
}

void ScoresScreen::cmdSluitenClick()
{
    // Once: a second Enter before the screen has closed must not bring the
    // end screen twice.
    if (sluitenDone_)
        return;
    sluitenDone_ = true;
    Q_EMIT sluitenClicked();
}

// Enter presses the default button wherever the focus is; a plain QWidget
// window has no dialog to do that for it.
void ScoresScreen::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        cmdSluiten_->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The window has no close button, but the window manager can still close
// it (Alt+F4). The main screen is gone by then, so closing without the end
// screen would leave the game running unseen with its music; go on as
// "Sluiten" does.
void ScoresScreen::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (e->spontaneous())
        cmdSluitenClick();
}

} // namespace lumo
