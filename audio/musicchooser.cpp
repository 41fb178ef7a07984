// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/musicchooser.h"

#include "base/colors.h"
#include "base/widgets.h"
#include "audio/musicform.h"

#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace lumo {

namespace {

struct OptionRow {
    int topTw;
    const char* caption;
    const char* tag;
};

// By index. Index 6 lies above index 5 on the screen.
constexpr std::array<OptionRow, MusicChooser::OptionCount> Rows = {{
    {360, QT_TRANSLATE_NOOP("lumo::MusicChooser", "even dansen ?"), "5"},
    {720, QT_TRANSLATE_NOOP("lumo::MusicChooser", "Iers deuntje 1"), "1"},
    {1080, QT_TRANSLATE_NOOP("lumo::MusicChooser", "kleine symfonie"), "2"},
    {1440, QT_TRANSLATE_NOOP("lumo::MusicChooser", "Iers deuntje 2"), "7"},
    {1800, QT_TRANSLATE_NOOP("lumo::MusicChooser", "piano-muziek"), "4"},
    {2520, QT_TRANSLATE_NOOP("lumo::MusicChooser", "Iers deuntje 3"), "3"},
    {2160, QT_TRANSLATE_NOOP("lumo::MusicChooser", "regendansje"), "6"},
}};

// MS Sans Serif is not found on Linux desktops; Liberation Sans keeps
// the width of the captions close to what the layout was drawn for.
QFont sansSerif(double points)
{
    QFont f = font(QStringLiteral("MS Sans Serif"), points);
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    return f;
}

} // namespace

QString MusicChooser::optionTag(int index)
{
    return QString::fromLatin1(Rows.at(std::size_t(index)).tag);
}

MusicChooser::MusicChooser(MusicForm& form, QWidget* mainScreen, TwipsLayout& layout)
    : QGroupBox(mainScreen), form_(form)
{
    setObjectName(QStringLiteral("fraMuziek"));
    styleFrame(this, colors::LightYellow, colors::Navy, lumo::font(QStringLiteral("Arial"), 12, true));
    layout.place(this, 240, 3840, 2295, 3495);

    // Exclusive, yet nothing is checked until the player picks a tune.
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    for (int i = 0; i < OptionCount; ++i) {
        const OptionRow& row = Rows[std::size_t(i)];
        auto* opt = new QRadioButton(this);
        opt->setObjectName(QStringLiteral("optMuziek_%1").arg(i));
        styleChoice(opt, Qt::black, colors::LightYellow, sansSerif(12));
        // Every option reaches to the frame's inner edge: at 1935 twips
        // "kleine symfonie" loses its last letter, at any scale.
        layout.place(opt, 120, row.topTw, OptionWidthTw, 345);
        group_->addButton(opt, i);
        options_[std::size_t(i)] = opt;
    }
    // toggled, not clicked: the arrow keys choose a tune as well.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            optMuziek_Click(id);
    });

    cmdMuziekKeuze_ = new QPushButton(this);
    cmdMuziekKeuze_->setObjectName(QStringLiteral("cmdMuziekKeuze"));
    cmdMuziekKeuze_->setFont(sansSerif(8.25));
    layout.place(cmdMuziekKeuze_, 720, 3000, 855, 375);
    connect(cmdMuziekKeuze_, &QPushButton::clicked, this, [this] { cmdMuziekKeuze_Click(); });

    showTexts();
    hide();
}

QString MusicChooser::playingMark()
{
    return tr("speelt nu");
}

void MusicChooser::showTexts()
{
    setTitle(tr(" Kies de muziek :"));
    for (int i = 0; i < OptionCount; ++i)
        options_[std::size_t(i)]->setText(tr(Rows[std::size_t(i)].caption));
    cmdMuziekKeuze_->setText(tr("O.K."));
    showPlaying();
}

void MusicChooser::open(QWidget* imgMuziek2)
{
    imgMuziek2_ = imgMuziek2;
    if (imgMuziek2)
        imgMuziek2->setEnabled(false);
    showPlaying();
    show();
    raise();
    // Ready for the arrows: on the tune chosen last, else the topmost.
    QAbstractButton* chosen = group_->checkedButton();
    (chosen ? chosen : options_[0])->setFocus(Qt::OtherFocusReason);
}

void MusicChooser::showPlaying()
{
    const int playing = form_.playingTune();
    for (int i = 0; i < OptionCount; ++i)
        options_[std::size_t(i)]->setAccessibleDescription(optionTag(i).toInt() == playing ? playingMark()
                                                                                           : QString());
}

void MusicChooser::optMuziek_Click(int index)
{
    form_.txtMuziek = optionTag(index);
}

void MusicChooser::cmdMuziekKeuze_Click()
{
    const QWidget* focus = window()->focusWidget();
    const bool hadFocus = focus && isAncestorOf(focus);
    hide();
    if (imgMuziek2_) {
        imgMuziek2_->setEnabled(true);
        // The keyboard goes back to the picture that opened the chooser.
        if (hadFocus)
            imgMuziek2_->setFocus(Qt::OtherFocusReason);
    }
    form_.PlayChosenMusic();
}

} // namespace lumo
