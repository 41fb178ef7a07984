// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/readernotice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumo {

namespace {

QAccessibleInterface* noticeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(ReaderNotice::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

ReaderNotice::ReaderNotice(QWidget* parent, const QString& name) : QWidget(parent)
{
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    hide();
}

void ReaderNotice::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    // Hidden with its window (the about screen over the main screen, a
    // minimize): the notice stays hidden when the window comes back.
    if (!isHidden())
        hide();
}

void ReaderNotice::say(const QString& text)
{
    // A reader speaks a notification when it appears, by its name.
    hide();
    setAccessibleName(text);
    show();
}

} // namespace lumo
