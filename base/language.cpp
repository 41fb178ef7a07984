// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace lumo {

namespace {

struct LanguageNames {
    Language language;
    const char* code;
    const char* ownName; // UTF-8
};

constexpr LanguageNames names[] = {
    {Language::Nederlands, "nl", "Nederlands"}, {Language::English, "en", "English"},
    {Language::Deutsch, "de", "Deutsch"},       {Language::Francais, "fr", "Français"},
    {Language::Turkce, "tr", "Türkçe"},         {Language::Polski, "pl", "Polski"},
    {Language::Oekraiens, "uk", "Українська"},
};

const LanguageNames& namesOf(Language language)
{
    for (const LanguageNames& n : names)
        if (n.language == language)
            return n;
    return names[0];
}

Language current = Language::Nederlands;
// The game's own texts and Qt's, as installed now.
std::unique_ptr<QTranslator> gameTexts;
std::unique_ptr<QTranslator> qtTexts;

std::unique_ptr<QTranslator> loaded(const QString& file, const QString& folder)
{
    auto t = std::make_unique<QTranslator>();
    if (!t->load(file, folder))
        return nullptr;
    QCoreApplication::installTranslator(t.get());
    return t;
}

} // namespace

QString languageCode(Language language)
{
    return QLatin1String(namesOf(language).code);
}

Language languageFromCode(const QString& code, Language fallback)
{
    for (const LanguageNames& n : names)
        if (code == QLatin1String(n.code))
            return n.language;
    return fallback;
}

QString languageOwnName(Language language)
{
    return QString::fromUtf8(namesOf(language).ownName);
}

QLocale languageLocale(Language language)
{
    return language == Language::Nederlands ? QLocale(QLocale::Dutch, QLocale::Netherlands)
                                            : QLocale(languageCode(language));
}

Language currentLanguage()
{
    return current;
}

void useLanguage(Language language)
{
    // The first call also installs Qt's Dutch, so that the boxes' buttons
    // say "Ja" and "Nee" whatever the computer's own language is.
    static bool first = true;
    if (language == current && !first)
        return;
    first = false;
    current = language;
    // Removing a translator sends the widgets a LanguageChange of its own;
    // the new one sends the last, and then every text is in place.
    gameTexts.reset();
    qtTexts.reset();
    const QString code = languageCode(language);
    // Dates and numbers read as the language writes them.
    QLocale::setDefault(languageLocale(language));
    qtTexts = loaded(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language != Language::Nederlands)
        gameTexts = loaded(QStringLiteral("lumo_") + code, QStringLiteral(":/i18n"));
}

// The counted words in the form Polish and Ukrainian give 2, 3 and 4, for
// the translation tools; the other languages give them the plural's words.
[[maybe_unused]] const struct {
    const char* source;
    const char* comment;
} FewForms[] = {
    QT_TRANSLATE_NOOP3("lumo::Counts", "oefeningen", "2-4"), QT_TRANSLATE_NOOP3("lumo::Counts", "minuten", "2-4"),
    QT_TRANSLATE_NOOP3("lumo::Counts", "figuren", "2-4"),    QT_TRANSLATE_NOOP3("lumo::Counts", "dagen", "2-4"),
    QT_TRANSLATE_NOOP3("lumo::Counts", "uur", "2-4"),
};

QString countText(int n, const char* context, const char* one, const char* many)
{
    const Language language = currentLanguage();
    const int last = n % 10;
    const int lastTwo = n % 100;
    const bool teens = lastTwo >= 11 && lastTwo <= 14;
    const char* word = n == 1 ? one : many;
    const char* form = nullptr;
    if (n != 1 && (language == Language::Polski || language == Language::Oekraiens)) {
        if (last >= 2 && last <= 4 && !teens)
            form = "2-4";
        else if (language == Language::Oekraiens && last == 1 && !teens)
            word = one;
    }
    return QString::number(n) + QLatin1Char(' ') + QCoreApplication::translate(context, word, form);
}

} // namespace lumo
