// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A teacher's login to the class's server for a window: every request goes
// to a thread of its own and comes back as a signal, so the window never
// waits for the network. The password is held in memory only, for as long
// as this object lives (a connection that breaks is made again with it),
// and is overwritten when it goes; it is never written anywhere.

#include "history/exerciserecord.h"
#include "history/historyconfig.h"
#include "history/serverstore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QThread;

namespace lumo {

class TeacherJob;

class TeacherSession : public QObject {
    Q_OBJECT
public:
    // `config` is the classroom computer's (lumo.conf): the same server,
    // with the teacher's role name in place of the pupils'.
    TeacherSession(const HistoryConfig& config, const QString& teacher, const QString& password,
                   QObject* parent = nullptr);
    // Forgets the password and ends the thread (waiting for a call still on
    // the network: libpq's own time limits bound it).
    ~TeacherSession() override;

    const QString& teacher() const { return teacher_; }

    // Each answers with the signal of the same name; `ok` false with the
    // fault when the server could not be reached or refused.
    void requestLogin();                                                 // loggedIn
    void requestOverview(const QString& className = QString());          // overviewReady
    void requestPupil(const QString& player, const QString& className);  // pupilReady
    void requestExport(const QString& className = QString());            // exportReady
    void requestDelete(const QString& player, const QString& className); // deleted

Q_SIGNALS:
    // Her classes, once logged in.
    void loggedIn(const QStringList& classes, bool ok, lumo::ServerStore::Fault fault);
    void overviewReady(const QList<lumo::ClassOverviewRow>& rows, bool ok, lumo::ServerStore::Fault fault);
    void pupilReady(const QString& player, const QString& className, const QList<lumo::ExerciseRecord>& rows,
                    bool ok, lumo::ServerStore::Fault fault);
    void exportReady(const QList<lumo::ExerciseRecord>& rows, bool ok, lumo::ServerStore::Fault fault);
    // `count` exercises deleted; -1 when refused.
    void deleted(const QString& player, const QString& className, int count, lumo::ServerStore::Fault fault);

private:
    QString teacher_;
    QThread* thread_ = nullptr;
    TeacherJob* job_ = nullptr;
};

} // namespace lumo
