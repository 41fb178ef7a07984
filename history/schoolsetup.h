// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The school's server laid out so that each login does only its own job,
// by PostgreSQL's own roles and row-level security:
//
//   lumo_owner    owns the schema `lumo`, its tables and its functions; it
//                 cannot log in: only the administrator acts as it;
//   lumo          the pupils' login, whose password sits in every pupil's
//                 ~/.pgpass: it adds exercises and does nothing else;
//   lumo_teacher  the group of the teachers' logins: each teacher reads and
//                 deletes the exercises of her own classes (teacher_classes)
//                 and sees no other row.
//
// A pupil's own progress from other computers comes through one function,
// pupil_exercises(name, class), which runs as the owner: one name's rows in
// one class, never a list.
//
// The administrator runs these as a superuser (or as the database's owner
// with the right to create roles), from the command line. Each may be run
// again at any time, and then changes nothing. Faults come back as values;
// the words for them are the program's.

#include "history/historyconfig.h"
#include "history/serverstore.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

class QSqlQuery;

namespace lumo {

class SchoolServer {
public:
    static const QString ownerRole;    // lumo_owner
    static const QString pupilRole;    // lumo
    static const QString teacherGroup; // lumo_teacher
    static const QString schemaName;   // lumo
    static constexpr int defaultKeepMonths = 24;
    static constexpr int longestKeepMonths = 1200;

    enum class Fault {
        None,
        Connect,    // no connection as the administrator: see connectFault()
        NotAdmin,   // the login is neither a superuser nor the database's owner who may make roles
        NotSetUp,   // the school's set-up has not been run on this database
        NameTaken,  // the name is a role that is not a teacher's
        BadName,    // not a name a teacher's login can have
        BadClass,   // no class, or a class name that cannot be stored
        BadValue,   // a keeping period out of range
        NoPassword, // a new login needs a password, and none was given
        NoHashing,  // the password could not be made into the server's hash
        Failed,     // the server refused a step: see errorText()
    };

    // Asks for a password when one is needed; `hasOne` when the login has
    // one already, which an empty answer keeps. nullopt stops the command
    // with nothing changed.
    using PasswordSource = std::function<std::optional<QString>(bool hasOne)>;

    struct SetupReport {
        QStringList rolesCreated;
        // The schema or the tables belonged to another role (the pupils',
        // as the earlier way of setting up made them) and were moved.
        bool ownershipMoved = false;
        qint64 exercises = 0; // on the server once set up
        int keepMonths = 0;
        QStringList removed; // triggers, rules and policies on Lumo's tables that Lumo did not make
        QStringList unknown; // other things in the schema, left alone
    };

    struct TeacherReport {
        bool created = false;
        bool passwordChanged = false;
        QStringList classes; // hers now
        QStringList added;
        QStringList removed;
    };

    struct MaintenanceReport {
        qint64 removed = 0;
        int keepMonths = 0;
        QDateTime before; // exercises played before this were removed
    };

    explicit SchoolServer(QString connectionName);
    ~SchoolServer();
    SchoolServer(const SchoolServer&) = delete;
    SchoolServer& operator=(const SchoolServer&) = delete;

    // Connects as the administrator of the URL (the password from libpq's
    // password file).
    bool open(const HistoryConfig& admin);
    void close();

    // Creates or brings up to date the roles, the schema and its tables,
    // the grants, the functions and the policies. The pupils' password is
    // asked only when their role is made. Without keepMonths the period
    // set before stays (24 months the first time).
    bool setUp(std::optional<int> keepMonths, const PasswordSource& pupilPassword, SetupReport* report);
    // Makes a teacher's login, or updates it, with exactly these classes.
    // A new login needs a password; one that exists keeps hers when the
    // answer is empty (or nobody is asked).
    bool setTeacher(const QString& name, const QStringList& classes, const PasswordSource& password,
                    TeacherReport* report);
    // Removes the exercises older than the keeping period.
    bool removeOld(const QDateTime& now, MaintenanceReport* report);

    Fault fault() const { return fault_; }
    ServerStore::Fault connectFault() const { return connectFault_; }
    // The server's own words for the last failure (never a password).
    const QString& errorText() const { return errorText_; }
    QString databaseName() const { return database_; }

    // SQL text for the statements that take no parameters (roles and
    // passwords): a quoted identifier and a quoted string constant.
    static QString identifier(const QString& name);
    static QString literal(const QString& text);
    // Whether a teacher's login may have this name.
    static bool isTeacherName(const QString& name);

private:
    bool exec(const QString& sql, const QVariantList& binds = {}, QSqlQuery* out = nullptr);
    std::optional<QVariantList> row(const QString& sql, const QVariantList& binds = {});
    bool begin();
    bool commit();
    bool fail(Fault f, const QString& text = {});
    bool rollbackAndFail();
    bool checkAdmin();
    bool isSetUp();
    std::optional<QString> passwordHash(const QString& password, const QString& role);

    bool setUpRoles(const PasswordSource& pupilPassword, SetupReport* report);
    bool setUpSchema(SetupReport* report);
    bool createTables();
    bool setUpObjects(std::optional<int> keepMonths, SetupReport* report);
    bool setUpFunctions();
    bool setUpPolicies();
    bool setUpGrants();
    bool removeStrangers(SetupReport* report);

    QString name_;
    QSqlDatabase db_;
    HistoryConfig admin_;
    QString database_;
    bool superuser_ = false;
    Fault fault_ = Fault::None;
    ServerStore::Fault connectFault_ = ServerStore::Fault::None;
    QString errorText_;
};

} // namespace lumo
