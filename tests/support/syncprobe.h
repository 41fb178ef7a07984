// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests and benchmarks of sending may see of a sync worker that
// the game does not: the moment the server has committed each exercise,
// on the worker's own thread.

#include "history/syncworker.h"

#include <functional>
#include <utility>

namespace lumo::test {

class SyncProbe {
public:
    // Before start().
    static void onCommit(SyncWorker& worker, std::function<void(const QString& uuid)> hook)
    {
        worker.setCommitHook(std::move(hook));
    }
};

} // namespace lumo::test
