// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small building blocks shared by all screens: twips, pictures that load a
// file and stretch it (base/picture.h), outline shapes, and helpers that give
// labels, buttons and frames their colours and fonts.

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

#include "base/picture.h"
#include "base/twips.h"
#include "base/twipslayout.h"

class QLabel;
class QPainter;
class QPushButton;
class QGroupBox;
class QAbstractButton;

namespace lumo {

QRect twRect(int left, int top, int width, int height);

// A font by face and size in points, e.g. font("Arial", 15.75, true).
QFont font(const QString& family, double points, bool bold = false, bool underline = false);

// An outline rectangle (a "shape"): drawn over what lies beneath it but
// transparent for the mouse, so a click on it counts as a click on the
// screen behind.
class Shape : public QWidget, public ScaledPens {
public:
    Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels,
          const QColor& fill = QColor());

    // The outline's width in pixels, as drawn at the screen's scale.
    int borderWidth() const { return penPx_; }
    void setPenScale(double s) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor border_;
    int borderPx_;
    int penPx_;
    QColor fill_;
};

// A label with a transparent background, a colour and a font.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color, const QFont& f);

// A button with a coloured face, as the game's big friendly buttons look.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QColor& face,
                        const QFont& f);

// Shows the keyboard focus on a button, option, check box or row with the ring
// the pictures have: thick and black with a white line inside, as wide as
// the control's size asks. On an option or check box it lies around the
// caption, not around the room the control is given.
void addFocusRing(QWidget* w);

// Gives a widget a plain background colour.
void setBackground(QWidget* w, const QColor& color);

// Gives a frame (with its object name set) its background, caption colour
// and font.
void styleFrame(QGroupBox* g, const QColor& background, const QColor& captionColor, const QFont& f);
// A frame with a caption in the given colours.
QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, const QColor& background,
                     const QColor& captionColor, const QFont& f);

// Keeps a window the game waits on from being minimized away (a tool
// window has no task-bar entry to bring it back; a box would take its main
// screen along): a minimize is undone at once, for the window and for the
// window it belongs to.
void keepFromMinimizing(QWidget* window);

// Sets the text colour and background of an option button or check box.
void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f);

} // namespace lumo
