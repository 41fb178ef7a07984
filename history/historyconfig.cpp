// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/historyconfig.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QUrl>
#include <QtDebug>

namespace lumo {

namespace {

// The libpq options a URL may carry, besides host, port, dbname and user.
// Anything else is left out: `password` above all, and `client_encoding`,
// which the driver sets itself.
const QStringList& passedOptions()
{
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

bool hasControlOrSemicolon(const QString& s)
{
    // The driver turns every ';' of the options into a blank.
    for (QChar c : s) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c == QLatin1Char(';'))
            return true;
    }
    return false;
}

QString decoded(const QString& part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// libpq's `options`: server settings for the session, each "-c name=value".
QString sessionOption(const QStringList& settings)
{
    QString joined;
    for (const QString& s : settings)
        joined += (joined.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("-c ") + s;
    return QStringLiteral("options=") + quoted(joined);
}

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

QString settingText(const QVariant& v)
{
    // QSettings reads an unquoted value with commas as a list.
    if (v.typeId() == QMetaType::QStringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

} // namespace

QString HistoryConfig::defaultSystemPath()
{
    return QStringLiteral("/etc/lumo/lumo.conf");
}

QString HistoryConfig::defaultUserPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base.isEmpty() ? QString() : base + QStringLiteral("/lumo/lumo.conf");
}

QString HistoryConfig::machineName()
{
    return QSysInfo::machineHostName();
}

QString HistoryConfig::machine() const
{
    return machine_.isEmpty() ? machineName() : machine_;
}

HistoryConfig HistoryConfig::load(const QString& systemPath, const QString& userPath)
{
    QString server;
    QString className;
    QString machine;
    bool serverSet = false;
    for (const QString& path : {systemPath, userPath}) {
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        QSettings ini(path, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("history"));
        if (ini.contains(QStringLiteral("server"))) {
            server = settingText(ini.value(QStringLiteral("server"))).trimmed();
            serverSet = true;
        }
        if (ini.contains(QStringLiteral("class")))
            className = settingText(ini.value(QStringLiteral("class"))).trimmed();
        if (ini.contains(QStringLiteral("machine")))
            machine = settingText(ini.value(QStringLiteral("machine"))).trimmed();
    }
    HistoryConfig config;
    config.className_ = className;
    // A name with a line break in it would break the CSV's lines.
    for (QChar c : std::as_const(machine)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            qWarning("lumo: the [history] machine name holds a control character; the host name is used");
            machine.clear();
            break;
        }
    }
    config.machine_ = machine.left(100);
    if (serverSet && !server.isEmpty()) {
        config.parseUrl(server);
        if (!config.problem().isEmpty())
            qWarning("lumo: [history] server is not used: %s", qPrintable(config.problem()));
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
    HistoryConfig config;
    config.className_ = className.trimmed();
    config.parseUrl(url.trimmed());
    return config;
}

void HistoryConfig::parseUrl(const QString& url)
{
    hasServer_ = false;
    params_ = {};
    ignored_.clear();
    auto fail = [this](const QString& why) {
        problem_ = why;
        params_ = {};
        return;
    };

    QString rest;
    for (const char* scheme : {"postgresql://", "postgres://"}) {
        if (url.startsWith(QLatin1String(scheme), Qt::CaseInsensitive)) {
            rest = url.mid(int(qstrlen(scheme)));
            break;
        }
    }
    if (rest.isNull())
        return fail(QStringLiteral("the server address does not start with postgresql://"));
    for (QChar c : url) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return fail(QStringLiteral("the server address holds a control character"));
    }

    QString query;
    if (const int q = rest.indexOf(QLatin1Char('?')); q >= 0) {
        query = rest.mid(q + 1);
        rest.truncate(q);
    }
    QString path;
    if (const int slash = rest.indexOf(QLatin1Char('/')); slash >= 0) {
        path = rest.mid(slash + 1);
        rest.truncate(slash);
    }
    QString hostPort = rest;
    if (const int at = rest.lastIndexOf(QLatin1Char('@')); at >= 0) {
        QString userInfo = rest.left(at);
        hostPort = rest.mid(at + 1);
        if (const int colon = userInfo.indexOf(QLatin1Char(':')); colon >= 0) {
            // A password in the URL would sit in a file every pupil can
            // read: it is not used, and never repeated.
            userInfo.truncate(colon);
            ignored_ << QStringLiteral("password");
        }
        params_.userName = decoded(userInfo);
    }
    if (hostPort.contains(QLatin1Char(',')))
        return fail(QStringLiteral("the server address names more than one server"));
    QString portText;
    if (hostPort.startsWith(QLatin1Char('['))) {
        const int close = hostPort.indexOf(QLatin1Char(']'));
        if (close < 0)
            return fail(QStringLiteral("the server address has an unclosed '['"));
        params_.hostName = hostPort.mid(1, close - 1);
        const QString after = hostPort.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(QLatin1Char(':')))
                return fail(QStringLiteral("the server address has text after ']'"));
            portText = after.mid(1);
        }
    } else if (const int colon = hostPort.lastIndexOf(QLatin1Char(':')); colon >= 0) {
        params_.hostName = decoded(hostPort.left(colon));
        portText = hostPort.mid(colon + 1);
    } else {
        params_.hostName = decoded(hostPort);
    }
    params_.databaseName = decoded(path);

    QStringList options;
    QStringList given;
    if (!query.isEmpty()) {
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            const QString key = decoded(eq < 0 ? pair : pair.left(eq)).trimmed();
            const QString value = eq < 0 ? QString() : decoded(pair.mid(eq + 1));
            if (key == QLatin1String("host"))
                params_.hostName = value;
            else if (key == QLatin1String("port"))
                portText = value;
            else if (key == QLatin1String("dbname"))
                params_.databaseName = value;
            else if (key == QLatin1String("user"))
                params_.userName = value;
            else if (passedOptions().contains(key) && !hasControlOrSemicolon(value)) {
                options << key + QLatin1Char('=') + quoted(value);
                given << key;
            } else {
                ignored_ << key;
            }
        }
    }
    if (!portText.isEmpty()) {
        bool ok = false;
        const int port = portText.toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return fail(QStringLiteral("the server address has a port that is not a number from 1 to 65535"));
        params_.port = port;
    }
    for (const QString* s : {&params_.hostName, &params_.databaseName, &params_.userName}) {
        for (QChar c : *s) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return fail(QStringLiteral("the server address holds a control character"));
        }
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
    for (const auto& [key, value] : defaults) {
        if (!given.contains(QLatin1String(key)))
            options << QLatin1String(key) + QLatin1Char('=') + quoted(value);
    }
    // Notices ("already exists, skipping") are of no use to a child.
    options << sessionOption(sessionSettings_);
    params_.connectOptions = options.join(QLatin1Char(';'));
    problem_.clear();
    hasServer_ = true;
}

HistoryConfig HistoryConfig::withUser(const QString& userName) const
{
    HistoryConfig c = *this;
    c.params_.userName = userName;
    return c;
}

HistoryConfig HistoryConfig::withSessionSetting(const QString& name, const QString& value) const
{
    HistoryConfig c = *this;
    if (!hasServer_ || !isPlainIdentifier(name) || !isPlainIdentifier(value))
        return c;
    c.sessionSettings_ << name + QLatin1Char('=') + value;
    // The options entry is the last one; values never hold a ';'.
    QStringList options = c.params_.connectOptions.split(QLatin1Char(';'));
    options.removeIf([](const QString& o) { return o.startsWith(QLatin1String("options=")); });
    options << sessionOption(c.sessionSettings_);
    c.params_.connectOptions = options.join(QLatin1Char(';'));
    return c;
}

QString HistoryConfig::displayUrl() const
{
    if (!hasServer_)
        return {};
    QString host = params_.hostName;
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
