// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hidden music form frmMuziek: the one home of the music player and of
// the chosen tune number. It is never shown; it exists so that the music
// routines have one place to act on.

#include "base/runtime.h"

#include <QObject>
#include <QString>

namespace lumo {

// The tune files, by tune number 1..8, as they stand after "<dir>/Geluid".
// An empty text for any other number.
QString TuneFile(int number);

// The tune that plays from start-up on; it is also number 8.
inline const QString DefaultTuneFile = QStringLiteral("/cooleys.mid");

class MusicForm : public QObject {
    Q_OBJECT
public:
    static inline const QString Caption = QStringLiteral("MUZIEK");

    // The player and the current directory come from rt, which must outlive
    // the form. Creating the form plays nothing: load() does.
    explicit MusicForm(Runtime& rt, QObject* parent = nullptr);
    // Unloads the form if that has not been done.
    ~MusicForm() override;

    // The form's load: StartDefaultMusic, ToggleMusic, ToggleMusic.
    void load();
    // The form's unload: stops the player if it is playing. Runs once.
    void unload();

    void StartDefaultMusic();
    void ToggleMusic();
    void PlayChosenMusic();

    // The number (1..8) of the tune that plays now; 0 while none plays.
    int playingTune() const;

    // The chosen tune number as decimal text; the tune options write it.
    QString txtMuziek = QStringLiteral("7");

private:
    QString musicPath(const QString& tuneFile) const;

    Runtime& rt_;
    bool loaded_ = false;
};

} // namespace lumo
