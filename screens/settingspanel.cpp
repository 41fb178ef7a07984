// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/settingspanel.h"

#include "base/colors.h"
#include "base/language.h"
#include "base/widgets.h"
#include "settings/playersettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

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

// Every frame starts hidden; only show() brings the panel up, so the frames built in the
// constructor stay out of sight until then.
QGroupBox* settingsFrame(QWidget* parent, TwipsLayout& layout, const QString& name, const QString& caption,
                         const QRect& twips)
{
    QGroupBox* f = makeFrame(parent, name, caption, colors::LightYellow, colors::DarkBlue, captionFont());
    layout.place(f, twips);
    f->hide();
    return f;
}

// Button is QRadioButton or QCheckBox here; the frame is its parent, so rectangles such as (120,
// 360, ...) are given against the frame, not the main screen.
template <class Button>
Button* choice(QGroupBox* frame, TwipsLayout& layout, const QString& name, const QString& text,
               const QRect& twips)
{
    auto* b = new Button(text, frame);
    b->setObjectName(name);
    styleChoice(b, colors::DarkRed, colors::LightYellow, choiceFont());
    layout.place(b, twips);
    return b;
}

// A screen reader hears the frame's question with the choice, as a child
// sees them together: "tijd ?, meer tijd".
void nameChoice(QAbstractButton* b, const QString& text)
{
    b->setText(text);
    b->setAccessibleName(text);
    // The parent must be a QGroupBox for the cast to hold, which it is for every button that
    // choice() makes. trimmed() drops the trailing blank of titles such as "aantal figuren ? ".
    b->setAccessibleDescription(static_cast<QGroupBox*>(b->parentWidget())->title().trimmed());
}

} // namespace

// Used by showTexts() and setSpeechAvailable(), so the tip is translated again whenever the
// captions are.
QString SettingsPanel::speechMissingTip()
{
    return tr("Voorlezen kan niet op deze computer.");
}

SettingsPanel::SettingsPanel(QWidget* mainScreen, TwipsLayout& layout, PlayerSettings& settings)
    : QObject(mainScreen), settings_(settings)
{
    // The figures' frame grows upwards by a row for "vanzelf"; the time
    // stands in a frame of its own beside it, over the dragon, where it
    // covers no control of an exercise.
    fraInstellen2_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen2"), QString(),
                                   QRect(1800, 3810, 2895, 1245));
    // Only the digit captions are set here; every caption made of words comes from showTexts(), so
    // that it can follow the language.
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
    // optVanzelf takes a second row at y 750, 390 below the digits, which is why this frame is
    // 1245 high against 855 for the one-row frames.
    optVanzelf_ = choice<QRadioButton>(fraInstellen2_, layout, QStringLiteral("optVanzelf"), QString(),
                                       QRect(120, 750, 2535, 390));

    // Three rows at 360, 750 and 1140 give 855 + 2 × 390 = 1635.
    fraTijd_ =
        settingsFrame(mainScreen, layout, QStringLiteral("fraTijd"), QString(), QRect(4680, 3810, 2895, 1635));
    optGewoon_ = choice<QRadioButton>(fraTijd_, layout, QStringLiteral("optGewoon"), QString(),
                                      QRect(120, 360, 2535, 390));
    optMeerTijd_ = choice<QRadioButton>(fraTijd_, layout, QStringLiteral("optMeerTijd"), QString(),
                                        QRect(120, 750, 2535, 390));
    optGeenTijd_ = choice<QRadioButton>(fraTijd_, layout, QStringLiteral("optGeenTijd"), QString(),
                                        QRect(120, 1140, 2535, 390));

    // The frames stack in two columns, x 1800 and 4680, each starting 15 above the bottom of the
    // one before: fraTijd ends at 3810 + 1635 = 5445, and this frame starts at 5430.
    fraVoorlezen_ = settingsFrame(mainScreen, layout, QStringLiteral("fraVoorlezen"), QString(),
                                  QRect(4680, 5430, 2895, 855));
    chkVoorlezen_ = choice<QCheckBox>(fraVoorlezen_, layout, QStringLiteral("chkVoorlezen"), QString(),
                                      QRect(120, 360, 1575, 390));

    fraInstellen3_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen3"), QString(),
                                   QRect(1800, 5040, 2895, 855));
    opt7_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt7"), QStringLiteral("10"),
                                 QRect(120, 360, 735, 390));
    opt8_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt8"), QStringLiteral("20"),
                                 QRect(1080, 360, 855, 390));
    opt9_ = choice<QRadioButton>(fraInstellen3_, layout, QStringLiteral("opt9"), QStringLiteral("30"),
                                 QRect(2040, 360, 735, 390));

    // The language, named in itself, so that whoever reads it finds their own.
    fraTaal_ =
        settingsFrame(mainScreen, layout, QStringLiteral("fraTaal"), QString(), QRect(4680, 6270, 2895, 855));
    // The combo box is not made by choice(), so it gets only the font. Its item data is the
    // language code, and the settings are matched against that code in both directions, never
    // against the index.
    cboTaal_ = new QComboBox(fraTaal_);
    cboTaal_->setObjectName(QStringLiteral("cboTaal"));
    cboTaal_->setFont(choiceFont());
    for (Language language : AllLanguages)
        cboTaal_->addItem(languageOwnName(language), languageCode(language));
    layout.place(cboTaal_, QRect(120, 360, 2535, 390));

    fraInstellen_ = settingsFrame(mainScreen, layout, QStringLiteral("fraInstellen"), QString(),
                                  QRect(1800, 5880, 2895, 1455));
    chkGeluid_ = choice<QCheckBox>(fraInstellen_, layout, QStringLiteral("chkGeluid"), QString(),
                                   QRect(120, 480, 1575, 255));
    // The button sits below chkGeluid (y 480 to 735) in the same frame, from y 840.
    cmdInstellen_ = makeButton(fraInstellen_, QStringLiteral("cmdInstellen"), QString(), colors::Green,
                               font(QStringLiteral("Arial"), 15.75));
    layout.place(cmdInstellen_, 960, 840, 1095, 495);

    // Radio buttons of one frame already exclude each other; the groups make
    // it hold whatever parent the buttons may get later.
    figureGroup_ = new QButtonGroup(this);
    figureGroup_->addButton(opt1_);
    figureGroup_->addButton(opt2_);
    figureGroup_->addButton(opt3_);
    figureGroup_->addButton(optVanzelf_);
    exerciseGroup_ = new QButtonGroup(this);
    exerciseGroup_->addButton(opt7_);
    exerciseGroup_->addButton(opt8_);
    exerciseGroup_->addButton(opt9_);
    timingGroup_ = new QButtonGroup(this);
    timingGroup_->addButton(optGewoon_);
    timingGroup_->addButton(optMeerTijd_);
    timingGroup_->addButton(optGeenTijd_);

    showTexts();
    // This first fill runs before any toggled handler below is connected, so it writes nothing
    // back; later fills rely on the showing_ guard instead.
    showSettings();
    // Every change to the model, from this panel or from elsewhere, fills the controls again.
    // setValues emits only when a value differs, so a click that matches the model does not echo.
    connect(&settings_, &PlayerSettings::changed, this, &SettingsPanel::showSettings);
    // A choice is a setting at once; only "Sluiten" starts a series with it.
    auto onChoice = [this](QAbstractButton* b, auto choose) {
        // toggled also fires for the button that is switched off and for setChecked calls from
        // code; showing_ drops the calls from code, and the radio callbacks ignore on == false, so
        // one click writes one setting.
        connect(b, &QAbstractButton::toggled, this, [this, choose](bool on) {
            if (!showing_)
                choose(on);
        });
    };
    // setFigures also clears automatic, so picking a digit after "vanzelf" leaves "vanzelf" in a
    // single change.
    for (auto [option, figures] : {std::pair{opt1_, 3}, {opt2_, 4}, {opt3_, 5}})
        onChoice(option, [this, figures](bool on) {
            if (on)
                settings_.setFigures(figures);
        });
    // Only switching on is sent: "vanzelf" goes off when a digit is picked, through setFigures.
    onChoice(optVanzelf_, [this](bool on) {
        if (on)
            settings_.setFiguresAutomatic(true);
    });
    for (auto [option, timing] : {std::pair{optGewoon_, Timing::Gewoon},
                                  {optMeerTijd_, Timing::MeerTijd},
                                  {optGeenTijd_, Timing::GeenTijd}})
        onChoice(option, [this, timing](bool on) {
            if (on)
                settings_.setTiming(timing);
        });
    // 10, 20 and 30 are exactly the values setExercisesPerSeries keeps unchanged.
    for (auto [option, exercises] : {std::pair{opt7_, 10}, {opt8_, 20}, {opt9_, 30}})
        onChoice(option, [this, exercises](bool on) {
            if (on)
                settings_.setExercisesPerSeries(exercises);
        });
    // The checkboxes pass both states, since unticking is a setting of its own.
    onChoice(chkGeluid_, [this](bool on) { settings_.setSoundsOn(on); });
    onChoice(chkVoorlezen_, [this](bool on) { settings_.setSpeechOn(on); });
    // activated fires only when the user picks an item, so the setCurrentIndex in showSettings()
    // never reaches this handler; the showing_ check is a second guard.
    connect(cboTaal_, &QComboBox::activated, this, [this](int index) {
        if (!showing_)
            settings_.setLanguage(languageFromCode(cboTaal_->itemData(index).toString()));
    });

    // The frames are hidden before the signal goes out, so a receiver already finds isShown()
    // false.
    connect(cmdInstellen_, &QPushButton::clicked, this, [this] {
        hide();
        Q_EMIT sluitenClicked();
    });
}

// It sets only captions, accessible names and the tooltip, never which control is checked, so
// running it again after a language change keeps the choices.
void SettingsPanel::showTexts()
{
    fraInstellen2_->setTitle(tr("aantal figuren ? "));
    // Each frame's title is set before its nameChoice calls, because nameChoice copies the title
    // into the description when it is called.
    nameChoice(optVanzelf_, tr("vanzelf"));
    fraTijd_->setTitle(tr("tijd ?"));
    nameChoice(optGewoon_, tr("gewoon"));
    nameChoice(optMeerTijd_, tr("meer tijd"));
    nameChoice(optGeenTijd_, tr("geen tijd"));
    fraVoorlezen_->setTitle(tr("voorlezen ?"));
    chkVoorlezen_->setText(tr("aan / uit"));
    chkVoorlezen_->setAccessibleName(tr("voorlezen"));
    // An enabled box keeps its tooltip as it is; setSpeechAvailable(true) is what clears it.
    if (!chkVoorlezen_->isEnabled())
        chkVoorlezen_->setToolTip(speechMissingTip());
    fraInstellen3_->setTitle(tr("aantal oefeningen ? "));
    fraInstellen_->setTitle(tr("geluiden ?"));
    chkGeluid_->setText(tr("aan / uit"));
    fraTaal_->setTitle(tr("taal ?"));
    cboTaal_->setAccessibleName(tr("taal"));
    cmdInstellen_->setText(tr("Sluiten"));
}

void SettingsPanel::showSettings()
{
    // showing_ is true for the whole function and gets its old value back on return, so every
    // toggled signal raised by the setChecked calls below is ignored instead of written back.
    const QScopedValueRollback guard(showing_, true);
    // figures() returns 0 under "vanzelf", so automatic is tested first. Otherwise 5 gives opt3
    // and 4 gives opt2, and any other value falls to opt1: figures 4 without "vanzelf" checks
    // opt2.
    QRadioButton* figures = settings_.figuresAutomatic() ? optVanzelf_
        : settings_.figures() == 5                       ? opt3_
        : settings_.figures() == 4                       ? opt2_
                                                         : opt1_;
    // The group is exclusive, so checking one button unchecks the others without any further step.
    figures->setChecked(true);
    switch (settings_.timing()) {
    case Timing::Gewoon: optGewoon_->setChecked(true); break;
    case Timing::MeerTijd: optMeerTijd_->setChecked(true); break;
    case Timing::GeenTijd: optGeenTijd_->setChecked(true); break;
    }
    // Any count other than 20 or 30 shows as 10, just as the model reads it.
    const int exercises = settings_.exercisesPerSeries();
    (exercises == 30 ? opt9_ : exercises == 20 ? opt8_ : opt7_)->setChecked(true);
    chkGeluid_->setChecked(settings_.soundsOn());
    chkVoorlezen_->setChecked(settings_.speechOn());
    // findData gives -1 for a code that is not in the list; max turns that into the first item, so
    // the box never shows an empty selection.
    cboTaal_->setCurrentIndex(std::max(0, cboTaal_->findData(languageCode(settings_.language()))));
}

// Switching speech off writes to the model, which emits changed() and fills the panel again; a
// voice that becomes available does not switch speech back on.
void SettingsPanel::setSpeechAvailable(bool available)
{
    chkVoorlezen_->setEnabled(available);
    chkVoorlezen_->setToolTip(available ? QString() : speechMissingTip());
    if (!available)
        settings_.setSpeechOn(false);
}

// showSettings() always checks one of the four figure choices, so exactly one of them gets the
// focus.
void SettingsPanel::show()
{
    // The main screen lays its own controls after the panel; the open panel
    // must lie above them all.
    for (QGroupBox* f : {fraInstellen_, fraInstellen2_, fraTijd_, fraVoorlezen_, fraTaal_, fraInstellen3_}) {
        f->show();
        f->raise();
    }
    // Opened from the keyboard, the panel is ready for the arrows at once.
    for (QRadioButton* o : {opt1_, opt2_, opt3_, optVanzelf_})
        if (o->isChecked())
            o->setFocus(Qt::OtherFocusReason);
}

// Only the frames are hidden; the controls keep their state and the settings stay untouched.
void SettingsPanel::hide()
{
    fraInstellen_->hide();
    fraInstellen2_->hide();
    fraInstellen3_->hide();
    fraVoorlezen_->hide();
    fraTijd_->hide();
    fraTaal_->hide();
}

// A null widget gives false; any widget nested inside one of the six frames, at any depth, gives
// true.
bool SettingsPanel::holds(const QWidget* w) const
{
    for (const QGroupBox* f : {fraInstellen_, fraInstellen2_, fraInstellen3_, fraTijd_, fraVoorlezen_, fraTaal_})
        if (w && f->isAncestorOf(w))
            return true;
    return false;
}

// Only fraInstellen is asked, because show() and hide() always change all six frames together.
bool SettingsPanel::isShown() const
{
    // Asked of the frames themselves, so it holds while the main screen
    // itself is hidden behind the about screen.
    return !fraInstellen_->isHidden();
}

} // namespace lumo
