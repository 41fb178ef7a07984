// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the PIN of the adults' place is kept: a file beside the history,
// readable by its owner only, that holds nothing but the PIN's salted slow
// hash as one line (the hash and its check are the progress library's,
// which alone links the hashing library). No file means no PIN yet: the
// next use asks for a new one. `lumo --reset-pin` removes the file.

#include <QString>

#include <optional>

namespace lumo {

// The PIN's file in a data folder.
QString adultPinFileIn(const QString& dataFolder);

// The stored hash; nothing when there is no PIN yet (or the file holds
// nothing that could be a hash).
std::optional<QString> readAdultPinHash(const QString& file);
// Writes the hash whole or not at all, for the owner only.
bool writeAdultPinHash(const QString& file, const QString& hash);
// Forgets the PIN: true when there is none afterwards.
bool clearAdultPin(const QString& file);

// The language the adults chose for their own place, kept beside the PIN
// as its two-letter code ("en"); the children's languages are each
// child's own setting.
QString adultLanguageFileIn(const QString& dataFolder);
// The code kept; empty when none was chosen (or the file holds no code).
QString readAdultLanguage(const QString& file);
bool writeAdultLanguage(const QString& file, const QString& code);

} // namespace lumo
