// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The intro: the maker's logo, the name and version of the game; three
// seconds after it is shown its timer starts the game.

#include "base/runtime.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace lumo {

class IntroScreen : public QWidget {
    Q_OBJECT
public:
    // A fixed window of the design's size at the given scale.
    explicit IntroScreen(Runtime& rt, double scale = 1.0, QWidget* parent = nullptr);
    ~IntroScreen() override;

    // Run by the first tick of Timer1.
    std::function<void()> onTimer;
    Timer& timer1() { return *timer1_; }
    void showCentred();

private:
    std::unique_ptr<Timer> timer1_;
};

} // namespace lumo
