// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One uniform scale for a whole screen. Every screen is drawn up in twips;
// a TwipsLayout remembers each control's place in twips, its font and its
// style sheet as designed, and lays them all out again at a scale s: s × the
// twips place, s × the point size, s × every pixel length of the style
// sheet and every pen width. At s = 1 a control stands exactly where tw()
// puts it.
//
// A layout either follows its window's size (the main and about screens:
// the design fills as much of the window as it can and is centred in it),
// is given its scale and centred in its window (a maximized screen that
// takes the main screen's scale), or is given its scale and gives its
// window the design's size at that scale (the small fixed windows).

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QScreen;
class QWidget;

namespace lumo {

// The smallest scale: a small netbook screen still shows the whole game.
// A screen too small for even that takes a smaller scale, so that nothing
// lies off it.
constexpr double MinScale = 0.5;

// The scale pinned through the environment (LUMO_SCALE=1 gives the classic
// size), or 0 when none is pinned.
double pinnedScale();

// The scale at which a design of designTw twips fits a client area of
// `client` logical pixels: the smaller of the two ratios, at least
// MinScale (or what the screen holds, when it is smaller), unless a scale
// is pinned.
double fitScale(QSize client, QSize designTw);

// The scale a maximized window on this screen would take, for a screen
// shown before any maximized window exists.
double maximizedScale(const QScreen* screen, QSize designTw);

// Twips to logical pixels at scale s, rounded to the nearest pixel; at
// s = 1 the same as tw().
int twAt(double s, int twips);
QRect twRectAt(double s, const QRect& twips);

// A pen width of `pixels` at scale s; never thinner than one pixel.
int penAt(double s, int pixels);

// Whether a control's caption fits a place of `room` pixels in font `f` at
// scale s: a label, button, option, check box or frame title shows its text
// whole. A control without a caption of its own always fits.
bool textFits(const QWidget* w, const QFont& f, QSize room, double s = 1.0);
// A control that lays out its own caption over more lines (and so never
// needs a smaller font) carries this property set to true.
inline constexpr const char* WrapsCaptionProperty = "lumoWrapsCaption";
// The smallest share of its designed size a caption's font is shrunk to,
// where a translation is longer than the design's Dutch.
constexpr double MinTextShrink = 0.6;

// A control whose look holds pixel lengths besides its place and font (an
// outline's pen): the layout tells it the scale.
class ScaledPens {
public:
    virtual ~ScaledPens() = default;
    virtual void setPenScale(double s) = 0;
};

class TwipsLayout : public QObject {
    Q_OBJECT
public:
    enum class Sizing {
        FitWindow,      // the scale follows the window's size
        CentreInWindow, // the scale is given; the design is centred in the window
        SizeWindow,     // the scale is given; the window takes the design's size
    };

    // How a control's size follows from its design.
    enum class Size {
        Design,            // the designed width and height
        Text,              // sized to its text, from the designed top left
        TextCentred,       // sized to its text, centred in the designed width
        AtLeastTextHeight, // the designed width; at least as tall as its text
    };

    // The layout of `screen`, drawn up for a client area of designTw twips.
    // It lives as the screen's child and follows its resizes.
    TwipsLayout(QWidget* screen, QSize designTw, Sizing sizing, double scale = 1.0);

    // Records a control's place in twips (inside its parent) with its font
    // and style sheet as they are now, and lays it out at the current
    // scale. Set a control's font and style sheet before placing it.
    void place(QWidget* w, const QRect& twips, Size size = Size::Design);
    void place(QWidget* w, int left, int top, int width, int height, Size size = Size::Design)
    {
        place(w, QRect(left, top, width, height), size);
    }

    // A placed control moved or resized at run time, in twips.
    void setLeft(QWidget* w, int leftTw);
    void setTop(QWidget* w, int topTw);
    void setWidth(QWidget* w, int widthTw);
    // Lays a placed control out again, e.g. after its text changed.
    void refit(QWidget* w);
    // Lays every placed control out again: after the language changed, the
    // texts are new.
    void refitAll();

    // Run after every change of scale or origin, for what a screen draws
    // itself.
    void onRelayout(std::function<void()> f) { hooks_.push_back(std::move(f)); }

    // The given scale (CentreInWindow, SizeWindow).
    void setScale(double s);
    // Lays everything out for the window's present size.
    void relayout();

    double scale() const { return scale_; }
    // Where the design's top left lies in the window.
    QPoint origin() const { return origin_; }
    QSize designTw() const { return designTw_; }
    // Lengths, points and rectangles of the design in the window's pixels.
    int px(int twips) const { return twAt(scale_, twips); }
    QPoint toWindow(QPoint twips) const;
    QRect toWindow(const QRect& twips) const;

    // The layout of the window that holds `w`, or null.
    static TwipsLayout* of(const QWidget* w);
    // The scale of the window that holds `w`; 1 when it has no layout.
    static double scaleOf(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Item {
        QWidget* widget;
        QRect twips;
        Size size;
        bool ownFont;
        QFont font;
        QString styleSheet;
        double lookScale; // the scale the font and style sheet were last set for
    };

    Item* find(QWidget* w);
    void applyLook(Item& item);
    void applyGeometry(Item& item);
    void apply(double s, QPoint origin);
    QPoint originFor(double s) const;

    QWidget* screen_;
    QSize designTw_;
    Sizing sizing_;
    double scale_;
    QPoint origin_;
    std::vector<Item> items_;
    std::vector<std::function<void()>> hooks_;
};

} // namespace lumo
