// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages Lumo speaks. Dutch is the game's own: every text is written
// in Dutch in the code and goes through tr(); the other languages are
// translations of it, built into the program. A language is always chosen
// (by the player, or by the adults for their place), never taken from the
// computer's own language: a Dutch school computer may well run in English.

#include <QLocale>
#include <QString>

#include <array>

namespace lumo {

enum class Language { Nederlands, English, Deutsch, Francais, Turkce, Polski, Oekraiens };

// Every language, Dutch first, in the order the choice shows them.
inline constexpr std::array<Language, 7> AllLanguages{Language::Nederlands, Language::English, Language::Deutsch,
                                                      Language::Francais,   Language::Turkce,  Language::Polski,
                                                      Language::Oekraiens};

// The two-letter code ("nl", "en", ...): the word the settings keep, the
// translation file's name and eSpeak NG's voice.
QString languageCode(Language language);
// The language of a code; an unknown code gives `fallback`.
Language languageFromCode(const QString& code, Language fallback = Language::Nederlands);
// The language named in itself: "Nederlands", "English", "Deutsch",
// "Français", "Türkçe", "Polski", "Українська".
QString languageOwnName(Language language);

// How the language writes dates and numbers (Dutch as in the Netherlands).
QLocale languageLocale(Language language);

// The language the game's texts are in now; Dutch until another is used.
Language currentLanguage();
// Puts the game's texts, and Qt's own (the boxes' buttons), into
// `language`. Every widget then gets a LanguageChange event; the screens
// that are already up take their new texts from it. Dutch needs no
// translation of the game's own; Qt's own are Dutch then too.
void useLanguage(Language language);

// A number and its word in the current language: "1 oefening",
// "3 oefeningen". The words are looked up in `context`; Polish and
// Ukrainian say 2, 3, 4 (22, 23, 24, ...) with a form of their own, kept as
// the plural's translation told apart by "2-4", and Ukrainian says 21, 31,
// ... with the word for one.
QString countText(int n, const char* context, const char* one, const char* many);
// The same for the game's own counted words, kept in "lumo::Counts".
inline QString countWords(int n, const char* one, const char* many)
{
    return countText(n, "lumo::Counts", one, many);
}

} // namespace lumo
