// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A message for a screen reader alone. Some news has no control to carry
// it: after a pick in the grid the focus stays where it is, so a reader
// would say nothing. A notice draws nothing and takes no input; each
// message it is given is shown anew as a notification, which a reader
// speaks at once, wherever the focus is. A notice is said once: it does
// not come back with its window (a reader would say it again).

#include <QWidget>

namespace lumo {

class ReaderNotice : public QWidget {
    Q_OBJECT
public:
    ReaderNotice(QWidget* parent, const QString& name);

    // Speaks `text` now (the same text again is spoken again).
    void say(const QString& text);

protected:
    void hideEvent(QHideEvent* e) override;
};

} // namespace lumo
