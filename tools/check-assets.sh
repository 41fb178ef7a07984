#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Verifies that every asset under assets/ exists with the right format and
# size, and that Qt 6 reads every picture (all sizes of every .ico).
# Tunes are rendered with fluidsynth + TimGM6mb to check they make sound.
# Exit status 0 when all is well.  Needs tools/install-tool-deps.sh.
set -e
here=$(cd "$(dirname "$0")" && pwd)
A="$here/../assets"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

# --- pictures through Qt -----------------------------------------------------
"$here/qtcheck/build.sh" "$tmp/qt_image_check" >/dev/null
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp" "$tmp/qt_image_check" \
    "$A"/Beeld/beeld*.ico "$A"/Beeld/magie*.jpg "$A"/Beeld/draak.gif \
    "$A"/ui/*.png "$A"/icons/hicolor/*/apps/lumo.png >"$tmp/qt.txt" 2>/dev/null || {
    echo "FAIL: Qt could not read some pictures:"; grep ERROR "$tmp/qt.txt"; fail=1; }

# --- everything else ---------------------------------------------------------
/usr/bin/python3 - "$A" "$tmp" <<'PYEOF' || fail=1
import os, re, struct, subprocess, sys, wave
A, tmp = sys.argv[1], sys.argv[2]
bad = []
def need(cond, msg):
    if not cond:
        bad.append(msg)

qt = {}
for line in open(os.path.join(tmp, 'qt.txt')):
    m = re.match(r'(\S+) format=(\S*) count=(-?\d+) sizes=(\S*)', line)
    if m:
        qt[os.path.normpath(m.group(1))] = (m.group(2), [s.rstrip('a') for s in m.group(4).split(',') if s])
def qt_sizes(rel):
    return qt.get(os.path.normpath(os.path.join(A, rel)), ('', []))

for n in range(25):
    fmt, sizes = qt_sizes('Beeld/beeld%d.ico' % n)
    need(fmt == 'ico', 'beeld%d.ico: not an icon for Qt' % n)
    for s in (32, 64, 128):
        need('%dx%d' % (s, s) in sizes, 'beeld%d.ico: Qt does not read the %d px image' % (n, s))
for n in range(1, 6):
    fmt, sizes = qt_sizes('Beeld/magie%d.jpg' % n)
    need(fmt == 'jpeg' and sizes == ['1600x1120'], 'magie%d.jpg: want a 1600x1120 JPEG, got %s %s' % (n, fmt, sizes))
fmt, sizes = qt_sizes('Beeld/draak.gif')
need(fmt == 'gif' and sizes and all(int(v) >= m for v, m in zip(sizes[0].split('x'), (433, 409))),
     'draak.gif: want a GIF of at least 433x409, got %s %s' % (fmt, sizes))
ui = {'logo.png': None, 'hand.png': '32x32', 'lumo.png': '256x256'}
for name in ('menu-info', 'menu-music', 'menu-music-choice', 'menu-help', 'menu-settings', 'menu-progress',
             'menu-quit', 'mark-right', 'mark-wrong'):
    ui[name + '.png'] = '128x128'
for name, size in ui.items():
    fmt, sizes = qt_sizes('ui/' + name)
    need(fmt == 'png' and sizes and (size is None or sizes[0] == size),
         'ui/%s: want PNG %s, got %s %s' % (name, size, fmt, sizes))
need(os.path.isfile(os.path.join(A, 'ui', 'lumo.svg')), 'ui/lumo.svg missing')
for n in (16, 32, 48, 64, 128, 256):
    fmt, sizes = qt_sizes('icons/hicolor/%dx%d/apps/lumo.png' % (n, n))
    need(sizes == ['%dx%d' % (n, n)], 'icons/hicolor/%dx%d/apps/lumo.png wrong: %s' % (n, n, sizes))
need(os.path.isfile(os.path.join(A, 'icons/hicolor/scalable/apps/lumo.svg')), 'scalable lumo.svg missing')

# effect sounds
for name in ('goed.wav', 'fout.wav'):
    p = os.path.join(A, 'Geluid', name)
    try:
        with wave.open(p) as w:
            secs = w.getnframes() / w.getframerate()
            need(w.getsampwidth() == 2 and w.getframerate() in (22050, 44100) and w.getnchannels() in (1, 2),
                 '%s: want 16-bit PCM at 22050/44100 Hz' % name)
            need(0.1 < secs < 1.0, '%s: %.2f s, want under 1 s' % (name, secs))
    except Exception as e:
        bad.append('%s: %s' % (name, e))

# tunes: length from the file itself, then render and measure
def midi_seconds(path):
    data = open(path, 'rb').read()
    assert data[:4] == b'MThd'
    ntrk, tpq = struct.unpack('>HH', data[10:14])
    pos, tempo, end = 14, 500000, 0
    for _ in range(ntrk):
        assert data[pos:pos + 4] == b'MTrk'
        ln = struct.unpack('>I', data[pos + 4:pos + 8])[0]
        trk, i, tick, status = data[pos + 8:pos + 8 + ln], 0, 0, 0
        while i < len(trk):
            d = 0
            while True:
                b = trk[i]; i += 1
                d = (d << 7) | (b & 0x7F)
                if b < 0x80:
                    break
            tick += d
            if trk[i] == 0xFF:
                typ = trk[i + 1]; i += 2
                l = 0
                while True:
                    b = trk[i]; i += 1
                    l = (l << 7) | (b & 0x7F)
                    if b < 0x80:
                        break
                if typ == 0x51:
                    tempo = int.from_bytes(trk[i:i + 3], 'big')
                i += l
                continue
            if trk[i] & 0x80:
                status = trk[i]; i += 1
            i += 1 if (status & 0xF0) in (0xC0, 0xD0) else 2
        end = max(end, tick)
        pos += 8 + ln
    return end / tpq * tempo / 1e6

SF = '/usr/share/sounds/sf2/TimGM6mb.sf2'
for name in ('wilucome', 'ballet', 'highreel', 'furelise2', 'duits', 'singingrain', 'pipeswed', 'cooleys'):
    p = os.path.join(A, 'Geluid', name + '.mid')
    if not os.path.isfile(p):
        bad.append(name + '.mid missing'); continue
    secs = midi_seconds(p)
    need(30 <= secs <= 90, '%s.mid: %.1f s, want 30..90' % (name, secs))
    wav = os.path.join(tmp, name + '.wav')
    subprocess.run(['fluidsynth', '-ni', '-g', '0.5', '-r', '44100', '-F', wav, SF, p],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    st = subprocess.run(['sox', wav, '-n', 'stat'], capture_output=True, text=True).stderr
    peak = float(re.search(r'Maximum amplitude:\s+([\d.]+)', st).group(1))
    rms = float(re.search(r'RMS\s+amplitude:\s+([\d.]+)', st).group(1))
    need(rms > 0.01 and peak < 0.95, '%s.mid: rendered peak %.3f rms %.3f' % (name, peak, rms))
    print('  %-16s %5.1f s  peak %.3f  rms %.3f' % (name + '.mid', secs, peak, rms))

# the figures' names: one for each figure, in order
try:
    rows = [l.split(' ', 1) for l in open(os.path.join(A, 'Beeld', 'namen.txt'), encoding='utf-8').read().splitlines()
            if l.strip() and not l.startswith('#')]
    need([r[0] for r in rows] == [str(n) for n in range(25)] and all(len(r) == 2 and r[1].strip() for r in rows),
         'Beeld/namen.txt: want the lines "0 <name>" .. "24 <name>"')
except Exception as e:
    bad.append('Beeld/namen.txt: %s' % e)

# data files
raw = open(os.path.join(A, 'Data', 'Help.txt'), 'rb').read()
text = raw.decode('cp1252')
need(raw.endswith(b'\r\n') and b'\n' not in raw.replace(b'\r\n', b'') and b'\r' not in raw.replace(b'\r\n', b''),
     'Help.txt: lines must end in CR LF only')
lines = text.split('\r\n')[:-1]
need(40 <= len(lines) <= 100 and max(len(l) for l in lines) <= 45, 'Help.txt: %d lines, longest %d' %
     (len(lines), max(len(l) for l in lines)))
need(open(os.path.join(A, 'Data', 'scores1.dat'), 'rb').read() == b'"",0,0\r\n' * 10,
     'scores1.dat: want ten lines "",0,0 CR LF')

# No figure touches its picture's edge (it lies against its cell's frame):
# the 128 px image keeps 4 clear pixels all round, the 64 px one a clear
# outermost pixel, the smaller ones at most a faint haze there.
from PIL import Image
for n in range(25):
    ico = Image.open(os.path.join(A, 'Beeld', 'beeld%d.ico' % n))
    for s in sorted(ico.info.get('sizes', []), reverse=True):
        ico.size = s
        ico.load()
        a = ico.convert('RGBA').getchannel('A').load()
        w, h = s
        band = 4 if w >= 128 else 1
        edge = max(a[x, y] for y in range(h) for x in range(w)
                   if x < band or y < band or x >= w - band or y >= h - band)
        need(edge <= (0 if w >= 64 else 32), 'beeld%d.ico: the figure reaches its edge at %d px' % (n, w))

for b in bad:
    print('FAIL: ' + b)
sys.exit(1 if bad else 0)
PYEOF

if [ "$fail" = 0 ]; then echo "check-assets: all assets present and readable"; else echo "check-assets: problems found"; exit 1; fi
