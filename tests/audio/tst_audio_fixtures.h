// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small sound files made on the spot for the audio tests and the music
// benchmark: a Standard MIDI File of a few piano notes and a 16-bit PCM
// WAV. Nothing here comes from the game's assets.

#include <QByteArray>
#include <QtEndian>

#include <cmath>

namespace lumo::test {

inline void appendBe32(QByteArray& out, quint32 v)
{
    char b[4];
    qToBigEndian(v, b);
    out.append(b, 4);
}

inline void appendLe(QByteArray& out, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// A MIDI variable-length quantity.
inline void appendVlq(QByteArray& out, quint32 v)
{
    QByteArray rev;
    rev.append(char(v & 0x7F));
    while ((v >>= 7) != 0)
        rev.append(char(0x80 | (v & 0x7F)));
    for (auto i = rev.size(); i-- > 0;)
        out.append(rev[i]);
}

// A format-0 MIDI file: `notes` notes climbing a C major scale, each
// `msPerNote` long (at the default 120 beats a minute, 480 ticks a beat,
// so 1 ms is 0.96 tick), on General MIDI instrument `program` (0: piano),
// at channel volume `volume` (0 to 127; below 0 leaves the volume alone).
inline QByteArray midiFile(int notes, int msPerNote = 250, int program = 0, int volume = -1)
{
    static const int scale[] = {60, 62, 64, 65, 67, 69, 71, 72};
    const quint32 ticks = quint32(msPerNote) * 960 / 1000;
    QByteArray track;
    appendVlq(track, 0);
    track.append('\xC0').append(char(program & 0x7F));
    if (volume >= 0) {
        appendVlq(track, 0);
        track.append('\xB0').append('\x07').append(char(volume & 0x7F));
    }
    for (int i = 0; i < notes; ++i) {
        const char key = char(scale[i % 8]);
        appendVlq(track, 0);
        track.append('\x90').append(key).append('\x64');
        appendVlq(track, ticks);
        track.append('\x80').append(key).append('\x00');
    }
    appendVlq(track, 0);
    track.append("\xFF\x2F\x00", 3);

    QByteArray file("MThd");
    appendBe32(file, 6);
    file.append("\x00\x00\x00\x01\x01\xE0", 6); // format 0, one track, 480 ticks a beat
    file.append("MTrk");
    appendBe32(file, quint32(track.size()));
    return file + track;
}

// A mono 16-bit WAV of a sine tone; amplitude 0 gives silence.
inline QByteArray wavFile(int ms, int amplitude = 8000, int rate = 22050, double hz = 440.0)
{
    const int frames = rate * ms / 1000;
    QByteArray data;
    data.reserve(frames * 2);
    for (int i = 0; i < frames; ++i) {
        const auto s = qint16(std::lround(amplitude * std::sin(2 * M_PI * hz * i / rate)));
        appendLe(data, quint16(s), 2);
    }
    QByteArray file("RIFF");
    appendLe(file, quint32(36 + data.size()), 4);
    file.append("WAVEfmt ");
    appendLe(file, 16, 4);
    appendLe(file, 1, 2); // PCM
    appendLe(file, 1, 2); // mono
    appendLe(file, quint32(rate), 4);
    appendLe(file, quint32(rate * 2), 4);
    appendLe(file, 2, 2);
    appendLe(file, 16, 2);
    file.append("data");
    appendLe(file, quint32(data.size()), 4);
    return file + data;
}

} // namespace lumo::test
