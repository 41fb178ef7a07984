#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Render the 25 game figures (assets/Beeld/beeld0.ico .. beeld24.ico) and
write their names beside them (assets/Beeld/namen.txt).

Source artwork: Noto Color Emoji (Debian package fonts-noto-color-emoji,
SIL Open Font License 1.1).  Each figure is cropped to its drawing, centred
on a transparent square and stored in a Windows icon file with several
sizes.  Every entry is an uncompressed 32-bit BGRA DIB (with AND mask), the
form every icon reader understands, Qt's ico plugin included.  The largest
size comes first, so a plain single-image load gets the sharpest picture.
"""
import os
import struct
import sys

from PIL import Image, ImageDraw, ImageFont

EMOJI_FONT = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf'

# index -> (emoji, Dutch name).  Chosen so that no two figures share both
# colour and outline: a child should tell each one apart at a glance.  The
# name is what a screen reader says for the figure: change it together with
# the picture.
FIGURES = [
    ('\U0001F436', 'hond'),          # 0  dog face, beige/brown
    ('\U0001F438', 'kikker'),        # 1  frog, green
    ('\U0001F41F', 'vis'),           # 2  fish, blue
    ('\U0001F425', 'kuiken'),        # 3  chick, yellow
    ('\U0001F41E', 'lieveheersbeestje'),  # 4 ladybird, red/black
    ('\U0001F418', 'olifant'),       # 5  elephant, grey
    ('\U0001F427', 'pinguïn'),       # 6  penguin, black/white
    ('\U0001F419', 'inktvis'),       # 7  octopus, pink
    ('\U0001F34E', 'appel'),         # 8  apple, red
    ('\U0001F34C', 'banaan'),        # 9  banana, yellow
    ('\U0001F347', 'druiven'),       # 10 grapes, purple
    ('\U0001F955', 'wortel'),        # 11 carrot, orange
    ('\U0001F699', 'auto'),          # 12 car, blue
    ('\U0001F680', 'raket'),         # 13 rocket, grey/red
    ('\u26F5', 'zeilboot'),          # 14 sailboat, orange/white
    ('\U0001F6B2', 'fiets'),         # 15 bicycle, light blue
    ('\u26BD', 'voetbal'),           # 16 football, black/white
    ('\u2602', 'paraplu'),           # 17 umbrella, violet
    ('\U0001F511', 'sleutel'),       # 18 key, gold
    ('\u23F0', 'wekker'),            # 19 alarm clock, red/white
    ('\U0001F3E0', 'huis'),          # 20 house
    ('\u2B50', 'ster'),              # 21 star, yellow
    ('\U0001F333', 'boom'),          # 22 tree, green/brown
    ('\U0001F337', 'tulp'),          # 23 tulip, pink/green
    ('\U0001F308', 'regenboog'),     # 24 rainbow
]

SIZES = [128, 64, 48, 32, 24, 16]   # largest first
MASTER = 128
# Clear room all round the drawing, in pixels of the master: a figure must
# not touch its picture's edge, which lies against the frame of its cell.
# A sixteenth of the size leaves 2.5 px at the game's 41 px.
MARGIN = 8

# Emoji drawn as a part of a whole; the rainbow is a quarter arc whose
# bands end square at the right and at the bottom. Set beside its mirror
# image it is the whole arch a child knows.
WHOLE_BY_MIRROR = {'\U0001F308'}


def render_master(ch):
    """The emoji on a transparent MASTER x MASTER square, MARGIN all round."""
    font = ImageFont.truetype(EMOJI_FONT, 109)
    canvas = Image.new('RGBA', (180, 180), (0, 0, 0, 0))
    ImageDraw.Draw(canvas).text((10, 10), ch, font=font, embedded_color=True)
    box = canvas.getbbox()
    if box is None:
        sys.exit('emoji %r did not render' % ch)
    art = canvas.crop(box)
    if ch in WHOLE_BY_MIRROR:
        whole = Image.new('RGBA', (art.width * 2, art.height), (0, 0, 0, 0))
        whole.alpha_composite(art, (0, 0))
        whole.alpha_composite(art.transpose(Image.FLIP_LEFT_RIGHT), (art.width, 0))
        art = whole
    inner = MASTER - 2 * MARGIN
    scale = min(inner / art.width, inner / art.height)
    w = max(1, round(art.width * scale))
    h = max(1, round(art.height * scale))
    art = art.resize((w, h), Image.LANCZOS)
    out = Image.new('RGBA', (MASTER, MASTER), (0, 0, 0, 0))
    out.alpha_composite(art, ((MASTER - w) // 2, (MASTER - h) // 2))
    return out


def dib_entry(img):
    """BITMAPINFOHEADER + bottom-up BGRA pixels + 1-bit AND mask."""
    w, h = img.size
    px = img.load()
    header = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            if a == 0:
                r = g = b = 0
            rows += bytes((b, g, r, a))
    mask_stride = ((w + 31) // 32) * 4
    mask = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(mask_stride)
        for x in range(w):
            if px[x, y][3] == 0:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    return header + bytes(rows) + bytes(mask)


def write_ico(path, images):
    count = len(images)
    blobs = [dib_entry(im) for im in images]
    out = bytearray(struct.pack('<HHH', 0, 1, count))
    offset = 6 + 16 * count
    for im, blob in zip(images, blobs):
        w, h = im.size
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32,
                           len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(path, 'wb') as f:
        f.write(out)


def write_names(path):
    """The figures' names, one line each: number, blank, name (UTF-8)."""
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('# The names of the figures beeld0.ico .. beeld24.ico, as a screen reader\n'
                '# says them. One line per figure: its number, a blank and its name (UTF-8).\n'
                '# Written by tools/gen_figures.py together with the icons.\n')
        for n, (_, name) in enumerate(FIGURES):
            f.write('%d %s\n' % (n, name))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Beeld')
    os.makedirs(outdir, exist_ok=True)
    for n, (ch, name) in enumerate(FIGURES):
        master = render_master(ch)
        images = [master if s == MASTER else master.resize((s, s), Image.LANCZOS)
                  for s in SIZES]
        write_ico(os.path.join(outdir, 'beeld%d.ico' % n), images)
    write_names(os.path.join(outdir, 'namen.txt'))
    print('figures: %d icons and their names written to %s' % (len(FIGURES), outdir))


if __name__ == '__main__':
    main()
