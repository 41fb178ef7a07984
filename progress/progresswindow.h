// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mijn voortgang": the current player's days as a chart a child can read
// and a few sentences about them: that child's own, and nobody else's.
// Where the school has a class server, also how many exercises still wait
// to be sent. The button "Voor ouders en leerkrachten" asks for the adults'
// place (adultswindow.h), behind its PIN. The window and Qt Charts come in
// the progress library, loaded the first time the window opens
// (loadable/progresslibrary.h).

#include "base/runtime.h"
#include "history/historystore.h"
#include "loadable/progresslibrary.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace lumo {

class ChildCharts;

class ProgressWindow : public QWidget {
    Q_OBJECT
public:
    static QString title() { return progressTitle(); }
    // The child-sized sentences about a player's days (the last day played
    // first), also the window's accessible description.
    static QString sentences(const QList<DayStats>& days, const QDate& today);
    // The scale of the exercises-per-day chart for a busiest day of `most`:
    // whole numbers only, at most five steps, the top at or above `most`.
    struct CountScale {
        int top = 1;
        int ticks = 2;
    };
    static CountScale countScale(int most);

    ProgressWindow(Runtime& rt, HistoryStore& store, const QString& player, double scale,
                   QWidget* parent = nullptr);

    // Reads the history again and shows it.
    void refresh();

    // The class's server, for the game to tell: the exercises still to send
    // are shown while it is on.
    void setClassServer(bool on);
    // Exercises not yet on the server; -1 while not counted.
    void setUnsentCount(int count);
    static QString unsentText(int count);

Q_SIGNALS:
    void closing();
    // "Voor ouders en leerkrachten" was pressed.
    void adultsWanted();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Runtime& rt_;
    HistoryStore& store_;
    QString player_;
    double scale_;
    QLabel* sentences_ = nullptr;
    ChildCharts* charts_ = nullptr;
    QLabel* unsent_ = nullptr;
    bool classServer_ = false;
    QPushButton* sluiten_ = nullptr;
};

} // namespace lumo

// The progress library's entry point (loadable/progresslibrary.h), for a
// program that links the windows directly.
extern "C" lumo::ProgressLibrary* lumo_progress_library(int interfaceVersion);
