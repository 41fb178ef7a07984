// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/teacherstore.h"

#include "history/recordtext.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace lumo {

namespace {

// Shared by pupilExercises and deletePupil: the class name must match exactly, the player's
// ignoring case and outer spaces, so " Anna" and "anna" are one child. The class is bound first,
// the player second.
const char* const onePupil = "class_name = ? AND lower(trim(player)) = lower(trim(?))";

} // namespace

// The store is given the same name, so the queries here reach the connection the store opens
// through QSqlDatabase::database(name_).
TeacherStore::TeacherStore(const QString& connectionName) : name_(connectionName), store_(connectionName) {}

bool TeacherStore::open(const HistoryConfig& config, const QString& teacher, const QString& password)
{
    teacher_ = teacher;
    // Cleared first so that, past the check below, fault() and errorText() read the store's result
    // of this login.
    ownFault_ = false;
    // No password, no login: libpq would otherwise try the pupils' own
    // from the password file, or none at all.
    if (teacher.isEmpty() || password.isEmpty()) {
        ownFault_ = true;
        fault_ = ServerStore::Fault::WrongPassword;
        errorText_ = QStringLiteral("no teacher's name or password given");
        return false;
    }
    return store_.open(config.withUser(teacher), password);
}

ServerStore::Fault TeacherStore::fault() const
{
    return ownFault_ ? fault_ : store_.fault();
}

const QString& TeacherStore::errorText() const
{
    return ownFault_ ? errorText_ : store_.errorText();
}

bool TeacherStore::failed(const QSqlQuery& q)
{
    // Records the failure of a query made by this class in place of the store's fault; each caller
    // returns right after it.
    ownFault_ = true;
    fault_ = ServerStore::classify(q.lastError(), false);
    errorText_ = q.lastError().text();
    return false;
}

QStringList TeacherStore::classes(bool* ok)
{
    QStringList names;
    if (ok)
        *ok = false;
    if (!isOpen())
        return names;
    // The server shows her own rows of the table only.
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT class_name FROM teacher_classes ORDER BY class_name"))) {
        failed(q);
        return names;
    }
    while (q.next())
        names << q.value(0).toString();
    // A read that worked clears this class's own fault, so fault() reports the store's again.
    ownFault_ = false;
    if (ok)
        *ok = true;
    return names;
}

QList<ClassOverviewRow> TeacherStore::overview(const QString& className, bool* ok)
{
    // Answered by the store itself, whose fault is then the one that counts.
    ownFault_ = false;
    return store_.classOverview(className, ok);
}

QList<ExerciseRecord> TeacherStore::exportRecords(const QString& className, bool* ok)
{
    ownFault_ = false;
    return store_.exportRecords(className, ok);
}

QList<ExerciseRecord> TeacherStore::pupilExercises(const QString& player, const QString& className, bool* ok)
{
    QList<ExerciseRecord> rows;
    if (ok)
        *ok = false;
    if (!isOpen())
        return rows;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + recordtext::columnList() + QStringLiteral(" FROM exercises WHERE ")
              + QLatin1String(onePupil) + QStringLiteral(" ORDER BY played_at, uuid"));
    // Bound in the order of onePupil's placeholders: class, then player.
    q.addBindValue(recordtext::text(className));
    q.addBindValue(recordtext::text(player));
    if (!q.exec()) {
        failed(q);
        return rows;
    }
    while (q.next())
        rows << recordtext::read(q);
    ownFault_ = false;
    if (ok)
        *ok = true;
    return rows;
}

int TeacherStore::deletePupil(const QString& player, const QString& className)
{
    if (!isOpen())
        return -1;
    QSqlQuery q(QSqlDatabase::database(name_, false));
    q.prepare(QStringLiteral("DELETE FROM exercises WHERE ") + QLatin1String(onePupil));
    q.addBindValue(recordtext::text(className));
    q.addBindValue(recordtext::text(player));
    if (!q.exec()) {
        failed(q);
        return -1;
    }
    ownFault_ = false;
    // The rows the delete matched; 0 when the child had no exercises in that class.
    return q.numRowsAffected();
}

bool TeacherStore::fetchExport(const HistoryConfig& config, const QString& teacher, const QString& password,
                               QList<ExerciseRecord>* rows, ServerStore::Fault* fault, QString* why)
{
    // Each call gets a connection name of its own, so the command line may call this more than
    // once in a run; the store goes at the end of the call.
    static std::atomic<int> serial{0};
    TeacherStore store(QStringLiteral("lumo-teacher-%1").arg(++serial));
    bool ok = store.open(config, teacher, password);
    // Her classes, whatever class this computer is set to.
    if (ok)
        *rows = store.exportRecords(QString(), &ok);
    // A failure of the login or of the read fills only the outputs given. A failed login leaves
    // rows untouched.
    if (!ok) {
        if (fault)
            *fault = store.fault();
        if (why)
            *why = config.withUser(teacher).displayUrl() + QStringLiteral(": ") + store.errorText().simplified();
    }
    return ok;
}

} // namespace lumo
