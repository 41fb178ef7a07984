// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/playersettings.h"

#include <algorithm>

namespace lumo {

QString timingName(Timing timing)
{
    switch (timing) {
    case Timing::MeerTijd: return QStringLiteral("meer tijd");
    case Timing::GeenTijd: return QStringLiteral("geen tijd");
    case Timing::Gewoon: break;
    }
    return QStringLiteral("gewoon");
}

Timing timingFromName(const QString& name, Timing fallback)
{
    for (Timing t : {Timing::Gewoon, Timing::MeerTijd, Timing::GeenTijd})
        if (name == timingName(t))
            return t;
    return fallback;
}

QString figuresModeName(bool automatic)
{
    return automatic ? QStringLiteral("vanzelf") : QStringLiteral("gekozen");
}

bool automaticFromName(const QString& name)
{
    return name == figuresModeName(true);
}

namespace {

int chosenExercises(int exercises)
{
    return exercises == 30 || exercises == 20 ? exercises : 10;
}

bool isChosenFigures(int figures)
{
    return figures >= 3 && figures <= 5;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("aan") : QStringLiteral("uit");
}

// One setting as the history keeps it: its key, its word, and how the word
// is read back into the values.
struct Entry {
    const char* key;
    QString (*write)(const SettingsValues&);
    void (*read)(SettingsValues&, const QString&);
};

// The key whose absence tells a player who never chose a timing.
const char TimingKey[] = "tijd";
const char LanguageKey[] = "taal";

// The keys and their words are those stored in every history so far: they
// never change; a new setting adds a key.
const Entry entries[] = {
    {"figuren",
     [](const SettingsValues& v) { return v.automatic ? figuresModeName(true) : QString::number(v.figures); },
     [](SettingsValues& v, const QString& s) {
         if (automaticFromName(s)) {
             v.automatic = true;
         } else if (isChosenFigures(s.toInt())) {
             v.figures = s.toInt();
             v.automatic = false;
         }
     }},
    {TimingKey, [](const SettingsValues& v) { return timingName(v.timing); },
     [](SettingsValues& v, const QString& s) { v.timing = timingFromName(s, v.timing); }},
    // What is not a number starts at the shortest row, as ever.
    {"rijlengte", [](const SettingsValues& v) { return QString::number(v.automaticLength); },
     [](SettingsValues& v, const QString& s) {
         v.automaticLength = std::clamp(s.toInt(), MinFigures, MaxFigures);
     }},
    {"voorlezen", [](const SettingsValues& v) { return onOff(v.speech); },
     [](SettingsValues& v, const QString& s) { v.speech = s == QLatin1String("aan"); }},
    {"oefeningen", [](const SettingsValues& v) { return QString::number(v.exercises); },
     [](SettingsValues& v, const QString& s) { v.exercises = chosenExercises(s.toInt()); }},
    // Sounds are on unless plainly switched off.
    {"geluiden", [](const SettingsValues& v) { return onOff(v.sounds); },
     [](SettingsValues& v, const QString& s) { v.sounds = s != QLatin1String("uit"); }},
    // The language by its code; a code this version does not know leaves
    // the language as it was.
    {LanguageKey, [](const SettingsValues& v) { return languageCode(v.language); },
     [](SettingsValues& v, const QString& s) { v.language = languageFromCode(s, v.language); }},
};

} // namespace

SettingsMap settingsToMap(const SettingsValues& values)
{
    SettingsMap map;
    for (const Entry& e : entries)
        map.insert(QLatin1String(e.key), e.write(values));
    return map;
}

SettingsValues settingsFromMap(const SettingsMap& map, SettingsValues base)
{
    for (const Entry& e : entries)
        if (const auto it = map.constFind(QLatin1String(e.key)); it != map.constEnd())
            e.read(base, it.value());
    return base;
}

bool settingsHaveTiming(const SettingsMap& map)
{
    return map.contains(QLatin1String(TimingKey));
}

PlayerSettings::PlayerSettings(QObject* parent) : QObject(parent) {}

void PlayerSettings::setValues(const SettingsValues& values)
{
    if (values == values_)
        return;
    values_ = values;
    Q_EMIT changed();
}

void PlayerSettings::setFigures(int figures)
{
    if (!isChosenFigures(figures))
        return;
    SettingsValues v = values_;
    v.figures = figures;
    v.automatic = false;
    setValues(v);
}

void PlayerSettings::setFiguresAutomatic(bool automatic)
{
    set(&SettingsValues::automatic, automatic);
}

void PlayerSettings::setAutomaticLength(int figures)
{
    set(&SettingsValues::automaticLength, std::clamp(figures, MinFigures, MaxFigures));
}

void PlayerSettings::setExercisesPerSeries(int exercises)
{
    set(&SettingsValues::exercises, chosenExercises(exercises));
}

} // namespace lumo
