// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lock on the adults' place: a PIN of 4 to 8 digits, chosen twice on
// first use and kept only as a salted slow hash (Argon2id), in the file
// history/adultpin.h names. A wrong PIN opens nothing; after 5 wrong tries
// the box waits 30 seconds, and twice as long after each further miss, at
// most half an hour. The wait runs on the runtime's clock.

#include "base/runtime.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace lumo {

// 4 to 8 digits, nothing else.
bool validPin(const QString& pin);
// The salted Argon2id hash of a PIN as one text (libsodium's own form);
// empty when it could not be made.
QString hashPin(const QString& pin);
// Whether `pin` is the one `hash` was made of.
bool pinMatches(const QString& hash, const QString& pin);

class PinGate : public QObject {
    Q_OBJECT
public:
    static constexpr int FreeTries = 5;
    static constexpr int FirstWaitSeconds = 30;
    static constexpr int LongestWaitSeconds = 30 * 60;

    PinGate(Runtime& rt, QString pinFile, QObject* parent = nullptr);
    ~PinGate() override;

    // Asks for the PIN (or, when there is none yet, for a new one, twice);
    // true when the adults may go in.
    bool ask(QWidget* parent);

    // The wrong tries in a row, and the seconds still to wait (0: none).
    int misses() const { return misses_; }
    int secondsToWait() const { return waitLeft_; }
    // The wait after `misses` wrong tries in a row.
    static int waitAfter(int misses);

    static QString title() { return QStringLiteral("  LUMO  -  VOOR OUDERS EN LEERKRACHTEN."); }

private:
    bool choose(QWidget* parent);
    void tell(QWidget* parent, const QString& text);
    static QString secondsText(int seconds);

    Runtime& rt_;
    QString file_;
    int misses_ = 0;
    int waitLeft_ = 0;
    std::unique_ptr<Timer> tick_;
};

} // namespace lumo
