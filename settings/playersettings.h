// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's settings: the number of figures (or "vanzelf" with the length
// its row has reached), the time, the number of exercises, the sounds and
// voorlezen. The game owns one model of them; the settings panel edits it,
// the series reads it, and the history keeps it per player as words under
// a key each (see settingsToMap()).
//
// A new setting is one member of SettingsValues, with its default, and one
// line in the serialiser's table in playersettings.cpp with its key.

#include "base/language.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace lumo {

// The shortest and the longest row of figures.
constexpr int MinFigures = 2;
constexpr int MaxFigures = 7;

// How the clock treats the child: "gewoon" as the game always played,
// "meer tijd" twice as long to look and to choose, "geen tijd" without a
// clock at all.
enum class Timing { Gewoon, MeerTijd, GeenTijd };

// The setting's own words, "gewoon", "meer tijd" and "geen tijd", for
// remembering it; an unknown word gives `fallback`.
QString timingName(Timing timing);
Timing timingFromName(const QString& name, Timing fallback = Timing::Gewoon);

// How the number of figures came about, "gekozen" (3, 4 or 5 chosen) or
// "vanzelf" (the row follows the child), for remembering and recording it.
QString figuresModeName(bool automatic);
bool automaticFromName(const QString& name);

// Settings as the history keeps them: names and values as text, so that a
// setting added later needs no new column.
using SettingsMap = QMap<QString, QString>;

// The values themselves, each with the one a new player starts with.
struct SettingsValues {
    int figures = 3;         // 3, 4 or 5 chosen; kept while "vanzelf" is on
    bool automatic = false;  // "vanzelf": the row follows the child
    int automaticLength = 3; // the next "vanzelf" row, MinFigures .. MaxFigures
    Timing timing = Timing::Gewoon;
    int exercises = 10;                       // 10, 20 or 30 in a series
    bool sounds = true;                       // effect sounds
    bool speech = false;                      // voorlezen
    Language language = Language::Nederlands; // "taal ?"

    bool operator==(const SettingsValues&) const = default;
};

// The serialiser. Every setting goes under its own key; reading takes the
// keys it knows and leaves a setting whose key is missing, or whose word it
// cannot read, as it stands in `base`.
SettingsMap settingsToMap(const SettingsValues& values);
SettingsValues settingsFromMap(const SettingsMap& map, SettingsValues base = {});
// Whether the player ever chose a timing of their own.
bool settingsHaveTiming(const SettingsMap& map);

class PlayerSettings : public QObject {
    Q_OBJECT
public:
    explicit PlayerSettings(QObject* parent = nullptr);

    const SettingsValues& values() const { return values_; }
    // Emits changed() once when anything differs.
    void setValues(const SettingsValues& values);
    // One setting by its member: set(&SettingsValues::sounds, false).
    template <typename T>
    void set(T SettingsValues::*setting, T value)
    {
        SettingsValues v = values_;
        v.*setting = value;
        setValues(v);
    }

    // 3, 4 or 5; 0 while "vanzelf" is chosen.
    int figures() const { return values_.automatic ? 0 : values_.figures; }
    bool figuresAutomatic() const { return values_.automatic; }
    int automaticLength() const { return values_.automaticLength; }
    Timing timing() const { return values_.timing; }
    int exercisesPerSeries() const { return values_.exercises; }
    bool soundsOn() const { return values_.sounds; }
    bool speechOn() const { return values_.speech; }
    Language language() const { return values_.language; }

    // Choosing 3, 4 or 5 leaves "vanzelf"; any other number changes nothing.
    void setFigures(int figures);
    // Leaving "vanzelf" goes back to the number chosen before it.
    void setFiguresAutomatic(bool automatic);
    // Kept within MinFigures .. MaxFigures.
    void setAutomaticLength(int figures);
    void setTiming(Timing timing) { set(&SettingsValues::timing, timing); }
    // 20 or 30; any other number is taken as the smallest choice, 10.
    void setExercisesPerSeries(int exercises);
    void setSoundsOn(bool on) { set(&SettingsValues::sounds, on); }
    void setSpeechOn(bool on) { set(&SettingsValues::speech, on); }
    void setLanguage(Language language) { set(&SettingsValues::language, language); }

    // The settings as the history keeps them, and back (see
    // settingsFromMap(): what the map does not say stays as it is).
    SettingsMap toMap() const { return settingsToMap(values_); }
    void load(const SettingsMap& map) { setValues(settingsFromMap(map, values_)); }

Q_SIGNALS:
    void changed();

private:
    SettingsValues values_;
};

} // namespace lumo
