// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/pgserver.h"

#include "history/historyconfig.h"
#include "history/schoolsetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QtDebug>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumo::test {

namespace {

const QString adminUser = QStringLiteral("pgadmin");
const QString adminPassword = QStringLiteral("beheer-geheim");

// Binds port 0 on loopback so the kernel picks an unused port, reads that port back and closes the
// socket. The port is only known free at that moment, and another process may take it before the
// server binds. Returns 0 when the socket, the bind or the lookup fails.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(fd);
    return port;
}

// Truncates, writes the whole buffer and closes, and only then sets the permissions. It is false
// if the open fails, the write is short or the permissions cannot be set.
bool writeFile(const QString& path, const QByteArray& bytes, QFileDevice::Permissions perms)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    return f.setPermissions(perms);
}

} // namespace

PgServer::PgServer() = default;

// The lock holder goes first, because releaseLock() ends its backend through sql(), which needs
// the server still running.
PgServer::~PgServer()
{
    releaseLock();
    if (running_)
        kill();
}

// An unset or empty LUMO_PG_BINDIR falls back to the fixed path.
QString PgServer::binDir()
{
    const QByteArray env = qgetenv("LUMO_PG_BINDIR");
    return env.isEmpty() ? QStringLiteral("/usr/lib/postgresql/15/bin") : QString::fromLocal8Bit(env);
}

// Dereferences `dir_`, so this is only valid after start() has made the folder. passFile() instead
// gives an empty string before that.
QString PgServer::dataDir() const
{
    return dir_->path() + QStringLiteral("/data");
}

QString PgServer::passFile() const
{
    return dir_ ? dir_->path() + QStringLiteral("/pgpass") : QString();
}

QString PgServer::url(const QString& user, const QString& database) const
{
    // The URL has no password. libpq finds it in the password file by host, port and user.
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3").arg(user).arg(port_).arg(database);
}

QString PgServer::adminUrl(const QString& database) const
{
    return url(adminUser, database);
}

// The first sql() runs in `postgres`, since a database cannot be dropped or created from inside
// itself. The second connects to the new database to make the schema, and `&&` skips it if the
// first fails. The name goes into the SQL unquoted, so it must be a plain identifier.
bool PgServer::makeDatabase(const QString& database) const
{
    return !sql(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE);CREATE DATABASE %1;"
                               "REVOKE ALL ON DATABASE %1 FROM PUBLIC;GRANT CONNECT ON DATABASE %1 TO lumo;")
                    .arg(database),
                QStringLiteral("postgres"))
                .isNull()
        && !sql(QStringLiteral("CREATE SCHEMA lumo AUTHORIZATION lumo;"), database).isNull();
}

// Opens the database as the administrator. The password callback always answers `lumoPassword`, so
// the role's password keeps matching the line in the password file. `why` is filled only on
// failure, with the fault code and error text.
bool PgServer::setUpSchool(const QString& database, QString* why) const
{
    SchoolServer school(QStringLiteral("test-setup"));
    SchoolServer::SetupReport report;
    const bool ok = school.open(HistoryConfig::fromUrl(adminUrl(database)))
        && school.setUp(
            std::nullopt, [](bool) { return std::optional<QString>(lumoPassword); }, &report);
    if (!ok && why)
        *why = QStringLiteral("set-up failed (%1): %2").arg(int(school.fault())).arg(school.errorText());
    return ok;
}

// The callback ignores its flag and always gives `password`. A failure is logged here rather than
// returned as text.
bool PgServer::addTeacher(const QString& name, const QString& password, const QStringList& classes,
                          const QString& database) const
{
    SchoolServer school(QStringLiteral("test-teacher"));
    const bool ok = school.open(HistoryConfig::fromUrl(adminUrl(database)))
        && school.setTeacher(
            name, classes, [password](bool) { return std::optional<QString>(password); }, nullptr);
    if (!ok)
        qWarning().noquote() << "pgserver: teacher" << name << "not made:" << int(school.fault())
                             << school.errorText();
    return ok;
}

// Merged channels put stderr into `output` along with stdout. LC_ALL=C keeps the tools' messages
// untranslated in the log. PGPASSFILE is empty until start() has made the folder.
bool PgServer::run(const QString& program, const QStringList& args, QString* output, int timeoutMs) const
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("PGPASSFILE"), passFile());
    p.setProcessEnvironment(env);
    if (runAs_.isEmpty()) {
        p.start(program, args);
    } else {
        // Under root the program runs through runuser as `runAs_`, because the server's tools run
        // as that user.
        p.start(QStringLiteral("runuser"),
                QStringList{QStringLiteral("-u"), runAs_, QStringLiteral("--"), program} + args);
    }
    // On a timeout, whatever was printed so far is still read and handed back. The process is then
    // killed and waited for, so it does not outlive the QProcess. Success needs a finish in time,
    // a normal exit and exit code 0.
    const bool finished = p.waitForFinished(timeoutMs);
    const QString out = QString::fromLocal8Bit(p.readAll());
    if (output)
        *output = out;
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "pgserver:" << QFileInfo(program).fileName() << "failed:" << out;
        return false;
    }
    return true;
}

// The steps run in order: temporary folder, hand-over to a system user under root, initdb with the
// admin password from a file, up to five port attempts, PGPASSFILE for this process, the watcher,
// and then the role, database and schema.
bool PgServer::start(QString* why)
{
    auto failed = [why](const QString& what) {
        if (why)
            *why = what;
        return false;
    };
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/lumo-pg-XXXXXX"));
    if (!dir_->isValid())
        return failed(QStringLiteral("no temporary folder"));
    if (::geteuid() == 0) {
        // Root runs the server as the system user Debian's package made.
        for (const char* user : {"postgres", "nobody"}) {
            if (const passwd* pw = ::getpwnam(user)) {
                runAs_ = QString::fromLocal8Bit(user);
                if (::chown(dir_->path().toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0)
                    return failed(QStringLiteral("cannot hand the folder to ") + runAs_);
                break;
            }
        }
        if (runAs_.isEmpty())
            return failed(QStringLiteral("running as root, and there is no postgres user"));
    }
    const QString pwfile = dir_->path() + QStringLiteral("/adminpw");
    // ReadOther lets initdb, run as another user, read a root-owned file. The file is removed
    // right after initdb.
    if (!writeFile(pwfile, adminPassword.toUtf8() + '\n',
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther))
        return failed(QStringLiteral("cannot write the admin password"));
    if (!run(binDir() + QStringLiteral("/initdb"),
             {QStringLiteral("-D"), dataDir(), QStringLiteral("-U"), adminUser,
              QStringLiteral("--pwfile=") + pwfile, QStringLiteral("--auth=scram-sha-256"),
              QStringLiteral("--encoding=UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--no-sync")}))
        return failed(
            QStringLiteral("initdb failed (is Debian's postgresql installed? ./install-deps.sh --test)"));
    QFile::remove(pwfile);

    // Each attempt picks a new port and rewrites the password file, whose lines name the port. If
    // a port is taken between freePort() and pg_ctl, that attempt fails and the next one uses
    // another port.
    for (int attempt = 0; attempt < 5 && !running_; ++attempt) {
        port_ = freePort();
        // The password file: the admin's line for the harness, lumo's for
        // the game. libpq ignores it unless only its owner may read it.
        const QByteArray lines = QStringLiteral("127.0.0.1:%1:*:%2:%3\n127.0.0.1:%1:*:lumo:%4\n")
                                     .arg(port_)
                                     .arg(adminUser, adminPassword, lumoPassword)
                                     .toUtf8();
        if (!writeFile(passFile(), lines, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            return failed(QStringLiteral("cannot write the password file"));
        startServer();
    }
    if (!running_)
        return failed(QStringLiteral("pg_ctl could not start the server"));
    // Set in this process's own environment, so libpq in the tests, and the processes they start,
    // find the passwords.
    qputenv("PGPASSFILE", passFile().toLocal8Bit());

    // If this process dies without stopping the server, the watcher does.
    const QString watch = QStringLiteral("while [ -d /proc/%1 ]; do sleep 1; done; "
                                         "exec '%2/pg_ctl' -D '%3' stop -m immediate >/dev/null 2>&1")
                              .arg(QCoreApplication::applicationPid())
                              .arg(binDir(), dataDir());
    // The watcher polls /proc for this process's pid every second, then stops the server in
    // immediate mode. setsid puts it in its own session so it survives this process. Under root it
    // runs as the server's user, as pg_ctl does in run().
    if (runAs_.isEmpty())
        QProcess::startDetached(QStringLiteral("setsid"), {QStringLiteral("sh"), QStringLiteral("-c"), watch});
    else
        QProcess::startDetached(QStringLiteral("setsid"),
                                {QStringLiteral("runuser"), QStringLiteral("-u"), runAs_, QStringLiteral("--"),
                                 QStringLiteral("sh"), QStringLiteral("-c"), watch});

    // The school's setup, as the README gives it.
    const QString setup = QStringLiteral("CREATE ROLE lumo LOGIN PASSWORD '%1';"
                                         "CREATE DATABASE lumo;"
                                         "REVOKE ALL ON DATABASE lumo FROM PUBLIC;"
                                         "GRANT CONNECT ON DATABASE lumo TO lumo;")
                              .arg(lumoPassword);
    // Role and database are made from `postgres`. The schema is made afterwards in `lumo`, which
    // must exist first.
    if (sql(setup, QStringLiteral("postgres")).isNull())
        return failed(QStringLiteral("cannot create the role and database"));
    if (sql(QStringLiteral("CREATE SCHEMA lumo AUTHORIZATION lumo;")).isNull())
        return failed(QStringLiteral("cannot create the schema"));
    return true;
}

bool PgServer::startServer()
{
    // With an empty socket directory the server listens only on TCP at 127.0.0.1. fsync and full
    // page writes are off unless setDurable(true) was called.
    QStringList options{QStringLiteral("-c listen_addresses=127.0.0.1"), QStringLiteral("-c port=%1").arg(port_),
                        QStringLiteral("-c unix_socket_directories=''"),
                        QStringLiteral("-c max_connections=100")};
    if (!durable_)
        options << QStringLiteral("-c fsync=off") << QStringLiteral("-c full_page_writes=off");
    // -w with -t 60 makes pg_ctl wait up to 60 s until the server accepts connections, so
    // `running_` true means it is ready.
    running_ =
        run(binDir() + QStringLiteral("/pg_ctl"),
            {QStringLiteral("-D"), dataDir(), QStringLiteral("-l"), dir_->path() + QStringLiteral("/server.log"),
             QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
             options.join(QLatin1Char(' ')), QStringLiteral("start")});
    return running_;
}

// `port_` is unchanged, so URLs and password-file lines handed out earlier stay valid.
bool PgServer::resume()
{
    if (running_)
        return true;
    return startServer();
}

// Immediate mode ends the server without a checkpoint. `running_` becomes false even when pg_ctl
// reports a failure. With no folder there is nothing to stop and the result is false.
bool PgServer::kill()
{
    if (!dir_)
        return false;
    const bool ok = run(binDir() + QStringLiteral("/pg_ctl"),
                        {QStringLiteral("-D"), dataDir(), QStringLiteral("-w"), QStringLiteral("stop"),
                         QStringLiteral("-m"), QStringLiteral("immediate")});
    running_ = false;
    return ok;
}

QString PgServer::sql(const QString& statements, const QString& database) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSFILE"), passFile());
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    p.setProcessEnvironment(env);
    // One -c each: CREATE DATABASE may not share a transaction.
    QStringList commands;
    // The text is split on ';' and empty or blank pieces are dropped. For example "CREATE
    // ...;CREATE ...;" becomes two -c commands.
    for (const QString& one : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!one.trimmed().isEmpty())
            commands << QStringLiteral("-c") << one;
    }
    // -X skips psqlrc, and -A -t print unaligned rows without headers. ON_ERROR_STOP=1 makes the
    // first failing command end psql with a nonzero exit.
    p.start(binDir() + QStringLiteral("/psql"),
            QStringList{QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                        QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"), QStringLiteral("-h"),
                        QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port_),
                        QStringLiteral("-U"), adminUser, QStringLiteral("-d"), database}
                + commands);
    // Waits up to 60 s. A process still running after that is killed, and a null string is
    // returned.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning().noquote() << "pgserver: psql failed:" << p.readAllStandardError();
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return {};
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    // psql with -q often prints nothing on success. The empty result is turned into a non-null
    // empty string so that only a failure is null.
    return out.isNull() ? QStringLiteral("") : out; // null means failed
}

// The files go in the data folder, readable by the owner only, as PostgreSQL demands of a key
// file. Under root both files are handed to the server's user. ALTER SYSTEM plus pg_reload_conf()
// applies them without a restart, and each call overwrites the files.
bool PgServer::useCertificate(const QByteArray& certificatePem, const QByteArray& keyPem)
{
    const QString crt = dataDir() + QStringLiteral("/lumo-test.crt");
    const QString key = dataDir() + QStringLiteral("/lumo-test.key");
    if (!writeFile(crt, certificatePem, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || !writeFile(key, keyPem, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    if (!runAs_.isEmpty()) {
        const passwd* pw = ::getpwnam(runAs_.toLocal8Bit().constData());
        if (!pw)
            return false;
        for (const QString& f : {crt, key})
            if (::chown(f.toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0)
                return false;
    }
    return !sql(QStringLiteral("ALTER SYSTEM SET ssl_cert_file = '%1';ALTER SYSTEM SET ssl_key_file = '%2';"
                               "ALTER SYSTEM SET ssl = on;SELECT pg_reload_conf()")
                    .arg(crt, key),
                QStringLiteral("postgres"))
                .isNull();
}

// A background psql opens a transaction, takes the lock and sleeps 600 s, keeping the lock that
// long. The table and mode are pasted into the SQL as given.
bool PgServer::holdLock(const QString& table, const QString& mode)
{
    releaseLock();
    lockHolder_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSFILE"), passFile());
    env.insert(QStringLiteral("PGAPPNAME"), QStringLiteral("lumo-lock-holder"));
    lockHolder_->setProcessEnvironment(env);
    lockHolder_->start(
        binDir() + QStringLiteral("/psql"),
        {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-h"), QStringLiteral("127.0.0.1"),
         QStringLiteral("-p"), QString::number(port_), QStringLiteral("-U"), adminUser, QStringLiteral("-d"),
         QStringLiteral("lumo"), QStringLiteral("-c"),
         QStringLiteral("BEGIN; LOCK TABLE lumo.%1 IN %2 MODE; SELECT pg_sleep(600);").arg(table, mode)});
    if (!lockHolder_->waitForStarted())
        return false;
    // Counts granted locks on the table held by another backend. `pg_backend_pid()` leaves out the
    // polling session itself.
    const QString held = QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE granted AND relation = "
                                        "'lumo.%1'::regclass AND pid <> pg_backend_pid()")
                             .arg(table);
    // At most 200 polls 50 ms apart, about 10 s of sleep plus query time. It stops early if the
    // holder has exited, for example because the table does not exist.
    for (int i = 0; i < 200; ++i) {
        if (number(held) > 0)
            return true;
        if (lockHolder_->state() == QProcess::NotRunning)
            break;
        QThread::msleep(50);
    }
    qWarning().noquote() << "pgserver: the lock was not taken:" << lockHolder_->readAllStandardError();
    releaseLock();
    return false;
}

// Safe to call when no lock is held. The holder is ended, waited for up to 10 s and otherwise
// killed, and then dropped.
void PgServer::releaseLock()
{
    if (!lockHolder_)
        return;
    // A backend asleep does not notice its client going: it is ended.
    if (running_)
        sql(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                           "WHERE application_name = 'lumo-lock-holder'"));
    if (lockHolder_->state() != QProcess::NotRunning && !lockHolder_->waitForFinished(10000)) {
        lockHolder_->kill();
        lockHolder_->waitForFinished();
    }
    lockHolder_.reset();
}

bool PgServer::setLumoPassword(const QString& password) const
{
    // Single quotes are doubled for the SQL literal, so o'k becomes 'o''k'.
    QString quoted = password;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return !sql(QStringLiteral("ALTER ROLE lumo PASSWORD '%1';").arg(quoted), QStringLiteral("postgres"))
                .isNull();
}

int PgServer::number(const QString& statements, const QString& database) const
{
    bool ok = false;
    // Both a failure (null) and a success with no output ("") fail toInt(), so both give -1.
    const int n = sql(statements, database).toInt(&ok);
    return ok ? n : -1;
}

bool PgServer::reset()
{
    // The lock is released first so that DROP SCHEMA is not blocked by it. resume() comes before
    // any SQL, and the password is restored so it matches the password file again.
    releaseLock();
    // The schema as the earlier README made it, empty, whether or not a
    // test set the school up on it.
    return resume() && setLumoPassword(lumoPassword)
        && !sql(QStringLiteral("DROP SCHEMA IF EXISTS lumo CASCADE;CREATE SCHEMA lumo AUTHORIZATION lumo"))
                .isNull();
}

// Listens with a backlog of 64 but never accepts. The kernel still completes each TCP handshake,
// so a client connects and then waits for a reply until its own timeout. If any step fails,
// `port_` stays 0 and isListening() is false.
SilentServer::SilentServer()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0)
        return;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd_, 64) == 0
        && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port_ = ntohs(a.sin_port);
}

// Closing the socket also drops every connection still queued on it.
SilentServer::~SilentServer()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// connect_timeout, in seconds, bounds how long a client waits on this port.
QString SilentServer::url(int connectTimeoutSeconds) const
{
    return QStringLiteral("postgresql://lumo@127.0.0.1:%1/lumo?connect_timeout=%2")
        .arg(port_)
        .arg(connectTimeoutSeconds);
}

} // namespace lumo::test
