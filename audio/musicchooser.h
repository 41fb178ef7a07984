// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tune chooser fraMuziek on the main screen: seven tune options and an
// "O.K." button. Choosing only writes the tune number into the music form;
// "O.K." closes the chooser and plays the chosen tune.

#include <QGroupBox>
#include <QPointer>
#include <QString>

#include <array>

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace lumo {

class MusicForm;
class TwipsLayout;

class MusicChooser : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int OptionCount = 7;
    // The tune options' width in twips, as wide as the frame allows.
    static constexpr int OptionWidthTw = 2055;

    // A child of the main screen, in the main screen's layout, hidden
    // until open().
    MusicChooser(MusicForm& form, QWidget* mainScreen, TwipsLayout& layout);

    // The Click handler of imgMuziek2: that picture stays disabled while
    // the chooser is open, so it cannot be opened twice.
    void open(QWidget* imgMuziek2);

    // optMuziek_<index> and the tune number it chooses.
    QRadioButton* option(int index) const { return options_.at(std::size_t(index)); }
    static QString optionTag(int index);
    QPushButton* okButton() const { return cmdMuziekKeuze_; }

    // Marks the option of the tune that plays, for a screen reader: the
    // ticked option is only the tune chosen last.
    void showPlaying();
    static QString playingMark();
    // The captions in the language used now.
    void showTexts();

private:
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

    MusicForm& form_;
    std::array<QRadioButton*, OptionCount> options_{};
    QButtonGroup* group_ = nullptr;
    QPushButton* cmdMuziekKeuze_ = nullptr;
    QPointer<QWidget> imgMuziek2_;
};

} // namespace lumo
