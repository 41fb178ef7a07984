#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the friendly dragon assets/Beeld/draak.gif from vector shapes.

Drawn with Pillow at 8x the design size (433 x 409 units), scaled down to
2x (866 x 818 px) so it stays sharp when shown at about 433 x 409.  The
background is transparent; the soft edges are blended onto the light grey
#E0E0E0 of the screens the dragon sits on.
"""
import math
import os

from PIL import Image, ImageDraw

UW, UH = 433, 409          # design units
F = 8                      # drawing scale
OUT = 2                    # output scale
MATTE = (0xE0, 0xE0, 0xE0)

GREEN = (120, 205, 95)
GREEN_D = (38, 110, 52)
GREEN_L = (170, 230, 130)
BELLY = (250, 238, 170)
BELLY_D = (220, 200, 120)
WING = (160, 120, 230)
WING_D = (100, 70, 170)
SPIKE = (255, 150, 70)
HORN = (255, 242, 205)
PINK = (255, 140, 160)


def P(x, y):
    return (x * F, y * F)


def ell(d, cx, cy, rx, ry, fill, outline=GREEN_D, ow=4.0):
    if outline:
        d.ellipse([(cx - rx - ow / 2) * F, (cy - ry - ow / 2) * F,
                   (cx + rx + ow / 2) * F, (cy + ry + ow / 2) * F], fill=outline)
    d.ellipse([(cx - rx + ow / 2) * F, (cy - ry + ow / 2) * F,
               (cx + rx - ow / 2) * F, (cy + ry - ow / 2) * F], fill=fill)


def poly(d, pts, fill, outline=GREEN_D, ow=4.0):
    d.polygon([P(x, y) for x, y in pts], fill=fill)
    if outline:
        d.line([P(x, y) for x, y in pts + [pts[0]]], fill=outline, width=int(ow * F), joint='curve')
        for x, y in pts:
            r = ow / 2
            d.ellipse([(x - r) * F, (y - r) * F, (x + r) * F, (y + r) * F], fill=outline)


def bezier(p0, p1, p2, p3, n=60):
    pts = []
    for i in range(n + 1):
        t = i / n
        a = (1 - t) ** 3
        b = 3 * (1 - t) ** 2 * t
        c = 3 * (1 - t) * t * t
        e = t ** 3
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + e * p3[0],
                    a * p0[1] + b * p1[1] + c * p2[1] + e * p3[1]))
    return pts


def wing(d, side):
    """side = -1 left, +1 right.  Bat-like wing with a scalloped edge."""
    cx = 216
    def X(x):
        return cx + side * x
    root_top = (X(55), 215)
    tip = (X(185), 120)
    pts = [root_top] + bezier(root_top, (X(90), 170), (X(140), 120), tip, 20)[1:]
    # scallops from tip back to the body
    scallop = [(X(175), 205), (X(130), 225), (X(80), 250)]
    prev = tip
    for q in scallop:
        mx, my = (prev[0] + q[0]) / 2, (prev[1] + q[1]) / 2
        pts += bezier(prev, (mx, my - 18), (mx, my - 18), q, 10)[1:]
        prev = q
    poly(d, pts, WING, WING_D, 4)
    for q in scallop:                      # wing bones
        d.line([P(*tip), P(*q)], fill=WING_D, width=3 * F)


def tail(d):
    path = bezier((265, 360), (350, 400), (420, 340), (390, 265), 80)
    for k, (x, y) in enumerate(path):
        r = 26 - 16 * k / len(path)
        d.ellipse([(x - r - 2) * F, (y - r - 2) * F, (x + r + 2) * F, (y + r + 2) * F], fill=GREEN_D)
    for k, (x, y) in enumerate(path):
        r = 26 - 16 * k / len(path)
        d.ellipse([(x - r + 2) * F, (y - r + 2) * F, (x + r - 2) * F, (y + r - 2) * F], fill=GREEN)
    # spade tip
    tx, ty = path[-1]
    poly(d, [(tx - 24, ty + 2), (tx - 2, ty - 46), (tx + 22, ty + 2), (tx, ty - 8)], SPIKE, GREEN_D, 4)


def head_spikes(d):
    # little spikes on the crown and down the back of the head
    for ang in (-50, -25, 0, 25, 50):
        a = math.radians(ang - 90)
        bx, by = 216 + 100 * math.cos(a), 150 + 98 * math.sin(a)
        tx, ty = 216 + 132 * math.cos(a), 150 + 128 * math.sin(a)
        nx, ny = -math.sin(a) * 13, math.cos(a) * 13
        poly(d, [(bx - nx, by - ny), (tx, ty), (bx + nx, by + ny)], SPIKE, GREEN_D, 4)


def draw():
    img = Image.new('RGBA', (UW * F, UH * F), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    tail(d)
    wing(d, -1)
    wing(d, +1)
    # feet
    for fx in (165, 267):
        ell(d, fx, 383, 42, 22, GREEN)
        for cx in (-22, 0, 22):
            ell(d, fx + cx, 397, 8, 6, HORN, GREEN_D, 3)
    # body
    ell(d, 216, 290, 100, 100, GREEN)
    ell(d, 216, 305, 62, 74, BELLY, BELLY_D, 3)
    for yy in (262, 290, 318, 346):          # belly stripes
        half = 62 * math.sqrt(max(0.0, 1 - ((yy - 305) / 74) ** 2)) - 8
        d.line([P(216 - half, yy), P(216 + half, yy)], fill=BELLY_D, width=3 * F)
    # arms, waving a little
    ell(d, 130, 290, 22, 34, GREEN)
    ell(d, 302, 290, 22, 34, GREEN)
    # head
    head_spikes(d)
    right_horn = [(266, 84), (292, 30), (298, 26), (298, 84)]
    for horn in (right_horn, [(432 - x, y) for x, y in right_horn]):
        poly(d, horn, HORN, GREEN_D, 4)
    for ex in (96, 336):                    # ears
        s = -1 if ex < 216 else 1
        poly(d, [(ex - s * 10, 120), (ex + s * 38, 96), (ex + s * 6, 150)], GREEN_L, GREEN_D, 4)
    ell(d, 216, 150, 122, 100, GREEN)
    ell(d, 216, 200, 78, 48, GREEN_L, GREEN_D, 3.5)
    # nostrils
    for nx in (196, 236):
        ell(d, nx, 182, 6, 4.5, GREEN_D, None)
    # smile with a little tongue
    box = [P(180, 176)[0], P(180, 176)[1], P(252, 232)[0], P(252, 232)[1]]
    mouth = Image.new('RGBA', img.size, (0, 0, 0, 0))
    md = ImageDraw.Draw(mouth)
    md.rectangle([0, 0, img.width, img.height], fill=(150, 40, 60, 255))
    md.ellipse([P(194, 212)[0], P(194, 212)[1], P(238, 244)[0], P(238, 244)[1]], fill=PINK + (255,))
    mask = Image.new('L', img.size, 0)
    ImageDraw.Draw(mask).pieslice(box, 0, 180, fill=255)
    img.paste(mouth, (0, 0), mask)
    d = ImageDraw.Draw(img)
    d.line([P(182, 204), P(250, 204)], fill=GREEN_D, width=4 * F)
    d.arc(box, 0, 180, fill=GREEN_D, width=4 * F)
    # cheeks
    for cx in (122, 310):
        ell(d, cx, 186, 17, 10, (255, 175, 185), None)
    # big eyes
    for ex in (170, 262):
        ell(d, ex, 128, 34, 40, (255, 255, 255), GREEN_D, 4)
        ell(d, ex + 4, 136, 21, 26, (40, 30, 60), None)
        ell(d, ex + 4, 136, 12, 15, (20, 15, 30), None)
        ell(d, ex - 4, 124, 8, 9, (255, 255, 255), None)
        ell(d, ex + 12, 148, 4, 4, (255, 255, 255), None)
        # eyebrows
        d.arc([P(ex - 30, 72)[0], P(ex - 30, 72)[1], P(ex + 30, 100)[0], P(ex + 30, 100)[1]], 200, 340, fill=GREEN_D, width=4 * F)
    return img


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Beeld')
    os.makedirs(outdir, exist_ok=True)
    big = draw()
    small = big.resize((UW * OUT, UH * OUT), Image.LANCZOS)
    # blend soft edges onto the matte colour, keep hard transparency outside
    alpha = small.getchannel('A')
    flat = Image.new('RGB', small.size, MATTE)
    flat.paste(small.convert('RGB'), mask=alpha)
    pal = flat.quantize(colors=255, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    # index 255 = transparent
    px = pal.load()
    a = alpha.load()
    for y in range(small.height):
        for x in range(small.width):
            if a[x, y] < 24:
                px[x, y] = 255
    palette = pal.getpalette()[:255 * 3] + list(MATTE)
    pal.putpalette(palette)
    path = os.path.join(outdir, 'draak.gif')
    pal.save(path, 'GIF', transparency=255, optimize=False)
    print('dragon: %s (%dx%d)' % (path, small.width, small.height))


if __name__ == '__main__':
    main()
