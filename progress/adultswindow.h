// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Voor ouders en leerkrachten": the adults' place, opened from "Mijn
// voortgang" with the PIN (pinlock.h). A table of the players of this
// computer, or of the class where the school has a class server, sortable
// by every column and with two flags; the chosen child's progress over
// time with their name on it; that child's settings, used at their next
// start; deleting that child's history; the CSV and the report; the class
// server's connection in plain words; and handing the game over to
// another child.

#include "base/runtime.h"
#include "history/historycsv.h"
#include "history/historystore.h"
#include "progress/report.h"
#include "history/servercheck.h"
#include "history/serverstore.h"

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QTableWidget;

namespace lumo {

class ChildCharts;
class PlayerSettings;
class SyncWorker;

class AdultsWindow : public QWidget {
    Q_OBJECT
public:
    // The two flags of the table, by their rules (the README states them).
    // Not played in the 7 days up to and including `today`.
    static bool notPlayedForAWeek(const QDateTime& lastPlayed, const QDate& today);
    // The share fully right over the last 7 days (today included) at least
    // 15 points below the 7 days before, with at least 10 exercises in each.
    static bool goingBack(const QList<DayStats>& days, const QDate& today);
    static QString baseTitle()
    {
        return QCoreApplication::translate("lumo::AdultsWindow", "  LUMO  -  VOOR OUDERS EN LEERKRACHTEN.");
    }
    // The note over this computer's players where the server shows the
    // class to teachers only.
    static QString classClosedText()
    {
        return QCoreApplication::translate(
            "lumo::AdultsWindow", "De lijst van de klas is alleen te zien met de inlog van een leerkracht.");
    }
    // The connection's state in plain Dutch.
    static QString connectionText(ServerStore::Fault fault);

    // Prints: `paint` draws the pages on the printer the system's print
    // dialog chose; false when cancelled or failed. The real one shows the
    // dialog; tests put their own in.
    using PrintHook = std::function<bool(QWidget* parent, const std::function<bool(QPagedPaintDevice&)>& paint)>;

    AdultsWindow(Runtime& rt, HistoryStore& store, QStringList pictureNames, double scale,
                 QWidget* parent = nullptr);
    ~AdultsWindow() override;

    // The class's server; switched on, the class's players are asked for.
    void setSync(SyncWorker* sync);
    // A way to hand the game to another child; without one the button hides.
    void setSwitchPlayer(std::function<void()> switchPlayer);
    void setPrintHook(PrintHook hook) { print_ = std::move(hook); }
    // How the connection is checked (history/servercheck.h with the class
    // server's settings): run off the UI thread when the window opens and
    // at "Verbinding testen"; its words are shown.
    void setServerCheck(std::function<ServerCheckResult()> check);
    // The chosen child, or empty.
    QString child() const { return child_; }
    void chooseChild(const QString& name);
    // Reads the history again.
    void refresh();
    // The names the table shows, in its order.
    QStringList shownNames() const;

    void deleteChild();
    void exportCsv();
    void saveReport();
    void printReport();
    void saveSettings();
    void testConnection();

    // The class's players as the server gave them, or ok false.
    void setClassOverview(const QList<ClassOverviewRow>& rows, bool ok);
    void setClassExport(const QList<ExerciseRecord>& rows, bool ok);
    void setClassClosed();
    // Why the server failed the list or the export that comes next; said
    // with it where it is one the school can act on.
    void setServerFault(ServerStore::Fault fault) { serverFault_ = fault; }
    // The end of the sentence that says a fetch failed: its reason, or a
    // full stop.
    static QString failedWhy(ServerStore::Fault fault);
    void setConnection(const QString& text);
    // A child's exercises from the class server (every computer of the
    // class), for the charts; ignored when another child is chosen by now.
    void setChildExercises(const QString& player, const QList<ExerciseRecord>& rows, bool ok);

Q_SIGNALS:
    void classOverviewWanted();
    void classExportWanted();
    void connectionTestWanted();
    void childExercisesWanted(const QString& player);
    // The adults chose another language for their place (cboSchermTaal).
    void screenLanguageChosen(const QString& code);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void showPlayers();
    void showChild();
    void tell(const QString& text);
    QStringList reportChildren() const;
    enum class ReportTo { None, File, Printer };
    // The class's report waits for the class's exercises from the server.
    bool classReportWanted() const;
    void askClassReport(ReportTo to, const QString& file);
    void deliverReport(ReportTo to, const QString& file, const QList<ReportData>& data);

    Runtime& rt_;
    HistoryStore& store_;
    QStringList pictureNames_;
    double scale_;
    QString child_;
    QLabel* childTitle_ = nullptr;
    QTableWidget* players_ = nullptr;
    QLabel* classNote_ = nullptr;
    ChildCharts* charts_ = nullptr;
    QGroupBox* settingsBox_ = nullptr;
    QComboBox* figures_ = nullptr;
    QComboBox* timing_ = nullptr;
    QComboBox* language_ = nullptr;
    QComboBox* exercises_ = nullptr;
    QCheckBox* sounds_ = nullptr;
    QCheckBox* speech_ = nullptr;
    QCheckBox* everyone_ = nullptr;
    QLabel* connection_ = nullptr;
    QPushButton* testConnection_ = nullptr;
    QPushButton* switchPlayer_ = nullptr;
    QPushButton* bewaren_ = nullptr;
    PlayerSettings* settings_ = nullptr;
    SyncWorker* sync_ = nullptr;
    bool classClosed_ = false;
    bool classFailed_ = false;
    ServerStore::Fault serverFault_ = ServerStore::Fault::None;
    std::optional<QList<ClassOverviewRow>> classRows_;
    QString exportFile_;
    ReportTo pendingReport_ = ReportTo::None;
    QString reportFile_;
    std::function<void()> switch_;
    std::function<ServerCheckResult()> check_;
    bool checking_ = false;
    PrintHook print_;
};

} // namespace lumo
