// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/twipslayout.h"

#include "base/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

// A pinned scale beyond this is a typing error, not a wish.
constexpr double MaxPinnedScale = 8.0;

// Scales the size the font carries: a point size exactly, a pixel size rounded and at least 1; a
// font with neither comes back unchanged.
QFont scaledFont(const QFont& design, double s)
{
    QFont f = design;
    if (design.pointSizeF() > 0)
        f.setPointSizeF(design.pointSizeF() * s);
    else if (design.pixelSize() > 0)
        f.setPixelSize(std::max(1, int(std::lround(design.pixelSize() * s))));
    return f;
}

// Every pixel length of a style sheet (a border, a radius, a margin) at
// scale s; a length that was there stays at least one pixel.
QString scaledStyleSheet(const QString& sheet, double s)
{
    static const QRegularExpression length(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
    QString out;
    qsizetype last = 0;
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const double n = m.captured(1).toDouble();
        // Zero stays zero; any other length rounds to the nearest pixel but not below 1, so "1px"
        // at 0.4 stays 1px and "2px" at 1.5 becomes 3px.
        const long scaled = n == 0 ? 0 : std::max(1L, std::lround(n * s));
        out += sheet.mid(last, m.capturedStart() - last) + QString::number(scaled) + QStringLiteral("px");
        last = m.capturedEnd();
    }
    return out + sheet.mid(last);
}

// The round or square mark of an option button or check box is drawn by the
// style at a fixed size; away from scale 1 it is told the scaled size.
QString indicatorStyleSheet(const QWidget* w, double s)
{
    // At scale 1 the style's own indicator sizes hold, so no rules are added.
    if (s == 1.0)
        return QString();
    const QStyle* style = QApplication::style();
    const auto metric = [&](QStyle::PixelMetric m) {
        return std::max(1L, std::lround(style->pixelMetric(m) * s));
    };
    if (qobject_cast<const QRadioButton*>(w))
        return QStringLiteral(
                   "QRadioButton { spacing: %1px; } QRadioButton::indicator { width: %2px; height: %3px; }")
            .arg(metric(QStyle::PM_RadioButtonLabelSpacing))
            .arg(metric(QStyle::PM_ExclusiveIndicatorWidth))
            .arg(metric(QStyle::PM_ExclusiveIndicatorHeight));
    if (qobject_cast<const QCheckBox*>(w))
        return QStringLiteral("QCheckBox { spacing: %1px; } QCheckBox::indicator { width: %2px; height: %3px; }")
            .arg(metric(QStyle::PM_CheckBoxLabelSpacing))
            .arg(metric(QStyle::PM_IndicatorWidth))
            .arg(metric(QStyle::PM_IndicatorHeight));
    return QString();
}

// The smallest scale for a design: MinScale, or less on a screen too small
// to hold the design even at MinScale, so that the whole of it (the menu
// bar at its bottom, a button in a corner) stays on the screen.
double smallestScale(QSize designTw)
{
    // Below this nothing can be made out any more.
    constexpr double Tiny = 0.1;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || designTw.isEmpty())
        return MinScale;
    const QSize room = screen->availableGeometry().size();
    // The scale at which the design just fills the available area: 1024 × 600 against 12600 × 9000
    // gives min(1.22, 1.0), clamped to 0.5; 400 × 250 gives 0.42.
    const double fits = std::min(room.width() * double(TwipsPerPixel) / designTw.width(),
                                 room.height() * double(TwipsPerPixel) / designTw.height());
    return std::clamp(fits, Tiny, MinScale);
}

// The widest line of a caption in font `f`, without the marks of its
// shortcut letters.
int captionWidth(QString text, const QFont& f, bool mnemonics)
{
    if (mnemonics) {
        // A doubled && is a literal ampersand: it is parked as character 1 while the single
        // shortcut marks go, so "Save && &Quit" is measured as "Save & Quit".
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    const QFontMetrics fm(f);
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

int captionLines(const QString& text)
{
    return int(text.count(QLatin1Char('\n'))) + 1;
}

} // namespace

bool textFits(const QWidget* w, const QFont& f, QSize room, double s)
{
    if (w->property(WrapsCaptionProperty).toBool())
        return true;
    const QStyle* style = w->style();
    const QFontMetrics fm(f);
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        // An empty or rich-text label is not measured and always fits.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText)
            return true;
        const int margins = 2 * (label->margin() + label->frameWidth());
        if (label->wordWrap()) {
            // A very tall box lets the wrapped text take the height it needs; it fits when that
            // bounding box lies within the room less twice the margin and frame.
            const QRect r = fm.boundingRect(QRect(0, 0, room.width() - margins, 100000),
                                            int(label->alignment()) | Qt::TextWordWrap, label->text());
            return r.width() <= room.width() - margins && r.height() <= room.height() - margins;
        }
        return captionWidth(label->text(), f, false) + margins <= room.width();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(w)) {
        // The title stands a little in from the frame's left edge.
        return frame->title().isEmpty()
            || captionWidth(frame->title(), f, true) + fm.averageCharWidth() <= room.width();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        if (button->text().isEmpty())
            return true;
        const int text = captionWidth(button->text(), f, true);
        int beside = 0;
        if (qobject_cast<const QRadioButton*>(w))
            beside = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        else if (qobject_cast<const QCheckBox*>(w))
            beside = style->pixelMetric(QStyle::PM_IndicatorWidth)
                + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        else if (qobject_cast<const QPushButton*>(w))
            beside = 2 * style->pixelMetric(QStyle::PM_ButtonMargin) / 3;
        // A single-line caption is never checked for height; one of n lines needs n line spacings.
        const bool tallEnough =
            captionLines(button->text()) == 1 || captionLines(button->text()) * fm.lineSpacing() <= room.height();
        // The mark and spacing beside the text are the style's unscaled metrics, so they are
        // scaled by s here; one spare pixel must remain.
        return text + int(std::lround(beside * s)) + 1 <= room.width() && tallEnough;
    }
    return true;
}

double pinnedScale()
{
    bool ok = false;
    const double s = qEnvironmentVariable("LUMO_SCALE").toDouble(&ok);
    // Unparsable, NaN, zero or negative values pin nothing; a pinned value is held in [MinScale,
    // 8], so LUMO_SCALE=0.3 gives 0.5 and LUMO_SCALE=20 gives 8.
    if (!ok || !(s > 0))
        return 0;
    return std::clamp(s, MinScale, MaxPinnedScale);
}

double fitScale(QSize client, QSize designTw)
{
    if (const double pinned = pinnedScale(); pinned > 0)
        return pinned;
    const double sx = client.width() * double(TwipsPerPixel) / designTw.width();
    const double sy = client.height() * double(TwipsPerPixel) / designTw.height();
    // The tighter side decides, floored at smallestScale: a 1260 × 900 client for a 12600 × 9000
    // design gives sx = sy = 1.5.
    return std::max(smallestScale(designTw), std::min(sx, sy));
}

double maximizedScale(const QScreen* screen, QSize designTw)
{
    // Without a screen the client is the design at scale 1, which gives scale 1 unless one is
    // pinned.
    if (!screen)
        return fitScale(QSize(twAt(1, designTw.width()), twAt(1, designTw.height())), designTw);
    return fitScale(screen->availableGeometry().size(), designTw);
}

int twAt(double s, int twips)
{
    // At s = 1 this is tw(twips): no twips value lies on a half pixel.
    return int(std::floor(twips * s / TwipsPerPixel + 0.5));
}

QRect twRectAt(double s, const QRect& twips)
{
    return QRect(twAt(s, twips.left()), twAt(s, twips.top()), twAt(s, twips.width()), twAt(s, twips.height()));
}

int penAt(double s, int pixels)
{
    // Zero or less stays zero; any other width is at least 1, so 1 px at scale 0.4 is still 1.
    if (pixels <= 0)
        return 0;
    return std::max(1, int(std::lround(pixels * s)));
}

TwipsLayout::TwipsLayout(QWidget* screen, QSize designTw, Sizing sizing, double scale)
    : QObject(screen), screen_(screen), designTw_(designTw), sizing_(sizing), scale_(scale)
{
    setObjectName(QStringLiteral("twipsLayout"));
    screen_->installEventFilter(this);
    // A fitting layout takes its scale from the window's present size at once.
    if (sizing_ == Sizing::FitWindow)
        scale_ = fitScale(screen_->size(), designTw_);
    if (sizing_ == Sizing::SizeWindow)
        screen_->setFixedSize(px(designTw_.width()), px(designTw_.height()));
    relayout();
}

TwipsLayout::Item* TwipsLayout::find(QWidget* w)
{
    for (Item& item : items_)
        if (item.widget == w)
            return &item;
    return nullptr;
}

void TwipsLayout::place(QWidget* w, const QRect& twips, Size size)
{
    // A second place() for the same control changes only its twips and size; the font and sheet
    // recorded the first time remain the design.
    Item* item = find(w);
    if (!item) {
        // The look as designed, recorded once: later it is the scaled one.
        items_.push_back(Item{w, twips, size, w->testAttribute(Qt::WA_SetFont), w->font(), w->styleSheet(), 1.0});
        item = &items_.back();
        // A control deleted before its screen leaves the layout with it.
        connect(w, &QObject::destroyed, this,
                [this, w] { std::erase_if(items_, [w](const Item& i) { return i.widget == w; }); });
    }
    item->twips = twips;
    item->size = size;
    applyLook(*item);
    applyGeometry(*item);
}

void TwipsLayout::setLeft(QWidget* w, int leftTw)
{
    if (Item* item = find(w)) {
        item->twips.moveLeft(leftTw);
        applyGeometry(*item);
    }
}

void TwipsLayout::setTop(QWidget* w, int topTw)
{
    if (Item* item = find(w)) {
        item->twips.moveTop(topTw);
        applyGeometry(*item);
    }
}

void TwipsLayout::setWidth(QWidget* w, int widthTw)
{
    if (Item* item = find(w)) {
        item->twips.setWidth(widthTw);
        applyGeometry(*item);
    }
}

void TwipsLayout::refit(QWidget* w)
{
    if (Item* item = find(w))
        applyGeometry(*item);
}

void TwipsLayout::refitAll()
{
    for (Item& item : items_)
        applyGeometry(item);
}

void TwipsLayout::applyLook(Item& item)
{
    // Skips a control already styled for this scale, so a move or refit does not restyle it.
    if (item.lookScale == scale_)
        return;
    item.lookScale = scale_;
    if (item.ownFont)
        item.widget->setFont(scaledFont(item.font, scale_));
    const QString sheet = scaledStyleSheet(item.styleSheet, scale_) + indicatorStyleSheet(item.widget, scale_);
    // An equal sheet is not set again, since setStyleSheet makes Qt polish the control anew.
    if (sheet != item.widget->styleSheet())
        item.widget->setStyleSheet(sheet);
    if (auto* pens = dynamic_cast<ScaledPens*>(item.widget))
        pens->setPenScale(scale_);
}

void TwipsLayout::applyGeometry(Item& item)
{
    QWidget* w = item.widget;
    QRect r = twRectAt(scale_, item.twips);
    switch (item.size) {
    case Size::Design: break;
    case Size::Text: r.setSize(w->sizeHint()); break;
    case Size::TextCentred: {
        const QSize hint = w->sizeHint();
        // Centred in the designed width: 100 px designed and a 60 px hint start the control 20 px
        // in; a wider hint starts it left of the designed place.
        r = QRect(r.left() + (r.width() - hint.width()) / 2, r.top(), hint.width(), hint.height());
        break;
    }
    case Size::AtLeastTextHeight: {
        // A wrapping control is asked for its height at the designed width.
        const int textHeight = w->hasHeightForWidth() ? w->heightForWidth(r.width()) : w->sizeHint().height();
        r.setHeight(std::max(r.height(), textHeight));
        break;
    }
    }
    // A caption longer than the design's (a translation) is shown whole in
    // a smaller font; one that fits keeps the designed font.
    if (item.ownFont && item.size == Size::Design) {
        // Starting again from the full scaled font, a caption that got shorter before refit()
        // regains its designed size.
        QFont f = scaledFont(item.font, scale_);
        // Tries 0.95, 0.90 and so on down to 0.60, each rebuilt from the design so shrinks never
        // compound; the epsilon keeps 0.6 reachable despite float drift, and a caption still too
        // long keeps the 0.60 font.
        for (double k = 0.95; k >= MinTextShrink - 1e-9 && !textFits(w, f, r.size(), scale_); k -= 0.05)
            f = scaledFont(item.font, scale_ * k);
        if (f != w->font())
            w->setFont(f);
    }
    // Only controls directly on the screen move with the origin; one inside another placed control
    // is placed relative to that parent.
    if (w->parentWidget() == screen_)
        r.translate(origin_);
    w->setGeometry(r);
}

void TwipsLayout::apply(double s, QPoint origin)
{
    // scale_ and origin_ are set first because the controls read both; the hooks run last, on the
    // finished layout.
    scale_ = s;
    origin_ = origin;
    for (Item& item : items_) {
        applyLook(item);
        applyGeometry(item);
    }
    for (const auto& hook : hooks_)
        hook();
}

void TwipsLayout::setScale(double s)
{
    if (sizing_ == Sizing::FitWindow)
        return;
    // The floor is smallestScale: 0.5 on a screen that holds the design at that scale, less on a
    // smaller one.
    s = std::max(smallestScale(designTw_), s);
    if (sizing_ == Sizing::SizeWindow)
        screen_->setFixedSize(twAt(s, designTw_.width()), twAt(s, designTw_.height()));
    apply(s, originFor(s));
}

void TwipsLayout::relayout()
{
    const double s = sizing_ == Sizing::FitWindow ? fitScale(screen_->size(), designTw_) : scale_;
    const QPoint o = originFor(s);
    // A resize that leaves scale and origin as they were lays nothing out and runs no hook.
    if (s == scale_ && o == origin_)
        return;
    apply(s, o);
}

QPoint TwipsLayout::originFor(double s) const
{
    if (sizing_ == Sizing::SizeWindow)
        return QPoint();
    // Centred; a window smaller than the design shows its top left.
    const QSize room = screen_->size() - QSize(twAt(s, designTw_.width()), twAt(s, designTw_.height()));
    // Half of the room left over on each side: a 1000 × 700 window holding the design at 840 × 600
    // gives (80, 50); a negative room gives 0.
    return QPoint(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
}

QPoint TwipsLayout::toWindow(QPoint twips) const
{
    return origin_ + QPoint(px(twips.x()), px(twips.y()));
}

QRect TwipsLayout::toWindow(const QRect& twips) const
{
    return twRectAt(scale_, twips).translated(origin_);
}

TwipsLayout* TwipsLayout::of(const QWidget* w)
{
    const QWidget* window = w ? w->window() : nullptr;
    if (!window)
        return nullptr;
    // Only a layout that is a direct child of the top-level window is found, whatever its object
    // name; the first one found is returned.
    return window->findChild<TwipsLayout*>(QString(), Qt::FindDirectChildrenOnly);
}

double TwipsLayout::scaleOf(const QWidget* w)
{
    const TwipsLayout* layout = of(w);
    return layout ? layout->scale() : 1.0;
}

bool TwipsLayout::eventFilter(QObject* watched, QEvent* e)
{
    // A window sized by its layout is not laid out again when it resizes; the event is always
    // passed on.
    if (watched == screen_ && e->type() == QEvent::Resize && sizing_ != Sizing::SizeWindow)
        relayout();
    return QObject::eventFilter(watched, e);
}

} // namespace lumo
