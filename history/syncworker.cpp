// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/syncworker.h"

#include "history/outbox.h"

#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <optional>
#include <utility>

namespace lumo {

int SyncWorker::Pacing::spread(int pauseMs, double draw) const
{
    const double j = std::clamp(jitter, 0.0, 1.0);
    return std::max(1, int(pauseMs * (1.0 - j + 2.0 * j * draw)));
}

// Lives in the worker's thread: every database call happens here.
class SyncJob : public QObject {
    Q_OBJECT
public:
    SyncJob(std::shared_ptr<void> keep, std::atomic<bool>& stopping, std::atomic<bool>& kicked,
            std::atomic<int>& fault, QString historyPath, HistoryConfig config, QString machine,
            SyncWorker::Pacing pacing, std::function<void(const QString&)> commitHook)
        : keep_(std::move(keep)), stopping_(stopping), kicked_(kicked), fault_(fault),
          historyPath_(std::move(historyPath)), config_(std::move(config)), machine_(std::move(machine)),
          pacing_(pacing), pause_(pacing.firstPauseMs), commitHook_(std::move(commitHook))
    {
    }

public Q_SLOTS:
    void begin()
    {
        const QString tag = QStringLiteral("lumo-sync-%1").arg(quintptr(this), 0, 16);
        outbox_.emplace(historyPath_, tag + QStringLiteral("-local"));
        outbox_->setDefaults(machine_, config_.className());
        store_.emplace(tag + QStringLiteral("-server"));
        retry_ = new QTimer(this);
        retry_->setSingleShot(true);
        connect(retry_, &QTimer::timeout, this, &SyncJob::drain);
        poll_ = new QTimer(this);
        poll_->setInterval(pacing_.pollMs);
        connect(poll_, &QTimer::timeout, this, &SyncJob::kick);
        poll_->start();
        // The count first, so that the game can show what waits while the
        // server keeps the connection waiting; then connect before the
        // first check, whose row then goes out at once.
        count();
        if (connectServer())
            drain();
        else
            retryLater();
    }

    void kick()
    {
        // Cleared before reading, so a check recorded from here on kicks
        // again.
        kicked_.store(false);
        // While a pause runs, only the count changes: the pause decides
        // when the server is tried again.
        if (retry_->isActive()) {
            count();
            return;
        }
        drain();
    }

    void overview()
    {
        bool ok = !classClosed_ && connectServer();
        QList<ClassOverviewRow> rows;
        if (ok) {
            rows = store_->classOverview(config_.className(), &ok);
            if (!ok)
                readFailed();
        }
        if (classClosed_)
            Q_EMIT classClosed();
        Q_EMIT classOverviewReady(rows, ok);
    }

    void exportRows()
    {
        bool ok = !classClosed_ && connectServer();
        QList<ExerciseRecord> rows;
        if (ok) {
            rows = store_->exportRecords(config_.className(), &ok);
            if (!ok)
                readFailed();
        }
        if (classClosed_)
            Q_EMIT classClosed();
        Q_EMIT classExportReady(rows, ok);
    }

    void ownExercises(const QString& player)
    {
        bool ok = connectServer();
        QList<ExerciseRecord> rows;
        if (ok) {
            rows = store_->ownExercises(player, config_.className(), &ok);
            if (!ok && store_->fault() != ServerStore::Fault::NoAccess)
                dropServer();
        }
        Q_EMIT ownExercisesReady(player, rows, ok);
    }

    void finish()
    {
        if (retry_)
            retry_->stop();
        if (poll_)
            poll_->stop();
        store_.reset();
        outbox_.reset();
        thread()->quit();
    }

Q_SIGNALS:
    void unsentChanged(int count);
    void serverRefused(lumo::ServerStore::Fault fault);
    void serverConnected();
    void exerciseSent(const QString& uuid);
    void classOverviewReady(const QList<lumo::ClassOverviewRow>& rows, bool ok);
    void classExportReady(const QList<lumo::ExerciseRecord>& rows, bool ok);
    void classClosed();
    void ownExercisesReady(const QString& player, const QList<lumo::ExerciseRecord>& rows, bool ok);

private:
    void readFailed()
    {
        // Logged in, and refused the class's rows: this computer's login
        // may only add them. That is no fault of the sending, which keeps
        // its connection, and it is not asked again this run.
        if (store_->fault() == ServerStore::Fault::NoAccess) {
            classClosed_ = true;
            return;
        }
        dropServer();
    }

    int count()
    {
        bool ok = false;
        const int n = outbox_->unsentCount(&ok);
        if (ok)
            report(n);
        return ok ? n : -1;
    }

    void report(int n)
    {
        if (reported_ != n) {
            reported_ = n;
            Q_EMIT unsentChanged(n);
        }
    }

    bool connectServer()
    {
        if (store_->isOpen())
            return true;
        if (store_->open(config_)) {
            Q_EMIT serverConnected();
            return true;
        }
        noteFault();
        return false;
    }

    void dropServer()
    {
        noteFault();
        store_->close();
    }

    void noteFault()
    {
        const ServerStore::Fault f = store_->fault();
        fault_.store(int(f));
        const bool refused = f == ServerStore::Fault::WrongPassword || f == ServerStore::Fault::UnknownDatabase
            || f == ServerStore::Fault::NoAccess || f == ServerStore::Fault::NoTables;
        if (refused && !told_) {
            told_ = true;
            Q_EMIT serverRefused(f);
        }
        if (!loggedFault_ || lastFault_ != f)
            qInfo("lumo: class server %s: %s", qPrintable(config_.displayUrl()),
                  qPrintable(store_->errorText().simplified()));
        loggedFault_ = true;
        lastFault_ = f;
    }

    void retryLater()
    {
        retry_->start(pacing_.spread(pause_, QRandomGenerator::global()->generateDouble()));
        pause_ = std::min(pause_ * 2, pacing_.longestPauseMs);
    }

    void drain()
    {
        if (!outbox_->open())
            return; // no history yet, or it cannot be read: the count stays
        if (!store_->isOpen()) {
            if (count() <= 0)
                return;
            if (!connectServer())
                return retryLater();
        }
        // The read itself tells whether anything waits: at a check there
        // is one row, and the path to the server starts with it.
        constexpr int batchSize = 100;
        while (!stopping_.load()) {
            bool ok = false;
            const QList<ExerciseRecord> batch = outbox_->unsent(batchSize, &ok);
            if (!ok)
                return retryLater();
            if (batch.isEmpty()) {
                report(0);
                break;
            }
            int n = batch.size() < batchSize ? int(batch.size()) : count();
            report(n);
            for (const ExerciseRecord& r : batch) {
                if (stopping_.load())
                    return;
                if (!store_->insert(r)) {
                    dropServer();
                    return retryLater();
                }
                if (commitHook_)
                    commitHook_(r.uuid);
                Q_EMIT exerciseSent(r.uuid);
                // Not marked: it goes again later and the server keeps one.
                if (!outbox_->markSent(r.uuid))
                    return retryLater();
                // Rows recorded meanwhile are not in n: the next read finds
                // them before anyone is told that nothing is left.
                if (--n > 0)
                    report(n);
            }
        }
        if (loggedFault_) {
            qInfo("lumo: class server %s reached again", qPrintable(config_.displayUrl()));
            loggedFault_ = false;
        }
        pause_ = pacing_.firstPauseMs;
    }

    std::shared_ptr<void> keep_;
    int reported_ = -1;
    std::atomic<bool>& stopping_;
    std::atomic<bool>& kicked_;
    std::atomic<int>& fault_;
    QString historyPath_;
    HistoryConfig config_;
    QString machine_;
    SyncWorker::Pacing pacing_;
    int pause_;
    std::function<void(const QString&)> commitHook_;
    std::optional<Outbox> outbox_;
    std::optional<ServerStore> store_;
    QTimer* retry_ = nullptr;
    QTimer* poll_ = nullptr;
    bool told_ = false;
    bool classClosed_ = false;
    bool loggedFault_ = false;
    ServerStore::Fault lastFault_ = ServerStore::Fault::None;
};

SyncWorker::SyncWorker(const QString& historyPath, const HistoryConfig& config, const QString& machine,
                       QObject* parent)
    : QObject(parent), state_(std::make_shared<Shared>()), historyPath_(historyPath), config_(config),
      machine_(machine.isEmpty() ? HistoryConfig::machineName() : machine)
{
}

SyncWorker::~SyncWorker()
{
    // The game has ended. A thread still inside a network call after the
    // stop's bound is left to end by itself, within libpq's own limits
    // (connect_timeout, tcp_user_timeout, keepalives): its job and its
    // connections go with it, and the thread with its last event.
    if (stop() || !thread_)
        return;
    qInfo("lumo: the class server did not answer in time; what was not sent goes at the next start");
    QThread* thread = std::exchange(thread_, nullptr);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    if (thread->isFinished())
        delete thread;
}

void SyncWorker::setPacing(const Pacing& pacing)
{
    pacing_ = pacing;
}

void SyncWorker::setCommitHook(std::function<void(const QString&)> hook)
{
    commitHook_ = std::move(hook);
}

void SyncWorker::start()
{
    if (thread_)
        return;
    state_->stopping = false;
    state_->kicked = false;
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("lumo-sync"));
    // Its work (SQLite, libpq with TLS, a name lookup) needs far less than
    // the 8 MB a thread is given by default.
    thread_->setStackSize(512 * 1024);
    job_ = new SyncJob(state_, state_->stopping, state_->kicked, state_->fault, historyPath_, config_, machine_,
                       pacing_, commitHook_);
    job_->moveToThread(thread_);
    connect(thread_, &QThread::started, job_, &SyncJob::begin);
    connect(thread_, &QThread::finished, job_, &QObject::deleteLater);
    // The count is taken over here, in order with exerciseSent(): whoever
    // sees it reach 0 has had every exerciseSent() before it.
    connect(job_, &SyncJob::unsentChanged, this, [this](int n) {
        state_->unsent = n;
        Q_EMIT unsentChanged(n);
    });
    connect(job_, &SyncJob::serverRefused, this, &SyncWorker::serverRefused);
    connect(job_, &SyncJob::exerciseSent, this, &SyncWorker::exerciseSent);
    connect(job_, &SyncJob::serverConnected, this, &SyncWorker::serverConnected);
    connect(job_, &SyncJob::classOverviewReady, this, &SyncWorker::classOverviewReady);
    connect(job_, &SyncJob::classExportReady, this, &SyncWorker::classExportReady);
    connect(job_, &SyncJob::classClosed, this, &SyncWorker::classClosed);
    connect(job_, &SyncJob::ownExercisesReady, this, &SyncWorker::ownExercisesReady);
    thread_->start(QThread::LowPriority);
}

bool SyncWorker::stop(int waitMs)
{
    if (!thread_)
        return true;
    if (!state_->stopping.exchange(true)) {
        stopDeadline_ = QDeadlineTimer(StopBoundMs);
        QMetaObject::invokeMethod(job_, &SyncJob::finish, Qt::QueuedConnection);
    }
    const qint64 wait = std::min<qint64>(std::max(waitMs, 0), stopDeadline_.remainingTime());
    if (!thread_->wait(QDeadlineTimer(wait)))
        return false; // still inside a network call
    delete thread_;   // the job went with the thread's last events
    thread_ = nullptr;
    job_ = nullptr;
    return true;
}

void SyncWorker::kick()
{
    // Once stopping, the job may already be gone with its thread.
    if (job_ && !state_->stopping.load() && !state_->kicked.exchange(true))
        QMetaObject::invokeMethod(job_, &SyncJob::kick, Qt::QueuedConnection);
}

void SyncWorker::requestClassOverview()
{
    if (job_ && !state_->stopping.load())
        QMetaObject::invokeMethod(job_, &SyncJob::overview, Qt::QueuedConnection);
    else
        Q_EMIT classOverviewReady({}, false);
}

void SyncWorker::requestClassExport()
{
    if (job_ && !state_->stopping.load())
        QMetaObject::invokeMethod(job_, &SyncJob::exportRows, Qt::QueuedConnection);
    else
        Q_EMIT classExportReady({}, false);
}

void SyncWorker::requestOwnExercises(const QString& player)
{
    if (job_ && !state_->stopping.load())
        QMetaObject::invokeMethod(
            job_, [job = job_, player] { job->ownExercises(player); }, Qt::QueuedConnection);
    else
        Q_EMIT ownExercisesReady(player, {}, false);
}

} // namespace lumo

#include "syncworker.moc"
