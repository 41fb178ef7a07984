// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The class's server as a teacher sees it, through her own login: the
// server shows her the exercises of her classes and no other row, and
// lets her delete in those classes only (see schoolsetup.h). Her password
// is handed to the driver when connecting and is not kept here.
//
// Like ServerStore, a TeacherStore belongs to the thread that opened it and
// every call may wait for the network.

#include "history/exerciserecord.h"
#include "history/historyconfig.h"
#include "history/serverstore.h"

#include <QList>
#include <QString>
#include <QStringList>

class QSqlQuery;

namespace lumo {

class TeacherStore {
public:
    explicit TeacherStore(const QString& connectionName);

    // Logs in to the server of `config` (the classroom computer's URL) as
    // the teacher.
    bool open(const HistoryConfig& config, const QString& teacher, const QString& password);
    void close() { store_.close(); }
    bool isOpen() const { return store_.isOpen(); }
    const QString& teacher() const { return teacher_; }

    // Her classes, by name.
    QStringList classes(bool* ok = nullptr);
    // The players of one of her classes, or of all of them (empty).
    QList<ClassOverviewRow> overview(const QString& className, bool* ok = nullptr);
    // One child's exercises in a class, the oldest first.
    QList<ExerciseRecord> pupilExercises(const QString& player, const QString& className, bool* ok = nullptr);
    // Every exercise of one of her classes, or of all of them: the rows of
    // the class's CSV, with klas and computer.
    QList<ExerciseRecord> exportRecords(const QString& className, bool* ok = nullptr);
    // Deletes one child's exercises in one of her classes; the number
    // deleted, -1 when the server refused.
    int deletePupil(const QString& player, const QString& className);

    ServerStore::Fault fault() const;
    const QString& errorText() const;

    // For the command line, which may wait: logs in, reads, logs out.
    static bool fetchExport(const HistoryConfig& config, const QString& teacher, const QString& password,
                            QList<ExerciseRecord>* rows, ServerStore::Fault* fault, QString* why);

private:
    bool failed(const QSqlQuery& q);

    QString name_;
    QString teacher_;
    ServerStore store_;
    ServerStore::Fault fault_ = ServerStore::Fault::None;
    QString errorText_;
    bool ownFault_ = false; // the last fault was this class's, not the store's
};

} // namespace lumo
