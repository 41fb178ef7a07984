// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Mijn voortgang": the current player's days as a chart a child can read,
// a few sentences about them, and for parents and teachers every player of
// this account, deleting one player's history and saving it all as CSV.
// Where the school has a class server, also how many exercises still wait
// to be sent, and the players of the whole class in place of this
// account's. The window and Qt Charts come in the progress library, loaded
// the first time the window opens (loadable/progresslibrary.h).

#include "base/runtime.h"
#include "history/historystore.h"
#include "history/serverstore.h"
#include "loadable/progresslibrary.h"

#include <QWidget>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lumo {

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
    // The parents' buttons.
    void deleteSelectedPlayer();
    void exportCsv();

    // The class's server, for the game to tell. Switched on, the window
    // asks for the class's players (classOverviewWanted) and shows this
    // account's until they come.
    void setClassServer(bool on);
    // Exercises not yet on the server; -1 while not counted.
    void setUnsentCount(int count);
    // The class's players, or ok false when they could not be fetched.
    void setClassOverview(const QList<ClassOverviewRow>& rows, bool ok);
    // Why the server failed the list or the export that comes next; said
    // with it where it is one the school can act on.
    void setServerFault(ServerStore::Fault fault) { serverFault_ = fault; }
    // The end of the sentence that says a fetch failed: its reason, or a
    // full stop.
    static QString failedWhy(ServerStore::Fault fault);
    static QString unsentText(int count);
    // Every exercise of the class, for the file the parents' button chose
    // (classExportWanted), or ok false when they could not be fetched.
    void setClassExport(const QList<ExerciseRecord>& rows, bool ok);
    // The server shows this computer no class (it takes the exercises, and
    // only a teacher's login reads them): this account's players stay,
    // with a note, and the class is not asked for again.
    void setClassClosed();
    static QString classClosedText();

Q_SIGNALS:
    void closing();
    void classOverviewWanted();
    void classExportWanted();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void showPlayers();
    void saveOwnInstead(const QString& file, const QString& why);

    Runtime& rt_;
    HistoryStore& store_;
    QString player_;
    double scale_;
    QLabel* sentences_ = nullptr;
    QWidget* charts_ = nullptr;
    QTableWidget* players_ = nullptr;
    QPushButton* bewaren_ = nullptr;
    QLabel* unsent_ = nullptr;
    QLabel* classNote_ = nullptr;
    bool classServer_ = false;
    bool classFailed_ = false;
    ServerStore::Fault serverFault_ = ServerStore::Fault::None;
    bool classClosed_ = false;
    std::optional<QList<ClassOverviewRow>> classRows_; // as last fetched
    QString exportFile_;                               // waiting for the class's exercises
    QPushButton* sluiten_ = nullptr;
};

} // namespace lumo

// The progress library's entry point (loadable/progresslibrary.h), for a
// program that links the windows directly.
extern "C" lumo::ProgressLibrary* lumo_progress_library(int interfaceVersion);
