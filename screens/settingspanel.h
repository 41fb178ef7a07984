// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: four frames on the main screen that choose the number
// of figures (or "vanzelf"), the time the child gets, the number of
// exercises in a series and whether effect sounds play. The controls
// themselves hold the settings; there is no other copy, so every reader
// asks the panel at the moment it needs a value.

#include "exercise/rules.h"

#include <QObject>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace lumo {

class TwipsLayout;

class SettingsPanel : public QObject {
    Q_OBJECT
public:
    // Lays the frames on the main screen, in the main screen's layout,
    // hidden, with 3 figures, "gewoon", 10 exercises and sounds on.
    SettingsPanel(QWidget* mainScreen, TwipsLayout& layout);

    int figures() const;           // 3, 4 or 5; 0 while "vanzelf" is chosen
    bool figuresAutomatic() const; // "vanzelf"
    Timing timing() const;
    int exercisesPerSeries() const; // 10, 20 or 30
    bool soundsOn() const;
    // Voorlezen: the box "voorlezen ?", off at the start. Without a voice on
    // this computer the box is off and cannot be ticked.
    bool speechOn() const;
    void setSpeechOn(bool on);
    void setSpeechAvailable(bool available);

    // For remembering a player's choices. Setting a choice starts nothing;
    // the next load of the main screen takes it, as after "Sluiten".
    // The number of figures as a word: "3", "4", "5" or "vanzelf"; an
    // unknown word changes nothing.
    QString figuresChoice() const;
    void setFiguresChoice(const QString& choice);
    // "gekozen" or "vanzelf".
    QString figuresMode() const { return figuresModeName(figuresAutomatic()); }
    void setFigures(int figures); // 3, 4 or 5; anything else changes nothing
    void setFiguresAutomatic(bool automatic);
    // "gewoon", "meer tijd" or "geen tijd".
    QString timingChoice() const { return timingName(timing()); }
    void setTimingChoice(const QString& choice) { setTiming(timingFromName(choice, timing())); }
    void setTiming(Timing timing);
    // A player's remembered choices; any other number is taken as the
    // smallest choice.
    void setExercisesPerSeries(int exercises);
    void setSoundsOn(bool on);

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
    static const QString SpeechMissingTip;
    QGroupBox* fraTijd() const { return fraTijd_; }

Q_SIGNALS:
    // "Sluiten" was clicked; the frames are already hidden when it arrives.
    void sluitenClicked();
    // The voorlezen box was ticked or unticked.
    void speechToggled(bool on);

private:
    QGroupBox* fraInstellen_;
    QGroupBox* fraInstellen2_;
    QGroupBox* fraInstellen3_;
    QGroupBox* fraVoorlezen_;
    QGroupBox* fraTijd_;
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
