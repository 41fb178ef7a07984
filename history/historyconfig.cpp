// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historyconfig.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QUrlQuery>
#include <QtDebug>

#include <algorithm>

namespace lumo {

namespace {

// The libpq options a URL may carry, besides host, port, dbname and user.
// Anything else is left out: `password` above all, and `client_encoding`,
// which the driver sets itself.
const QStringList& passedOptions()
{
    // Built once, on the first call. parseUrl checks each query key against this list: a listed
    // key whose value holds no control character and no ';' goes into the connect options in
    // quotes, and any other key is only named in ignored_.
    static const QStringList names{QStringLiteral("sslmode"),
                                   QStringLiteral("sslrootcert"),
                                   QStringLiteral("sslcert"),
                                   QStringLiteral("sslkey"),
                                   QStringLiteral("sslcrl"),
                                   QStringLiteral("sslcrldir"),
                                   QStringLiteral("sslsni"),
                                   QStringLiteral("sslcompression"),
                                   QStringLiteral("ssl_min_protocol_version"),
                                   QStringLiteral("ssl_max_protocol_version"),
                                   QStringLiteral("requirepeer"),
                                   QStringLiteral("gssencmode"),
                                   QStringLiteral("krbsrvname"),
                                   QStringLiteral("channel_binding"),
                                   QStringLiteral("connect_timeout"),
                                   QStringLiteral("application_name"),
                                   QStringLiteral("target_session_attrs"),
                                   QStringLiteral("keepalives"),
                                   QStringLiteral("keepalives_idle"),
                                   QStringLiteral("keepalives_interval"),
                                   QStringLiteral("keepalives_count"),
                                   QStringLiteral("tcp_user_timeout"),
                                   QStringLiteral("passfile"),
                                   QStringLiteral("hostaddr")};
    return names;
}

// A value in libpq's connection string: in single quotes, with backslash
// and quote escaped, so no value can add an option of its own.
QString quoted(QString value)
{
    value.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    value.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// Anything below 0x20 counts, tab and line breaks included, as does DEL. parseUrl uses this on the
// raw URL and again on the decoded host, database and user, because percent-encoding such as %0A
// only turns into a line break after decoding.
bool hasControl(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    }
    return false;
}

bool hasControlOrSemicolon(const QString& s)
{
    // The driver turns every ';' of the options into a blank.
    return hasControl(s) || s.contains(QLatin1Char(';'));
}

// libpq's `options`: server settings for the session, each "-c name=value".
QString sessionOption(const QStringList& settings)
{
    // Settings are joined by single blanks, each behind "-c ", and then quoted as one value:
    // {"a=1", "b=2"} gives options='-c a=1 -c b=2'.
    QString joined;
    for (const QString& s : settings)
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("-c ") + s;
    return QStringLiteral("options=") + quoted(joined);
}

// Only digits, '_' and a to z pass, and an empty text fails, so a name or value with a capital, a
// dot, a blank or a quote never reaches the options string.
bool isPlainIdentifier(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s) {
        if (!(c.isDigit() || c == QLatin1Char('_') || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))))
            return false;
    }
    return true;
}

// An unquoted "a,b" comes back from QSettings as the list a, b and is joined here into "a,b"
// again.
QString settingText(const QVariant& v)
{
    // QSettings reads an unquoted value with commas as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

// Where the host (with its port) stands in a URL: after "//" and any
// user, up to the path, the query or the fragment.
std::pair<qsizetype, qsizetype> hostSpan(const QString& url)
{
    const qsizetype start = url.indexOf(QLatin1String("//"));
    if (start < 0)
        return {-1, 0};
    qsizetype end = start + 2;
    while (end < url.size() && !QStringView(u"/?#").contains(url[end]))
        ++end;
    const qsizetype at = url.lastIndexOf(QLatin1Char('@'), end - 1);
    const qsizetype from = at > start ? at + 1 : start + 2;
    return {from, end - from};
}

// The port part of a host ("h:5433", "[::1]:5433"); empty without one.
QString portOf(const QString& hostPort)
{
    // Behind a '[' the search for ':' starts at the ']', so the colons of an IPv6 address are
    // skipped. Without a port the result is a null QString, and "h:" gives an empty but not null
    // one, which parseUrl tells apart with isNull.
    qsizetype after = 0;
    if (hostPort.startsWith(QLatin1Char('['))) {
        after = hostPort.indexOf(QLatin1Char(']'));
        if (after < 0)
            return QString();
    }
    const qsizetype colon = hostPort.indexOf(QLatin1Char(':'), after);
    return colon < 0 ? QString() : hostPort.mid(colon + 1);
}

// Empty or non-numeric text fails toInt, and "0" and "65536" fail the range.
bool isPort(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port >= 1 && port <= 65535;
}

// The keys of [history] whose value INI cuts at a ';' (the start of a
// comment to it) because the value is not in double quotes.
QStringList cutKeys(const QByteArray& text)
{
    QStringList keys;
    bool inHistory = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inHistory = line == "[history]";
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (!inHistory || eq < 0 || line.startsWith(';') || line.startsWith('#'))
            continue;
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (value.contains(';') && !(value.startsWith('"') && value.endsWith('"') && value.size() >= 2))
            keys << QString::fromUtf8(line.left(eq).trimmed());
    }
    return keys;
}

} // namespace

// These are Dutch words about a file, for the user. TooLarge gives the limit in whole megabytes,
// using integer division.
QString HistoryConfig::fileProblemWords(const FileProblem& problem)
{
    switch (problem.fault) {
    case FileFault::Unreadable: return QStringLiteral("%1 is niet te lezen").arg(problem.path);
    case FileFault::TooLarge:
        return QStringLiteral("%1 is groter dan %2 MB en wordt niet gelezen")
            .arg(problem.path)
            .arg(largestFile / (1024 * 1024));
    case FileFault::CutValue:
        return QStringLiteral("in %1 is de waarde van %2 afgekapt bij de ';': zet de waarde tussen "
                              "aanhalingstekens (\"...\")")
            .arg(problem.path, problem.key);
    }
    return QString();
}

// These are English words for the log. None, and any value the switch does not name, give an empty
// string.
QString HistoryConfig::problemText(Problem problem)
{
    switch (problem) {
    case Problem::None: break;
    case Problem::Scheme: return QStringLiteral("the server address does not start with postgresql://");
    case Problem::ControlCharacter: return QStringLiteral("the server address holds a control character");
    case Problem::SeveralHosts: return QStringLiteral("the server address names more than one server");
    case Problem::Port:
        return QStringLiteral("the server address has a port that is not a number from 1 to 65535");
    case Problem::Unreadable: return QStringLiteral("the server address cannot be read");
    }
    return QString();
}

QString HistoryConfig::defaultSystemPath()
{
    return QStringLiteral("/etc/lumo/lumo.conf");
}

QString HistoryConfig::defaultUserPath()
{
    // Empty when Qt knows no config location, and load skips an empty path.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/lumo/lumo.conf");
}

QString HistoryConfig::machineName()
{
    return QSysInfo::machineHostName();
}

QString HistoryConfig::machine() const
{
    // Gives the configured name, already checked and cut to 100 characters by load. Otherwise the
    // host name is asked for again on each call.
    return machine_.isEmpty() ? machineName() : machine_;
}

HistoryConfig HistoryConfig::load(const QString& systemPath, const QString& userPath)
{
    // The system file is read first, then the user's. Each key the second file holds overwrites
    // the first file's value, and a key it lacks keeps the system value. Problems are gathered
    // from both files.
    QString server;
    QString className;
    QString machine;
    QString timeout;
    bool serverSet = false;
    QList<FileProblem> problems;
    for (const QString& path : {systemPath, userPath}) {
        const QFileInfo info(path);
        // A dangling symlink does not exist, but it is not skipped here, so it is reported as
        // Unreadable rather than passed over in silence.
        if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
            continue;
        // Read by hand first: QSettings says nothing of a file it cannot
        // read, and holds all of a large one in memory several times.
        QFile file(path);
        // A folder or other non-regular path fails isFile and is reported as Unreadable without
        // being opened.
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            problems << FileProblem{path, FileFault::Unreadable, {}};
            continue;
        }
        if (file.size() > largestFile) {
            problems << FileProblem{path, FileFault::TooLarge, {}};
            continue;
        }
        // Reading one byte past the limit tells a file at the limit from one beyond it, even when
        // size() reported less.
        const QByteArray text = file.read(largestFile + 1);
        if (text.size() > largestFile) {
            problems << FileProblem{path, FileFault::TooLarge, {}};
            continue;
        }
        // A cut value is only reported; QSettings still reads it below as far as the ';'.
        for (const QString& key : cutKeys(text))
            problems << FileProblem{path, FileFault::CutValue, key};
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("history"));
        // A present but empty "server=" in the user file clears the system file's server:
        // serverSet becomes true, but the empty text is never parsed, so no server is used.
        if (ini.contains(QStringLiteral("server"))) {
            server = settingText(ini.value(QStringLiteral("server"))).trimmed();
            serverSet = true;
        }
        if (ini.contains(QStringLiteral("class")))
            className = settingText(ini.value(QStringLiteral("class"))).trimmed();
        if (ini.contains(QStringLiteral("machine")))
            machine = settingText(ini.value(QStringLiteral("machine"))).trimmed();
        if (ini.contains(QStringLiteral("timeout")))
            timeout = settingText(ini.value(QStringLiteral("timeout"))).trimmed();
    }
    HistoryConfig config;
    config.fileProblems_ = problems;
    config.className_ = className;
    // A name with a line break in it would break the CSV's lines.
    for (QChar c : std::as_const(machine)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            qWarning("lumo: the [history] machine name holds a control character; the host name is used");
            machine.clear();
            break;
        }
    }
    // The name is cut to at most 100 UTF-16 code units.
    config.machine_ = machine.left(100);
    // A value that is not a whole number from 1 to longestTimeout, such as "0" or "abc", only
    // draws a warning, and timeout_ keeps its default.
    if (!timeout.isEmpty()) {
        bool ok = false;
        const int seconds = timeout.toInt(&ok);
        if (ok && seconds >= 1 && seconds <= longestTimeout)
            config.timeout_ = seconds;
        else
            qWarning("lumo: the [history] timeout is not a number of seconds from 1 to %d; %d is used",
                     longestTimeout, defaultTimeout);
    }
    if (serverSet && !server.isEmpty()) {
        config.parseUrl(server);
        // Even when the address is refused the config is returned, with hasServer_ false, so the
        // program goes on without a server.
        if (config.problem() != Problem::None)
            qWarning("lumo: [history] server is not used: %s", qPrintable(problemText(config.problem())));
        // The password is only named, never shown. Other ignored keys are shown cut to 40
        // characters.
        if (config.ignoredOptions().contains(QStringLiteral("password")))
            qWarning("lumo: the [history] server address holds a password; it is not used "
                     "(libpq reads it from ~/.pgpass or PGPASSFILE)");
        for (const QString& key : config.ignoredOptions()) {
            if (key != QLatin1String("password"))
                qWarning("lumo: the [history] server option \"%s\" is not used", qPrintable(key.left(40)));
        }
    }
    return config;
}

HistoryConfig HistoryConfig::fromUrl(const QString& url, const QString& className)
{
    // No file is read here, so there are no file problems, and the machine and timeout keep their
    // defaults.
    HistoryConfig config;
    config.className_ = className.trimmed();
    config.parseUrl(url.trimmed());
    return config;
}

void HistoryConfig::parseUrl(const QString& url)
{
    // Everything is cleared first so that any early return by fail leaves no server and no
    // parameters. problem_ is set only by fail or at the very end.
    hasServer_ = false;
    params_ = {};
    ignored_.clear();
    auto fail = [this](Problem why) {
        problem_ = why;
        params_ = {};
    };

    if (hasControl(url))
        return fail(Problem::ControlCharacter);
    // The check ignores case, and both scheme spellings pass.
    const bool postgres = url.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || url.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
    if (!postgres)
        return fail(Problem::Scheme);

    // libpq lets a socket folder stand in the host's place, percent-encoded
    // ("%2Fvar%2Frun%2Fpostgresql"); to QUrl that is no host name. It is
    // taken out here and put back after.
    QString text = url;
    const auto [from, length] = hostSpan(text);
    const QString hostPort = text.mid(from, length);
    // A comma in the host part names several hosts for libpq, and that is refused.
    if (hostPort.contains(QLatin1Char(',')))
        return fail(Problem::SeveralHosts);
    QString socketFolder;
    // For "%2Fvar%2Frun%2Fpostgresql:5433" the port is "5433". The text before ":5433" decodes to
    // "/var/run/postgresql", and the URL is rewritten to "localhost:5433" so that QUrl can read
    // it.
    if (hostPort.startsWith(QLatin1String("%2F"), Qt::CaseInsensitive)) {
        const QString port = portOf(hostPort);
        socketFolder =
            QUrl::fromPercentEncoding(hostPort.left(port.isNull() ? length : length - port.size() - 1).toUtf8());
        text.replace(from, length,
                     QStringLiteral("localhost") + (port.isNull() ? QString() : QLatin1Char(':') + port));
    }

    const QUrl parsed(text, QUrl::TolerantMode);
    // A port part that is present but not 1 to 65535, such as "h:99999" or "h:abc", is reported as
    // a Port problem. Any other parse failure is Unreadable.
    if (!parsed.isValid()) {
        const QString port = portOf(hostPort);
        return fail(!port.isEmpty() && !isPort(port) ? Problem::Port : Problem::Unreadable);
    }
    // A password in the URL would sit in a file every pupil can read: it
    // is not used, and never repeated.
    if (parsed.userInfo(QUrl::FullyEncoded).contains(QLatin1Char(':')))
        ignored_ << QStringLiteral("password");
    params_.userName = parsed.userName(QUrl::FullyDecoded);
    params_.hostName = socketFolder.isNull() ? parsed.host(QUrl::FullyDecoded) : socketFolder;
    // mid(1) drops the path's leading '/'. A URL without a path gives an empty database name.
    params_.databaseName = parsed.path(QUrl::FullyDecoded).mid(1);
    QString portText = parsed.port() < 0 ? QString() : QString::number(parsed.port());

    QStringList options;
    QStringList given;
    // Query items come after the URL's own parts and overwrite them, so "?host=x" replaces the
    // host. Keys are trimmed; values are not.
    for (const auto& [rawKey, value] : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded)) {
        const QString key = rawKey.trimmed();
        if (key == QLatin1String("host"))
            params_.hostName = value;
        else if (key == QLatin1String("port"))
            portText = value;
        else if (key == QLatin1String("dbname"))
            params_.databaseName = value;
        else if (key == QLatin1String("user"))
            params_.userName = value;
        else if (passedOptions().contains(key) && !hasControlOrSemicolon(value)) {
            // The options are later joined with ';', so a value with its own ';' would split into
            // a second option; such values go to ignored_.
            options << key + QLatin1Char('=') + quoted(value);
            given << key;
        } else {
            ignored_ << key;
        }
    }
    // A port from the URL or from "port=" is checked the same way, so "?port=0" fails as Port.
    if (!portText.isEmpty()) {
        if (!isPort(portText))
            return fail(Problem::Port);
        params_.port = portText.toInt();
    }
    for (const QString* s : {&params_.hostName, &params_.databaseName, &params_.userName}) {
        if (hasControl(*s))
            return fail(Problem::ControlCharacter);
    }

    // A server that does not answer must cost a bounded wait, and a path
    // that goes away while sending must be noticed rather than waited on.
    const QList<std::pair<const char*, QString>> defaults{
        {"connect_timeout", QString::number(defaultConnectTimeout)},
        {"keepalives", QStringLiteral("1")},
        {"keepalives_idle", QStringLiteral("10")},
        {"keepalives_interval", QStringLiteral("5")},
        {"keepalives_count", QStringLiteral("3")},
        {"tcp_user_timeout", QStringLiteral("20000")},
        {"application_name", QStringLiteral("lumo")}};
    // A default is added only when the URL gave no option of that name, so the URL's own value
    // wins.
    for (const auto& [key, value] : defaults) {
        if (!given.contains(QLatin1String(key)))
            options << QLatin1String(key) + QLatin1Char('=') + quoted(value);
    }
    // Notices ("already exists, skipping") are of no use to a child; no
    // statement waits without end for a lock or a busy server.
    options << sessionOption(allSessionSettings());
    // Besides the defaults and the session settings, the string holds only options from the list,
    // each one quoted, for example sslmode='require'.
    params_.connectOptions = options.join(QLatin1Char(';'));
    problem_ = Problem::None;
    hasServer_ = true;
}

HistoryConfig HistoryConfig::withUser(const QString& userName) const
{
    // Only the user name changes; the options and the problem state are copied as they are.
    HistoryConfig c = *this;
    c.params_.userName = userName;
    return c;
}

HistoryConfig HistoryConfig::withSessionSetting(const QString& name, const QString& value) const
{
    HistoryConfig c = *this;
    // A server-less config, or a name or value that is not plain, gives back an unchanged copy
    // without any warning: "search_path" with "lumo" passes, "Lumo" does not.
    if (!hasServer_ || !isPlainIdentifier(name) || !isPlainIdentifier(value))
        return c;
    // Settings pile up in the order of the calls, ahead of the two timeouts that
    // allSessionSettings always adds last.
    c.sessionSettings_ << name + QLatin1Char('=') + value;
    c.setOptions(c.allSessionSettings());
    return c;
}

HistoryConfig HistoryConfig::withTimeout(int seconds) const
{
    HistoryConfig c = *this;
    // Unlike load, which keeps the default for a bad value, this clamps: 0 becomes 1, and anything
    // above longestTimeout becomes longestTimeout. The options are rebuilt only when there is a
    // server.
    c.timeout_ = std::clamp(seconds, 1, longestTimeout);
    if (hasServer_)
        c.setOptions(c.allSessionSettings());
    return c;
}

QStringList HistoryConfig::allSessionSettings() const
{
    // The widening to qint64 keeps seconds times 1000 from overflowing int: 30 gives "30000". Both
    // timeouts get the same number of milliseconds.
    const QString ms = QString::number(qint64(timeout_) * 1000);
    return sessionSettings_
        + QStringList{QStringLiteral("statement_timeout=") + ms, QStringLiteral("lock_timeout=") + ms};
}

void HistoryConfig::setOptions(const QStringList& settings)
{
    // The options entry is the last one; values never hold a ';'.
    QStringList options = params_.connectOptions.split(QLatin1Char(';'));
    options.removeIf([](const QString& o) { return o.startsWith(QLatin1String("options=")); });
    options << sessionOption(settings);
    params_.connectOptions = options.join(QLatin1Char(';'));
}

QString HistoryConfig::displayUrl() const
{
    // Only the user, host, port and database are shown; a password and every option are left out.
    if (!hasServer_)
        return {};
    QString host = params_.hostName;
    // An IPv6 address is written in brackets. A socket folder holds no ':' and is written as it
    // is.
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    QString s = QStringLiteral("postgresql://");
    if (!params_.userName.isEmpty())
        s += params_.userName + QLatin1Char('@');
    s += host;
    if (params_.port > 0)
        s += QLatin1Char(':') + QString::number(params_.port);
    return s + QLatin1Char('/') + params_.databaseName;
}

} // namespace lumo
