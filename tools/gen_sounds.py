#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesise the two effect sounds assets/Geluid/goed.wav and fout.wav.

goed.wav: a bright rising arpeggio (C6 E6 G6 C7) with a bell-like tone.
fout.wav: a soft, friendly falling two-note "boop" (E4 then C4).
Both: 44100 Hz, 16-bit PCM, mono, under one second, faded in and out so
nothing clicks.
"""
import math
import os
import struct
import wave

import numpy as np

RATE = 44100


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def bell(f, dur, decay):
    t = np.arange(int(dur * RATE)) / RATE
    tone = (np.sin(2 * np.pi * f * t)
            + 0.35 * np.sin(2 * np.pi * 2 * f * t) * np.exp(-t * decay * 1.5)
            + 0.12 * np.sin(2 * np.pi * 3.01 * f * t) * np.exp(-t * decay * 2.5))
    env = np.exp(-t * decay)
    attack = np.minimum(1, t / 0.004)
    return tone * env * attack


def boop(f0, f1, dur):
    t = np.arange(int(dur * RATE)) / RATE
    f = f0 + (f1 - f0) * np.minimum(1, t / (dur * 0.3))     # small glide
    phase = 2 * np.pi * np.cumsum(f) / RATE
    tone = np.sin(phase) + 0.18 * np.sin(2 * phase) + 0.05 * np.sin(3 * phase)
    env = np.minimum(1, t / 0.015) * np.exp(-t * 4.0)
    return tone * env


def place(buf, sig, at):
    i = int(at * RATE)
    n = min(len(sig), len(buf) - i)
    buf[i:i + n] += sig[:n]


def fade(sig, fin=0.005, fout=0.06):
    n_in, n_out = int(fin * RATE), int(fout * RATE)
    sig[:n_in] *= np.linspace(0, 1, n_in)
    sig[-n_out:] *= np.linspace(1, 0, n_out) ** 2
    return sig


def normalise(sig, peak):
    return sig / np.max(np.abs(sig)) * peak


def write_wav(path, sig):
    data = np.clip(np.round(sig * 32767), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def good():
    total = 0.85
    buf = np.zeros(int(total * RATE))
    notes = [84, 88, 91, 96]          # C6 E6 G6 C7
    for k, m in enumerate(notes):
        last = k == len(notes) - 1
        place(buf, bell(freq(m), total - k * 0.09, 6.0 if last else 9.0) * (1.0 if last else 0.8), k * 0.09)
    return fade(normalise(buf, 0.6))


def wrong():
    total = 0.62
    buf = np.zeros(int(total * RATE))
    place(buf, boop(freq(64), freq(64), 0.26), 0.0)      # E4
    place(buf, boop(freq(61), freq(60), 0.38), 0.24)     # slides down to C4
    return fade(normalise(buf, 0.5), fout=0.08)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Geluid')
    os.makedirs(outdir, exist_ok=True)
    write_wav(os.path.join(outdir, 'goed.wav'), good())
    write_wav(os.path.join(outdir, 'fout.wav'), wrong())
    print('sounds: goed.wav, fout.wav written to %s' % outdir)


if __name__ == '__main__':
    main()
