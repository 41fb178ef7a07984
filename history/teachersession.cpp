// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/teachersession.h"

#include "history/teacherstore.h"

#include <QThread>

#include <atomic>

namespace lumo {

// Lives in the session's thread: every database call happens there.
class TeacherJob : public QObject {
    Q_OBJECT
public:
    // The name is what TeacherStore later looks its QSqlDatabase connection up by. The counter is
    // shared by every job in the process, so the first job gets lumo-teacher-session-1, the next
    // -2, and two sessions open at once never share a connection.
    TeacherJob(HistoryConfig config, QString teacher, QString password)
        : config_(std::move(config)), teacher_(std::move(teacher)), password_(std::move(password)),
          store_(QStringLiteral("lumo-teacher-session-%1").arg(++serial))
    {
    }
    ~TeacherJob() override
    {
        store_.close();
        password_.fill(QChar(0));
    }

    // read starts as the login's result. When the login itself fails, the classes stay empty and
    // the fault is the open's; when the login works but the list cannot be read, read turns false
    // and the query's fault is reported.
    void login()
    {
        const bool ok = connected();
        QStringList classes;
        bool read = ok;
        if (ok)
            classes = store_.classes(&read);
        Q_EMIT loggedIn(classes, read, read ? ServerStore::Fault::None : fault());
    }

    // An empty className reaches the store as it is. ok covers both the connection and the query,
    // and the fault is looked up only when one of them failed.
    void overview(const QString& className)
    {
        bool ok = connected();
        QList<ClassOverviewRow> rows;
        if (ok)
            rows = store_.overview(className, &ok);
        Q_EMIT overviewReady(rows, ok, ok ? ServerStore::Fault::None : fault());
    }

    void pupil(const QString& player, const QString& className)
    {
        bool ok = connected();
        QList<ExerciseRecord> rows;
        if (ok)
            rows = store_.pupilExercises(player, className, &ok);
        Q_EMIT pupilReady(player, className, rows, ok, ok ? ServerStore::Fault::None : fault());
    }

    void exportRows(const QString& className)
    {
        bool ok = connected();
        QList<ExerciseRecord> rows;
        if (ok)
            rows = store_.exportRecords(className, &ok);
        Q_EMIT exportReady(rows, ok, ok ? ServerStore::Fault::None : fault());
    }

    // -1 stands both for no connection and for a refused delete. 0 is a delete that worked but
    // matched no rows, and it comes with Fault::None.
    void remove(const QString& player, const QString& className)
    {
        const int n = connected() ? store_.deletePupil(player, className) : -1;
        Q_EMIT deleted(player, className, n, n < 0 ? fault() : ServerStore::Fault::None);
    }

Q_SIGNALS:
    void loggedIn(const QStringList& classes, bool ok, lumo::ServerStore::Fault fault);
    void overviewReady(const QList<lumo::ClassOverviewRow>& rows, bool ok, lumo::ServerStore::Fault fault);
    void pupilReady(const QString& player, const QString& className, const QList<lumo::ExerciseRecord>& rows,
                    bool ok, lumo::ServerStore::Fault fault);
    void exportReady(const QList<lumo::ExerciseRecord>& rows, bool ok, lumo::ServerStore::Fault fault);
    void deleted(const QString& player, const QString& className, int count, lumo::ServerStore::Fault fault);

private:
    // Reuses an open connection, otherwise logs in again with the kept name and password: this is
    // how a connection closed after Unreachable is made again at the next request.
    bool connected() { return store_.isOpen() || store_.open(config_, teacher_, password_); }

    ServerStore::Fault fault()
    {
        const ServerStore::Fault f = store_.fault();
        // A connection that broke is made again at the next request.
        if (f == ServerStore::Fault::Unreachable)
            store_.close();
        // The store may report None for a call that still failed; Failed is given then, so a
        // signal never pairs ok false with None.
        return f == ServerStore::Fault::None ? ServerStore::Fault::Failed : f;
    }

    // One counter for every job of the process, whichever thread builds it; atomic, so two
    // sessions made at once still draw different numbers.
    static inline std::atomic<int> serial{0};
    HistoryConfig config_;
    QString teacher_;
    QString password_;
    TeacherStore store_;
};

TeacherSession::TeacherSession(const HistoryConfig& config, const QString& teacher, const QString& password,
                               QObject* parent)
    : QObject(parent), teacher_(teacher)
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("lumo-teacher"));
    job_ = new TeacherJob(config, teacher, password);
    job_->moveToThread(thread_);
    connect(thread_, &QThread::finished, job_, &QObject::deleteLater);
    // The job lives in the other thread, so these connections queue each signal into the thread of
    // this object.
    connect(job_, &TeacherJob::loggedIn, this, &TeacherSession::loggedIn);
    connect(job_, &TeacherJob::overviewReady, this, &TeacherSession::overviewReady);
    connect(job_, &TeacherJob::pupilReady, this, &TeacherSession::pupilReady);
    connect(job_, &TeacherJob::exportReady, this, &TeacherSession::exportReady);
    connect(job_, &TeacherJob::deleted, this, &TeacherSession::deleted);
    thread_->start(QThread::LowPriority);
}

TeacherSession::~TeacherSession()
{
    // The job goes with the thread's last events, in that thread: its
    // connection closes where it was opened, and the password is
    // overwritten.
    thread_->quit();
    // No timeout: a request still on the network holds the caller here until it returns.
    thread_->wait();
    delete thread_;
}

void TeacherSession::requestLogin()
{
    // Queued to the job's thread, whose event loop runs the requests one at a time in the order
    // they were made.
    QMetaObject::invokeMethod(job_, &TeacherJob::login, Qt::QueuedConnection);
}

void TeacherSession::requestOverview(const QString& className)
{
    // The job is the lambda's context object, so the lambda runs in the job's thread. The class
    // name is captured by value, as the caller's string may be gone by then.
    QMetaObject::invokeMethod(
        job_, [job = job_, className] { job->overview(className); }, Qt::QueuedConnection);
}

void TeacherSession::requestPupil(const QString& player, const QString& className)
{
    QMetaObject::invokeMethod(
        job_, [job = job_, player, className] { job->pupil(player, className); }, Qt::QueuedConnection);
}

void TeacherSession::requestExport(const QString& className)
{
    QMetaObject::invokeMethod(
        job_, [job = job_, className] { job->exportRows(className); }, Qt::QueuedConnection);
}

void TeacherSession::requestDelete(const QString& player, const QString& className)
{
    QMetaObject::invokeMethod(
        job_, [job = job_, player, className] { job->remove(player, className); }, Qt::QueuedConnection);
}

} // namespace lumo

#include "teachersession.moc"
