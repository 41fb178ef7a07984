#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the five magical backgrounds assets/Beeld/magie1.jpg .. magie5.jpg.

All procedural (numpy + Pillow), drawn at twice the final size and scaled
down for smooth edges.  Final size 1600 x 1120 (the 800 x 560 play area at
2x).  Two places stay calm and free of yellow: the menu bar at the bottom
left and the yellow "Starten" button at the top (see CALM_* below).
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

W, H = 1600, 1120
SS = 2                       # supersampling factor
CW, CH = W * SS, H * SS
# calm areas in final pixels (x0, y0, x1, y1), with a margin
CALM_MENU = (20, 970, 650, 1120)
CALM_START = (620, 0, 880, 130)


def s(v):
    return int(round(v * SS))


def in_calm(x, y, pad=0):
    for (x0, y0, x1, y1) in (CALM_MENU, CALM_START):
        if x0 - pad <= x <= x1 + pad and y0 - pad <= y <= y1 + pad:
            return True
    return False


def vgradient(stops):
    """stops: list of (t 0..1, (r,g,b)); returns RGBA canvas."""
    t = np.linspace(0, 1, CH)[:, None]
    out = np.zeros((CH, 1, 3))
    ts = [p for p, _ in stops]
    for ch in range(3):
        out[:, 0, ch] = np.interp(t[:, 0], ts, [c[ch] for _, c in stops])
    arr = np.repeat(out, CW, axis=1).astype(np.uint8)
    return Image.fromarray(arr, 'RGB').convert('RGBA')


def glow_layer(draw_fn, blur):
    layer = Image.new('RGBA', (CW, CH), (0, 0, 0, 0))
    draw_fn(ImageDraw.Draw(layer))
    return layer.filter(ImageFilter.GaussianBlur(s(blur)))


def stars(img, rng, count, ymax, sizes=(0.8, 2.6), sparkle_every=25,
          colours=((255, 255, 255), (200, 220, 255), (255, 240, 220))):
    d = ImageDraw.Draw(img)
    glow = Image.new('RGBA', (CW, CH), (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow)
    for i in range(count):
        x = rng.uniform(0, W)
        y = rng.uniform(0, ymax) ** 1.0
        if in_calm(x, y, 12):
            continue
        r = rng.uniform(*sizes) * (1.0 if rng.random() > 0.1 else 1.6)
        c = rng.choice(colours)
        a = int(rng.uniform(150, 255))
        d.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=c + (a,))
        if i % sparkle_every == 0 and r > 1.6:
            L = r * rng.uniform(4, 7)
            w = max(1, s(0.7))
            d.line([s(x - L), s(y), s(x + L), s(y)], fill=c + (200,), width=w)
            d.line([s(x), s(y - L), s(x), s(y + L)], fill=c + (200,), width=w)
            gd.ellipse([s(x - 3 * r), s(y - 3 * r), s(x + 3 * r), s(y + 3 * r)],
                       fill=c + (120,))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(s(4))))


def moon(img, cx, cy, r, colour=(255, 248, 220), crescent=False, sky=None,
         halo=(255, 250, 230)):
    img.alpha_composite(glow_layer(
        lambda d: d.ellipse([s(cx - r * 1.9), s(cy - r * 1.9), s(cx + r * 1.9),
                             s(cy + r * 1.9)], fill=halo + (70,)), r * 0.6))
    layer = Image.new('RGBA', (CW, CH), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    d.ellipse([s(cx - r), s(cy - r), s(cx + r), s(cy + r)], fill=colour + (255,))
    if crescent:
        off = r * 0.55
        mask = Image.new('L', (CW, CH), 0)
        ImageDraw.Draw(mask).ellipse([s(cx - r + off), s(cy - r - off * 0.3),
                                      s(cx + r + off), s(cy + r - off * 0.3)], fill=255)
        a = np.array(layer)
        a[..., 3] = np.where(np.array(mask) > 0, 0, a[..., 3])
        layer = Image.fromarray(a, 'RGBA')
    else:
        # soft craters
        rng = random.Random(7)
        for _ in range(7):
            a = rng.uniform(0, 2 * math.pi)
            dist = rng.uniform(0, r * 0.6)
            cr = rng.uniform(r * 0.08, r * 0.2)
            x, y = cx + dist * math.cos(a), cy + dist * math.sin(a)
            d.ellipse([s(x - cr), s(y - cr), s(x + cr), s(y + cr)],
                      fill=(colour[0] - 25, colour[1] - 25, colour[2] - 30, 255))
    img.alpha_composite(layer)


def hills(img, base_y, amp, colour, seed, waves=3, bumps=None):
    rng = random.Random(seed)
    phases = [rng.uniform(0, 6.28) for _ in range(waves)]
    freqs = [rng.uniform(0.6, 1.6) * (k + 1) for k in range(waves)]
    pts = []
    for xi in range(0, W + 21, 20):
        y = base_y
        for k in range(waves):
            y += amp / (k + 1) * math.sin(xi / W * math.pi * freqs[k] + phases[k])
        pts.append((s(xi), s(y)))
    pts += [(s(W + 20), CH), (s(-20), CH)]
    ImageDraw.Draw(img).polygon(pts, fill=colour + (255,))
    return pts


def hill_y(pts, x):
    """y of a hills() outline at x (final pixels)."""
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= s(x) <= x1 and x1 > x0:
            return (y0 + (y1 - y0) * (s(x) - x0) / (x1 - x0)) / SS
    return H


def pine(d, x, base, h, colour):
    w = h * 0.42
    trunk = h * 0.08
    d.rectangle([s(x - trunk / 2), s(base - h * 0.12), s(x + trunk / 2), s(base)], fill=colour)
    for k in range(3):
        top = base - h + k * h * 0.22
        bot = base - h * 0.1 - (2 - k) * h * 0.18
        ww = w * (0.55 + 0.25 * k)
        d.polygon([(s(x), s(top)), (s(x + ww), s(bot)), (s(x - ww), s(bot))], fill=colour)


def round_tree(d, x, base, h, colour):
    trunk = h * 0.1
    d.rectangle([s(x - trunk / 2), s(base - h * 0.45), s(x + trunk / 2), s(base)], fill=colour)
    r = h * 0.3
    for dx, dy, rr in ((0, -h * 0.7, r), (-r * 0.7, -h * 0.55, r * 0.8), (r * 0.7, -h * 0.55, r * 0.8)):
        d.ellipse([s(x + dx - rr), s(base + dy - rr), s(x + dx + rr), s(base + dy + rr)], fill=colour)


def finish(img, name, outdir):
    out = img.convert('RGB').resize((W, H), Image.LANCZOS)
    out.save(os.path.join(outdir, name), 'JPEG', quality=90, optimize=True,
             progressive=False, subsampling=0)


# ---------------------------------------------------------------- scenes

def scene_starry_night(rng):
    img = vgradient([(0, (8, 12, 48)), (0.55, (30, 32, 100)), (1, (70, 50, 130))])
    # a faint milky way band
    band = Image.new('RGBA', (CW, CH), (0, 0, 0, 0))
    bd = ImageDraw.Draw(band)
    for _ in range(2500):
        t = rng.random()
        x = t * W
        y = 620 - t * 480 + rng.gauss(0, 45)
        if in_calm(x, y, 10):
            continue
        r = rng.uniform(0.4, 1.2)
        bd.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=(220, 220, 255, 150))
    cloud = glow_layer(lambda d: [d.ellipse([s(t * W - 90), s(620 - t * 480 - 40),
                                             s(t * W + 90), s(620 - t * 480 + 40)],
                                            fill=(120, 110, 200, 40)) for t in np.linspace(0, 1, 40)], 40)
    img.alpha_composite(cloud)
    img.alpha_composite(band)
    stars(img, rng, 700, 900)
    moon(img, 1330, 230, 105, crescent=True)
    # shooting star
    d = ImageDraw.Draw(img)
    for k in range(40):
        t = k / 40
        x0, y0 = 300 + 220 * t, 160 + 90 * t
        d.ellipse([s(x0 - 2.5 * t), s(y0 - 2.5 * t), s(x0 + 2.5 * t), s(y0 + 2.5 * t)],
                  fill=(255, 255, 255, int(255 * t)))
    far = hills(img, 900, 40, (38, 36, 96), 11)
    near = hills(img, 1000, 35, (20, 20, 60), 12)
    d = ImageDraw.Draw(img)
    # little houses with lit windows on the far hill, right side
    for hx in (1000, 1090, 1200, 1420):
        by = hill_y(far, hx) + 8
        d.rectangle([s(hx - 24), s(by - 40), s(hx + 24), s(by)], fill=(30, 28, 80))
        d.polygon([(s(hx - 32), s(by - 38)), (s(hx), s(by - 70)), (s(hx + 32), s(by - 38))], fill=(30, 28, 80))
        d.rectangle([s(hx - 8), s(by - 28), s(hx + 8), s(by - 14)], fill=(255, 210, 120))
    return img


def scene_castle(rng):
    img = vgradient([(0, (14, 10, 56)), (0.5, (60, 40, 120)), (0.8, (120, 80, 150)), (1, (60, 40, 100))])
    stars(img, rng, 450, 700)
    moon(img, 1020, 400, 230, colour=(250, 246, 230), halo=(240, 235, 255))
    d = ImageDraw.Draw(img)
    ground = hills(img, 1010, 25, (26, 18, 56), 21)
    castle = (36, 24, 70)
    # castle on a hill, centre right
    hill_pts = [(s(x), s(900 + 0.00025 * (x - 1050) ** 2)) for x in range(560, 1620, 20)]
    d.polygon(hill_pts + [(s(1620), CH), (s(560), CH)], fill=(30, 20, 62))
    base = 905
    d.rectangle([s(860), s(base - 200), s(1240), s(base)], fill=castle)        # wall
    for x in range(860, 1241, 38):                                              # battlements
        d.rectangle([s(x), s(base - 222), s(x + 20), s(base - 200)], fill=castle)
    towers = [(840, 330, 60), (1020, 420, 70), (1260, 300, 58), (940, 270, 42), (1150, 280, 42)]
    for tx, th, tw in towers:
        d.rectangle([s(tx - tw / 2), s(base - th), s(tx + tw / 2), s(base)], fill=castle)
        d.polygon([(s(tx - tw / 2 - 10), s(base - th)), (s(tx), s(base - th - tw * 1.7)),
                   (s(tx + tw / 2 + 10), s(base - th))], fill=castle)
        fy = base - th - tw * 1.7
        d.line([s(tx), s(fy), s(tx), s(fy - 34)], fill=castle, width=s(3))
        d.polygon([(s(tx), s(fy - 34)), (s(tx + 30), s(fy - 26)), (s(tx), s(fy - 18))],
                  fill=(230, 90, 140))
        for k in range(2):                                                     # windows
            wy = base - th + 40 + k * 70
            if wy < base - 40:
                d.rounded_rectangle([s(tx - 8), s(wy), s(tx + 8), s(wy + 26)], radius=s(8),
                                    fill=(255, 215, 130))
    d.rounded_rectangle([s(1000), s(base - 90), s(1060), s(base)], radius=s(30), fill=(20, 12, 40))
    # bats? no - friendly sparkles around the castle
    glow = glow_layer(lambda gd: [gd.ellipse([s(x - 5), s(y - 5), s(x + 5), s(y + 5)], fill=(255, 200, 255, 220))
                                  for x, y in [(rng.uniform(700, 1400), rng.uniform(380, 760)) for _ in range(30)]], 3)
    img.alpha_composite(glow)
    # trees on the left foreground
    d = ImageDraw.Draw(img)
    for x in (70, 150, 240, 380, 470):
        pine(d, x, hill_y(ground, x) + 10, rng.uniform(160, 260), (18, 12, 40))
    return img


def scene_forest(rng):
    img = vgradient([(0, (10, 40, 60)), (0.45, (20, 90, 90)), (0.75, (18, 70, 60)), (1, (8, 36, 30))])
    # light rays
    rays = Image.new('RGBA', (CW, CH), (0, 0, 0, 0))
    rd = ImageDraw.Draw(rays)
    for x in (350, 600, 1050, 1300):
        rd.polygon([(s(x - 40), 0), (s(x + 40), 0), (s(x + 260), s(900)), (s(x + 80), s(900))],
                   fill=(200, 255, 230, 34))
    img.alpha_composite(rays.filter(ImageFilter.GaussianBlur(s(20))))
    stars(img, rng, 120, 250, colours=((220, 255, 240),))
    layers = [((40, 110, 100), 760, 0.8), ((24, 80, 72), 860, 1.0), ((12, 48, 44), 980, 1.25)]
    for colour, base, scale in layers:
        d = ImageDraw.Draw(img)
        d.rectangle([0, s(base), CW, CH], fill=colour)
        x = rng.uniform(-40, 40)
        while x < W + 80:
            h = rng.uniform(250, 420) * scale
            if rng.random() < 0.5:
                pine(d, x, base + 5, h, colour)
            else:
                round_tree(d, x, base + 5, h * 0.9, colour)
            x += rng.uniform(80, 170) * scale
    d = ImageDraw.Draw(img)
    # glowing mushrooms (right side, away from the menu bar)
    for mx, my, mr in ((1120, 1040, 34), (1190, 1060, 24), (1440, 1030, 40), (820, 1050, 22)):
        img.alpha_composite(glow_layer(lambda gd: gd.ellipse([s(mx - mr * 2.5), s(my - mr * 2.5), s(mx + mr * 2.5), s(my + mr * 1.5)], fill=(255, 120, 160, 90)), 18))
        d = ImageDraw.Draw(img)
        d.rectangle([s(mx - mr * 0.28), s(my - mr * 0.4), s(mx + mr * 0.28), s(my + mr * 0.9)], fill=(245, 235, 220))
        d.pieslice([s(mx - mr), s(my - mr * 1.1), s(mx + mr), s(my + mr * 0.5)], 180, 360, fill=(230, 60, 90))
        for dx, dy in ((-0.45, -0.55), (0.1, -0.8), (0.5, -0.45)):
            rr = mr * 0.13
            d.ellipse([s(mx + dx * mr - rr), s(my + dy * mr - rr), s(mx + dx * mr + rr), s(my + dy * mr + rr)], fill=(255, 255, 255))
    # fireflies: soft green-white lights, never in the calm areas
    pts = []
    while len(pts) < 70:
        x, y = rng.uniform(0, W), rng.uniform(250, 1050)
        if not in_calm(x, y, 40):
            pts.append((x, y, rng.uniform(2, 4.5)))
    img.alpha_composite(glow_layer(lambda gd: [gd.ellipse([s(x - r * 4), s(y - r * 4), s(x + r * 4), s(y + r * 4)], fill=(190, 255, 200, 150)) for x, y, r in pts], 6))
    d = ImageDraw.Draw(img)
    for x, y, r in pts:
        d.ellipse([s(x - r), s(y - r), s(x + r), s(y + r)], fill=(235, 255, 235))
    return img


def scene_aurora(rng):
    img = vgradient([(0, (4, 8, 30)), (0.6, (10, 30, 60)), (1, (20, 50, 80))])
    stars(img, rng, 500, 800)
    # aurora curtains built in numpy
    yy, xx = np.mgrid[0:CH, 0:CW].astype(np.float32)
    xx /= SS
    yy /= SS
    acc = np.zeros((CH, CW, 3), np.float32)
    for k, (col, y0, amp, freq, ph, height) in enumerate([
            ((60, 255, 160), 430, 90, 2.2, 0.3, 260),
            ((80, 220, 255), 330, 70, 3.1, 1.7, 200),
            ((200, 90, 255), 250, 60, 1.6, 3.0, 170)]):
        curve = y0 + amp * np.sin(xx / W * math.pi * freq + ph) + 25 * np.sin(xx / W * math.pi * freq * 4 + ph * 2)
        dy = curve - yy                     # > 0 above the lower edge
        inten = np.where(dy > 0, np.exp(-dy / height), np.exp(dy / 12.0))
        streak = 0.65 + 0.35 * np.sin(xx / 9.0 + np.sin(xx / 70.0 + k) * 3)
        inten *= streak
        # fade at the edges of the picture and away from the Starten button
        inten *= np.clip(1.0 - 0.85 * np.exp(-((xx - 750) ** 2) / (2 * 180 ** 2)) * np.exp(-(yy ** 2) / (2 * 220 ** 2)), 0, 1)
        for c in range(3):
            acc[..., c] += inten * col[c] * 0.75
    base = np.array(img.convert('RGB'), np.float32)
    base = 255 - (255 - base) * (1 - np.clip(acc, 0, 255) / 255)     # screen blend
    img = Image.fromarray(np.clip(base, 0, 255).astype(np.uint8), 'RGB').convert('RGBA')
    d = ImageDraw.Draw(img)
    # snowy mountains
    for colour, shade, peaks in (((70, 90, 130), (210, 225, 245), [(-100, 840), (200, 560), (520, 800), (820, 520), (1150, 760), (1400, 560), (1750, 800)]),):
        pts = [(s(x), s(y)) for x, y in peaks] + [(s(1750), CH), (s(-100), CH)]
        d.polygon(pts, fill=colour)
        for (x0, y0), (x1, y1), (x2, y2) in zip(peaks, peaks[1:], peaks[2:]):
            if y1 < y0 and y1 < y2:
                f = 0.28
                d.polygon([(s(x1), s(y1)), (s(x1 + (x2 - x1) * f), s(y1 + (y2 - y1) * f)),
                           (s(x1 + (x2 - x1) * f * 0.5), s(y1 + (y2 - y1) * f * 0.8)),
                           (s(x1), s(y1 + (y2 - y1) * f * 0.7)),
                           (s(x1 - (x1 - x0) * f * 0.5), s(y1 + (y0 - y1) * f * 0.8)),
                           (s(x1 - (x1 - x0) * f), s(y1 + (y0 - y1) * f))], fill=shade)
    snow = hills(img, 960, 30, (150, 172, 215), 41)
    d = ImageDraw.Draw(img)
    for x in (700, 760, 1180, 1250, 1310, 1500):
        pine(d, x, hill_y(snow, x) + 6, rng.uniform(110, 170), (20, 50, 60))
    # a little igloo
    ix, iy = 960, hill_y(snow, 960) + 20
    d.pieslice([s(ix - 70), s(iy - 70), s(ix + 70), s(iy + 70)], 180, 360, fill=(235, 242, 255))
    d.pieslice([s(ix - 22), s(iy - 28), s(ix + 22), s(iy + 28)], 180, 360, fill=(40, 60, 100))
    for r in (24, 46):
        d.arc([s(ix - 70 + 70 - r - 24), s(iy - r - 24), s(ix + r + 24), s(iy + r + 24)], 190, 350, fill=(150, 172, 215), width=s(2))
    return img


def scene_rainbow_hill(rng):
    img = vgradient([(0, (20, 20, 80)), (0.4, (90, 60, 150)), (0.75, (230, 130, 170)), (1, (250, 180, 170))])
    stars(img, rng, 260, 420)
    # rainbow from numpy rings, soft edges
    yy, xx = np.mgrid[0:CH, 0:CW].astype(np.float32)
    r = np.hypot(xx / SS - 900, yy / SS - 1080)
    cols = [(235, 60, 70), (245, 140, 50), (245, 215, 70), (90, 200, 90), (70, 150, 235), (140, 90, 220)]
    band = 30.0
    r0 = 700.0
    layer = np.zeros((CH, CW, 4), np.float32)
    for k, c in enumerate(cols):
        inner = r0 - (k + 1) * band
        outer = r0 - k * band
        m = np.clip(np.minimum(r - inner, outer - r) / 2 + 0.5, 0, 1)
        for ch in range(3):
            layer[..., ch] += m * c[ch]
        layer[..., 3] += m
    layer[..., 3] = np.clip(layer[..., 3], 0, 1) * 0.85 * 255
    img.alpha_composite(Image.fromarray(layer.astype(np.uint8), 'RGBA').filter(ImageFilter.GaussianBlur(s(2))))
    # clouds at the rainbow's feet
    d = ImageDraw.Draw(img)
    for cx, cy in ((260, 880), (1540, 880)):
        for dx, dy, rr in ((-80, 10, 55), (-20, -20, 75), (60, 0, 60), (120, 20, 45), (20, 30, 60)):
            d.ellipse([s(cx + dx - rr), s(cy + dy - rr), s(cx + dx + rr), s(cy + dy + rr)], fill=(255, 245, 250))
    far = hills(img, 900, 40, (80, 160, 90), 51)
    near = hills(img, 990, 40, (40, 110, 60), 52)
    d = ImageDraw.Draw(img)
    # flowers on the hills (never in the menu bar area)
    for _ in range(90):
        x = rng.uniform(0, W)
        y = hill_y(far, x) + rng.uniform(10, 80)
        if in_calm(x, y, 30) or y > hill_y(near, x) - 6:
            continue
        c = rng.choice([(255, 120, 170), (255, 255, 255), (190, 140, 255), (255, 160, 90)])
        for a in range(5):
            ang = a * 2 * math.pi / 5
            px, py = x + 5 * math.cos(ang), y + 5 * math.sin(ang)
            d.ellipse([s(px - 4), s(py - 4), s(px + 4), s(py + 4)], fill=c)
        d.ellipse([s(x - 3), s(y - 3), s(x + 3), s(y + 3)], fill=(255, 230, 120))
    # a little tree on the right
    round_tree(d, 1380, hill_y(near, 1380) + 10, 230, (30, 80, 45))
    return img


SCENES = [scene_starry_night, scene_castle, scene_forest, scene_aurora, scene_rainbow_hill]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    outdir = os.path.join(root, 'assets', 'Beeld')
    os.makedirs(outdir, exist_ok=True)
    for n, scene in enumerate(SCENES, start=1):
        img = scene(random.Random(1000 + n))
        finish(img, 'magie%d.jpg' % n, outdir)
    print('backgrounds: %d pictures written to %s' % (len(SCENES), outdir))


if __name__ == '__main__':
    main()
