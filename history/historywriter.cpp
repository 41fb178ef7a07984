// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historywriter.h"

#include <QMetaObject>

#include <chrono>

namespace lumo {

namespace {

// The writer's own connection waits this long for the lock at each try.
constexpr int WriterBusyMs = 100;

} // namespace

HistoryWriter::HistoryWriter(HistoryStore& store, int retryMs, QObject* parent)
    : QObject(parent), store_(store), path_(store.filePath()), retryMs_(retryMs)
{
}

HistoryWriter::~HistoryWriter()
{
    {
        std::lock_guard lock(mutex_);
        // Setting stopping_ under the mutex means run()'s wait predicate cannot miss it between
        // its check and its sleep.
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

int HistoryWriter::waiting() const
{
    std::lock_guard lock(mutex_);
    return int(queue_.size());
}

bool HistoryWriter::runStep(const Step& step, HistoryStore& on)
{
    // Cleared before each step, so wasBusy() afterwards tells only about this step.
    on.clearBusy();
    return step(on);
}

void HistoryWriter::write(Step step)
{
    {
        std::unique_lock lock(mutex_);
        if (failed_)
            return;
        if (!queue_.empty()) {
            queue_.push_back(std::move(step));
            return;
        }
    }
    // Nothing waits, so the writer's thread is idle: this thread may write.
    // It does not wait for another program's lock.
    store_.setBusyTimeout(0);
    const bool done = runStep(step, store_);
    const bool busy = !done && store_.wasBusy();
    store_.setBusyTimeout(HistoryFile::BusyTimeoutMs);
    if (done) {
        Q_EMIT written();
        return;
    }
    std::unique_lock lock(mutex_);
    if (!busy) {
        // Once failed_ is set, every later write() returns at its start.
        failed_ = true;
        lock.unlock();
        Q_EMIT failed();
        return;
    }
    queue_.push_back(std::move(step));
    // The thread is started once; later busy steps reuse it.
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
    lock.unlock();
    wake_.notify_all();
}

void HistoryWriter::run()
{
    HistoryStore own(path_);
    bool attached = false;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (queue_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            continue;
        }
        // The step is copied but stays at the queue's front while it runs unlocked. write()
        // therefore sees a non-empty queue and queues behind it, keeping the order.
        const Step step = queue_.front();
        lock.unlock();
        if (!attached) {
            attached = own.attach();
            if (attached)
                own.setBusyTimeout(WriterBusyMs);
        }
        const bool done = attached && runStep(step, own);
        // A connection that could not attach counts as busy, so attaching is tried again after the
        // pause.
        const bool busy = !done && (!attached || own.wasBusy());
        lock.lock();
        if (done) {
            queue_.pop_front();
            // The queued invocation emits written() on the writer object's thread, not on this
            // one.
            QMetaObject::invokeMethod(this, &HistoryWriter::written, Qt::QueuedConnection);
        } else if (busy) {
            wake_.wait_for(lock, std::chrono::milliseconds(retryMs_), [this] { return stopping_; });
        } else {
            failed_ = true;
            queue_.clear();
            QMetaObject::invokeMethod(this, &HistoryWriter::failed, Qt::QueuedConnection);
        }
    }
    idle_.notify_all();
}

bool HistoryWriter::waitUntilWritten(int ms)
{
    std::unique_lock lock(mutex_);
    // idle_ is notified when run() finds the queue empty or stops.
    return idle_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return queue_.empty(); });
}

} // namespace lumo
