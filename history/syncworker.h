// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends this computer's unsent exercises to the class's server, in the
// order they were recorded, on a thread of its own: the game only kicks it
// after each check and reads what it reports, and never waits for the
// network. A server that is down or slow costs retries with a growing
// pause, never a row: a row is marked sent only after the server has
// committed it, and sending it twice writes it once. Quitting waits for
// the network no longer than StopBoundMs, whatever lumo.conf lets libpq
// wait; what was not sent by then goes at the next start.

#include "history/historyconfig.h"
#include "history/serverstore.h"

#include <QDeadlineTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace lumo {

class SyncJob;
namespace test {
class SyncProbe;
}

class SyncWorker : public QObject {
    Q_OBJECT
public:
    // How often the worker tries the server and looks for new rows.
    struct Pacing {
        int firstPauseMs = 2000;     // after the first failure
        int longestPauseMs = 120000; // the pause doubles up to this
        // Each pause is drawn at random from its length times 1 - jitter
        // .. 1 + jitter, so that a class's computers do not all try again
        // in the same second after the server comes back.
        double jitter = 0.5;
        int pollMs = 30000; // looks for rows another game wrote

        // The pause waited for one of this length, `draw` being uniform in
        // [0, 1); at least a millisecond.
        int spread(int pauseMs, double draw) const;
    };

    // The longest a stop waits for the thread, counted from the first stop
    // asked for (quitting asks at once, and the destructor waits the rest).
    static constexpr int StopBoundMs = 5000;

    // `machine` defaults to this computer's host name.
    SyncWorker(const QString& historyPath, const HistoryConfig& config, const QString& machine = {},
               QObject* parent = nullptr);
    // Stops the thread and waits until it has ended, within the stop's
    // bound; a thread still inside a network call then ends by itself.
    ~SyncWorker() override;

    void setPacing(const Pacing& pacing); // before start()
    void start();
    // Asks the thread to end and waits for it at most waitMs, and never
    // past StopBoundMs after the first stop asked for; true when it has
    // ended. One still inside a network call ends by itself within libpq's
    // time limits: call stop(0) when quitting begins, so that it can end
    // while the end screen shows.
    bool stop(int waitMs = StopBoundMs);

    // Call after each recorded exercise: returns at once.
    void kick();
    // Fetches the class's overview; classOverviewReady() brings it.
    void requestClassOverview();
    // Fetches every exercise of the class; classExportReady() brings them.
    void requestClassExport();
    // Fetches one player's exercises in this computer's class, from every
    // computer; ownExercisesReady() brings them.
    void requestOwnExercises(const QString& player);

    // The exercises not yet on the server, as unsentChanged() last told
    // this object's thread (-1 before the first count). Safe from any
    // thread.
    int unsentCount() const { return state_->unsent.load(); }
    // Why the server last failed the worker (None before any failure), as
    // noted before the ok false of a list or an export reaches this
    // object's thread. Safe from any thread.
    ServerStore::Fault lastFault() const { return ServerStore::Fault(state_->fault.load()); }

Q_SIGNALS:
    void unsentChanged(int count);
    // The server will not let Lumo in (wrong password, unknown database, no
    // rights), or has no tables for Lumo. Emitted once a run; sending is
    // tried again all the same, and goes on by itself once the school's
    // set-up has made them again.
    void serverRefused(lumo::ServerStore::Fault fault);
    // A connection to the server is open (again), its tables ready.
    void serverConnected();
    // One exercise is committed on the server.
    void exerciseSent(const QString& uuid);
    void classOverviewReady(const QList<lumo::ClassOverviewRow>& rows, bool ok);
    void classExportReady(const QList<lumo::ExerciseRecord>& rows, bool ok);
    // The server lets this computer's login add exercises but not read the
    // class's (a school's server set up for teachers' logins): comes before
    // the ok false of a class's overview or export. Sending goes on.
    void classClosed();
    void ownExercisesReady(const QString& player, const QList<lumo::ExerciseRecord>& rows, bool ok);

private:
    // For measurements (tests/support/syncprobe.h): called on the worker's
    // own thread the moment the server has committed an exercise, before
    // any signal reaches the game. Set before start().
    void setCommitHook(std::function<void(const QString& uuid)> hook);
    friend class test::SyncProbe;

    struct Shared {
        std::atomic<int> unsent{-1};
        std::atomic<bool> stopping{false};
        // A kick is on its way to the thread: more checks meanwhile need
        // no event of their own, as that kick reads every unsent row.
        std::atomic<bool> kicked{false};
        std::atomic<int> fault{0};
    };
    std::shared_ptr<Shared> state_;
    QString historyPath_;
    HistoryConfig config_;
    QString machine_;
    Pacing pacing_;
    std::function<void(const QString&)> commitHook_;
    QThread* thread_ = nullptr;
    SyncJob* job_ = nullptr;
    QDeadlineTimer stopDeadline_;
};

} // namespace lumo
