// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PostgreSQL server of a test's own: a cluster made with initdb in a
// temporary folder and run with pg_ctl on a free port of 127.0.0.1, with
// password (scram) logins only. PostgreSQL refuses to run as root, so
// under root it runs as the `postgres` system user. The school's setup of
// the README is done on it: a role `lumo` that owns a schema `lumo` in a
// database `lumo`, and nothing else. A password file (PGPASSFILE) holds
// the passwords. The server is stopped when the object goes, and a
// watcher stops it too if the test process dies first.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QProcess;

namespace lumo::test {

class PgServer {
public:
    PgServer();
    ~PgServer();
    PgServer(const PgServer&) = delete;
    PgServer& operator=(const PgServer&) = delete;

    // Makes the cluster, starts it, creates the role and database and sets
    // PGPASSFILE for this process (and the ones it starts). `why` says
    // what failed.
    bool start(QString* why);
    // Tests run without fsync, for speed; a benchmark wants the real cost.
    void setDurable(bool on) { durable_ = on; }
    // Starts the stopped server again on the same port.
    bool resume();
    // Ends the server at once, as a crash or a pulled plug would: open
    // transactions are lost, committed ones survive.
    bool kill();
    bool isRunning() const { return running_; }

    int port() const { return port_; }
    QString passFile() const;
    // postgresql://lumo@127.0.0.1:PORT/lumo (no password: it is in the file)
    QString url(const QString& user = QStringLiteral("lumo"),
                const QString& database = QStringLiteral("lumo")) const;
    // The cluster's superuser, as the school's administrator logs in.
    QString adminUrl(const QString& database = QStringLiteral("lumo")) const;
    // Another database laid out as the earlier README did for `lumo`: the
    // role `lumo` may connect and owns the schema `lumo`. Dropped first if
    // it is there.
    bool makeDatabase(const QString& database) const;
    // The school's set-up (lumo --school-setup) on a database, as the
    // administrator; `why` says what failed.
    bool setUpSchool(const QString& database = QStringLiteral("lumo"), QString* why = nullptr) const;
    // A teacher's login with her classes, made by the school's own command.
    bool addTeacher(const QString& name, const QString& password, const QStringList& classes,
                    const QString& database = QStringLiteral("lumo")) const;
    // Runs SQL as the cluster's superuser in a database (default lumo) and
    // gives psql's unaligned output; null on failure.
    QString sql(const QString& statements, const QString& database = QStringLiteral("lumo")) const;
    // Sets the `lumo` role's password (a test of a wrong one changes it).
    bool setLumoPassword(const QString& password) const;
    // sql() for a query of one number, such as a count; -1 when it fails
    // (no such table, say) or gives no number.
    int number(const QString& statements, const QString& database = QStringLiteral("lumo")) const;
    // What each test starts from: the server running (a test may have
    // stopped it), the `lumo` role with its own password (a test may have
    // changed it), and none of the class's tables, as on a new server laid
    // out the earlier way (setUpSchool() may follow).
    bool reset();

    // Another session (psql, as the administrator) takes a lock on a
    // table of the schema lumo and keeps it until releaseLock(), reset()
    // or the end of the server. True once the server shows it held.
    bool holdLock(const QString& table = QStringLiteral("exercises"),
                  const QString& mode = QStringLiteral("ACCESS EXCLUSIVE"));
    void releaseLock();

    // Lets the server speak TLS with this certificate and key (PEM), as a
    // school's server does; again with others to change them.
    bool useCertificate(const QByteArray& certificatePem, const QByteArray& keyPem);

    static QString binDir();
    static inline const QString lumoPassword = QStringLiteral("klas-geheim-5");

private:
    bool run(const QString& program, const QStringList& args, QString* output = nullptr,
             int timeoutMs = 120000) const;
    bool startServer();
    QString dataDir() const;

    std::unique_ptr<QTemporaryDir> dir_;
    QString runAs_; // the system user that runs the server when we are root
    int port_ = 0;
    bool running_ = false;
    bool durable_ = false;
    std::unique_ptr<QProcess> lockHolder_;
};

// A port on 127.0.0.1 that takes connections and never answers them, as
// a server that hangs does. Closed when it goes.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    bool isListening() const { return port_ > 0; }
    // A class-server URL that points at it.
    QString url(int connectTimeoutSeconds) const;

private:
    int fd_ = -1;
    int port_ = 0;
};

} // namespace lumo::test
