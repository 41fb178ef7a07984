// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/buttonnames.h"

#include "base/runtime.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>
#include <QWidget>

namespace lumo {

ButtonNames::ButtonNames(Runtime& rt, QObject* parent) : QObject(parent), rt_(rt)
{
    rest_ = rt_.createTimer(RestMs);
    rest_->setHandler([this] {
        rest_->setEnabled(false);
        if (under_ && under_->isVisible())
            sayName(under_);
    });
}

ButtonNames::~ButtonNames() = default;

bool ButtonNames::isNamed(const QObject* o)
{
    return qobject_cast<const QPushButton*>(o) || (o && o->property(SayNameProperty).toBool());
}

QString ButtonNames::nameOf(const QWidget* w)
{
    if (!w->accessibleName().isEmpty())
        return w->accessibleName();
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    if (!b)
        return QString();
    // "&akkoord" is heard as "akkoord", "&&" as "&".
    QString caption = b->text();
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

void ButtonNames::sayName(const QWidget* w)
{
    if (w->isEnabled())
        rt_.speakName(nameOf(w));
}

bool ButtonNames::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        if (isNamed(watched) && rt_.speechOn()) {
            // Reached by the keyboard, sent there by the game, or where
            // the keyboard is when a window first comes to the front (a
            // box's "OK"). A click presses the button, and a window coming
            // back to the front repeats nothing.
            auto* w = static_cast<QWidget*>(watched);
            QWidget* window = w->window();
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            const bool first = !window->property(NamedInWindowProperty).toBool();
            window->setProperty(NamedInWindowProperty, true);
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason
                && (reason != Qt::ActiveWindowFocusReason || first))
                sayName(w);
        }
        break;
    case QEvent::Enter:
        if (isNamed(watched)) {
            under_ = static_cast<QWidget*>(watched);
            rest_->setEnabled(false);
            rest_->setEnabled(rt_.speechOn());
        }
        break;
    case QEvent::Leave:
        if (watched == under_) {
            under_ = nullptr;
            rest_->setEnabled(false);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, e);
}

} // namespace lumo
