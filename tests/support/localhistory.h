// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This computer's history.sqlite as the local store keeps it, for tests and
// benchmarks of sending to the class's server: the `exercises` table with
// the shared columns, `sent` and `series_id`, in WAL mode, and one
// exercise written per transaction, as at the check.

#include "history/exerciserecord.h"

#include <QSqlDatabase>
#include <QString>

namespace lumo::test {

class LocalHistory {
public:
    LocalHistory(const QString& path, const QString& connectionName);
    ~LocalHistory();
    bool isOpen() const { return db_.isOpen(); }
    bool record(const ExerciseRecord& r);
    int count(const QString& where = QStringLiteral("1 = 1"));

private:
    QString name_;
    QSqlDatabase db_;
};

// An exercise of `player` on `machine`, the n-th of a series, with a fresh uuid.
ExerciseRecord sampleExercise(const QString& player, const QString& machine, const QString& className, int n);

// Fails the running test where `actual` differs from `expected` in any
// column; the caller checks QTest::currentTestFailed() to stop there.
void compareExercise(const ExerciseRecord& actual, const ExerciseRecord& expected);

} // namespace lumo::test
