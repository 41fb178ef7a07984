// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a school keeps its class's history. Two INI files hold it, group
// [history]: the machine's /etc/lumo/lumo.conf, set by the administrator,
// then the account's $XDG_CONFIG_HOME/lumo/lumo.conf, which wins per key.
//
//   [history]
//   server=postgresql://lumo@school.example/lumo?sslmode=verify-full
//   class=groep 5
//   machine=lokaal-12-pc3
//   timeout=10
//
// `timeout` is the longest, in seconds, that one statement on the server
// may run or wait for a lock (statement_timeout and lock_timeout of each
// connection); 10 when not set.
// The URL (read with QUrl) becomes QPSQL connection parameters. It never
// carries a password: libpq reads that from its own password file
// (~/.pgpass or PGPASSFILE). A password written into the URL anyway is
// dropped, and no text this class gives out contains it.

#include <QList>
#include <QString>
#include <QStringList>

namespace lumo {

struct ServerParams {
    QString hostName; // a name, an address, or a socket folder (starts with '/')
    int port = -1;    // -1: libpq's default
    QString databaseName;
    QString userName;
    QString connectOptions; // for QSqlDatabase::setConnectOptions, each value quoted
};

class HistoryConfig {
public:
    // Why a `server` setting is not used.
    enum class Problem {
        None,
        Scheme,           // not postgresql:// (or postgres://)
        ControlCharacter, // a control character anywhere in it
        SeveralHosts,     // more than one server named
        Port,             // a port that is not a number from 1 to 65535
        Unreadable,       // no URL that can be read
    };

    // What was wrong with a lumo.conf file itself. A file with a fault
    // other than a cut value is not read at all.
    enum class FileFault {
        Unreadable, // there, but not a file that can be read
        TooLarge,   // larger than largestFile
        CutValue,   // a value with ';' not in double quotes: INI cuts it there
    };
    struct FileProblem {
        QString path;
        FileFault fault = FileFault::Unreadable;
        QString key; // the key whose value was cut
    };
    static constexpr qint64 largestFile = 1024 * 1024;

    static QString defaultSystemPath(); // /etc/lumo/lumo.conf
    static QString defaultUserPath();   // $XDG_CONFIG_HOME/lumo/lumo.conf

    // Reads both files; a missing file counts as empty, and one with a
    // fault is said in fileProblems().
    static HistoryConfig load(const QString& systemPath = defaultSystemPath(),
                              const QString& userPath = defaultUserPath());
    // From a URL alone (tests, tools).
    static HistoryConfig fromUrl(const QString& url, const QString& className = {});

    // True when a server is configured and its URL could be read. Without
    // one, the history stays on this computer alone.
    bool hasServer() const { return hasServer_; }
    // A `server` key was set but its URL is not usable: why. The screens
    // say it in their own words; problemText() says it for the log, in
    // English (never the URL itself, which may hold a password).
    Problem problem() const { return problem_; }
    static QString problemText(Problem problem);
    const QList<FileProblem>& fileProblems() const { return fileProblems_; }
    // A file's fault in Dutch, for the command line and the adults.
    static QString fileProblemWords(const FileProblem& problem);
    const QString& className() const { return className_; }
    const ServerParams& params() const { return params_; }
    // The URL for messages and logs: user, host, port and database only.
    QString displayUrl() const;
    // Options of the URL that were not used (unknown, or a password).
    const QStringList& ignoredOptions() const { return ignored_; }

    // This computer as the class's server knows it: the `machine` key, or
    // else its host name (computers cloned from one school image all share
    // that, so a school names them).
    QString machine() const;
    static QString machineName();

    // The same server as another role: a teacher's login, or the
    // administrator's. Its password, if any, is given when connecting.
    HistoryConfig withUser(const QString& userName) const;
    // The same connection with a server setting for the whole session,
    // such as role or search_path. Names and values are plain identifiers.
    HistoryConfig withSessionSetting(const QString& name, const QString& value) const;

    // Seconds libpq waits for a connection when the URL does not say.
    static constexpr int defaultConnectTimeout = 5;
    // Seconds one statement may take on the server, locks waited for
    // included, when lumo.conf does not say; and the bounds it may say.
    static constexpr int defaultTimeout = 10;
    static constexpr int longestTimeout = 3600;
    int timeoutSeconds() const { return timeout_; }
    // The same connection with another statement time limit (1 ..
    // longestTimeout seconds).
    HistoryConfig withTimeout(int seconds) const;

private:
    void parseUrl(const QString& url);
    void setOptions(const QStringList& settings);
    QStringList allSessionSettings() const;

    bool hasServer_ = false;
    Problem problem_ = Problem::None;
    QString className_;
    QString machine_;
    ServerParams params_;
    int timeout_ = defaultTimeout;
    QStringList sessionSettings_{QStringLiteral("client_min_messages=warning")};
    QStringList ignored_;
    QList<FileProblem> fileProblems_;
};

} // namespace lumo
