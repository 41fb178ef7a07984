// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/servercheck.h"

#include "history/serverstore.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <netdb.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>

namespace lumo {

namespace {

using Kind = ServerCheckResult::Kind;

// What the probe of the server's certificate found; Unknown covers every case where no certificate
// could be read, so the caller keeps the kind it already had.
enum class Dates { Unknown, Valid, NotYet, Expired };

// An open TCP connection, closed when it goes.
struct Socket {
    // -1 means no socket is open, and the destructor then closes nothing.
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// The dates of the certificate the server shows, read without trusting
// it: libpq says only that it refused one. PostgreSQL speaks TLS after
// its own SSLRequest message.
Dates certificateDates(const ServerParams& p, int waitSeconds)
{
    // An empty host or one starting with '/' makes libpq use a local Unix socket, where no TLS
    // certificate is offered, so there are no dates to read.
    if (p.hostName.isEmpty() || p.hostName.startsWith(QLatin1Char('/')))
        return Dates::Unknown;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const QByteArray host = p.hostName.toUtf8();
    // No port in the config falls back to 5432, PostgreSQL's default port.
    const QByteArray port = QByteArray::number(p.port > 0 ? p.port : 5432);
    if (getaddrinfo(host.constData(), port.constData(), &hints, &found) != 0 || !found)
        return Dates::Unknown;
    Socket s;
    // Each socket gets these limits on receiving and sending, so a silent server cannot hold the
    // check longer than waitSeconds per call.
    const timeval wait{waitSeconds, 0};
    // Tries each address getaddrinfo returned in turn and keeps the first that accepts the
    // connection.
    for (addrinfo* a = found; a; a = a->ai_next) {
        s.fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s.fd < 0)
            continue;
        setsockopt(s.fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        setsockopt(s.fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(s.fd, a->ai_addr, a->ai_addrlen) == 0)
            break;
        ::close(s.fd);
        // Reset after the manual close so the destructor does not close the same descriptor again,
        // and so the check after the loop sees that no address connected.
        s.fd = -1;
    }
    freeaddrinfo(found);
    if (s.fd < 0)
        return Dates::Unknown;
    // Length 8, then the SSLRequest code 1234 5679.
    const unsigned char request[8] = {0, 0, 0, 8, 0x04, 0xd2, 0x16, 0x2f};
    char answer = 0;
    // The server answers the SSLRequest with one byte, 'S' when it will speak TLS next; any other
    // answer, a short write or a timeout leaves the dates Unknown.
    if (::send(s.fd, request, sizeof request, MSG_NOSIGNAL) != sizeof request || ::recv(s.fd, &answer, 1, 0) != 1
        || answer != 'S')
        return Dates::Unknown;
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (!context)
        return Dates::Unknown;
    Dates dates = Dates::Unknown;
    if (SSL* ssl = SSL_new(context)) {
        // Verification is off on purpose here: a certificate that libpq refused must still be read
        // to learn its dates.
        SSL_set_verify(ssl, SSL_VERIFY_NONE, nullptr);
        SSL_set_tlsext_host_name(ssl, host.constData());
        if (SSL_set_fd(ssl, s.fd) == 1 && SSL_connect(ssl) == 1) {
            // The get1 call returns a certificate reference the caller owns, hence the X509_free
            // below.
            if (X509* cert = SSL_get1_peer_certificate(ssl)) {
                // X509_cmp_current_time is positive when the date lies after now and negative when
                // it lies before, so a notBefore in the future means NotYet and a notAfter in the
                // past means Expired.
                if (X509_cmp_current_time(X509_get0_notBefore(cert)) > 0)
                    dates = Dates::NotYet;
                else if (X509_cmp_current_time(X509_get0_notAfter(cert)) < 0)
                    dates = Dates::Expired;
                else
                    dates = Dates::Valid;
                X509_free(cert);
            }
            // Shutdown is sent only after a finished handshake; the SSL object and the context are
            // freed on every path that created them.
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
    }
    SSL_CTX_free(context);
    return dates;
}

// Tells look() which server errors came from a time limit rather than a refusal.
bool isTimeLimit(const QSqlError& e)
{
    // query_canceled (statement_timeout) and lock_not_available (lock_timeout)
    return e.nativeErrorCode() == QLatin1String("57014") || e.nativeErrorCode() == QLatin1String("55P03");
}

// The detail text is simplified so that the server's multi-line messages show as one line of
// single spaces.
ServerCheckResult result(Kind kind, const HistoryConfig& config, const QString& detail = {})
{
    return {kind, serverCheckWords(kind, config.displayUrl(), config.timeoutSeconds()), detail.simplified()};
}

// Checks, inside an open transaction, that this login can store exercises: both tables present and
// INSERT granted, or tables absent but creatable; then it takes the insert lock. Any failing query
// is mapped by the lambda to TimeLimit, NoAccess for SQLSTATE 42501, or Failed.
ServerCheckResult look(QSqlDatabase& db, const HistoryConfig& config)
{
    QSqlQuery q(db);
    auto failed = [&](const QSqlError& e) {
        if (isTimeLimit(e))
            return result(Kind::TimeLimit, config, e.text());
        return result(e.nativeErrorCode() == QLatin1String("42501") ? Kind::NoAccess : Kind::Failed, config,
                      e.text());
    };
    // LOCK TABLE is only allowed inside a transaction block, so the transaction must be open
    // before the last step.
    if (!q.exec(QStringLiteral("BEGIN")))
        return failed(q.lastError());
    // Lumo's tables as this login finds them; where they are missing, a
    // login that may create them in its schema makes them when first used.
    if (!q.exec(QStringLiteral("SELECT to_regclass('exercises') IS NOT NULL, to_regclass('lumo_schema') IS NOT "
                               "NULL, COALESCE(has_schema_privilege(current_schema(), 'CREATE'), false)"))
        || !q.next())
        return failed(q.lastError());
    // Both tables are needed; with exercises present but lumo_schema missing and no CREATE right,
    // the result is NoTables.
    const bool tables = q.value(0).toBool() && q.value(1).toBool();
    const bool mayCreate = q.value(2).toBool();
    if (!tables)
        return result(mayCreate ? Kind::Ok : Kind::NoTables, config);
    // Only reached when the tables exist: a login that sees them without the INSERT right gets
    // NoAccess rather than Ok.
    if (!q.exec(QStringLiteral("SELECT has_table_privilege('exercises', 'INSERT')")) || !q.next())
        return failed(q.lastError());
    if (!q.value(0).toBool())
        return result(Kind::NoAccess, config);
    // The lock an exercise's INSERT takes: one held by someone else, as a
    // long maintenance or a stuck session does, stops sending.
    if (!q.exec(QStringLiteral("LOCK TABLE exercises IN ROW EXCLUSIVE MODE")))
        return failed(q.lastError());
    // The lock is never released here; it goes when the caller closes the connection and the
    // server ends the open transaction.
    return result(Kind::Ok, config);
}

} // namespace

// Builds the user-facing Dutch sentence for a kind, with `where` as %1; `seconds` is used only by
// TimeLimit, so callers pass 0 elsewhere.
QString serverCheckWords(Kind kind, const QString& where, int seconds)
{
    switch (kind) {
    case Kind::Ok:
        return QCoreApplication::translate(
                   "lumo::ServerCheck", "De klassenserver %1 is klaar: deze computer kan zijn oefeningen sturen.")
            .arg(where);
    case Kind::NoServer:
        return QCoreApplication::translate(
            "lumo::ServerCheck",
            "Er staat geen klassenserver in lumo.conf: de geschiedenis blijft op deze computer.");
    case Kind::BadAddress:
        return QCoreApplication::translate("lumo::ServerCheck",
                                           "Het adres van de klassenserver in lumo.conf is niet te gebruiken.");
    case Kind::Unreachable:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "De klassenserver %1 is niet te bereiken. Kijk of de server aanstaat, en of de naam "
                   "en de poort in lumo.conf kloppen.")
            .arg(where);
    case Kind::WrongLogin:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "De klassenserver %1 laat Lumo niet binnen: de gebruiker of het wachtwoord klopt "
                   "niet. Het wachtwoord staat in ~/.pgpass (of het bestand van PGPASSFILE).")
            .arg(where);
    case Kind::UnknownDatabase:
        return QCoreApplication::translate("lumo::ServerCheck", "De database van %1 bestaat niet op de server.")
            .arg(where);
    case Kind::CertificateDates:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "Het certificaat van de klassenserver %1 is verlopen of nog niet geldig. Kijk de "
                   "datum en de klok van deze computer en van de server na.")
            .arg(where);
    case Kind::CertificateName:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "Het certificaat van de klassenserver %1 is voor een andere naam gemaakt. Gebruik "
                   "in lumo.conf de naam die in het certificaat staat.")
            .arg(where);
    case Kind::CertificateRefused:
        return QCoreApplication::translate("lumo::ServerCheck",
                                           "Het certificaat van de klassenserver %1 wordt niet vertrouwd.")
            .arg(where);
    case Kind::NoTables:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "Op de klassenserver %1 staan de tabellen van Lumo niet. Voer lumo --school-setup "
                   "uit als beheerder van de server; tot dan bewaart elke computer zijn oefeningen "
                   "zelf, en daarna worden ze vanzelf gestuurd.")
            .arg(where);
    case Kind::NoAccess:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "De klassenserver %1 laat Lumo binnen, maar Lumo mag er geen oefeningen bewaren. "
                   "Voer lumo --school-setup uit als beheerder van de server.")
            .arg(where);
    case Kind::TimeLimit:
        return QCoreApplication::translate(
                   "lumo::ServerCheck",
                   "De klassenserver %1 gaf binnen %2 seconden geen antwoord: hij is te druk, of iets "
                   "anders houdt de tabellen van Lumo vast.")
            .arg(where)
            .arg(seconds);
    case Kind::Failed:
        return QCoreApplication::translate("lumo::ServerCheck", "De klassenserver %1 weigert.").arg(where);
    }
    // Reached only for a value outside the enumerators; the caller then gets an empty text.
    return QString();
}

// Sorts libpq's connection error text into a kind by lowercase substrings, checked in this order
// so certificate faults win over login and database wording; for example, 'FATAL: database "x"
// does not exist' gives UnknownDatabase. Text matching nothing is taken as Unreachable.
Kind connectFaultKind(const QString& errorText)
{
    const QString t = errorText.toLower();
    auto has = [&t](const char* s) { return t.contains(QLatin1String(s)); };
    if (has("does not match host name") || has("could not get server's host name from server certificate"))
        return Kind::CertificateName;
    if (has("certificate has expired") || has("certificate is not yet valid"))
        return Kind::CertificateDates;
    if (has("certificate verify failed") || has("root certificate file"))
        return Kind::CertificateRefused;
    // A message naming a role that does not exist counts as a wrong login, and it is tested before
    // the database test below, which matches the same words.
    if (has("password authentication failed") || has("no password supplied") || has("authentication failed")
        || (has("role") && has("does not exist")))
        return Kind::WrongLogin;
    if (has("database") && has("does not exist"))
        return Kind::UnknownDatabase;
    if (has("no pg_hba.conf entry") || has("permission denied"))
        return Kind::NoAccess;
    if (has("statement timeout") || has("lock timeout"))
        return Kind::TimeLimit;
    return Kind::Unreachable;
}

// Runs the whole check on a fresh, named connection; configuration problems and a missing server
// are answered before any connection is made.
ServerCheckResult checkServer(const HistoryConfig& config)
{
    if (config.problem() != HistoryConfig::Problem::None)
        return {Kind::BadAddress, serverCheckWords(Kind::BadAddress, {}, 0),
                HistoryConfig::problemText(config.problem())};
    if (!config.hasServer())
        return {Kind::NoServer, serverCheckWords(Kind::NoServer, {}, 0), {}};

    // The atomic counter gives each call its own connection name, since Qt keeps connections in
    // one process-wide registry by name and calls from several threads must not share one.
    static std::atomic<int> serial{0};
    const QString name = QStringLiteral("lumo-check-%1").arg(++serial);
    ServerCheckResult r;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        if (!db.isValid()) {
            r = result(Kind::Failed, config, QStringLiteral("the PostgreSQL driver of Qt SQL is missing"));
        } else {
            const ServerParams& p = config.params();
            db.setHostName(p.hostName);
            if (p.port > 0)
                db.setPort(p.port);
            db.setDatabaseName(p.databaseName);
            db.setUserName(p.userName);
            db.setConnectOptions(p.connectOptions);
            if (db.open()) {
                r = look(db, config);
                db.close();
            } else {
                const QString text = db.lastError().text();
                Kind kind = connectFaultKind(text);
                // libpq reports only that it refused the certificate; the direct probe turns that
                // into CertificateDates when the dates are out of range, and otherwise leaves
                // CertificateRefused.
                if (kind == Kind::CertificateRefused) {
                    const Dates d = certificateDates(p, HistoryConfig::defaultConnectTimeout);
                    if (d == Dates::NotYet || d == Dates::Expired)
                        kind = Kind::CertificateDates;
                }
                r = result(kind, config, text);
            }
        }
    }
    // Removing the name frees the registry entry, so names from earlier calls do not pile up.
    QSqlDatabase::removeDatabase(name);
    return r;
}

} // namespace lumo
