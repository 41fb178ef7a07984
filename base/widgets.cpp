// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/widgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace lumo {

QRect twRect(int left, int top, int width, int height)
{
    return QRect(tw(left), tw(top), tw(width), tw(height));
}

QFont font(const QString& family, double points, bool bold, bool underline)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

Shape::Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels, const QColor& fill)
    : QWidget(parent), border_(border), borderPx_(borderPixels), penPx_(borderPixels), fill_(fill)
{
    setObjectName(name);
    // The shape lets every mouse event through to the widgets beneath it, so it can lie over
    // clickable controls without blocking them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::setPenScale(double s)
{
    // Only the drawn width changes with the scale; borderPx_ keeps the width given at
    // construction, so repeated calls always start from that value and never compound.
    penPx_ = penAt(s, borderPx_);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // A default QColor() is invalid, so a shape built without a fill colour stays see-through
    // inside its outline.
    if (fill_.isValid())
        p.fillRect(rect(), fill_);
    if (penPx_ > 0) {
        // The pen lies on the inside of the shape's rectangle.
        const int half = penPx_ / 2;
        QPen pen(border_, penPx_);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(half, half, -(penPx_ - half), -(penPx_ - half)));
    }
}

namespace {
QString colorCss(const QColor& c)
{
    return c.name(QColor::HexRgb);
}
} // namespace

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color, const QFont& f)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    // Plain text keeps any markup-like characters in the caption from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

namespace {
// The ring drawn inside `r`, `ring` pixels wide.
void paintRing(QPainter& p, const QRect& r, int ring)
{
    // The white line is a third of the black band and at least 1 pixel, e.g. a 6-pixel ring gets a
    // 2-pixel white line and a 3-pixel ring a 1-pixel one.
    const int inner = std::max(1, ring / 3);
    auto band = [&p](const QRect& b, int t, const QColor& c) {
        // Four strips, each t pixels thick, along the top, bottom, left and right edges of b,
        // which together make a hollow frame.
        p.fillRect(QRect(b.left(), b.top(), b.width(), t), c);
        p.fillRect(QRect(b.left(), b.bottom() - t + 1, b.width(), t), c);
        p.fillRect(QRect(b.left(), b.top(), t, b.height()), c);
        p.fillRect(QRect(b.right() - t + 1, b.top(), t, b.height()), c);
    };
    band(r, ring, Qt::black);
    // The white band starts just inside the black one, so the black band lies outermost.
    band(r.adjusted(ring, ring, -ring, -ring), inner, Qt::white);
}

int ringWidth(QSize s)
{
    // A tenth of the control's smaller side, rounded to nearest, with a floor of 3. For example,
    // 120x60 gives (60+5)/10 = 6, and 40x25 gives 3.
    return std::max(3, (std::min(s.width(), s.height()) + 5) / 10);
}

// Lies over its control, takes no clicks, and draws the ring while the
// control has the focus.
class FocusRing : public QWidget {
public:
    // As a child of the control, the ring moves with it, is clipped to it and is deleted with it.
    explicit FocusRing(QWidget* control) : QWidget(control), control_(control)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
        setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
        hide();
    }

protected:
    // Returning false leaves every event for the control itself; the ring only re-syncs on focus,
    // size and show changes.
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::Resize:
        case QEvent::Show: follow(); break;
        default: break;
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paintRing(p, rect(), ringWidth(control_->size()));
    }

private:
    void follow()
    {
        QRect r = control_->rect();
        // An option is often given more room than its caption needs.
        if (qobject_cast<QAbstractButton*>(control_) && !qobject_cast<QPushButton*>(control_))
            r.setWidth(std::min(r.width(), control_->sizeHint().width() + ringWidth(control_->size()) * 2));
        setGeometry(r);
        setVisible(control_->hasFocus());
        // Raising keeps the ring above any sibling children of the control created after it.
        raise();
    }

    QWidget* control_;
};
} // namespace

void addFocusRing(QWidget* w)
{
    // The ring is owned by w through the Qt parent, so nothing needs to keep the pointer.
    new FocusRing(w);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text, const QColor& face,
                        const QFont& f)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(f);
    // The object-name selector confines the rules to this one button. Its outset border is the
    // face darkened by 130, and that border turns grey when the button has focus.
    b->setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; color: black;"
                                    " border: 2px outset %3; border-radius: 4px; }"
                                    "QPushButton#%1:pressed { border-style: inset; }"
                                    "QPushButton#%1:focus { border-color: #404040; }")
                         .arg(name, colorCss(face), colorCss(face.darker(130))));
    addFocusRing(b);
    return b;
}

void setBackground(QWidget* w, const QColor& color)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void styleFrame(QGroupBox* g, const QColor& background, const QColor& captionColor, const QFont& f)
{
    g->setFont(f);
    // The selector uses the frame's existing object name, so that name must be set before this
    // call, as makeFrame does.
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #808080;"
                                    " margin-top: 0px; }"
                                    "QGroupBox#%1::title { subcontrol-origin: padding;"
                                    " subcontrol-position: top left; left: 6px; top: 1px; color: %3; }")
                         .arg(g->objectName(), colorCss(background), colorCss(captionColor)));
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption, const QColor& background,
                     const QColor& captionColor, const QFont& f)
{
    auto* g = new QGroupBox(caption, parent);
    g->setObjectName(name);
    styleFrame(g, background, captionColor, f);
    return g;
}

namespace {
class Unminimizer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The filter is only installed by keepFromMinimizing on the window it watches, so the cast
        // always sees that widget.
        auto* w = static_cast<QWidget*>(watched);
        // The undo is queued so it runs after the minimize has been fully processed; undoing it
        // inside the event would be overridden by the state change still in progress.
        if (e->type() == QEvent::WindowStateChange && w->isMinimized()) {
            // Undone once the state change has been handled through.
            QMetaObject::invokeMethod(
                w,
                [w] {
                    // The owning window is restored first, so the watched window is not shown over
                    // a minimized owner.
                    if (QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr)
                        if (owner->isMinimized())
                            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                    w->show();
                    w->raise();
                    w->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};
} // namespace

void keepFromMinimizing(QWidget* window)
{
    // The filter object is parented to the window, so it lives exactly as long as the window.
    window->installEventFilter(new Unminimizer(window));
}

void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f)
{
    b->setFont(f);
    // Without autofill, the Window colour would not be painted behind the option's caption.
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, background);
    // Both the Window and Button roles get the colours, so the background and text hold whichever
    // role the style paints with.
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    b->setPalette(pal);
    addFocusRing(b);
}

} // namespace lumo
