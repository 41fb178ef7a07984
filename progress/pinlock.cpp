// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/pinlock.h"

#include "history/adultpin.h"

#include <QCoreApplication>

#include <sodium.h>

#include <algorithm>

namespace lumo {

namespace {

// Initialises libsodium at most once per process and reports whether that worked; hashPin and
// pinMatches both check it before any other libsodium call.
bool sodiumReady()
{
    // sodium_init gives 0 on its first success and 1 when it already ran, so both count as ready.
    // A failure gives -1, and that result is kept for the rest of the process. The static local is
    // set up once, even when threads race to call it first.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The PIN's bytes are wiped once hashed or checked.
struct PinBytes {
    explicit PinBytes(const QString& pin) : bytes(pin.toUtf8()) {}
    // Zeroes the UTF-8 copy with sodium_memzero, which the compiler may not drop as a dead store.
    // Because this runs in the destructor, the wipe happens on every return path of hashPin and
    // pinMatches.
    ~PinBytes() { sodium_memzero(bytes.data(), size_t(bytes.size())); }
    QByteArray bytes;
};

} // namespace

bool validPin(const QString& pin)
{
    // Counts UTF-16 code units, which equals the digit count because only ASCII digits pass below:
    // "1234" passes, while "123" and "123456789" fail.
    if (pin.size() < 4 || pin.size() > 8)
        return false;
    // Only '0' to '9' pass; spaces, signs and digits of other scripts are refused.
    return std::all_of(pin.cbegin(), pin.cend(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

QString hashPin(const QString& pin)
{
    if (!sodiumReady())
        return QString();
    PinBytes p(pin);
    char hash[crypto_pwhash_STRBYTES];
    // Each call draws a fresh random salt, so one PIN hashes to a different text every time. The
    // salt and the limits are written into the text itself, so pinMatches needs nothing but that
    // text. A nonzero result, for example when the memory limit cannot be met, yields an empty
    // hash.
    if (crypto_pwhash_str(hash, p.bytes.constData(), size_t(p.bytes.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE)
        != 0)
        return QString();
    // crypto_pwhash_str writes NUL-terminated ASCII inside the buffer, and fromLatin1 reads it up
    // to that NUL.
    return QString::fromLatin1(hash);
}

bool pinMatches(const QString& hash, const QString& pin)
{
    // With an empty stored hash, no PIN can match.
    if (!sodiumReady() || hash.isEmpty())
        return false;
    const QByteArray h = hash.toLatin1();
    PinBytes p(pin);
    // The verify call reads the algorithm, salt and limits back out of h; a result of 0 means the
    // PIN matches.
    return crypto_pwhash_str_verify(h.constData(), p.bytes.constData(), size_t(p.bytes.size())) == 0;
}

PinGate::PinGate(Runtime& rt, QString pinFile, QObject* parent)
    : QObject(parent), rt_(rt), file_(std::move(pinFile)), tick_(rt.createTimer(1000))
{
    // Each tick takes one second off the wait. At zero the wait is pinned to 0 and the timer
    // stops, so the timer only runs while there is a wait.
    tick_->setHandler([this] {
        if (--waitLeft_ <= 0) {
            waitLeft_ = 0;
            tick_->setEnabled(false);
        }
    });
}

PinGate::~PinGate() = default;

int PinGate::waitAfter(int misses)
{
    if (misses < FreeTries)
        return 0;
    // The shift is capped at 16 so it cannot overflow. Trace: 5 misses gives 0 doublings and 30 s,
    // 6 gives 60 s, 7 gives 120 s, and 11 gives 30<<6 = 1920, which is cut to 1800.
    const int doublings = std::min(misses - FreeTries, 16);
    return std::min(FirstWaitSeconds << doublings, LongestWaitSeconds);
}

QString PinGate::secondsText(int seconds)
{
    // From two minutes upward the wait is shown in whole minutes, rounded up: 150 gives 3 minuten
    // and 1800 gives 30 minuten. Below that, seconds are shown, with the singular only for 1.
    if (seconds >= 120)
        return QString::number((seconds + 59) / 60) + QCoreApplication::translate("lumo::PinGate", " minuten");
    return QString::number(seconds)
        + (seconds == 1 ? QCoreApplication::translate("lumo::PinGate", " seconde")
                        : QCoreApplication::translate("lumo::PinGate", " seconden"));
}

void PinGate::tell(QWidget* parent, const QString& text)
{
    rt_.messageBox(parent, text, title().trimmed(), BoxButtons::Ok, BoxIcon::Information);
}

bool PinGate::ask(QWidget* parent)
{
    // While a wait runs, the gate refuses without asking for the PIN and without counting a miss.
    if (waitLeft_ > 0) {
        tell(parent,
             QCoreApplication::translate("lumo::PinGate",
                                         "De pincode is te vaak verkeerd getypt. Probeer het over ")
                 + secondsText(waitLeft_) + QCoreApplication::translate("lumo::PinGate", " opnieuw."));
        return false;
    }
    const std::optional<QString> hash = readAdultPinHash(file_);
    if (!hash)
        return choose(parent);
    const QString pin = rt_.secretBox(
        parent, QCoreApplication::translate("lumo::PinGate", "Pincode voor ouders en leerkrachten:"),
        title().trimmed());
    if (pin.isEmpty())
        return false; // cancelled: no try
    if (pinMatches(*hash, pin)) {
        misses_ = 0;
        return true;
    }
    // The fifth wrong PIN in a row starts the timer with 30 seconds; earlier misses only get the
    // plain message.
    ++misses_;
    waitLeft_ = waitAfter(misses_);
    if (waitLeft_ > 0) {
        tick_->setEnabled(true);
        tell(parent,
             QCoreApplication::translate("lumo::PinGate", "De pincode klopt niet. Probeer het over ")
                 + secondsText(waitLeft_) + QCoreApplication::translate("lumo::PinGate", " opnieuw."));
    } else {
        tell(parent, QCoreApplication::translate("lumo::PinGate", "De pincode klopt niet."));
    }
    return false;
}

bool PinGate::choose(QWidget* parent)
{
    const QString first =
        rt_.secretBox(parent,
                      QCoreApplication::translate(
                          "lumo::PinGate",
                          "Kies een pincode van 4 tot 8 cijfers. Alleen wie de pincode kent, kan hier verder."),
                      title().trimmed());
    if (first.isEmpty())
        return false;
    if (!validPin(first)) {
        tell(parent,
             QCoreApplication::translate("lumo::PinGate", "Een pincode heeft 4 tot 8 cijfers, en niets anders."));
        return false;
    }
    const QString second =
        rt_.secretBox(parent, QCoreApplication::translate("lumo::PinGate", "Typ dezelfde pincode nog een keer."),
                      title().trimmed());
    if (second.isEmpty())
        return false;
    if (second != first) {
        tell(parent,
             QCoreApplication::translate("lumo::PinGate",
                                         "De twee pincodes zijn niet gelijk. Er is geen pincode bewaard."));
        return false;
    }
    const QString hash = hashPin(first);
    // When hashing or writing fails, nothing is stored and misses_ stays as it was.
    if (hash.isEmpty() || !writeAdultPinHash(file_, hash)) {
        tell(parent, QCoreApplication::translate("lumo::PinGate", "De pincode kon niet worden bewaard."));
        return false;
    }
    misses_ = 0;
    return true;
}

} // namespace lumo
