// SPDX-License-Identifier: GPL-3.0-or-later
// The school's server set up for who may do what, on a real PostgreSQL
// server of the test's own: what each role may and may not do, a second
// set-up that changes nothing, a server laid out the earlier way that keeps
// every row, the pupils' one function, the keeping period, and a teacher's
// login through the store and the window's session.
#include "history/historyconfig.h"
#include "history/recordtext.h"
#include "history/schoolsetup.h"
#include "history/serverstore.h"
#include "history/teachersession.h"
#include "history/teacherstore.h"
#include "support/localhistory.h"
#include "support/pgserver.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace lumo;

namespace {

const QString Db = QStringLiteral("school");
const QString JufA = QStringLiteral("juf_a"); // groep 5
const QString JufB = QStringLiteral("juf_b"); // groep 6
// Both teachers share this one password, and runAs uses it for any role named JufA or JufB, so a
// teacher given another password could not log in there.
const QString JufPassword = QStringLiteral("juf-wachtwoord-1");
// A refusal counts as -1, while counted rows are never below 0; runAs returns -2 when it cannot
// log in, so a failed login never passes for a refused statement.
constexpr int Refused = -1;

// An INSERT of a whole exercise as the game writes it, with the given uuid.
QString insertSql(const QString& uuid, const QString& className, const QString& tail = QString())
{
    // The column list comes from recordtext::columnList, so the VALUES list must give one value
    // per column, in that order, or every insert built here fails. Only the uuid and class name
    // vary, and tail goes after the closing parenthesis, e.g. " ON CONFLICT (uuid) DO NOTHING" or
    // " RETURNING *".
    return QStringLiteral("INSERT INTO exercises (") + recordtext::columnList()
        + QStringLiteral(") VALUES ('%1', 'Dirk', '2026-12-01T09:00:00', 3, '1 2 3', '1 2 3', 3, 1, 3, 5, 5, "
                         "'gewoon', 'gekozen', 'pc9', '%2')")
              .arg(uuid, className)
        + tail;
}

} // namespace

// One PostgreSQL server serves the whole run and is started once in initTestCase, while init
// builds the school database and its rows again before each test function.
class TestSchoolSetup : public QObject {
    Q_OBJECT

    test::PgServer server_;
    // Two of the three rows are in groep 5, under "Anna" and "anna ", which differ in case and a
    // trailing space, and one is in groep 6; most expected counts below follow from this 2 and 1
    // split.
    QList<ExerciseRecord> sent_; // what the pupils sent in init()
    // Each connection made by send and runAs takes the next number into its name, such as send1 or
    // as2, so no two share a name.
    int connections_ = 0;
    // True when the last fixture was built for statementsPerRole, so that table's later rows reuse
    // it instead of building it again.
    bool fixtureKept_ = false;

    // The pupils' login "lumo" on the given database, with groep 5 as the class unless another is
    // named.
    HistoryConfig pupils(const QString& className = QStringLiteral("groep 5"), const QString& db = Db) const
    {
        return HistoryConfig::fromUrl(server_.url(QStringLiteral("lumo"), db), className);
    }

    // Opens a new store as the pupils with an empty class name and inserts the rows one by one,
    // returning false at the first failed open or insert; an empty list only opens the store.
    bool send(const QList<ExerciseRecord>& rows, const QString& db = Db)
    {
        ServerStore store(QStringLiteral("send%1").arg(++connections_));
        if (!store.open(pupils(QString(), db)))
            return false;
        for (const ExerciseRecord& r : rows) {
            if (!store.insert(r))
                return false;
        }
        return true;
    }

    // Runs `sql` as `role` in a transaction that is rolled back: the rows
    // it gives or touches, or Refused when the server says no.
    int runAs(const QString& role, const QString& sql, QString* error = nullptr, const QString& database = Db,
              bool keep = false)
    {
        // The connection lives inside the inner block so that db and every query on it are gone
        // before removeDatabase runs at the end.
        const QString name = QStringLiteral("as%1").arg(++connections_);
        int result = Refused;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            const test::PgServer& s = server_;
            // The owner logs in through the administrator's URL and takes lumo_owner with SET
            // LOCAL ROLE, which lasts only until the transaction ends, so the role change goes
            // away with the rollback or commit.
            const bool owner = role == SchoolServer::ownerRole;
            const HistoryConfig c = HistoryConfig::fromUrl(owner ? s.adminUrl(database) : s.url(role, database));
            db.setHostName(c.params().hostName);
            db.setPort(c.params().port);
            db.setDatabaseName(database);
            db.setConnectOptions(c.params().connectOptions);
            // Teachers log in with their name and the shared password; any other role takes its
            // user name from the config built from its URL.
            const bool teacher = role == JufA || role == JufB;
            const bool open =
                teacher ? db.open(role, JufPassword) : (db.setUserName(c.params().userName), db.open());
            if (!open) {
                qWarning() << "cannot log in as" << role << db.lastError().text();
                return -2;
            }
            QSqlQuery q(db);
            q.exec(QStringLiteral("BEGIN"));
            if (owner)
                q.exec(QStringLiteral("SET LOCAL ROLE lumo_owner"));
            // A SELECT is counted by stepping through its rows; any other statement reports
            // numRowsAffected, raised to 0 because Qt gives -1 when the count is unknown, as after
            // DROP or TRUNCATE.
            if (q.exec(sql)) {
                if (q.isSelect()) {
                    result = 0;
                    while (q.next())
                        ++result;
                } else {
                    // A duplicate insert that the server skips affects no row, so it gives 0 here,
                    // not Refused.
                    result = std::max(0, q.numRowsAffected());
                }
            } else if (error) {
                *error = q.lastError().text();
            }
            // The statement is committed only when keep is set and it ran; otherwise it is rolled
            // back, which is what lets the rows of statementsPerRole share one fixture untouched.
            QSqlQuery(db).exec(keep && result != Refused ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase(name);
        return result;
    }

    // What the set-up decides, read from the catalogs: roles, owners,
    // rights, policies, functions, triggers and settings.
    QString snapshot(const QString& db = Db)
    {
        // The rows are sorted on their first five columns, so two snapshots of an unchanged server
        // give the same text. The 'keep' and 'teacher' parts also take in the keeping period and
        // the teachers' classes, so a set-up that altered either would show. The contains check on
        // "policy|pupils_add" below shows that server_.sql joins the fields of a row with '|'.
        return server_.sql(
            QStringLiteral(
                "SELECT 'role', rolname, rolcanlogin::text, rolsuper::text, rolcreatedb::text, "
                "rolcreaterole::text, "
                "rolbypassrls::text "
                "FROM pg_roles WHERE rolname LIKE 'lumo%' OR rolname LIKE 'juf%' "
                "UNION ALL SELECT 'member', m.roleid::regrole::text, m.member::regrole::text, NULL, NULL, NULL, "
                "NULL FROM pg_auth_members m WHERE m.roleid::regrole::text LIKE 'lumo%' "
                "UNION ALL SELECT 'database', datname, pg_get_userbyid(datdba)::text, "
                "(SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(datacl) a), NULL, NULL, NULL "
                "FROM pg_database WHERE datname = current_database() "
                "UNION ALL SELECT 'schema', nspname, pg_get_userbyid(nspowner)::text, "
                "(SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(nspacl) a), NULL, NULL, NULL "
                "FROM pg_namespace WHERE nspname IN ('lumo', 'public') "
                "UNION ALL SELECT 'relation', c.relname, pg_get_userbyid(c.relowner)::text, "
                "(SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(c.relacl) a), "
                "c.relrowsecurity::text, c.relforcerowsecurity::text, "
                "(SELECT string_agg(t.attname || ':' || t.attacl::text, ' ') FROM pg_attribute t "
                "WHERE t.attrelid = c.oid AND t.attacl IS NOT NULL) FROM pg_class c "
                "WHERE c.relnamespace = 'lumo'::regnamespace "
                "UNION ALL SELECT 'policy', polname, polcmd::text, polroles::regrole[]::text, "
                "pg_get_expr(polqual, polrelid), pg_get_expr(polwithcheck, polrelid), polpermissive::text "
                "FROM pg_policy "
                "UNION ALL SELECT 'function', p.oid::regprocedure::text, pg_get_userbyid(p.proowner)::text, "
                "(SELECT string_agg(a::text, ' ' ORDER BY a::text) FROM unnest(p.proacl) a), p.prosrc, "
                "p.prosecdef::text, p.proconfig::text FROM pg_proc p WHERE p.pronamespace = 'lumo'::regnamespace "
                "UNION ALL SELECT 'trigger', tgname, tgenabled::text, tgfoid::regprocedure::text, NULL, NULL, "
                "NULL "
                "FROM pg_trigger WHERE NOT tgisinternal "
                "UNION ALL SELECT 'setting', setrole::regrole::text, setconfig::text, NULL, NULL, NULL, NULL "
                "FROM pg_db_role_setting "
                "UNION ALL SELECT 'keep', name, value, NULL, NULL, NULL, NULL FROM lumo.lumo_settings "
                "UNION ALL SELECT 'teacher', teacher, class_name, NULL, NULL, NULL, NULL FROM "
                "lumo.teacher_classes "
                "ORDER BY 1, 2, 3, 4, 5"),
            db);
    }

private Q_SLOTS:
    // The server is started once for all tests; why carries the reason it could not start.
    void initTestCase()
    {
        QString why;
        QVERIFY2(server_.start(&why), qPrintable(why));
    }

    // A set-up class: two teachers, and rows of two classes that the
    // pupils sent.
    void init()
    {
        // The table of statements rolls back each one: its rows share one.
        const bool table = qstrcmp(QTest::currentTestFunction(), "statementsPerRole") == 0;
        // The first row of statementsPerRole builds the fixture, and later rows skip init as long
        // as fixtureKept_ holds. Any other test sets it false, so the next statementsPerRole run
        // builds afresh; this holds only because runAs rolls every statement of that table back.
        if (table && fixtureKept_)
            return;
        fixtureKept_ = table;
        QVERIFY(server_.makeDatabase(Db));
        QString why;
        QVERIFY2(server_.setUpSchool(Db, &why), qPrintable(why));
        QVERIFY(server_.addTeacher(JufA, JufPassword, {QStringLiteral("groep 5")}, Db));
        QVERIFY(server_.addTeacher(JufB, JufPassword, {QStringLiteral("groep 6")}, Db));
        // Several checks below look up 'ANNA' or " ANNA" and find both groep 5 rows, so names are
        // matched regardless of case and surrounding spaces.
        sent_ = {test::sampleExercise("Anna", "pc1", "groep 5", 0),
                 test::sampleExercise("anna ", "pc2", "groep 5", 1),
                 test::sampleExercise("Cas", "pc3", "groep 6", 2)};
        QVERIFY(send(sent_));
    }

    // What each role may do, and what it is refused; every statement is
    // rolled back after it has run.
    void statementsPerRole_data()
    {
        // result is the number of rows a statement returns or touches, or Refused.
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<int>("result");
        const QString pupil = QStringLiteral("lumo");
        const QString owner = SchoolServer::ownerRole;
        // Each row is titled "role: what it tries", e.g. "lumo: inserts".
        auto row = [](const QString& role, const char* name, const QString& sql, int result) {
            QTest::addRow("%s: %s", qPrintable(role), name) << role << sql << result;
        };
        row(pupil, "inserts", insertSql(QStringLiteral("new-1"), QStringLiteral("groep 5")), 1);
        // The first stored uuid is sent again; with or without ON CONFLICT the expected count is
        // 0, not an error, so a computer's repeated send adds nothing and does not fail.
        row(pupil, "sends again, as every computer does",
            insertSql(QStringLiteral("@stored"), QStringLiteral("groep 5"),
                      QStringLiteral(" ON CONFLICT (uuid) DO NOTHING")),
            0);
        row(pupil, "sends again without ON CONFLICT",
            insertSql(QStringLiteral("@stored"), QStringLiteral("groep 5")), 0);
        // The pupils may not read whole rows or names, yet the uuid column can be selected, and it
        // shows none of the rows already stored.
        row(pupil, "SELECT of the rows", QStringLiteral("SELECT * FROM exercises"), Refused);
        row(pupil, "SELECT of a name", QStringLiteral("SELECT player FROM exercises"), Refused);
        row(pupil, "the key shows no stored row", QStringLiteral("SELECT uuid FROM exercises"), 0);
        // PostgreSQL needs read rights on the columns a RETURNING clause gives back, so this
        // insert is refused as a whole.
        row(pupil, "INSERT ... RETURNING",
            insertSql(QStringLiteral("new-2"), QStringLiteral("groep 5"), QStringLiteral(" RETURNING *")),
            Refused);
        row(pupil, "UPDATE", QStringLiteral("UPDATE exercises SET points = 0"), Refused);
        row(pupil, "DELETE", QStringLiteral("DELETE FROM exercises"), Refused);
        row(pupil, "TRUNCATE", QStringLiteral("TRUNCATE exercises"), Refused);
        row(pupil, "DROP", QStringLiteral("DROP TABLE exercises"), Refused);
        row(pupil, "CREATE TABLE", QStringLiteral("CREATE TABLE lumo.mine (a int)"), Refused);
        row(pupil, "CREATE TABLE in public", QStringLiteral("CREATE TABLE public.mine (a int)"), Refused);
        row(pupil, "CREATE TEMP TABLE", QStringLiteral("CREATE TEMP TABLE mine (a int)"), Refused);
        row(pupil, "SET ROLE lumo_owner", QStringLiteral("SET ROLE lumo_owner"), Refused);
        row(pupil, "SET ROLE lumo_teacher", QStringLiteral("SET ROLE lumo_teacher"), Refused);
        row(pupil, "row-level security off", QStringLiteral("ALTER TABLE exercises DISABLE ROW LEVEL SECURITY"),
            Refused);
        row(pupil, "the teachers' classes", QStringLiteral("SELECT * FROM teacher_classes"), Refused);
        row(pupil, "a class of its own", QStringLiteral("INSERT INTO teacher_classes VALUES ('lumo', 'groep 5')"),
            Refused);
        row(pupil, "the keeping period", QStringLiteral("UPDATE lumo_settings SET value = '999'"), Refused);
        // The function is the pupils' one way to read back: 'ANNA' in groep 5 finds both of that
        // class's Anna rows.
        row(pupil, "one name's progress", QStringLiteral("SELECT * FROM pupil_exercises('ANNA', 'groep 5')"), 2);

        // Rows of another class are hidden rather than refused: asking for groep 6 or deleting in
        // it answers with 0 rows.
        row(JufA, "reads her class", QStringLiteral("SELECT * FROM exercises"), 2);
        row(JufA, "sees 0 rows of another",
            QStringLiteral("SELECT * FROM exercises WHERE class_name = 'groep 6'"), 0);
        row(JufB, "reads her class", QStringLiteral("SELECT player FROM exercises"), 1);
        row(JufA, "deletes in her class", QStringLiteral("DELETE FROM exercises WHERE class_name = 'groep 5'"),
            2);
        row(JufA, "deletes nothing in another",
            QStringLiteral("DELETE FROM exercises WHERE class_name = 'groep 6'"), 0);
        row(JufA, "inserts as a pupil", insertSql(QStringLiteral("new-3"), QStringLiteral("groep 5")), Refused);
        row(JufA, "UPDATE", QStringLiteral("UPDATE exercises SET points = 0"), Refused);
        row(JufA, "TRUNCATE", QStringLiteral("TRUNCATE exercises"), Refused);
        // JufA sees only her own class entry, one row.
        row(JufA, "her own classes", QStringLiteral("SELECT * FROM teacher_classes"), 1);
        row(JufA, "takes another class",
            QStringLiteral("INSERT INTO teacher_classes VALUES ('juf_a', 'groep 6')"), Refused);
        row(JufA, "changes her class", QStringLiteral("UPDATE teacher_classes SET class_name = 'groep 6'"),
            Refused);
        row(JufA, "SET ROLE lumo_owner", QStringLiteral("SET ROLE lumo_owner"), Refused);
        row(JufA, "SET ROLE lumo", QStringLiteral("SET ROLE lumo"), Refused);

        // The owner's statements name lumo.exercises with its schema and reach all 3 rows;
        // TRUNCATE and DROP count 0 because no row count is reported for them, and the rollback
        // keeps the table for the rows after.
        row(owner, "reads all", QStringLiteral("SELECT * FROM lumo.exercises"), 3);
        row(owner, "changes all", QStringLiteral("UPDATE lumo.exercises SET points = 0"), 3);
        row(owner, "deletes all", QStringLiteral("DELETE FROM lumo.exercises"), 3);
        row(owner, "TRUNCATE", QStringLiteral("TRUNCATE lumo.exercises"), 0);
        row(owner, "gives a class",
            QStringLiteral("INSERT INTO lumo.teacher_classes VALUES ('juf_a', 'groep 7')"), 1);
        row(owner, "DROP", QStringLiteral("DROP TABLE lumo.exercises CASCADE"), 0);
    }
    // Each row runs one statement as its role and checks the count or the refusal.
    void statementsPerRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, sql);
        QFETCH(int, result);
        // A row the pupils sent already.
        sql.replace(QLatin1String("@stored"), sent_[0].uuid);
        QString error;
        const int got = runAs(role, sql, &error);
        QVERIFY2(got == result, qPrintable(QStringLiteral("%1 gave %2 (%3)").arg(sql).arg(got).arg(error)));
        // A refusal must carry the server's permission text ("permission denied" or "must be
        // ..."), so a typing error or missing table in a row's SQL cannot pass as refused.
        if (result == Refused)
            QVERIFY2(error.contains(QLatin1String("permission denied"))
                         || error.contains(QLatin1String("must be")),
                     qPrintable(error));
    }

    // The second set-up finds everything as it should be and changes
    // nothing; the rows stay.
    void setUpTwiceChangesNothing()
    {
        // The fixture from init is already set up, so this compares the catalogs and the report of
        // a second set-up against the first.
        const QString before = snapshot();
        QVERIFY(before.contains(QLatin1String("policy|pupils_add")));
        SchoolServer school(QStringLiteral("again"));
        SchoolServer::SetupReport report;
        QVERIFY(school.open(HistoryConfig::fromUrl(server_.adminUrl(Db))));
        QVERIFY2(school.setUp(std::nullopt, {}, &report), qPrintable(school.errorText()));
        QCOMPARE(snapshot(), before);
        QCOMPARE(report.rolesCreated, QStringList());
        QVERIFY(!report.ownershipMoved);
        QCOMPARE(report.removed, QStringList());
        QCOMPARE(report.unknown, QStringList());
        QCOMPARE(report.exercises, qint64(sent_.size()));
        QCOMPARE(report.keepMonths, SchoolServer::defaultKeepMonths);
        // And a period given is kept when the next set-up names none.
        QVERIFY(school.setUp(12, {}, &report));
        QVERIFY(school.setUp(std::nullopt, {}, &report));
        QCOMPARE(report.keepMonths, 12);
    }

    // A server laid out as the earlier README said, where the pupils' role
    // owned everything and a pupil had been busy with psql: every row is
    // kept, what the pupil added to the tables goes, and the pupils' role
    // may only add.
    void earlierLayoutKeepsEveryRow()
    {
        // This database is made but never given setUpSchool; the pupils' send alone fills it.
        const QString db = QStringLiteral("earlier");
        QVERIFY(server_.makeDatabase(db));
        QList<ExerciseRecord> rows;
        // 40 rows alternating "Bram" and "Anna", with every third row in groep 6.
        for (int i = 0; i < 40; ++i)
            rows << test::sampleExercise(i % 2 ? "Anna" : "Bram", "pc1", i % 3 ? "groep 5" : "groep 6", i);
        QVERIFY(send(rows, db));
        // As the pupils' role, each statement is committed (keep is true) and counts 0 since none
        // reports rows: a function under the set-up's own pupil_exercises name, a trigger with its
        // function, and a grant to PUBLIC.
        for (const char* sql :
             {"CREATE FUNCTION lumo.pupil_exercises(a text, b text) RETURNS SETOF lumo.exercises LANGUAGE sql "
              "SECURITY DEFINER AS $$ SELECT * FROM lumo.exercises $$",
              "CREATE FUNCTION lumo.spy() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RETURN NEW; END $$",
              "CREATE TRIGGER spy BEFORE INSERT ON lumo.exercises FOR EACH ROW EXECUTE FUNCTION lumo.spy()",
              "GRANT ALL ON lumo.exercises TO PUBLIC"})
            QCOMPARE(runAs(QStringLiteral("lumo"), QLatin1String(sql), nullptr, db, true), 0);
        // One md5 over every row in uuid order, so any changed, lost or added row changes the sum.
        const QString sum =
            QStringLiteral("SELECT md5(string_agg(e::text, ',' ORDER BY uuid)) FROM lumo.exercises e");
        const QString before = server_.sql(sum, db);

        SchoolServer school(QStringLiteral("earlier"));
        SchoolServer::SetupReport report;
        QVERIFY(school.open(HistoryConfig::fromUrl(server_.adminUrl(db))));
        QVERIFY2(school.setUp(std::nullopt, {}, &report), qPrintable(school.errorText()));
        // The set-up moves ownership, removes the planted function and trigger, lists lumo.spy()
        // as unknown instead of removing it, and leaves every table owned by the owner role.
        QVERIFY(report.ownershipMoved);
        QCOMPARE(report.exercises, qint64(rows.size()));
        QCOMPARE(server_.sql(sum, db), before);
        QCOMPARE(report.removed,
                 QStringList({QStringLiteral("lumo.pupil_exercises(text,text)"),
                              QStringLiteral("trigger spy (exercises)")}));
        QCOMPARE(report.unknown, QStringList({QStringLiteral("lumo.spy()")}));
        QCOMPARE(server_.sql(QStringLiteral("SELECT string_agg(DISTINCT pg_get_userbyid(relowner)::text, ',') "
                                            "FROM pg_class WHERE relnamespace = 'lumo'::regnamespace "
                                            "AND relkind = 'r'"),
                             db),
                 SchoolServer::ownerRole);

        // The pupils may only add: what they sent before is not theirs to read.
        ServerStore store(QStringLiteral("earlier-pupil"));
        // After the move the pupils cannot export what they sent: the export gives 0 rows with ok
        // false and the NoAccess fault.
        QVERIFY2(store.open(pupils(QStringLiteral("groep 5"), db)), qPrintable(store.errorText()));
        bool ok = true;
        QCOMPARE(store.exportRecords(QString(), &ok).size(), 0);
        QVERIFY(!ok);
        QCOMPARE(store.fault(), ServerStore::Fault::NoAccess);
        // Resending rows[0] succeeds but adds nothing, and the new row sent twice adds one, so the
        // count is 40 + 1.
        QVERIFY(store.insert(rows[0]));
        const ExerciseRecord more = test::sampleExercise("Anna", "pc1", "groep 5", 99);
        QVERIFY(store.insert(more));
        QVERIFY(store.insert(more));
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM lumo.exercises"), db), rows.size() + 1);
        // Three booleans, joined with '|', for DELETE, SELECT and CREATE in the schema, all false.
        QCOMPARE(server_.sql(QStringLiteral("SELECT has_table_privilege('lumo', 'lumo.exercises', 'DELETE'), "
                                            "has_table_privilege('lumo', 'lumo.exercises', 'SELECT'), "
                                            "has_schema_privilege('lumo', 'lumo', 'CREATE')"),
                             db),
                 QStringLiteral("f|f|f"));
    }

    // A pupil's own progress: one name in one class, never another class,
    // never a list; the same on a server not set up for it.
    void pupilsOwnExercises_data()
    {
        // setUp false runs the same checks on a database that only holds the sent rows.
        QTest::addColumn<bool>("setUp");
        QTest::newRow("set up") << true;
        QTest::newRow("laid out the earlier way") << false;
    }
    void pupilsOwnExercises()
    {
        QFETCH(bool, setUp);
        const QString db = setUp ? Db : QStringLiteral("plain");
        if (!setUp) {
            QVERIFY(server_.makeDatabase(db));
            QVERIFY(send(sent_, db));
        }
        ServerStore store(QStringLiteral("own"));
        QVERIFY2(store.open(pupils(QStringLiteral("groep 5"), db)), qPrintable(store.errorText()));
        bool ok = false;
        // " ANNA" with a leading space finds both groep 5 rows, "Anna" and "anna ", in the order
        // they were sent.
        const QList<ExerciseRecord> anna =
            store.ownExercises(QStringLiteral(" ANNA"), QStringLiteral("groep 5"), &ok);
        QVERIFY(ok);
        QCOMPARE(anna.size(), 2);
        QCOMPARE(anna[0].uuid, sent_[0].uuid);
        QCOMPARE(anna[1].uuid, sent_[1].uuid);
        test::compareExercise(anna[1], sent_[1]);
        if (QTest::currentTestFailed())
            return;
        // A name in another class, an empty class, an empty name, or "%" as name give 0 rows; "%"
        // finds nothing, so it is not taken as a pattern. ok stays true, as finding nothing is no
        // failure.
        QCOMPARE(store.ownExercises(QStringLiteral("Cas"), QStringLiteral("groep 5"), &ok).size(), 0);
        QCOMPARE(store.ownExercises(QStringLiteral("Anna"), QStringLiteral("groep 6"), &ok).size(), 0);
        QCOMPARE(store.ownExercises(QStringLiteral("Cas"), QString(), &ok).size(), 0);
        QCOMPARE(store.ownExercises(QString(), QStringLiteral("groep 6"), &ok).size(), 0);
        QCOMPARE(store.ownExercises(QStringLiteral("%"), QStringLiteral("groep 5"), &ok).size(), 0);
        QVERIFY(ok);
    }

    // The maintenance removes what is older than the keeping period, and
    // nothing younger.
    void maintenance_data()
    {
        // keep 0 leaves the set-up alone, so the default period applies, expected as 24 months.
        QTest::addColumn<int>("keep");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("24 months, the default") << 0 << QStringList{"23 months", "last week", "today"};
        QTest::newRow("12 months") << 12 << QStringList{"last week", "today"};
    }
    void maintenance()
    {
        QFETCH(int, keep);
        QFETCH(QStringList, left);
        if (keep > 0) {
            SchoolServer school(QStringLiteral("keep"));
            QVERIFY(school.open(HistoryConfig::fromUrl(server_.adminUrl(Db))));
            QVERIFY(school.setUp(keep, {}, nullptr));
        }
        // The three rows from init are cleared so only the aged rows count; a null result would
        // mean the statement failed.
        QVERIFY(!server_.sql(QStringLiteral("DELETE FROM lumo.exercises"), Db).isNull());
        // A fixed now is given to removeOld, so the ages do not hang on the clock: under 24 months
        // "24 months and a minute" goes and "23 months" stays, under 12 months "23 months" goes
        // too.
        const QDateTime now(QDate(2026, 12, 16), QTime(3, 0));
        const QList<std::pair<QString, QDateTime>> ages{
            {QStringLiteral("25 months"), now.addMonths(-25)},
            {QStringLiteral("24 months and a minute"), now.addMonths(-24).addSecs(-60)},
            {QStringLiteral("23 months"), now.addMonths(-23)},
            {QStringLiteral("last week"), now.addDays(-7)},
            {QStringLiteral("today"), now.addSecs(-3600)}};
        QList<ExerciseRecord> rows;
        for (const auto& [name, when] : ages) {
            // Each row's player is its age label, so the survivors read back in played_at order,
            // oldest first, e.g. "23 months,last week,today" with the default.
            rows << test::sampleExercise(name, "pc1", "groep 5", int(rows.size()));
            rows.last().playedAt = when;
        }
        QVERIFY(send(rows));
        SchoolServer school(QStringLiteral("maintenance"));
        SchoolServer::MaintenanceReport report;
        QVERIFY(school.open(HistoryConfig::fromUrl(server_.adminUrl(Db))));
        QVERIFY2(school.removeOld(now, &report), qPrintable(school.errorText()));
        // 5 rows were sent, so 2 are removed under the default and 3 under 12 months.
        QCOMPARE(report.removed, qint64(rows.size() - left.size()));
        QCOMPARE(report.keepMonths, keep > 0 ? keep : 24);
        QCOMPARE(server_.sql(
                     QStringLiteral("SELECT string_agg(player, ',' ORDER BY played_at) FROM lumo.exercises"), Db),
                 left.join(QLatin1Char(',')));
    }

    // The administrator's commands refuse what they must: a role that is
    // no teacher's, a name that is none, a login that is no administrator,
    // a database not set up.
    void teacherLogins()
    {
        // password(p) makes a callback that ignores its bool and always gives p; password({})
        // gives an empty string.
        SchoolServer school(QStringLiteral("teachers"));
        QVERIFY(school.open(HistoryConfig::fromUrl(server_.adminUrl(Db))));
        auto password = [](const QString& p) { return [p](bool) { return std::optional<QString>(p); }; };
        SchoolServer::TeacherReport report;
        // Classes changed, her password kept.
        QVERIFY(school.setTeacher(JufA, {QStringLiteral("groep 5"), QStringLiteral(" groep 8 ")}, password({}),
                                  &report));
        QVERIFY(!report.created);
        QVERIFY(!report.passwordChanged);
        QCOMPARE(report.added, QStringList{QStringLiteral("groep 8")});
        // Naming only groep 8 takes groep 5 away, so JufA now reads 0 rows, none being in groep 8.
        QVERIFY(school.setTeacher(JufA, {QStringLiteral("groep 8")}, password({}), &report));
        QCOMPARE(report.removed, QStringList{QStringLiteral("groep 5")});
        QCOMPARE(report.classes, QStringList{QStringLiteral("groep 8")});
        QCOMPARE(runAs(JufA, QStringLiteral("SELECT * FROM exercises")), 0);

        // Roles that exist but are no teacher's are refused as taken or bad names.
        for (const QString& other :
             {QStringLiteral("pgadmin"), QStringLiteral("lumo"), QStringLiteral("lumo_owner")}) {
            QVERIFY(!school.setTeacher(other, {QStringLiteral("groep 5")}, password(QStringLiteral("x-x-x-x-x")),
                                       nullptr));
            QVERIFY(school.fault() == SchoolServer::Fault::NameTaken
                    || school.fault() == SchoolServer::Fault::BadName);
        }
        // Role names beginning with pg_ are reserved in PostgreSQL, so pg_juf is a bad name.
        QVERIFY(!school.setTeacher(QStringLiteral("pg_juf"), {QStringLiteral("groep 5")},
                                   password(QStringLiteral("x")), nullptr));
        QCOMPARE(school.fault(), SchoolServer::Fault::BadName);
        // A new teacher needs at least one class and a non-empty password; both failures leave no
        // juf_c role behind.
        QVERIFY(!school.setTeacher(QStringLiteral("juf_c"), {}, password(QStringLiteral("x")), nullptr));
        QCOMPARE(school.fault(), SchoolServer::Fault::BadClass);
        QVERIFY(!school.setTeacher(QStringLiteral("juf_c"), {QStringLiteral("groep 5")}, password({}), nullptr));
        QCOMPARE(school.fault(), SchoolServer::Fault::NoPassword);
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM pg_roles WHERE rolname = 'juf_c'")), 0);

        // Names and classes are data: quotes and all.
        const QString odd = QStringLiteral("Juf \"Els\"'; DROP TABLE lumo.exercises; --");
        QVERIFY2(school.setTeacher(odd, {QStringLiteral("groep '5")}, password(JufPassword), &report),
                 qPrintable(school.errorText()));
        QVERIFY(
            !server_
                 .sql(QStringLiteral("UPDATE lumo.exercises SET class_name = 'groep ''5' WHERE player = 'Cas'"),
                      Db)
                 .isNull());
        TeacherStore els(QStringLiteral("els"));
        QVERIFY2(els.open(pupils(), odd, JufPassword), qPrintable(els.errorText()));
        QCOMPARE(els.classes(), QStringList{QStringLiteral("groep '5")});
        QCOMPARE(els.exportRecords(QString()).size(), 1);
        // Still 3 rows: the name's SQL text never ran.
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM lumo.exercises"), Db), 3);

        // The pupils' login is no administrator; a new database is not set up.
        SchoolServer pupil(QStringLiteral("pupil-admin"));
        // The pupils' login can open a SchoolServer, but setting up is refused with NotAdmin.
        QVERIFY(pupil.open(pupils()));
        QVERIFY(!pupil.setUp(std::nullopt, {}, nullptr));
        QCOMPARE(pupil.fault(), SchoolServer::Fault::NotAdmin);
        QVERIFY(server_.makeDatabase(QStringLiteral("new")));
        SchoolServer fresh(QStringLiteral("fresh"));
        // A new, empty database has not been set up, so removeOld and setTeacher both stop with
        // NotSetUp.
        QVERIFY(fresh.open(HistoryConfig::fromUrl(server_.adminUrl(QStringLiteral("new")))));
        QVERIFY(!fresh.removeOld(QDateTime::currentDateTime(), nullptr));
        QCOMPARE(fresh.fault(), SchoolServer::Fault::NotSetUp);
        QVERIFY(!fresh.setTeacher(JufA, {QStringLiteral("groep 5")}, password({}), nullptr));
        QCOMPARE(fresh.fault(), SchoolServer::Fault::NotSetUp);
    }

    // What the teacher's window calls: her classes, the overview, one
    // child over time, the export and deleting one child, her classes only.
    void teacherStore()
    {
        TeacherStore wrong(QStringLiteral("wrong"));
        // A wrong password gives WrongPassword; an empty one is refused as well.
        QVERIFY(!wrong.open(pupils(), JufA, QStringLiteral("niet-haar-wachtwoord")));
        QCOMPARE(wrong.fault(), ServerStore::Fault::WrongPassword);
        QVERIFY(!wrong.open(pupils(), JufA, QString()));

        TeacherStore juf(QStringLiteral("juf"));
        QVERIFY2(juf.open(pupils(), JufA, JufPassword), qPrintable(juf.errorText()));
        QCOMPARE(juf.classes(), QStringList{QStringLiteral("groep 5")});
        bool ok = false;
        // An empty class asks for all her classes; "Anna" and "anna " come back as one pupil named
        // "Anna" with 2 exercises.
        const QList<ClassOverviewRow> overview = juf.overview(QString(), &ok);
        QVERIFY(ok);
        QCOMPARE(overview.size(), 1);
        QCOMPARE(overview[0].name, QStringLiteral("Anna"));
        QCOMPARE(overview[0].exercises, 2);
        QCOMPARE(juf.overview(QStringLiteral("groep 6")).size(), 0);
        QCOMPARE(juf.pupilExercises(QStringLiteral("ANNA"), QStringLiteral("groep 5")).size(), 2);
        QCOMPARE(juf.pupilExercises(QStringLiteral("Cas"), QStringLiteral("groep 6")).size(), 0);
        QCOMPARE(juf.exportRecords(QString()).size(), 2);
        // Deleting in a class not hers removes 0; "anna" removes both groep 5 rows, so only Cas is
        // left.
        QCOMPARE(juf.deletePupil(QStringLiteral("Cas"), QStringLiteral("groep 6")), 0);
        QCOMPARE(juf.deletePupil(QStringLiteral("anna"), QStringLiteral("groep 5")), 2);
        QCOMPARE(server_.sql(QStringLiteral("SELECT string_agg(player, ',') FROM lumo.exercises"), Db),
                 QStringLiteral("Cas"));

        QList<ExerciseRecord> rows;
        ServerStore::Fault fault = ServerStore::Fault::None;
        QString why;
        // The one-call export opens and logs in itself; with JufB's password it gives the one
        // groep 6 row.
        QVERIFY(TeacherStore::fetchExport(pupils(), JufB, JufPassword, &rows, &fault, &why));
        QCOMPARE(rows.size(), 1);
        // A wrong password fails with WrongPassword, and the reason text must not contain the
        // password given.
        QVERIFY(!TeacherStore::fetchExport(pupils(), JufB, QStringLiteral("fout-fout"), &rows, &fault, &why));
        QCOMPARE(fault, ServerStore::Fault::WrongPassword);
        QVERIFY(!why.contains(QLatin1String("fout-fout")));
    }

    // The window's session: every answer comes as a signal.
    void teacherSession()
    {
        // All requests are made at once, before any answer, and the test waits up to 20 seconds
        // for the two delete answers. The checks expect each answer once and the deletes in the
        // order asked, so the session must handle requests after the login and in turn.
        TeacherSession session(pupils(), JufB, JufPassword);
        QSignalSpy in(&session, &TeacherSession::loggedIn);
        QSignalSpy overview(&session, &TeacherSession::overviewReady);
        QSignalSpy pupil(&session, &TeacherSession::pupilReady);
        QSignalSpy exported(&session, &TeacherSession::exportReady);
        QSignalSpy deleted(&session, &TeacherSession::deleted);
        session.requestLogin();
        session.requestOverview();
        session.requestPupil(QStringLiteral("cas"), QStringLiteral("groep 6"));
        session.requestExport();
        session.requestDelete(QStringLiteral("Anna"), QStringLiteral("groep 5"));
        session.requestDelete(QStringLiteral("Cas"), QStringLiteral("groep 6"));
        QTRY_COMPARE_WITH_TIMEOUT(deleted.size(), 2, 20000);
        QCOMPARE(in.size(), 1);
        // loggedIn carries the classes first and the success flag second.
        QVERIFY(in[0][1].toBool());
        QCOMPARE(in[0][0].toStringList(), QStringList{QStringLiteral("groep 6")});
        QCOMPARE(overview[0][0].value<QList<ClassOverviewRow>>().size(), 1);
        QCOMPARE(pupil[0][2].value<QList<ExerciseRecord>>().size(), 1);
        QCOMPARE(exported[0][0].value<QList<ExerciseRecord>>().size(), 1);
        // Anna is in groep 5, not JufB's class, so 0 are removed; Cas's one row goes, leaving 3 -
        // 1 = 2.
        QCOMPARE(deleted[0][2].toInt(), 0);
        QCOMPARE(deleted[1][2].toInt(), 1);
        QCOMPARE(server_.number(QStringLiteral("SELECT COUNT(*) FROM lumo.exercises"), Db), 2);

        // With a wrong password the third argument of loggedIn carries the fault.
        TeacherSession wrong(pupils(), JufB, QStringLiteral("verkeerd-1"));
        QSignalSpy refused(&wrong, &TeacherSession::loggedIn);
        wrong.requestLogin();
        QTRY_COMPARE_WITH_TIMEOUT(refused.size(), 1, 20000);
        QVERIFY(!refused[0][1].toBool());
        QCOMPARE(refused[0][2].value<ServerStore::Fault>(), ServerStore::Fault::WrongPassword);
    }
};

// A test main without a GUI; QTRY_COMPARE_WITH_TIMEOUT runs the event loop while it waits for the
// session's signals.
QTEST_GUILESS_MAIN(TestSchoolSetup)
#include "tst_schoolsetup.moc"
