// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/schoolsetup.h"

#include "history/recordtext.h"

#include <QLibrary>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <atomic>

namespace lumo {

// The pupils' login role and the schema share one name; the policy table and many SQL strings
// below spell these names out literally, so a change here must be made there too.
const QString SchoolServer::ownerRole = QStringLiteral("lumo_owner");
const QString SchoolServer::pupilRole = QStringLiteral("lumo");
const QString SchoolServer::teacherGroup = QStringLiteral("lumo_teacher");
const QString SchoolServer::schemaName = QStringLiteral("lumo");

namespace {

// One administrator at a time: two set-ups at once would each see the
// other's half-made roles.
constexpr qint64 setupLock = 0x4c756d6f5363686c; // "LumoSchl"

// What Lumo makes in its schema; anything else there is someone else's.
const QStringList& ownTables()
{
    // setUpSchema moves only these tables to the owner role, and setUpObjects reports any relation
    // in the schema that is neither listed here nor in ownIndexes().
    static const QStringList names{QStringLiteral("exercises"), QStringLiteral("lumo_schema"),
                                   QStringLiteral("teacher_classes"), QStringLiteral("lumo_settings")};
    return names;
}

const QStringList& ownIndexes()
{
    // Compared with relation names from pg_class in setUpObjects, where indexes appear beside
    // tables; an index not named here is reported as unknown.
    static const QStringList names{QStringLiteral("exercises_pkey"), QStringLiteral("exercises_by_player"),
                                   QStringLiteral("teacher_classes_pkey"), QStringLiteral("lumo_settings_pkey")};
    return names;
}

// setUpFunctions compares body with the stored prosrc, the text between the $lumo$ quotes,
// character for character, so changing even a space in a body makes the next set-up drop and
// recreate that function.
struct Function {
    const char* signature; // as to_regprocedure() takes it
    const char* head;      // CREATE FUNCTION ... AS
    const char* body;      // between the dollar quotes
};

// Each runs as the owner, with a search path no other role can write to:
// every name in them is written out in full.
const Function functions[] = {
    // Whether a row is on the server; the pupils' reading policy hides
    // every stored row with it.
    {"lumo.exercise_stored(text)",
     "CREATE FUNCTION lumo.exercise_stored(wanted text) RETURNS boolean "
     "LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS ",
     " SELECT EXISTS (SELECT 1 FROM lumo.exercises WHERE uuid = wanted) "},
    // A row sent again is let go before any check: the server keeps the
    // first, and the computer that sent it hears that all went well.
    {"lumo.skip_stored_exercise()",
     "CREATE FUNCTION lumo.skip_stored_exercise() RETURNS trigger "
     "LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS ",
     " BEGIN IF EXISTS (SELECT 1 FROM lumo.exercises WHERE uuid = NEW.uuid) THEN RETURN NULL; END IF; "
     "RETURN NEW; END "},
    // A pupil's own progress: the rows of one name in one class.
    {"lumo.pupil_exercises(text,text)",
     "CREATE FUNCTION lumo.pupil_exercises(wanted_player text, wanted_class text) "
     "RETURNS SETOF lumo.exercises LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp "
     "AS ",
     " SELECT e.* FROM lumo.exercises e WHERE wanted_class <> '' AND btrim(wanted_player) <> '' "
     "AND e.class_name = wanted_class AND lower(btrim(e.player)) = lower(btrim(wanted_player)) "
     "ORDER BY e.played_at, e.uuid "},
};

// One row-level policy; setUpPolicies builds its statement from these fields, and removeStrangers
// keeps each policy whose table and name appear in the list below.
struct Policy {
    const char* table;
    const char* name;
    char command; // as pg_policy.polcmd: r select, a insert, d delete
    const char* roles;
    const char* usingExpr; // null for an insert
    const char* checkExpr; // only for an insert
};

#define LUMO_HER_CLASSES                                                                                         \
    "class_name IN (SELECT t.class_name FROM lumo.teacher_classes t WHERE t.teacher = current_user)"

// Together these let pupils insert any row while reading none already on the server, which is
// every row of the table; teachers read and delete only rows whose class teacher_classes lists for
// their own login.
const Policy policies[] = {
    {"exercises", "pupils_add", 'a', "lumo", nullptr, "true"},
    {"exercises", "pupils_read_nothing_stored", 'r', "lumo", "NOT lumo.exercise_stored(uuid)", nullptr},
    {"exercises", "teachers_read_own_classes", 'r', "lumo_teacher", LUMO_HER_CLASSES, nullptr},
    {"exercises", "teachers_delete_own_classes", 'd', "lumo_teacher", LUMO_HER_CLASSES, nullptr},
    {"teacher_classes", "teachers_read_own_rows", 'r', "lumo_teacher", "teacher = current_user", nullptr},
};

#undef LUMO_HER_CLASSES

// Maps a pg_policy.polcmd letter to its SQL keyword; 'r' and any letter not listed fall to SELECT.
const char* commandWord(char c)
{
    switch (c) {
    case 'a': return "INSERT";
    case 'd': return "DELETE";
    default: return "SELECT";
    }
}

// True for any character below 0x20, such as a tab or a newline, and for 0x7f; teacher and class
// names holding one are refused.
bool hasControl(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

} // namespace

SchoolServer::SchoolServer(QString connectionName) : name_(std::move(connectionName)) {}

SchoolServer::~SchoolServer()
{
    close();
}

// removeDatabase runs only after db_ is reset, so no handle held by this object still uses the
// named connection.
void SchoolServer::close()
{
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
    }
}

// Always double-quoted with inner quotes doubled: Anna becomes "Anna" and keeps its capital, and
// a"b becomes "a""b".
QString SchoolServer::identifier(const QString& name)
{
    QString s = name;
    s.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Quotes are doubled in either form: O'Neil gives 'O''Neil', while a\b takes the E form and gives
// E'a\\b'.
QString SchoolServer::literal(const QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    // With standard_conforming_strings off a backslash would escape; in
    // the E'' form it always does, so it is doubled there.
    if (s.contains(QLatin1Char('\\'))) {
        s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        return QStringLiteral("E'") + s + QLatin1Char('\'');
    }
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// The length counts UTF-8 bytes, not characters: 32 letters of two bytes each make 64 and are
// refused. Surrounding spaces, control characters and the reserved words in any case are refused
// as well.
bool SchoolServer::isTeacherName(const QString& name)
{
    // PostgreSQL keeps 63 bytes of a name; "pg_" is its own, and these are
    // words a role cannot be called or roles of Lumo's.
    static const QStringList reserved{QStringLiteral("public"),
                                      QStringLiteral("none"),
                                      QStringLiteral("current_user"),
                                      QStringLiteral("session_user"),
                                      QStringLiteral("current_role"),
                                      ownerRole,
                                      pupilRole,
                                      teacherGroup};
    return !name.isEmpty() && name == name.trimmed() && name.toUtf8().size() <= 63 && !hasControl(name)
        && !name.startsWith(QLatin1String("pg_"), Qt::CaseInsensitive)
        && !reserved.contains(name, Qt::CaseInsensitive);
}

// Records the fault and its text and returns false, so a caller can end with return fail(...).
bool SchoolServer::fail(Fault f, const QString& text)
{
    fault_ = f;
    errorText_ = text;
    return false;
}

// The ROLLBACK runs on a bare query and its outcome is ignored; the fault and text of the step
// that failed are put back, so the caller sees that step's error.
bool SchoolServer::rollbackAndFail()
{
    const Fault f = fault_;
    const QString text = errorText_;
    QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
    fault_ = f;
    errorText_ = text;
    return false;
}

// Without binds the text is run as it stands; with them it is prepared and the values bound in
// order, one per "?". Passing out lets the caller read the result rows, otherwise a local query is
// used and dropped. Each failure goes through fail(), so fault_ and errorText_ describe the last
// statement that failed.
bool SchoolServer::exec(const QString& sql, const QVariantList& binds, QSqlQuery* out)
{
    QSqlQuery local(db_);
    QSqlQuery& q = out ? *out : local;
    q.setForwardOnly(true);
    bool ok = false;
    if (binds.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (const QVariant& v : binds)
            q.addBindValue(v);
        ok = ok && q.exec();
    }
    if (!ok) {
        const QSqlError e = q.lastError();
        // 42501: insufficient_privilege; a login that is no administrator.
        return fail(e.nativeErrorCode() == QLatin1String("42501") ? Fault::NotAdmin : Fault::Failed,
                    (e.databaseText().isEmpty() ? e.text() : e.databaseText()).simplified());
    }
    return true;
}

// nullopt means the statement failed; an empty list means it returned no row; otherwise the values
// of the first row only. Callers treat the empty list as "does not exist".
std::optional<QVariantList> SchoolServer::row(const QString& sql, const QVariantList& binds)
{
    QSqlQuery q(db_);
    if (!exec(sql, binds, &q))
        return std::nullopt;
    QVariantList values;
    if (q.next()) {
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i);
    }
    return values;
}

// The transaction-scoped advisory lock needs an open transaction, so it follows BEGIN; COMMIT or
// ROLLBACK releases it, and another administrator's begin() waits on it until then. SET LOCAL
// likewise lasts only until the transaction ends.
bool SchoolServer::begin()
{
    // Every name below is written out with its schema; none is looked up
    // where another role could have put one of its own.
    return exec(QStringLiteral("BEGIN"))
        && exec(QStringLiteral("SELECT pg_catalog.pg_advisory_xact_lock(?)"), {QVariant(setupLock)})
        && exec(QStringLiteral("SET LOCAL search_path = pg_catalog, pg_temp"));
}

bool SchoolServer::commit()
{
    return exec(QStringLiteral("COMMIT"));
}

// Every earlier fault is cleared first, so a failed open() leaves only its own. The port is set
// only when positive, leaving the driver's default otherwise. admin_ is kept for createTables(),
// which opens a second connection with the same settings.
bool SchoolServer::open(const HistoryConfig& admin)
{
    close();
    fault_ = Fault::None;
    connectFault_ = ServerStore::Fault::None;
    errorText_.clear();
    if (!admin.hasServer()) {
        connectFault_ = ServerStore::Fault::Failed;
        return fail(Fault::Connect, admin.problem());
    }
    admin_ = admin;
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name_);
    if (!db_.isValid()) {
        connectFault_ = ServerStore::Fault::Failed;
        return fail(Fault::Connect, QStringLiteral("the PostgreSQL driver of Qt SQL is missing"));
    }
    const ServerParams& p = admin.params();
    db_.setHostName(p.hostName);
    if (p.port > 0)
        db_.setPort(p.port);
    db_.setDatabaseName(p.databaseName);
    db_.setUserName(p.userName);
    db_.setConnectOptions(p.connectOptions);
    if (!db_.open()) {
        const QSqlError e = db_.lastError();
        connectFault_ = ServerStore::classify(e, true);
        close();
        return fail(Fault::Connect, e.text().simplified());
    }
    return true;
}

// The single row gives superuser, CREATEROLE, whether this login owns the current database, and
// that database's name. A non-superuser passes only with both middle values true; no row at all
// also counts as no administrator. superuser_ and database_ are kept for the set-up steps.
bool SchoolServer::checkAdmin()
{
    const auto r = row(QStringLiteral("SELECT r.rolsuper, r.rolcreaterole, d.datdba = r.oid, current_database() "
                                      "FROM pg_catalog.pg_roles r, pg_catalog.pg_database d "
                                      "WHERE r.rolname = current_user AND d.datname = current_database()"));
    if (!r)
        return false;
    if (r->size() < 4)
        return fail(Fault::NotAdmin);
    superuser_ = r->at(0).toBool();
    database_ = r->at(3).toString();
    if (!superuser_ && !(r->at(1).toBool() && r->at(2).toBool()))
        return fail(Fault::NotAdmin);
    return true;
}

// Set up means both tables that only the set-up makes exist and the teachers' group role exists; a
// failed query keeps exec's fault, and a false answer gives NotSetUp.
bool SchoolServer::isSetUp()
{
    const auto r = row(QStringLiteral("SELECT to_regclass('lumo.teacher_classes') IS NOT NULL "
                                      "AND to_regclass('lumo.lumo_settings') IS NOT NULL "
                                      "AND EXISTS (SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = ?)"),
                       {teacherGroup});
    if (!r)
        return false;
    if (r->isEmpty() || !r->at(0).toBool())
        return fail(Fault::NotSetUp);
    return true;
}

// Returns nullopt when the driver's handle is not a libpq connection, the password holds a NUL
// that would end it early as C text, libpq's functions cannot be found, or hashing fails. The
// UTF-8 copy is overwritten with zeros once libpq has read it.
std::optional<QString> SchoolServer::passwordHash(const QString& password, const QString& role)
{
    // The server gets the hash, never the password: it could otherwise
    // land in its log with the statement. libpq makes the hash the server
    // asks for (SCRAM-SHA-256 by default); Qt's driver has loaded libpq.
    const QVariant handle = db_.driver() ? db_.driver()->handle() : QVariant();
    const char* type = handle.isValid() ? handle.typeName() : nullptr;
    if (!type || (qstrcmp(type, "PGconn*") != 0 && qstrcmp(type, "pg_conn*") != 0) || password.contains(QChar(0)))
        return std::nullopt;
    void* conn = *static_cast<void* const*>(handle.constData());
    using Encrypt = char* (*)(void*, const char*, const char*, const char*);
    using Free = void (*)(void*);
    // Loaded once for the process, by name and major version; resolve() gives null for a missing
    // symbol, which is checked below.
    static QLibrary pq(QStringLiteral("pq"), 5);
    const auto encrypt = reinterpret_cast<Encrypt>(pq.resolve("PQencryptPasswordConn"));
    const auto release = reinterpret_cast<Free>(pq.resolve("PQfreemem"));
    if (!conn || !encrypt || !release)
        return std::nullopt;
    QByteArray secret = password.toUtf8();
    const QByteArray user = role.toUtf8();
    char* hash = encrypt(conn, secret.constData(), user.constData(), nullptr);
    secret.fill('\0');
    if (!hash)
        return std::nullopt;
    // The buffer belongs to libpq, so the text is copied out before it goes back through
    // PQfreemem.
    QString text = QString::fromLatin1(hash);
    release(hash);
    return text;
}

// The months are checked first (1 to longestKeepMonths, or none to keep what is stored or fall
// back to the default), then the login's rights. Roles and schema are committed in one
// transaction, the tables are made on the owner's own connection, and a second transaction brings
// functions, policies and grants into line. A failure after the first commit leaves that commit's
// roles and schema in place. The report is reset at the start, so it describes only this call.
bool SchoolServer::setUp(std::optional<int> keepMonths, const PasswordSource& pupilPassword, SetupReport* report)
{
    SetupReport local;
    SetupReport& r = report ? *report : local;
    r = {};
    fault_ = Fault::None;
    errorText_.clear();
    if (keepMonths && (*keepMonths < 1 || *keepMonths > longestKeepMonths))
        return fail(Fault::BadValue);
    if (!db_.isOpen())
        return fail(Fault::Connect);
    if (!checkAdmin())
        return false;

    // The roles and the schema's owner first, committed, so that the
    // tables can be made as the owner on a connection of its own.
    if (!begin())
        return false;
    if (!setUpRoles(pupilPassword, &r) || !setUpSchema(&r) || !commit())
        return rollbackAndFail();

    if (!createTables())
        return false;

    if (!begin())
        return false;
    if (!setUpObjects(keepMonths, &r) || !commit())
        return rollbackAndFail();
    return true;
}

bool SchoolServer::setUpRoles(const PasswordSource& pupilPassword, SetupReport* report)
{
    // The query gives whether the role may log in and whether it holds any of the five elevated
    // attributes; no row means the role does not exist.
    const QString roleState = QStringLiteral(
        "SELECT rolcanlogin, rolsuper OR rolcreatedb OR rolcreaterole OR rolreplication OR rolbypassrls "
        "FROM pg_catalog.pg_roles WHERE rolname = ?");
    // Both groups must be NOLOGIN roles; one found with a login or elevated rights is stripped of
    // them rather than recreated, so its members stay.
    for (const QString& group : {ownerRole, teacherGroup}) {
        const auto state = row(roleState, {group});
        if (!state)
            return false;
        if (state->isEmpty()) {
            if (!exec(QStringLiteral("CREATE ROLE ") + identifier(group) + QStringLiteral(" NOLOGIN")))
                return false;
            report->rolesCreated << group;
        } else if (state->at(0).toBool() || state->at(1).toBool()) {
            if (!exec(QStringLiteral("ALTER ROLE ") + identifier(group)
                      + QStringLiteral(" NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS")))
                return false;
        }
    }

    // The pupils' role must log in and hold nothing more. When it is missing, a password is asked
    // for and only its hash reaches the server; an existing role keeps its password.
    const auto pupils = row(roleState, {pupilRole});
    if (!pupils)
        return false;
    if (pupils->isEmpty()) {
        const std::optional<QString> password = pupilPassword ? pupilPassword(false) : std::nullopt;
        if (!password || password->isEmpty())
            return fail(Fault::NoPassword);
        const std::optional<QString> hash = passwordHash(*password, pupilRole);
        if (!hash)
            return fail(Fault::NoHashing);
        if (!exec(QStringLiteral("CREATE ROLE ") + identifier(pupilRole) + QStringLiteral(" LOGIN PASSWORD ")
                  + literal(*hash)))
            return false;
        report->rolesCreated << pupilRole;
    } else if (!pupils->at(0).toBool() || pupils->at(1).toBool()) {
        if (!exec(QStringLiteral("ALTER ROLE ") + identifier(pupilRole)
                  + QStringLiteral(" LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOREPLICATION NOBYPASSRLS")))
            return false;
    }

    // The pupils are in neither group, and the administrator may act as
    // the owner.
    const QString member = QStringLiteral(
        "SELECT 1 FROM pg_catalog.pg_auth_members m WHERE m.roleid = to_regrole(?) AND m.member = to_regrole(?)");
    // A pupil in the owner group could act as the owner, and in the teachers' group read the
    // classes' rows; either membership is revoked.
    for (const QString& group : {ownerRole, teacherGroup}) {
        const auto in = row(member, {group, pupilRole});
        if (!in)
            return false;
        if (!in->isEmpty()
            && !exec(QStringLiteral("REVOKE ") + identifier(group) + QStringLiteral(" FROM ")
                     + identifier(pupilRole)))
            return false;
    }
    // A non-superuser needs membership in the owner role for the SET LOCAL ROLE and OWNER TO
    // statements that follow; a superuser needs none.
    if (!superuser_) {
        const auto may =
            row(QStringLiteral("SELECT pg_catalog.pg_has_role(current_user, ?, 'MEMBER')"), {ownerRole});
        if (!may)
            return false;
        if (!may->value(0).toBool()
            && !exec(QStringLiteral("GRANT ") + identifier(ownerRole) + QStringLiteral(" TO CURRENT_USER")))
            return false;
    }

    // Into the database, and nothing more there.
    const QString db = identifier(database_);
    // A database owned by the pupils' role would give the pupils an owner's rights over it, so it
    // moves to the owner role and the report says so.
    const auto dbOwner =
        row(QStringLiteral("SELECT pg_catalog.pg_get_userbyid(datdba) FROM pg_catalog.pg_database "
                           "WHERE datname = current_database()"));
    if (!dbOwner)
        return false;
    if (dbOwner->value(0).toString() == pupilRole) {
        if (!exec(QStringLiteral("ALTER DATABASE ") + db + QStringLiteral(" OWNER TO ") + identifier(ownerRole)))
            return false;
        report->ownershipMoved = true;
    }
    const QString grantees = identifier(pupilRole) + QStringLiteral(", ") + identifier(teacherGroup);
    // Every database right is taken back from PUBLIC, the pupils and the teachers, and the last
    // two get CONNECT alone.
    return exec(QStringLiteral("REVOKE ALL ON DATABASE ") + db + QStringLiteral(" FROM PUBLIC, ") + grantees)
        && exec(QStringLiteral("GRANT CONNECT ON DATABASE ") + db + QStringLiteral(" TO ") + grantees);
}

bool SchoolServer::setUpSchema(SetupReport* report)
{
    // Before PostgreSQL 15 everyone may create in the public schema.
    const auto pub = row(QStringLiteral("SELECT to_regnamespace('public') IS NOT NULL"));
    if (!pub)
        return false;
    if (pub->value(0).toBool() && !exec(QStringLiteral("REVOKE CREATE ON SCHEMA public FROM PUBLIC")))
        return false;

    const auto owner =
        row(QStringLiteral("SELECT pg_catalog.pg_get_userbyid(nspowner) FROM pg_catalog.pg_namespace "
                           "WHERE nspname = ?"),
            {schemaName});
    if (!owner)
        return false;
    const QString schema = identifier(schemaName);
    // A missing schema is made with the owner role as its owner; with nothing to move, the rest of
    // this method is skipped.
    if (owner->isEmpty())
        return exec(QStringLiteral("CREATE SCHEMA ") + schema + QStringLiteral(" AUTHORIZATION ")
                    + identifier(ownerRole));

    // Laid out the earlier way: the pupils' role owns the schema and the
    // tables. They move to the owner, rows and all.
    QStringList formerOwners;
    // The roles owning the schema or one of Lumo's tables: a non-superuser may change an owner
    // only as a member of the current one, so each is granted to this login below, once.
    if (owner->value(0).toString() != ownerRole)
        formerOwners << owner->value(0).toString();
    // Ordinary and partitioned tables in the schema not owned by the owner role; of these, only
    // the names in ownTables() move.
    QSqlQuery tables(db_);
    if (!exec(
            QStringLiteral("SELECT c.relname, pg_catalog.pg_get_userbyid(c.relowner) FROM pg_catalog.pg_class c "
                           "WHERE c.relnamespace = to_regnamespace(?) AND c.relkind IN ('r', 'p') "
                           "AND pg_catalog.pg_get_userbyid(c.relowner) <> ?"),
            {schemaName, ownerRole}, &tables))
        return false;
    QStringList moving;
    while (tables.next()) {
        if (ownTables().contains(tables.value(0).toString())) {
            moving << tables.value(0).toString();
            formerOwners << tables.value(1).toString();
        }
    }
    // All rows are read and the query finished before the ALTER statements below run on this
    // connection.
    tables.finish();
    if (!superuser_) {
        formerOwners.removeDuplicates();
        for (const QString& former : std::as_const(formerOwners)) {
            if (!exec(QStringLiteral("GRANT ") + identifier(former) + QStringLiteral(" TO CURRENT_USER")))
                return false;
        }
    }
    if (owner->value(0).toString() != ownerRole) {
        if (!exec(QStringLiteral("ALTER SCHEMA ") + schema + QStringLiteral(" OWNER TO ")
                  + identifier(ownerRole)))
            return false;
        report->ownershipMoved = true;
    }
    for (const QString& table : std::as_const(moving)) {
        if (!exec(QStringLiteral("ALTER TABLE ") + schema + QLatin1Char('.') + identifier(table)
                  + QStringLiteral(" OWNER TO ") + identifier(ownerRole)))
            return false;
        report->ownershipMoved = true;
    }

    // A function of Lumo's name that another role made would stand in the
    // way of the owner's (and run with its maker's rights).
    QSqlQuery strangers(db_);
    // regprocedure's text is the full qualified signature, such as lumo.pupil_exercises(text,
    // text), which DROP FUNCTION takes as it stands; CASCADE also drops any trigger or policy
    // built on it.
    if (!exec(QStringLiteral("SELECT p.oid::regprocedure::text FROM pg_catalog.pg_proc p "
                             "WHERE p.pronamespace = to_regnamespace(?) AND p.proname IN "
                             "('exercise_stored', 'skip_stored_exercise', 'pupil_exercises') "
                             "AND pg_catalog.pg_get_userbyid(p.proowner) <> ?"),
              {schemaName, ownerRole}, &strangers))
        return false;
    QStringList drop;
    while (strangers.next())
        drop << strangers.value(0).toString();
    strangers.finish();
    for (const QString& f : std::as_const(drop)) {
        if (!exec(QStringLiteral("DROP FUNCTION ") + f + QStringLiteral(" CASCADE")))
            return false;
        report->removed << f;
    }
    return true;
}

// The "-owner" suffix keeps this second connection from replacing this object's own. Its settings
// make that session run as the owner role with the schema first on its search path, so the store's
// tables are made there and owned by the owner; this needs the roles of the first transaction
// committed. A NoAccess fault from the store is reported as NotAdmin.
bool SchoolServer::createTables()
{
    // The tables themselves are made the way every computer makes them on
    // a new server, only as the owner and in the owner's schema.
    ServerStore store(name_ + QStringLiteral("-owner"));
    if (store.open(admin_.withSessionSetting(QStringLiteral("role"), ownerRole)
                       .withSessionSetting(QStringLiteral("search_path"), schemaName)))
        return true;
    return fail(store.fault() == ServerStore::Fault::NoAccess ? Fault::NotAdmin : Fault::Failed,
                store.errorText().simplified());
}

bool SchoolServer::setUpObjects(std::optional<int> keepMonths, SetupReport* report)
{
    // From here the transaction runs as the owner role, so whatever it creates belongs to that
    // role; the search path is pinned again, and every name below is written with its schema.
    if (!exec(QStringLiteral("SET LOCAL ROLE ") + identifier(ownerRole))
        || !exec(QStringLiteral("SET LOCAL search_path = pg_catalog, pg_temp")))
        return false;
    // These are the two tables isSetUp() looks for; IF NOT EXISTS lets each later set-up pass over
    // them.
    if (!exec(QStringLiteral("CREATE TABLE IF NOT EXISTS lumo.teacher_classes (teacher TEXT NOT NULL, "
                             "class_name TEXT NOT NULL, PRIMARY KEY (teacher, class_name))"))
        || !exec(QStringLiteral("CREATE TABLE IF NOT EXISTS lumo.lumo_settings (name TEXT PRIMARY KEY, "
                                "value TEXT NOT NULL)")))
        return false;

    // The keeping period: as given, else as it was, else the default.
    const bool given = keepMonths.has_value();
    // With a value given, a stored one is overwritten only if it differs; without one, the default
    // is stored only when nothing is there. With 24 stored, a call with 6 makes it 6 and a call
    // without months leaves 24. The value read back goes to the report.
    if (!exec(given ? QStringLiteral("INSERT INTO lumo.lumo_settings (name, value) VALUES ('keep_months', ?) "
                                     "ON CONFLICT (name) DO UPDATE SET value = EXCLUDED.value "
                                     "WHERE lumo_settings.value IS DISTINCT FROM EXCLUDED.value")
                    : QStringLiteral("INSERT INTO lumo.lumo_settings (name, value) VALUES ('keep_months', ?) "
                                     "ON CONFLICT (name) DO NOTHING"),
              {QString::number(given ? *keepMonths : defaultKeepMonths)}))
        return false;
    const auto keep = row(QStringLiteral("SELECT value FROM lumo.lumo_settings WHERE name = 'keep_months'"));
    if (!keep)
        return false;
    report->keepMonths = keep->value(0).toInt();

    // Strangers go first so none outlives these changes; functions precede policies because
    // pupils_read_nothing_stored calls exercise_stored(), and a function dropped with CASCADE
    // takes that policy along for setUpPolicies to make again; grants are settled last.
    if (!removeStrangers(report) || !setUpFunctions() || !setUpPolicies() || !setUpGrants())
        return false;

    // A teacher whose login was dropped leaves no classes behind for a
    // new login of the same name.
    if (!exec(QStringLiteral("DELETE FROM lumo.teacher_classes t WHERE NOT EXISTS "
                             "(SELECT 1 FROM pg_catalog.pg_roles r WHERE r.rolname = t.teacher)")))
        return false;
    const auto count = row(QStringLiteral("SELECT COUNT(*) FROM lumo.exercises"));
    if (!count)
        return false;
    report->exercises = count->value(0).toLongLong();

    // What else lives in the schema is told, and left alone.
    QSqlQuery other(db_);
    // Relations other than TOAST tables, and functions, in the schema. Names are compared without
    // spaces because regprocedure's text reads lumo.pupil_exercises(text, text) while the
    // signature in functions[] has no space after the comma. Anything unknown, a sequence or
    // someone's view, goes to the report and stays.
    if (!exec(QStringLiteral("SELECT c.relname FROM pg_catalog.pg_class c WHERE c.relnamespace = "
                             "to_regnamespace('lumo') AND c.relkind <> 't' "
                             "UNION ALL SELECT p.oid::regprocedure::text FROM pg_catalog.pg_proc p "
                             "WHERE p.pronamespace = to_regnamespace('lumo') ORDER BY 1"),
              {}, &other))
        return false;
    QStringList known = ownTables() + ownIndexes();
    for (const Function& f : functions)
        known << QString::fromLatin1(f.signature);
    while (other.next()) {
        const QString name = other.value(0).toString();
        if (!known.contains(QString(name).remove(QLatin1Char(' '))))
            report->unknown << name;
    }
    return true;
}

bool SchoolServer::setUpFunctions()
{
    for (const Function& f : functions) {
        const auto now = row(QStringLiteral("SELECT p.prosrc, p.prosecdef FROM pg_catalog.pg_proc p "
                                            "WHERE p.oid = to_regprocedure(?)"),
                             {QString::fromLatin1(f.signature)});
        if (!now)
            return false;
        // A function is left alone only when its body matches and it runs with its owner's rights
        // (prosecdef); one missing altogether is simply created.
        if (!now->isEmpty() && now->at(0).toString() == QLatin1String(f.body) && now->at(1).toBool())
            continue;
        // Another version's: made anew (a parameter's name cannot be
        // replaced); what hangs on it, a trigger or a policy, comes back
        // below in this same transaction.
        if (!now->isEmpty()
            && !exec(QStringLiteral("DROP FUNCTION ") + QLatin1String(f.signature) + QStringLiteral(" CASCADE")))
            return false;
        // The body sits between $lumo$ tags, so the quotes inside it need no escaping.
        if (!exec(QLatin1String(f.head) + QStringLiteral("$lumo$") + QLatin1String(f.body)
                  + QStringLiteral("$lumo$")))
            return false;
    }
    // Functions are executable by PUBLIC unless revoked. After this only the pupils may call
    // exercise_stored() and pupil_exercises(), the first because their reading policy runs it with
    // their rights; skip_stored_exercise() gets no grant.
    const QString all = QStringLiteral("lumo.exercise_stored(text), lumo.skip_stored_exercise(), "
                                       "lumo.pupil_exercises(text, text)");
    const QString grantees = identifier(pupilRole) + QStringLiteral(", ") + identifier(teacherGroup);
    if (!exec(QStringLiteral("REVOKE ALL ON FUNCTION ") + all + QStringLiteral(" FROM PUBLIC, ") + grantees)
        || !exec(QStringLiteral("GRANT EXECUTE ON FUNCTION lumo.exercise_stored(text), "
                                "lumo.pupil_exercises(text, text) TO ")
                 + identifier(pupilRole)))
        return false;

    // tgenabled 'O' is the code for a trigger enabled in the normal way; a missing trigger is
    // created, and any other code, such as a disabled one, is set back to enabled.
    const auto trigger = row(QStringLiteral("SELECT tgenabled FROM pg_catalog.pg_trigger WHERE tgrelid = "
                                            "'lumo.exercises'::regclass AND tgname = 'exercises_once'"));
    if (!trigger)
        return false;
    if (trigger->isEmpty())
        return exec(QStringLiteral("CREATE TRIGGER exercises_once BEFORE INSERT ON lumo.exercises "
                                   "FOR EACH ROW EXECUTE FUNCTION lumo.skip_stored_exercise()"));
    if (trigger->at(0).toString() != QLatin1String("O"))
        return exec(QStringLiteral("ALTER TABLE lumo.exercises ENABLE TRIGGER exercises_once"));
    return true;
}

// Lists every non-internal trigger except exercises_once bound to skip_stored_exercise(), every
// rule except _RETURN, which each view carries, and every policy on the schema's tables. The
// policies named in policies[] are kept and all the others dropped; a report entry reads, for
// example, "trigger audit (exercises)".
bool SchoolServer::removeStrangers(SetupReport* report)
{
    // Lumo's tables carry Lumo's triggers, rules and policies, and no
    // other: one made by a pupil while the pupils owned the tables could
    // undo everything here.
    QStringList ownPolicies;
    for (const Policy& p : policies)
        ownPolicies << QLatin1String(p.table) + QLatin1Char('.') + QLatin1String(p.name);
    QSqlQuery q(db_);
    if (!exec(
            QStringLiteral(
                "SELECT 'TRIGGER', t.tgname, c.relname FROM pg_catalog.pg_trigger t JOIN pg_catalog.pg_class c "
                "ON c.oid = t.tgrelid WHERE c.relnamespace = to_regnamespace('lumo') AND NOT t.tgisinternal "
                "AND NOT (t.tgname = 'exercises_once' AND c.relname = 'exercises' "
                "AND t.tgfoid IS NOT DISTINCT FROM to_regprocedure('lumo.skip_stored_exercise()')) "
                "UNION ALL SELECT 'RULE', r.rulename, c.relname FROM pg_catalog.pg_rewrite r "
                "JOIN pg_catalog.pg_class c ON c.oid = r.ev_class WHERE c.relnamespace = "
                "to_regnamespace('lumo') AND r.rulename <> '_RETURN' "
                "UNION ALL SELECT 'POLICY', p.polname, c.relname FROM pg_catalog.pg_policy p "
                "JOIN pg_catalog.pg_class c ON c.oid = p.polrelid WHERE c.relnamespace = to_regnamespace('lumo') "
                "ORDER BY 3, 1, 2"),
            {}, &q))
        return false;
    QList<QStringList> drop;
    while (q.next()) {
        const QString kind = q.value(0).toString();
        const QString name = q.value(1).toString();
        const QString table = q.value(2).toString();
        if (kind == QLatin1String("POLICY") && ownPolicies.contains(table + QLatin1Char('.') + name))
            continue;
        drop << QStringList{kind, name, table};
    }
    q.finish();
    for (const QStringList& d : std::as_const(drop)) {
        if (!exec(QStringLiteral("DROP ") + d[0] + QLatin1Char(' ') + identifier(d[1])
                  + QStringLiteral(" ON lumo.") + identifier(d[2])))
            return false;
        report->removed << d[0].toLower() + QLatin1Char(' ') + d[1] + QStringLiteral(" (") + d[2]
                + QLatin1Char(')');
    }
    return true;
}

// Row-level security is switched on for both tables, since policies on a table without it have no
// effect.
bool SchoolServer::setUpPolicies()
{
    for (const QString& table : {QStringLiteral("exercises"), QStringLiteral("teacher_classes")}) {
        const auto on =
            row(QStringLiteral("SELECT relrowsecurity FROM pg_catalog.pg_class WHERE oid = ?::regclass"),
                {QString(QStringLiteral("lumo.") + table)});
        if (!on)
            return false;
        if (!on->value(0).toBool()
            && !exec(QStringLiteral("ALTER TABLE lumo.") + table + QStringLiteral(" ENABLE ROW LEVEL SECURITY")))
            return false;
    }
    for (const Policy& p : policies) {
        const QString on = QStringLiteral(" ON lumo.") + QLatin1String(p.table);
        const QString name = QLatin1String(p.name);
        const QString rules = QStringLiteral(" TO ") + QLatin1String(p.roles)
            + (p.usingExpr ? QStringLiteral(" USING (") + QLatin1String(p.usingExpr) + QLatin1Char(')')
                           : QString())
            + (p.checkExpr ? QStringLiteral(" WITH CHECK (") + QLatin1String(p.checkExpr) + QLatin1Char(')')
                           : QString());
        const auto now = row(QStringLiteral("SELECT polcmd::text, polpermissive FROM pg_catalog.pg_policy "
                                            "WHERE polrelid = ?::regclass AND polname = ?"),
                             {QString(QStringLiteral("lumo.") + QLatin1String(p.table)), name});
        if (!now)
            return false;
        // A policy kept in place must have the same command and be permissive; ALTER POLICY can
        // change neither, so one that differs is dropped and made anew, permissive as CREATE
        // POLICY makes it by default.
        const bool same =
            !now->isEmpty() && now->at(0).toString() == QString(QLatin1Char(p.command)) && now->at(1).toBool();
        if (!now->isEmpty() && !same && !exec(QStringLiteral("DROP POLICY ") + name + on))
            return false;
        // Altered to the same words when it is there: changes nothing.
        const QString sql = same ? QString(QStringLiteral("ALTER POLICY ") + name + on + rules)
                                 : QString(QStringLiteral("CREATE POLICY ") + name + on + QStringLiteral(" FOR ")
                                           + QLatin1String(commandWord(p.command)) + rules);
        if (!exec(sql))
            return false;
    }
    return true;
}

bool SchoolServer::setUpGrants()
{
    // Every right on Lumo's tables is taken back from everyone but the
    // owner, and given again as each role needs it, always in one order.
    const QString pupils = identifier(pupilRole);
    const QString teachers = identifier(teacherGroup);
    // lumo_settings gets no grant at all, so after the revoke only its owner reaches it.
    const QList<std::pair<QString, QStringList>> grants{
        {QStringLiteral("exercises"),
         {QStringLiteral("INSERT ON lumo.exercises TO ") + pupils,
          // The key alone, so that "ON CONFLICT (uuid) DO NOTHING" may be
          // asked; the pupils' policy shows them no stored row.
          QStringLiteral("SELECT (uuid) ON lumo.exercises TO ") + pupils,
          QStringLiteral("SELECT, DELETE ON lumo.exercises TO ") + teachers}},
        {QStringLiteral("lumo_schema"),
         {QStringLiteral("SELECT ON lumo.lumo_schema TO ") + pupils + QStringLiteral(", ") + teachers}},
        {QStringLiteral("teacher_classes"), {QStringLiteral("SELECT ON lumo.teacher_classes TO ") + teachers}},
        {QStringLiteral("lumo_settings"), {}},
    };
    for (const auto& [table, given] : grants) {
        QSqlQuery q(db_);
        // Grantees from the table's own rights and from its columns' rights, leaving out PUBLIC
        // (grantee 0) and the owner; a column grant such as SELECT (uuid) shows only in
        // pg_attribute.
        if (!exec(QStringLiteral(
                      "SELECT DISTINCT a.grantee::regrole::text FROM pg_catalog.pg_class c, "
                      "LATERAL pg_catalog.aclexplode(c.relacl) a WHERE c.oid = ?::regclass AND a.grantee <> 0 "
                      "AND a.grantee <> c.relowner UNION SELECT DISTINCT a.grantee::regrole::text "
                      "FROM pg_catalog.pg_attribute t, LATERAL pg_catalog.aclexplode(t.attacl) a, "
                      "pg_catalog.pg_class c WHERE t.attrelid = ?::regclass AND c.oid = t.attrelid "
                      "AND a.grantee <> 0 AND a.grantee <> c.relowner ORDER BY 1"),
                  {QString(QStringLiteral("lumo.") + table), QString(QStringLiteral("lumo.") + table)}, &q))
            return false;
        // regrole's text is already quoted where it must be.
        QStringList from{QStringLiteral("PUBLIC"), pupils, teachers};
        // PUBLIC, pupils and teachers are already listed; every other grantee found is revoked
        // together with them in one statement.
        while (q.next()) {
            const QString g = q.value(0).toString();
            if (g != pupilRole && g != teacherGroup)
                from << g;
        }
        q.finish();
        if (!exec(QStringLiteral("REVOKE ALL ON lumo.") + table + QStringLiteral(" FROM ")
                  + from.join(QStringLiteral(", "))))
            return false;
        for (const QString& g : given) {
            if (!exec(QStringLiteral("GRANT ") + g))
                return false;
        }
    }
    // The schema likewise: USAGE for pupils and teachers and no other schema right for them or
    // PUBLIC.
    const QString schema = identifier(schemaName);
    return exec(QStringLiteral("REVOKE ALL ON SCHEMA ") + schema + QStringLiteral(" FROM PUBLIC, ") + pupils
                + QStringLiteral(", ") + teachers)
        && exec(QStringLiteral("GRANT USAGE ON SCHEMA ") + schema + QStringLiteral(" TO ") + pupils
                + QStringLiteral(", ") + teachers);
}

// Brings one teacher login in line: created if missing, password changed when one is given, and
// her rows in teacher_classes made exactly the wanted classes. Every check runs before the
// transaction, so a refused call changes nothing.
bool SchoolServer::setTeacher(const QString& name, const QStringList& classes, const PasswordSource& password,
                              TeacherReport* report)
{
    TeacherReport local;
    TeacherReport& r = report ? *report : local;
    r = {};
    fault_ = Fault::None;
    errorText_.clear();
    if (!isTeacherName(name))
        return fail(Fault::BadName);
    // Class names are trimmed and repeats dropped: " 5a", "5a" and "6b" give 5a and 6b. One empty
    // or control-holding name refuses the whole call, and so does a list left empty.
    QStringList wanted;
    for (const QString& c : classes) {
        const QString t = c.trimmed();
        if (t.isEmpty() || hasControl(t))
            return fail(Fault::BadClass);
        if (!wanted.contains(t))
            wanted << t;
    }
    if (wanted.isEmpty())
        return fail(Fault::BadClass);
    if (!db_.isOpen())
        return fail(Fault::Connect);
    if (!checkAdmin() || !isSetUp())
        return false;

    // One row per role of that name, telling whether it is a member of the teachers' group; no row
    // means the login is to be created.
    const auto role =
        row(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_auth_members m WHERE m.member = r.oid "
                           "AND m.roleid = to_regrole(?)) FROM pg_catalog.pg_roles r WHERE r.rolname = ?"),
            {teacherGroup, name});
    if (!role)
        return false;
    r.created = role->isEmpty();
    // Any other role of that name (the administrator's own, say) is left
    // as it is: its password must not change here.
    if (!r.created && !role->at(0).toBool())
        return fail(Fault::NameTaken);

    // Asked, and not given: nothing changes. Given empty: hers stays.
    std::optional<QString> secret = password ? password(!r.created) : std::optional<QString>(QString());
    // Without a callback the password counts as given empty: an existing teacher keeps hers, while
    // a new login, which needs one, is refused.
    if (!secret || (r.created && secret->isEmpty()))
        return fail(Fault::NoPassword);
    if (secret->isEmpty())
        secret.reset();
    std::optional<QString> hash;
    if (secret) {
        hash = passwordHash(*secret, name);
        // The plain text is overwritten once hashed, whether or not hashing worked.
        secret->fill(QChar(0));
        if (!hash)
            return fail(Fault::NoHashing);
    }

    const QString who = identifier(name);
    if (!begin())
        return false;
    bool ok = true;
    // Only the hash is written into the statement; a new login joins the teachers' group in that
    // same statement.
    if (r.created)
        ok = exec(QStringLiteral("CREATE ROLE ") + who + QStringLiteral(" LOGIN PASSWORD ") + literal(*hash)
                  + QStringLiteral(" IN ROLE ") + identifier(teacherGroup));
    else if (hash)
        ok = exec(QStringLiteral("ALTER ROLE ") + who + QStringLiteral(" PASSWORD ") + literal(*hash));
    // The role changes come before SET LOCAL ROLE: the owner role is kept without CREATEROLE, so
    // only the administrator may alter logins, while teacher_classes is changed as its owner.
    r.passwordChanged = ok && hash.has_value();
    // Her psql, like the game, finds Lumo's tables by their plain names.
    ok = ok
        && exec(QStringLiteral("ALTER ROLE ") + who + QStringLiteral(" SET search_path = ")
                + identifier(schemaName))
        && exec(QStringLiteral("SET LOCAL ROLE ") + identifier(ownerRole));
    QStringList had;
    if (ok) {
        QSqlQuery q(db_);
        ok = exec(QStringLiteral("SELECT class_name FROM lumo.teacher_classes WHERE teacher = ? ORDER BY 1"),
                  {name}, &q);
        while (ok && q.next())
            had << q.value(0).toString();
    }
    // Classes she had but no longer wants are deleted, then wanted ones she lacks are added; the
    // first failure stops the rest, and the whole change rolls back, role and password included.
    for (const QString& c : std::as_const(had)) {
        if (ok && !wanted.contains(c)) {
            ok = exec(QStringLiteral("DELETE FROM lumo.teacher_classes WHERE teacher = ? AND class_name = ?"),
                      {name, c});
            r.removed << c;
        }
    }
    for (const QString& c : std::as_const(wanted)) {
        if (ok && !had.contains(c)) {
            ok = exec(QStringLiteral("INSERT INTO lumo.teacher_classes (teacher, class_name) VALUES (?, ?)"),
                      {name, c});
            r.added << c;
        }
    }
    if (!ok || !commit())
        return rollbackAndFail();
    // The report's classes are the wanted list, deduplicated, in sorted order.
    r.classes = wanted;
    r.classes.sort();
    return true;
}

// No checkAdmin() here: SET LOCAL ROLE succeeds only for a superuser or a member of the owner
// role. A stored value that is not a number or is below 1 falls back to the default; with
// keep_months 12, every row played more than 12 months before now is deleted.
bool SchoolServer::removeOld(const QDateTime& now, MaintenanceReport* report)
{
    MaintenanceReport local;
    MaintenanceReport& r = report ? *report : local;
    r = {};
    fault_ = Fault::None;
    errorText_.clear();
    if (!db_.isOpen())
        return fail(Fault::Connect);
    if (!isSetUp())
        return false;
    if (!begin())
        return false;
    if (!exec(QStringLiteral("SET LOCAL ROLE ") + identifier(ownerRole)))
        return rollbackAndFail();
    const auto keep = row(QStringLiteral("SELECT value FROM lumo.lumo_settings WHERE name = 'keep_months'"));
    if (!keep)
        return rollbackAndFail();
    bool numeric = false;
    r.keepMonths = keep->value(0).toInt(&numeric);
    if (!numeric || r.keepMonths < 1)
        r.keepMonths = defaultKeepMonths;
    r.before = now.addMonths(-r.keepMonths);
    // The time is written as text that sorts as time does.
    QSqlQuery q(db_);
    if (!exec(QStringLiteral("DELETE FROM lumo.exercises WHERE played_at < ?"), {recordtext::timestamp(r.before)},
              &q))
        return rollbackAndFail();
    // The number of rows the DELETE removed, read before the commit.
    r.removed = q.numRowsAffected();
    if (!commit())
        return rollbackAndFail();
    return true;
}

} // namespace lumo
