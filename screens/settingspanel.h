// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings panel: three frames on the main screen that choose the number
// of figures, the number of exercises in a series and whether effect sounds
// play. The controls themselves hold the settings; there is no other copy,
// so every reader asks the panel at the moment it needs a value.

#include <QObject>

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
    // Lays the three frames on the main screen, in the main screen's
    // layout, hidden, with 3 figures, 10 exercises and sounds on.
    SettingsPanel(QWidget* mainScreen, TwipsLayout& layout);

    int figures() const;            // 3, 4 or 5
    int exercisesPerSeries() const; // 10, 20 or 30
    bool soundsOn() const;
    // A player's remembered choices; any other number is taken as the
    // smallest choice.
    void setFigures(int figures);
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

Q_SIGNALS:
    // "Sluiten" was clicked; the frames are already hidden when it arrives.
    void sluitenClicked();

private:
    QGroupBox* fraInstellen_;
    QGroupBox* fraInstellen2_;
    QGroupBox* fraInstellen3_;
    QRadioButton* opt1_;
    QRadioButton* opt2_;
    QRadioButton* opt3_;
    QRadioButton* opt7_;
    QRadioButton* opt8_;
    QRadioButton* opt9_;
    QCheckBox* chkGeluid_;
    QPushButton* cmdInstellen_;
    QButtonGroup* figureGroup_;
    QButtonGroup* exerciseGroup_;
};

} // namespace lumo
