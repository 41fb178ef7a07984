// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settingspanel.h"

#include "base/colors.h"
#include "base/widgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace lumo {

namespace {


QFont captionFont()
{
    return font(QStringLiteral("Arial"), 14.25);
}

QFont choiceFont()
{
    return font(QStringLiteral("Arial"), 15.75, true);
}

QGroupBox* settingsFrame(QWidget* parent, TwipsLayout& layout, const QString& name, const QString& caption,
                         const QRect& twips)
{
    QGroupBox* f = makeFrame(parent, name, caption, colors::LightYellow, colors::DarkBlue, captionFont());
    layout.place(f, twips);
    f->hide();
    return f;
}

template <class Button>
Button* choice(QGroupBox* frame, TwipsLayout& layout, const QString& name, const QString& text, const QRect& twips)
{
    auto* b = new Button(text, frame);
    b->setObjectName(name);
    styleChoice(b, colors::DarkRed, colors::LightYellow, choiceFont());
    layout.place(b, twips);
    return b;
}

} // namespace

SettingsPanel::SettingsPanel(QWidget* mainScreen, TwipsLayout& layout) : QObject(mainScreen)
{
    fraInstellen2_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen2"),
                                   QStringLiteral("aantal figuren ? "), QRect(1800, 4200, 2895, 855));
    opt1_ = choice<QRadioButton>(fraInstellen2_, layout, QStringLiteral("opt1"), QStringLiteral("3"),
                                 QRect(120, 360, 2535, 390));
    opt2_ = choice<QRadioButton>(fraInstellen2_, layout, QStringLiteral("opt2"), QStringLiteral("4"),
                                 QRect(1080, 360, 735, 390));
    opt3_ = choice<QRadioButton>(fraInstellen2_, layout, QStringLiteral("opt3"), QStringLiteral("5"),
                                 QRect(2040, 360, 735, 390));
    // opt1 is far wider than its caption and reaches under the other two;
    // they must lie on top or their captions would be covered.
    opt2_->raise();
    opt3_->raise();

    fraInstellen3_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen3"),
                                   QStringLiteral("aantal oefeningen ? "), QRect(1800, 5040, 2895, 855));
    opt7_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt7"), QStringLiteral("10"),
                                 QRect(120, 360, 735, 390));
    opt8_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt8"), QStringLiteral("20"),
                                 QRect(1080, 360, 855, 390));
    opt9_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt9"), QStringLiteral("30"),
                                 QRect(2040, 360, 735, 390));

    fraInstellen_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen"),
                                  QStringLiteral("geluiden ?"), QRect(1800, 5880, 2895, 1455));
    chkGeluid_ = choice<QCheckBox>(fraInstellen_, layout, QStringLiteral("chkGeluid"),
                                   QStringLiteral("aan / uit"), QRect(120, 480, 1575, 255));
    cmdInstellen_ = makeButton(fraInstellen_, QStringLiteral("cmdInstellen"), QStringLiteral("Sluiten"),
                               colors::Green, font(QStringLiteral("Arial"), 15.75));
    layout.place(cmdInstellen_, 960, 840, 1095, 495);

    // Radio buttons of one frame already exclude each other; the groups make
    // it hold whatever parent the buttons may get later.
    figureGroup_ = new QButtonGroup(this);
    figureGroup_->addButton(opt1_);
    figureGroup_->addButton(opt2_);
    figureGroup_->addButton(opt3_);
    exerciseGroup_ = new QButtonGroup(this);
    exerciseGroup_->addButton(opt7_);
    exerciseGroup_->addButton(opt8_);
    exerciseGroup_->addButton(opt9_);

    // Every run starts the same way: nothing is remembered between runs.
    opt1_->setChecked(true);
    opt7_->setChecked(true);
    chkGeluid_->setChecked(true);

    connect(cmdInstellen_, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT sluitenClicked();
    });
}

int SettingsPanel::figures() const
{
    if (opt2_->isChecked())
        return 4;
    if (opt3_->isChecked())
        return 5;
    return 3;
}

int SettingsPanel::exercisesPerSeries() const
{
    if (opt8_->isChecked())
        return 20;
    if (opt9_->isChecked())
        return 30;
    return 10;
}

bool SettingsPanel::soundsOn() const
{
    return chkGeluid_->isChecked();
}

void SettingsPanel::setFigures(int figures)
{
    (figures == 5 ? opt3_ : figures == 4 ? opt2_ : opt1_)->setChecked(true);
}

void SettingsPanel::setExercisesPerSeries(int exercises)
{
    (exercises == 30 ? opt9_ : exercises == 20 ? opt8_ : opt7_)->setChecked(true);
}

void SettingsPanel::setSoundsOn(bool on)
{
    chkGeluid_->setChecked(on);
}

void SettingsPanel::show()
{
    // The main screen lays its own controls after the panel; the open panel
    // must lie above them all.
    for (QGroupBox* f : {fraInstellen_, fraInstellen2_, fraInstellen3_}) {
        f->show();
        f->raise();
    }
    // Opened from the keyboard, the panel is ready for the arrows at once.
    for (QRadioButton* o : {opt1_, opt2_, opt3_})
        if (o->isChecked())
            o->setFocus(Qt::OtherFocusReason);
}

void SettingsPanel::hide()
{
    fraInstellen_->hide();
    fraInstellen2_->hide();
    fraInstellen3_->hide();
}

bool SettingsPanel::holds(const QWidget* w) const
{
    for (const QGroupBox* f : {fraInstellen_, fraInstellen2_, fraInstellen3_})
        if (w && f->isAncestorOf(w))
            return true;
    return false;
}

bool SettingsPanel::isShown() const
{
    // Asked of the frames themselves, so it holds while the main screen
    // itself is hidden behind the about screen.
    return !fraInstellen_->isHidden();
}

} // namespace lumo
