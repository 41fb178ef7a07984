// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether this computer can send its exercises to the class's server, and
// if not, why, in words an administrator can act on: the server cannot be
// reached, the login is refused, the server's certificate is out of date
// or made for another name, Lumo's tables are not there, or the server did
// not answer within the time limit. `lumo --check-server` prints it, and
// the adults' place shows it.
//
// The check connects as lumo.conf says, looks, and disconnects; it changes
// nothing on the server (tables are not made). It may wait for the
// network as long as lumo.conf lets libpq and the server wait: call it
// off the UI thread. No text it gives holds a password.

#include "history/historyconfig.h"

#include <QString>

namespace lumo {

struct ServerCheckResult {
    enum class Kind {
        Ok,
        NoServer,           // lumo.conf names no class server
        BadAddress,         // the server address in lumo.conf cannot be used
        Unreachable,        // no connection: server down, wrong name or port, network
        WrongLogin,         // the user or the password is refused
        UnknownDatabase,    // logged in to a server without that database
        CertificateDates,   // the server's certificate is expired or not valid yet
        CertificateName,    // the server's certificate is made for another name
        CertificateRefused, // the server's certificate is not trusted for another reason
        NoTables,           // Lumo's tables are not on the server
        NoAccess,           // the login may not add exercises
        TimeLimit,          // the server did not answer within the time limit
        Failed,             // anything else: see detail
    };
    Kind kind = Kind::Failed;
    QString words;  // for the user, in Dutch: one or two sentences
    QString detail; // the server's or the driver's own words, if any

    bool ok() const { return kind == Kind::Ok; }
};

ServerCheckResult checkServer(const HistoryConfig& config);

// The words checkServer() gives for a kind, for a server shown as `where`
// (displayUrl()) and a time limit of `seconds`.
QString serverCheckWords(ServerCheckResult::Kind kind, const QString& where, int seconds);

// What a failed connection's texts (libpq's, through the driver) say went
// wrong, for the kinds a connection can fail with; Unreachable when they
// do not say. (The dates of a refused certificate are not in libpq's
// words: checkServer() looks at the certificate itself.)
ServerCheckResult::Kind connectFaultKind(const QString& errorText);

} // namespace lumo
