// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mijn voortgang": the current player's days as a chart a child can read,
// a few sentences about them, and for parents and teachers every player of
// this account, deleting one player's history and saving it all as CSV.
// The charts library is loaded with this window, not at start-up.

#include "base/runtime.h"
#include "history/historystore.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lumo {

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    static QString title() { return QStringLiteral("  LUMO  -  VOORTGANG."); }
    // The child-sized sentences about a player's days (the last day played
    // first), also the window's accessible description.
    static QString sentences(const QList<DayStats>& days, const QDate& today);

    ProgressWindow(Runtime& rt, HistoryStore& store, const QString& player, double scale,
                   QWidget* parent = nullptr);

    // Reads the history again and shows it.
    void refresh();
    // The parents' buttons.
    void deleteSelectedPlayer();
    void exportCsv();

Q_SIGNALS:
    void closing();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Runtime& rt_;
    HistoryStore& store_;
    QString player_;
    double scale_;
    QLabel* sentences_ = nullptr;
    QWidget* charts_ = nullptr;
    QTableWidget* players_ = nullptr;
    QPushButton* sluiten_ = nullptr;
};

} // namespace lumo
