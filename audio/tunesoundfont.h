// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The SoundFont as one tune needs it. FluidSynth keeps every preset and
// instrument of a SoundFont in memory, some 5 MB for TimGM6mb, even when it
// reads the samples only of the instruments a tune selects. A tune of ours
// plays four or five of its 136 presets: FluidSynth is handed the same file
// with only those presets in its table of contents, and reads the samples
// from where they lie in the real file. The presets it is given are exactly
// the ones it could select for the tune, so the tune sounds the same.

#include <QByteArray>
#include <QString>

class QFile;

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace lumo {

// A preset of a General MIDI SoundFont: bank 128 holds the drum kits.
struct GmPreset {
    int bank = 0;
    int program = 0;
    auto operator<=>(const GmPreset&) const = default;
};

// One choice of an instrument on a channel: the presets FluidSynth looks
// for, in its order; it takes the first one the SoundFont has (a program
// in the channel's bank, then in bank 0, then bank 0's first program; on
// the drum channel the kit, then the standard kit).
using PresetChoice = std::vector<GmPreset>;

// Every choice FluidSynth may make while playing this Standard MIDI File:
// the programs its channels choose, in the banks they may have chosen, and
// the program a channel starts with when it may sound a note before it
// chooses one. Only channels that sound notes count. Nothing when the file
// cannot be followed this way (not a plain MIDI file, or it holds
// system-exclusive messages, which may turn a channel into a drum channel):
// the tune then needs the whole SoundFont.
std::optional<std::set<PresetChoice>> presetChoicesOfTune(const QByteArray& midi);

// A SoundFont 2 file as FluidSynth reads it through the callbacks below:
// byte for byte the real file up to its preset data, then preset data that
// holds, of each choice, the preset FluidSynth would take from the whole
// file, and their instruments (every sample header
// stays, so the instruments' samples are found where they are). Lives as
// long as FluidSynth may read it, which is as long as the font is loaded:
// with dynamic sample loading it opens the file again whenever a preset is
// selected.
class TuneSoundFont {
public:
    // Null when the file is not a SoundFont 2 file laid out as the format
    // says (sample data before preset data, nothing after).
    static std::unique_ptr<TuneSoundFont> make(const QString& soundFont, const std::set<PresetChoice>& choices);
    ~TuneSoundFont();
    TuneSoundFont(const TuneSoundFont&) = delete;
    TuneSoundFont& operator=(const TuneSoundFont&) = delete;

    // The name to hand fluid_synth_sfload() of a synthesiser whose loader
    // reads through the callbacks below.
    const char* fileName() const { return name_.c_str(); }
    // The file's size as FluidSynth sees it.
    qint64 size() const { return prefixSize_ + presetData_.size(); }
    // The presets it holds.
    int presetCount() const { return presetCount_; }

    // Reads at `offset` into `out`; the bytes read, short only at the end.
    qint64 read(qint64 offset, char* out, qint64 count) const;
    // The same through a file of the caller's, opened at the first read
    // that needs the real file.
    qint64 read(QFile& file, qint64 offset, char* out, qint64 count) const;

    // FluidSynth's file callbacks (fluid_sfloader_set_callbacks()), for
    // the names made here. Any other name fails to open.
    struct Callbacks {
        void* (*open)(const char* fileName);
        int (*read)(void* buffer, long long count, void* handle);
        int (*seek)(void* handle, long long offset, int origin);
        long long (*tell)(void* handle);
        int (*close)(void* handle);
    };
    static const Callbacks& callbacks();

private:
    TuneSoundFont() = default;

    QString path_;
    std::string name_;
    QByteArray header_;     // the first 12 bytes, with the RIFF size of this file
    qint64 prefixSize_ = 0; // bytes from the real file, up to its preset data
    QByteArray presetData_; // the new preset data, a whole LIST chunk
    int presetCount_ = 0;
};

} // namespace lumo
