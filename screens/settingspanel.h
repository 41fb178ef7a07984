// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: frames on the main screen that choose the number of
// figures (or "vanzelf"), the time the child gets, the number of exercises
// in a series, whether effect sounds play, voorlezen and the language. It shows the
// player's settings and edits them at every click; whoever reads a setting
// asks the settings themselves, never the panel.

#include <QObject>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lumo {

class PlayerSettings;
class TwipsLayout;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    // Lays the frames on the main screen, in the main screen's layout,
    // hidden, showing `settings`, which must outlive the panel. A choice
    // changes the settings at once; it starts nothing, and the next load of
    // the main screen takes it, as after "Sluiten".
    SettingsPanel(QWidget* mainScreen, TwipsLayout& layout, PlayerSettings& settings);

    // Voorlezen: the box "voorlezen ?". Without a voice on this computer the
    // box is off and cannot be ticked, and voorlezen is switched off.
    void setSpeechAvailable(bool available);

    // Opening puts the keyboard focus on the chosen number of figures.
    void show();
    void hide();
    bool isShown() const;
    // Whether the widget lies in the panel.
    bool holds(const QWidget* w) const;
    QPushButton* sluitenButton() const { return cmdInstellen_; }

    QGroupBox* fraInstellen() const { return fraInstellen_; }
    QGroupBox* fraInstellen2() const { return fraInstellen2_; }
    QGroupBox* fraInstellen3() const { return fraInstellen3_; }
    QGroupBox* fraVoorlezen() const { return fraVoorlezen_; }

    // Shown while voorlezen cannot be switched on.
    static QString speechMissingTip();
    QGroupBox* fraTijd() const { return fraTijd_; }
    QGroupBox* fraTaal() const { return fraTaal_; }
    QComboBox* cboTaal() const { return cboTaal_; }

    // The captions in the language used now.
    void showTexts();

Q_SIGNALS:
    // "Sluiten" was clicked; the frames are already hidden when it arrives.
    void sluitenClicked();

private:
    // The controls show the settings as they now stand.
    void showSettings();

    PlayerSettings& settings_;
    bool showing_ = false; // the controls are being set from the settings
    QGroupBox* fraInstellen_;
    QGroupBox* fraInstellen2_;
    QGroupBox* fraInstellen3_;
    QGroupBox* fraVoorlezen_;
    QGroupBox* fraTijd_;
    QGroupBox* fraTaal_;
    QComboBox* cboTaal_;
    QRadioButton* opt1_;
    QRadioButton* opt2_;
    QRadioButton* opt3_;
    QRadioButton* optVanzelf_;
    QRadioButton* optGewoon_;
    QRadioButton* optMeerTijd_;
    QRadioButton* optGeenTijd_;
    QRadioButton* opt7_;
    QRadioButton* opt8_;
    QRadioButton* opt9_;
    QCheckBox* chkGeluid_;
    QCheckBox* chkVoorlezen_;
    QPushButton* cmdInstellen_;
    QButtonGroup* figureGroup_;
    QButtonGroup* exerciseGroup_;
    QButtonGroup* timingGroup_;
};

} // namespace lumo
