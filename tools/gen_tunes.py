#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Write the eight background tunes assets/Geluid/*.mid (General MIDI).

The melodies are written below in a small ABC-like note language and turned
into Standard MIDI Files (format 1) by this script: a melody track plus a
simple accompaniment (bass and chords) made from a chord list.

Melodies: traditional Irish dance tunes (Cooley's Reel, The Kesh Jig, The
Swallowtail Jig), Beethoven (Fur Elise; the "Ode to Joy" theme of the Ninth
Symphony), the traditional Viennese song "Ach du lieber Augustin" (with a
middle part of our own), and two tunes of our own (a reel and the little
rain dance).  All arrangements are our own.

Note language: letters C..B = octave from middle C, c..b one octave higher,
' raises and , lowers an octave; ^ sharp, _ flat, = natural (an accidental
lasts to the end of the bar, as in ABC); a number after the note multiplies
the unit length, "/2" or "/" halves it, "3/2" = one and a half; z = rest;
"(3" makes the next three notes a triplet; | is a bar line.
"""
import os
import re
import struct

TPQ = 480                        # ticks per quarter note

# ------------------------------------------------------------------ parsing

NOTE_RE = re.compile(r"\(3|\||[\^_=]?[A-Ga-gz][',]*\d*(?:/\d*)?|\s+")
BASE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def key_sig(name):
    sharps = 'FCGDAEB'
    flats = 'BEADGCF'
    table = {'C': 0, 'G': 1, 'D': 2, 'A': 3, 'E': 4, 'F': -1, 'Bb': -2,
             'Am': 0, 'Em': 1, 'Bm': 2, 'Dm': -1, 'Edor': 2, 'Ador': 1, 'Ddor': 0}
    n = table[name]
    if n >= 0:
        return {ch: 1 for ch in sharps[:n]}
    return {ch: -1 for ch in flats[:-n]}


def parse(text, key, unit):
    """Returns (notes, length): notes = [(start, dur, pitch)] in quarters."""
    sig = key_sig(key)
    notes = []
    t = 0.0
    bar_acc = {}
    triplet = 0
    pos = 0
    text = text.strip()
    while pos < len(text):
        m = NOTE_RE.match(text, pos)
        if not m:
            raise ValueError('cannot read %r' % text[pos:pos + 20])
        tok = m.group(0)
        pos = m.end()
        if tok.isspace():
            continue
        if tok == '|':
            bar_acc = {}
            continue
        if tok == '(3':
            triplet = 3
            continue
        mm = re.match(r"([\^_=]?)([A-Ga-gz])([',]*)(\d*)(/?)(\d*)", tok)
        acc, letter, octs, num, slash, den = mm.groups()
        length = float(num) if num else 1.0
        if slash:
            length /= float(den) if den else 2.0
        dur = length * unit
        if triplet:
            dur *= 2.0 / 3.0
            triplet -= 1
        if letter != 'z':
            up = letter.upper()
            pitch = 60 + BASE[up] + (12 if letter.islower() else 0)
            pitch += 12 * octs.count("'") - 12 * octs.count(',')
            if acc:
                bar_acc[(up, pitch // 12)] = {'^': 1, '_': -1, '=': 0}[acc]
            pitch += bar_acc.get((up, pitch // 12), sig.get(up, 0))
            notes.append((t, dur, pitch))
        t += dur
    return notes, t


# ------------------------------------------------------------------ chords

CHORD_RE = re.compile(r'^([A-G])([#b]?)(m?)(7?)$')


def chord_pitches(name):
    """Root (0..11) and the intervals of a chord symbol like Em, D7, Bb."""
    m = CHORD_RE.match(name)
    root = BASE[m.group(1)] + {'#': 1, 'b': -1, '': 0}[m.group(2)]
    third = 3 if m.group(3) else 4
    ivs = [0, third, 7] + ([10] if m.group(4) else [])
    return root % 12, ivs


def voicing(name, low=55):
    """Close triad with its lowest note at or above `low`."""
    root, ivs = chord_pitches(name)
    base = low + ((root - low) % 12)
    pcs = sorted(base + i for i in ivs)
    # keep the chord compact: fold notes above low+12 down if possible
    out = []
    for p in pcs:
        while p - 12 >= low:
            p -= 12
        out.append(p)
    return sorted(set(out))


def bass_note(name, fifth=False, low=36):
    root, _ = chord_pitches(name)
    p = low + ((root - low) % 12)
    if fifth:
        p += 7
        if p > low + 14:
            p -= 12
    return p


# ------------------------------------------------------------------ arrangement

class Track:
    def __init__(self, name, channel, program, volume=100, pan=64, reverb=40):
        self.name = name
        self.channel = channel
        self.program = program
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.events = []          # (tick, order, bytes)

    def note(self, start, dur, pitch, vel, gate=0.92):
        on = int(round(start * TPQ))
        off = int(round((start + dur * gate) * TPQ))
        off = max(off, on + 1)
        pitch = max(0, min(127, pitch))
        vel = max(1, min(127, int(vel)))
        self.events.append((on, 1, bytes((0x90 | self.channel, pitch, vel))))
        self.events.append((off, 0, bytes((0x80 | self.channel, pitch, 0))))

    def add_melody(self, notes, offset, vel, beat_len, accent=12, gate=0.92, transpose=0):
        for start, dur, pitch in notes:
            t = start + offset
            on_beat = abs((start / beat_len) - round(start / beat_len)) < 1e-6
            self.note(t, dur, pitch + transpose, vel + (accent if on_beat else 0), gate)


def var_len(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def write_midi(path, tempo_bpm, meter, tracks, end_quarters):
    num, den = meter
    chunks = []
    tempo = int(round(60_000_000 / tempo_bpm))
    meta = bytearray()
    meta += var_len(0) + b'\xFF\x03' + var_len(4) + b'Lumo'
    meta += var_len(0) + b'\xFF\x51\x03' + tempo.to_bytes(3, 'big')
    meta += var_len(0) + b'\xFF\x58\x04' + bytes((num, {2: 1, 4: 2, 8: 3}[den], 24, 8))
    end_tick = int(round(end_quarters * TPQ))
    meta += var_len(end_tick) + b'\xFF\x2F\x00'
    chunks.append(bytes(meta))
    for tr in tracks:
        data = bytearray()
        name = tr.name.encode('ascii')
        data += var_len(0) + b'\xFF\x03' + var_len(len(name)) + name
        ch = tr.channel
        data += var_len(0) + bytes((0xC0 | ch, tr.program))
        data += var_len(0) + bytes((0xB0 | ch, 7, tr.volume))
        data += var_len(0) + bytes((0xB0 | ch, 10, tr.pan))
        data += var_len(0) + bytes((0xB0 | ch, 91, tr.reverb))
        data += var_len(0) + bytes((0xB0 | ch, 93, 0))
        last = 0
        for tick, _, ev in sorted(tr.events, key=lambda e: (e[0], e[1])):
            data += var_len(tick - last) + ev
            last = tick
        data += var_len(max(0, end_tick - last)) + b'\xFF\x2F\x00'
        chunks.append(bytes(data))
    with open(path, 'wb') as f:
        f.write(b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), TPQ))
        for c in chunks:
            f.write(b'MTrk' + struct.pack('>I', len(c)) + c)


def chord_list(text):
    """'Em Em | D D' -> list of chord names (bar lines ignored)."""
    return [c for c in text.replace('|', ' ').split()]


def accompany(style, chords, slot, offset, bass, comp, vel=70):
    """Lay bass and chords for `chords`, one chord every `slot` quarters."""
    t = offset
    for k, name in enumerate(chords):
        if style == 'reel':              # slot = 2 quarters: boom - chick
            bass.note(t, 1, bass_note(name, fifth=(k % 2 == 1)), vel + 10, 0.8)
            for p in voicing(name):
                comp.note(t + 1, 1, p, vel - 8, 0.6)
        elif style == 'jig':             # slot = 1.5 quarters (dotted quarter)
            bass.note(t, 1.0, bass_note(name, fifth=(k % 2 == 1)), vel + 10, 0.8)
            for p in voicing(name):
                comp.note(t + 1.0, 0.5, p, vel - 10, 0.8)
        elif style == 'waltz':           # slot = 3 quarters: oom - pah - pah
            bass.note(t, 1, bass_note(name, fifth=(k % 2 == 1)), vel + 12, 0.8)
            for beat in (1, 2):
                for p in voicing(name, 58):
                    comp.note(t + beat, 1, p, vel - 12, 0.55)
        elif style == 'march':           # slot = 2 quarters
            bass.note(t, 1, bass_note(name, fifth=(k % 2 == 1)), vel + 8, 0.7)
            bass.note(t + 1, 1, bass_note(name, fifth=(k % 2 == 0)), vel - 5, 0.7)
            for p in voicing(name, 60):
                comp.note(t + 0.5, 0.5, p, vel - 14, 0.7)
                comp.note(t + 1.5, 0.5, p, vel - 14, 0.7)
        elif style == 'pad':             # slot = 2 quarters: held chord
            bass.note(t, 1, bass_note(name, low=36), vel + 5, 0.9)
            bass.note(t + 1, 1, bass_note(name, low=36), vel - 5, 0.9)
            for p in voicing(name, 55):
                comp.note(t, slot, p, vel - 10, 0.98)
        t += slot
    return t


# ------------------------------------------------------------------ the tunes

def tune_cooleys(path):
    """Cooley's Reel, traditional Irish reel in E dorian (AABB + AB)."""
    A = "EBBA B2EB|B2AB dBAG|FDAD BDAD|FDAD dAFD|EBBA B2EB|B2AB defg|afge dBAF|"
    B = "eBB2 efge|eBB2 gedB|A2FA DAFA|A2FA defg|eBB2 eBgB|eBB2 defg|afge dBAF|"
    chA = "Em Em | Em G | D D | D D | Em Em | Em D | D D | D Em"
    chB = chA
    to_a, to_b, end = "DEFD E2D2", "DEFD E2gf", "DEFD E4"
    parts = [(A + to_a, chA), (A + to_b, chA), (B + to_b, chB), (B + to_a, chB),
             (A + to_b, chA), (B + end, chB)]
    return dance(path, parts, key='Edor', unit=0.5, tempo=176, meter=(4, 4), bar=4,
                 style='reel', lead=(40, 'fiddle'), second=(73, 'flute'), comp_prog=25)


def tune_kesh(path):
    """The Kesh Jig, traditional Irish jig in G (AABB twice, last B once)."""
    A = "GAG GAB|ABA ABd|edd gdd|edB dBA|GAG GAB|ABA ABd|edd gdB|AGF G3|"
    B = "BAB dBd|ege dBA|BAB dBG|ABA ABd|BAB dBd|ege dBd|gfg aga|bgf g3|"
    chA = "G G | D D | C G | Em D | G G | D D | C G | D G"
    chB = "G G | C D | G G | D D | G G | C G | G D | G G"
    parts = [(A, chA), (A, chA), (B, chB), (B, chB), (A, chA), (B, chB)]
    return dance(path, parts, key='G', unit=0.5, tempo=150, meter=(6, 8), bar=3,
                 style='jig', lead=(73, 'flute'), second=(40, 'fiddle'), comp_prog=24)


def tune_swallowtail(path):
    """The Swallowtail Jig, traditional Irish jig in E dorian (AABB AB)."""
    A = "GEE BEE|GEE BAG|FDD ADD|dcd AGF|GEE BEE|GEE B2c|dcd AGF|GEE E3|"
    B = "Bcd e2f|e2f edB|Bcd e2f|edB d3|Bcd e2f|e2f edB|dcd AGF|GEE E3|"
    chA = "Em Em | Em Em | D D | D D | Em Em | Em Em | D D | Em Em"
    chB = "Em Em | Em Em | Em Em | Em D | Em Em | Em Em | D D | Em Em"
    parts = [(A, chA), (A, chA), (B, chB), (B, chB), (A, chA), (B, chB)]
    return dance(path, parts, key='Edor', unit=0.5, tempo=144, meter=(6, 8), bar=3,
                 style='jig', lead=(74, 'recorder'), second=(40, 'fiddle'), comp_prog=24)


def tune_highreel(path):
    """A reel of our own in D major (AABB + AB)."""
    A = "d2fd AdFA|dfaf gfed|c2ec AcEA|cegf edcB|d2fd AdFA|dfaf g2fg|afge fdec|d2f2 d4|"
    B = "a2fa gefg|afdf a2fa|g2eg fdef|gece d2cB|A2FA GEFG|AFDF A2dc|BcdB cdec|d2f2 d4|"
    chA = "D D | D G | A A | A A | D D | D G | D D | D D"
    chB = "D Em | D D | G D | A7 G | D Em | D D | G A | D D"
    parts = [(A, chA), (A, chA), (B, chB), (B, chB), (A, chA), (B, chB)]
    return dance(path, parts, key='D', unit=0.5, tempo=168, meter=(4, 4), bar=4,
                 style='reel', lead=(40, 'fiddle'), second=(21, 'accordion'), comp_prog=25)


def tune_augustin(path):
    """'Ach du lieber Augustin' (traditional) with a Laendler middle part of
    our own: a German dance in 3/4 on accordion with oom-pah-pah."""
    A = "G3/4A/4GF|ECC|DG,G,|ECC|G3/4A/4GF|ECC|DG,B,|C3|"
    B = "G,B,D|G2F|ECG,|E2D|CA,F,|C2A,|B,DF|D2B,|"
    chA = "C C G C C C G C"
    chB = "G G7 C C F F G7 G7"
    parts = [(A, chA), (A, chA), (B, chB), (A, chA), (B, chB), (A, chA)]
    return dance(path, parts, key='C', unit=1.0, tempo=152, meter=(3, 4), bar=3,
                 style='waltz', lead=(21, 'accordion'), second=(71, 'clarinet'), comp_prog=21,
                 bass_prog=58, slot=3, lead_octave=12)


def tune_ode(path):
    """Beethoven, Ode to Joy (Ninth Symphony): a little symphony for strings,
    flute and timpani."""
    A1 = "F F G A|A G F E|D D E F|F3/2E/2 E2|"
    A2 = "F F G A|A G F E|D D E F|E3/2D/2 D2|"
    B = "E E F D|E F/G/ F D|E F/G/ F E|D E A,2|"
    ch1 = "D D | A D | D D | D A"
    ch2 = "D D | A D | D D | A D"
    chB = "A D | A D | A D | G A"
    parts = [(A1, ch1), (A2, ch2), (B, chB), (A2, ch2), (B, chB), (A2, ch2)]
    return dance(path, parts, key='D', unit=1.0, tempo=100, meter=(4, 4), bar=4,
                 style='pad', lead=(48, 'strings'), second=(73, 'flute'), comp_prog=48,
                 bass_prog=42, lead_octave=12, timpani=True, gain=0.6)


def tune_rain(path):
    """'Regendansje': a cheerful little rain dance of our own (C major)."""
    A = "g2e2 g2e2|agfe d4|f2d2 f2d2|gfed c4|eegg c'c'g2|agab c'2g2|agfe defd|c2e2 c4|"
    B = "c'bc'g egc'g|agfa g4|babg dgbg|c'bab c'4|e'd'c'b agfe|dcde f2a2|gagf edcd|c2g2 c4|"
    chA = "C C | F G | G7 G7 | G C | C C | F C | F G | C C"
    chB = "C C | F G | G G | Am C | C F | Dm F | G C | C C"
    intro = "z8|z8|"
    parts = [(intro, "C C | C C"), (A, chA), (A, chA), (B, chB), (A, chA)]
    return dance(path, parts, key='C', unit=0.5, tempo=138, meter=(4, 4), bar=4,
                 style='march', lead=(12, 'marimba'), second=(9, 'glockenspiel'), comp_prog=45,
                 bass_prog=32, rain=True, gain=1.2)


def dance(path, parts, key, unit, tempo, meter, bar, style, lead, second,
          comp_prog, bass_prog=32, slot=None, lead_octave=0, timpani=False, rain=False,
          gain=1.0):
    """Shared arranger: melody (lead instrument, second instrument joins on
    the repeats), bass, chords; ends on a held tonic chord."""
    beat = {'reel': 1.0, 'jig': 1.5, 'waltz': 1.0, 'march': 1.0, 'pad': 1.0}[style]
    slot = slot or {'reel': 2.0, 'jig': 1.5, 'waltz': 3.0, 'march': 2.0, 'pad': 2.0}[style]
    mel = Track(lead[1], 0, lead[0], volume=100, pan=60, reverb=50)
    sec = Track(second[1], 1, second[0], volume=82, pan=74, reverb=60)
    bass = Track('bass', 2, bass_prog, volume=96, pan=64, reverb=30)
    comp = Track('chords', 3, comp_prog, volume=72, pan=50, reverb=50)
    extra = Track('timpani', 4, 47, volume=70, pan=64, reverb=40)
    for tr in (mel, sec, bass, comp, extra):          # balance between the tunes
        tr.volume = min(127, int(round(tr.volume * gain)))
    t = 0.0
    seen = set()
    last_chord = 'C'
    for text, chords in parts:
        notes, length = parse(text, key, unit)
        gate = 0.98 if style == 'pad' else 0.9
        mel.add_melody(notes, t, 84, beat, gate=gate, transpose=lead_octave)
        if text in seen or (rain and len(seen) > 2):
            # the second instrument plays along on the repeats
            up = 12 if second[0] in (9, 73, 74) and lead_octave == 0 else 0
            if second[0] == 9:
                up = 12
            sec.add_melody(notes, t, 62, beat, gate=gate, transpose=lead_octave + up)
        seen.add(text)
        ch = chord_list(chords)
        accompany(style, ch, slot, t, bass, comp)
        if timpani:
            for k in range(0, len(ch), 2):
                extra.note(t + k * slot, 0.5, bass_note(ch[k], low=41), 66, 0.9)
        if rain and length:
            # little drops: a soft pizzicato chord-tone pattern
            for k, name in enumerate(ch):
                tones = voicing(name, 72)
                for j, off in enumerate((0.5, 1.25, 1.75)):
                    comp.note(t + k * slot + off, 0.25, tones[(k + j) % len(tones)], 44, 0.5)
        last_chord = ch[-1]
        t += length
    # ending: held tonic chord
    end_len = 3.0 if meter[0] == 3 else 4.0 if meter == (4, 4) else 3.0
    tonic = last_chord
    bass.note(t, end_len, bass_note(tonic), 80, 0.95)
    for p in voicing(tonic, 55):
        comp.note(t, end_len, p, 60, 0.95)
    total = t + end_len + 1.0
    write_midi(path, tempo, meter, [mel, sec, bass, comp] + ([extra] if timpani else []), total)
    return total * 60.0 / tempo


def tune_fur_elise(path):
    """Beethoven, Fur Elise (the first section, ABA), solo piano."""
    unit = 0.25                               # sixteenth notes in 3/8
    pick = "e^d|"
    A1 = "e^de B=dc|A2z CEA|B2z E^GB|c2z Ee^d|e^de B=dc|A2z CEA|B2z EcB|"
    A_end1, A_end2, A_fin = "A2z2 e^d|", "A2z Bcd|", "A6|"
    Bp = "e3 Gfe|d3 Fed|c3 Edc|B2z Eez|ze e'z z^d|ez z^de^d|"
    # left hand, bar by bar (same lengths as the right hand bars)
    L1 = "z6|A,,E,A, z3|E,,E,^G, z3|A,,E,A, z3|z6|A,,E,A, z3|E,,E,^G, z3|"
    L_end = "A,,E,A, z3|"
    LB = "C,G,C z3|G,,G,B, z3|A,,E,A, z3|E,,E, z4|z6|z6|"
    sections = [(pick, "z2|"), (A1 + A_end1, L1 + L_end), (A1 + A_end2, L1 + L_end),
                (Bp, LB), (A1 + A_end1, L1 + L_end), (A1 + A_end2, L1 + L_end),
                (Bp, LB), (A1 + A_fin, L1 + "A,,6|")]
    rh = Track('piano', 0, 0, volume=127, pan=68, reverb=55)
    lh = Track('piano left', 1, 0, volume=118, pan=56, reverb=55)
    t = 0.0
    for right, left in sections:
        rn, rl = parse(right, 'Am', unit)
        ln, ll = parse(left, 'Am', unit)
        assert abs(rl - ll) < 1e-6, (right, rl, ll)
        for s, d, p in rn:
            rh.note(t + s, d, p, 96 + (12 if abs((s / 0.75) - round(s / 0.75)) < 1e-6 else 0), 0.95)
        for s, d, p in ln:
            lh.note(t + s, d * 2.5, p, 76, 1.0)        # let the broken chords ring
        t += rl
    # the final A minor chord
    for p in (45, 52, 57):
        lh.note(t - 1.5, 2.5, p, 76, 1.0)
    total = t + 1.5
    tempo = 76                                 # quarter notes per minute
    write_midi(path, tempo, (3, 8), [rh, lh], total)
    return total * 60.0 / tempo


TUNES = [
    ('cooleys.mid', tune_cooleys),
    ('wilucome.mid', tune_kesh),
    ('pipeswed.mid', tune_swallowtail),
    ('highreel.mid', tune_highreel),
    ('duits.mid', tune_augustin),
    ('ballet.mid', tune_ode),
    ('singingrain.mid', tune_rain),
    ('furelise2.mid', tune_fur_elise),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Geluid')
    os.makedirs(outdir, exist_ok=True)
    for name, fn in TUNES:
        secs = fn(os.path.join(outdir, name))
        print('tune %-16s %5.1f s' % (name, secs))


if __name__ == '__main__':
    main()
