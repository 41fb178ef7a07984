// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises of this computer's history (history.sqlite) that the
// class's server does not have yet: the rows of `exercises` whose `sent` is
// 0, oldest first. The local store writes them; this reads them on a
// connection of its own, in the sync worker's thread, and marks each one
// sent once the server holds it. It never creates the file or the table.

#include "history/exerciserecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <memory>

class QSqlQuery;

namespace lumo {

class Outbox {
public:
    Outbox(const QString& historyPath, const QString& connectionName);
    ~Outbox();
    Outbox(const Outbox&) = delete;
    Outbox& operator=(const Outbox&) = delete;

    // Connects when the file and its table exist; false until then.
    bool open();
    void close();

    // Up to `limit` unsent exercises, in the order they were recorded.
    // Fills in machine and class where the row left them empty.
    QList<ExerciseRecord> unsent(int limit, bool* ok = nullptr);
    int unsentCount(bool* ok = nullptr);
    bool markSent(const QString& uuid);

    // Rows recorded without them are sent with these.
    void setDefaults(const QString& machine, const QString& className);

    const QString& errorText() const { return errorText_; }

private:
    bool prepareStatements();

    QString path_;
    QString name_;
    QSqlDatabase db_;
    // Prepared once per connection: the worker runs them at every check.
    std::unique_ptr<QSqlQuery> unsent_;
    std::unique_ptr<QSqlQuery> count_;
    std::unique_ptr<QSqlQuery> mark_;
    QString machine_;
    QString className_;
    QString errorText_;
};

} // namespace lumo
