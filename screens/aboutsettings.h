// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The maker's two addresses, shown on the about screen and used as its link
// targets. Change them here and nowhere else.

#include <QString>

namespace lumo::about {

inline const QString ContactMailAddress = QStringLiteral("info@daviro.example");
inline const QString WebSiteAddress = QStringLiteral("http://www.daviro.example/");

// The subject goes into the mail link exactly as written, blanks and all:
// the desktop's mail program receives it as the player would read it.
inline const QString MailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor DAVIRO.");

inline QString mailLink()
{
    return QStringLiteral("mailto:") + ContactMailAddress + QStringLiteral("?subject=") + MailSubject;
}

} // namespace lumo::about
