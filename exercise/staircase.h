// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "vanzelf": the row follows the child. Three fully right answers in a row
// make it one figure longer, any answer that is not fully right one figure
// shorter, between 2 and 7 figures. Such a three-up, one-down rule settles
// where about four rows in five are fully right.

namespace lumo {

class Staircase {
public:
    static constexpr int RightToGrow = 3;

    // A new player starts at 3 figures.
    explicit Staircase(int figures = 3) { setFigures(figures); }

    int figures() const { return figures_; }
    // Fully right answers since the last change of length.
    int rightInARow() const { return rightInARow_; }

    // Starts from a length (kept within 2 .. 7) with no answer counted.
    void setFigures(int figures);
    // One checked exercise; returns the length of the next row.
    int record(bool fullyRight);

private:
    int figures_ = 3;
    int rightInARow_ = 0;
};

} // namespace lumo
