// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end screen: thanks the player by name under the dragon and ends the
// program 3.5 seconds after it was loaded; with voorlezen on, once the
// thanks have been said, at most 8 seconds after.

#include "base/runtime.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace lumo {

class EndScreen : public QWidget {
    Q_OBJECT
public:
    // Drawn at the given scale (the main screen's), centred in its window.
    EndScreen(Runtime& rt, const QString& playerName, double scale = 1.0, QWidget* parent = nullptr);
    ~EndScreen() override;

    // Voorlezen reads the thanks at a grown-up's pace, some 7.4 s with an
    // ordinary name: at the pace for children they take over 10 s, longer
    // than a child waits for the program to end.
    static constexpr int GoodbyeMs = 8000;

    QLabel* lblNaam() const { return lblNaam_; }
    Timer& timer1() { return *timer1_; }

private:
    static constexpr int GoodbyeStepMs = 100;

    Runtime& rt_;
    QLabel* lblNaam_ = nullptr;
    std::unique_ptr<Timer> timer1_;
    // Asks, after timer1, whether the thanks are still being said.
    std::unique_ptr<Timer> goodbye_;
    int waitedMs_ = 0;
};

} // namespace lumo
