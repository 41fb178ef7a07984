// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name box when this computer knows earlier players: the prompt and
// an edit for a new name, and under it every earlier player in a list a
// child sees at once ("Of klik op je naam:"). A click on a name, or Return
// or Space on it, picks that player; the arrows in the edit go through the
// names from the top, as they did in the box without the list.

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace lumo {

class NameBox : public QDialog {
    Q_OBJECT
public:
    NameBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& earlier);

    // What the box answers: the typed or picked name; empty as typed.
    QString name() const;

    static QString listText() { return tr("Of klik op je naam:"); }

    // The most names in sight at once; more scroll.
    static constexpr int MostRowsShown = 8;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void pick(QListWidgetItem* item);
    void fitList();

    QLineEdit* edit_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace lumo
