// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/widgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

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

Shape::Shape(QWidget* parent, const QString& name, const QColor& border, int borderPixels,
             const QColor& fill)
    : QWidget(parent), border_(border), borderPx_(borderPixels), penPx_(borderPixels), fill_(fill)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
}

void Shape::setPenScale(double s)
{
    penPx_ = penAt(s, borderPx_);
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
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

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QColor& color,
                  const QFont& f)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& text,
                        const QColor& face, const QFont& f)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("QPushButton#%1 { background-color: %2; color: black;"
                                    " border: 2px outset %3; border-radius: 4px; }"
                                    "QPushButton#%1:pressed { border-style: inset; }"
                                    "QPushButton#%1:focus { border-color: #404040; }")
                         .arg(name, colorCss(face), colorCss(face.darker(130))));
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
    g->setStyleSheet(QStringLiteral("QGroupBox#%1 { background-color: %2; border: 1px solid #808080;"
                                    " margin-top: 0px; }"
                                    "QGroupBox#%1::title { subcontrol-origin: padding;"
                                    " subcontrol-position: top left; left: 6px; top: 1px; color: %3; }")
                         .arg(g->objectName(), colorCss(background), colorCss(captionColor)));
}

QGroupBox* makeFrame(QWidget* parent, const QString& name, const QString& caption,
                     const QColor& background, const QColor& captionColor, const QFont& f)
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
        auto* w = static_cast<QWidget*>(watched);
        if (e->type() == QEvent::WindowStateChange && w->isMinimized()) {
            // Undone once the state change has been handled through.
            QMetaObject::invokeMethod(
                w,
                [w] {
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
    window->installEventFilter(new Unminimizer(window));
}

void styleChoice(QAbstractButton* b, const QColor& text, const QColor& background, const QFont& f)
{
    b->setFont(f);
    b->setAutoFillBackground(true);
    QPalette pal = b->palette();
    pal.setColor(QPalette::Window, background);
    pal.setColor(QPalette::Button, background);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::ButtonText, text);
    b->setPalette(pal);
}

} // namespace lumo
