// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes to the history without ever making the game wait. A write is tried
// at once on the game's own connection, without waiting for the file's
// lock; when another program holds that lock (a backup, a second game, a
// sync tool) the write waits in memory, behind any before it, and a thread
// of the writer's own tries it again and again, on a connection of its own
// with a short busy timeout, until the lock goes. Only a game that ends
// before that loses what waits.
//
// A step is one write, run either on the game's thread or on the writer's,
// never both at once, and always in the order given.

#include "history/historystore.h"

#include <QObject>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace lumo {

class HistoryWriter : public QObject {
    Q_OBJECT
public:
    // True when written; false when it failed (the store's wasBusy() says
    // whether only because the file was busy).
    using Step = std::function<bool(HistoryStore& store)>;

    // `store` is the game's own, open and writable; it must outlive the
    // writer. The thread starts with the first write that must wait.
    HistoryWriter(HistoryStore& store, int retryMs = 200, QObject* parent = nullptr);
    // Stops the thread; what still waits is lost.
    ~HistoryWriter() override;

    // Writes now, or behind what waits. Returns at once.
    void write(Step step);
    // How many steps wait.
    int waiting() const;
    // Blocks until nothing waits, at most ms; true when nothing does. For
    // tests and tools: the game never calls it.
    bool waitUntilWritten(int ms);

Q_SIGNALS:
    // Steps were written (on the game's thread, or later by the writer's).
    void written();
    // A write failed other than by a busy file: nothing more is written.
    void failed();

private:
    void run();
    bool runStep(const Step& step, HistoryStore& on);

    HistoryStore& store_;
    QString path_;
    int retryMs_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Step> queue_;
    bool stopping_ = false;
    bool failed_ = false;
    std::thread thread_;
};

} // namespace lumo
