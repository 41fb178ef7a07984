#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draw the program's UI pictures as SVG and render them with rsvg-convert.

Writes assets/ui/*.png (logo, seven menu pictures, right/wrong signs, hand
pointer, program icon), assets/ui/lumo.svg and the freedesktop icon theme
copies under assets/icons/hicolor/.
"""
import os
import shutil
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UI = os.path.join(ROOT, 'assets', 'ui')
ICONS = os.path.join(ROOT, 'assets', 'icons', 'hicolor')


def render(svg, path, w, h):
    with tempfile.NamedTemporaryFile('w', suffix='.svg', delete=False) as f:
        f.write(svg)
        tmp = f.name
    try:
        subprocess.run(['rsvg-convert', '-w', str(w), '-h', str(h), '-f', 'png',
                        '-o', path, tmp], check=True)
    finally:
        os.unlink(tmp)


def svg_doc(w, h, body, defs=''):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n<defs>%s</defs>\n%s\n</svg>\n' % (w, h, w, h, defs, body))


# ------------------------------------------------------------ round buttons

def button(colour, dark, symbol):
    """A glossy round button, 128 x 128, with a white symbol on it."""
    defs = ('<radialGradient id="g" cx="50%%" cy="35%%" r="65%%">'
            '<stop offset="0" stop-color="%s" stop-opacity="0.55"/>'
            '<stop offset="0.35" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>'
            '<linearGradient id="shine" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#fff" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
            % ('#ffffff', colour, dark))
    body = ('<circle cx="64" cy="66" r="60" fill="#000" opacity="0.18"/>'
            '<circle cx="64" cy="63" r="59" fill="%s"/>'
            '<circle cx="64" cy="63" r="54" fill="url(#g)"/>'
            '<ellipse cx="64" cy="34" rx="38" ry="20" fill="url(#shine)"/>'
            '%s' % (dark, symbol))
    return svg_doc(128, 128, body, defs)


INFO = ('<circle cx="64" cy="36" r="9" fill="#fff"/>'
        '<rect x="55" y="52" width="18" height="46" rx="8" fill="#fff"/>'
        '<rect x="46" y="52" width="22" height="10" rx="4" fill="#fff"/>'
        '<rect x="46" y="90" width="36" height="10" rx="4" fill="#fff"/>')

MUSIC = ('<g fill="#fff">'
         '<ellipse cx="44" cy="88" rx="15" ry="11" transform="rotate(-20 44 88)"/>'
         '<ellipse cx="86" cy="80" rx="15" ry="11" transform="rotate(-20 86 80)"/>'
         '<rect x="53" y="34" width="7" height="55"/>'
         '<rect x="95" y="26" width="7" height="55"/>'
         '<polygon points="53,34 102,24 102,40 53,50"/></g>')

MUSIC_CHOICE = ('<g fill="#fff">'
                '<circle cx="30" cy="42" r="6"/><rect x="42" y="37" width="36" height="10" rx="5"/>'
                '<circle cx="30" cy="64" r="6"/><rect x="42" y="59" width="30" height="10" rx="5"/>'
                '<circle cx="30" cy="86" r="6"/><rect x="42" y="81" width="24" height="10" rx="5"/>'
                '<ellipse cx="86" cy="94" rx="13" ry="10" transform="rotate(-20 86 94)"/>'
                '<rect x="94" y="36" width="6" height="58"/>'
                '<path d="M100 36 q 16 8 10 28 q -2 -12 -10 -14 z"/></g>')

HELP = ('<path d="M44 48 a20 20 0 1 1 30 17 c-7 4 -10 8 -10 15 v4" fill="none" '
        'stroke="#fff" stroke-width="14" stroke-linecap="round"/>'
        '<circle cx="64" cy="100" r="8.5" fill="#fff"/>')


def gear(cx, cy, r_out, r_in, teeth, hole):
    import math
    pts = []
    for k in range(teeth * 4):
        a = 2 * math.pi * k / (teeth * 4) - math.pi / (teeth * 4)
        r = r_out if (k % 4) in (1, 2) else r_in
        pts.append('%.2f,%.2f' % (cx + r * math.cos(a), cy + r * math.sin(a)))
    return ('<polygon points="%s" fill="#fff" stroke="#fff" stroke-width="4" stroke-linejoin="round"/>'
            '<circle cx="%g" cy="%g" r="%g" fill="#5d6d7e"/>' % (' '.join(pts), cx, cy, hole))


SETTINGS = gear(64, 64, 40, 29, 8, 12)

QUIT = ('<g fill="none" stroke="#fff" stroke-width="9" stroke-linejoin="round" stroke-linecap="round">'
        '<path d="M66 32 H36 V96 H66"/>'
        '<path d="M58 64 H100"/><path d="M86 48 L102 64 L86 80"/></g>'
        '<circle cx="48" cy="66" r="4" fill="#fff"/>')

PROGRESS = ('<g fill="#fff">'
            '<rect x="30" y="78" width="16" height="20" rx="3"/>'
            '<rect x="52" y="62" width="16" height="36" rx="3"/>'
            '<rect x="74" y="44" width="16" height="54" rx="3"/></g>'
            '<path d="M30 60 L54 42 L72 48 L98 26" fill="none" stroke="#fff" stroke-width="7" '
            'stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M86 24 L100 24 L100 38" fill="none" stroke="#fff" stroke-width="7" '
            'stroke-linecap="round" stroke-linejoin="round"/>')

RIGHT = ('<path d="M34 66 L55 87 L96 42" fill="none" stroke="#fff" stroke-width="16" '
         'stroke-linecap="round" stroke-linejoin="round"/>')
WRONG = ('<path d="M42 41 L86 85 M86 41 L42 85" fill="none" stroke="#fff" stroke-width="16" '
         'stroke-linecap="round"/>')


# ------------------------------------------------------------ hand pointer

HAND = svg_doc(32, 32, '''
<g stroke="#000" stroke-width="2" stroke-linejoin="round" fill="#000">
  <rect x="10" y="1" width="6" height="18" rx="3"/>
  <rect x="15.5" y="10" width="5" height="11" rx="2.5"/>
  <rect x="20" y="11.5" width="5" height="10" rx="2.5"/>
  <rect x="24.5" y="13.5" width="4.5" height="8" rx="2.25"/>
  <path d="M10 15 L4.5 11.5 Q1.5 11 2.5 14.5 L9 24 Z"/>
  <path d="M8 16 H29 V23 Q29 27 25 29 V31 H12 V29 Q8 26 8 22 Z"/>
</g>
<g fill="#fff">
  <rect x="10" y="1" width="6" height="18" rx="3"/>
  <rect x="15.5" y="10" width="5" height="11" rx="2.5"/>
  <rect x="20" y="11.5" width="5" height="10" rx="2.5"/>
  <rect x="24.5" y="13.5" width="4.5" height="8" rx="2.25"/>
  <path d="M10 15 L4.5 11.5 Q1.5 11 2.5 14.5 L9 24 Z"/>
  <path d="M8 16 H29 V23 Q29 27 25 29 V31 H12 V29 Q8 26 8 22 Z"/>
</g>
<g stroke="#000" stroke-width="1" stroke-linecap="round">
  <path d="M15.8 12.5 V18"/><path d="M20.3 14 V18.5"/><path d="M24.7 16 V19"/>
</g>''')
HAND_HOTSPOT = (13, 1)


# ------------------------------------------------------------ program icon

LUMO_SVG = svg_doc(256, 256, '''
<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#bg)"/>
<rect x="8" y="8" width="240" height="240" rx="52" fill="none" stroke="#1a1150" stroke-width="6"/>
<g stroke="#1a1150" stroke-width="4">
  <rect x="40" y="72" width="48" height="48" rx="12" fill="#ff5a5f"/>
  <rect x="104" y="72" width="48" height="48" rx="12" fill="#ffb400"/>
  <rect x="40" y="136" width="48" height="48" rx="12" fill="#3ec46d"/>
  <rect x="104" y="136" width="48" height="48" rx="12" fill="#3fa9f5"/>
  <rect x="168" y="136" width="48" height="48" rx="12" fill="#ff7fc4"/>
  <rect x="40" y="200" width="48" height="24" rx="10" fill="#b38cff"/>
  <rect x="104" y="200" width="48" height="24" rx="10" fill="#ff9444"/>
  <rect x="168" y="200" width="48" height="24" rx="10" fill="#4fe0d0"/>
</g>
<circle cx="192" cy="82" r="52" fill="url(#glow)"/>
<path d="M192 34 L205.5 64.5 L238 67.5 L213.5 89.5 L220.5 122 L192 105 L163.5 122 L170.5 89.5 L146 67.5 L178.5 64.5 Z"
      fill="#ffe14d" stroke="#b37400" stroke-width="5" stroke-linejoin="round"/>
<circle cx="181" cy="82" r="5" fill="#5a3a00"/><circle cx="203" cy="82" r="5" fill="#5a3a00"/>
<path d="M182 95 Q192 103 202 95" fill="none" stroke="#5a3a00" stroke-width="4" stroke-linecap="round"/>
''', defs='''
<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#5b4bff"/><stop offset="1" stop-color="#241a7a"/></linearGradient>
<radialGradient id="glow"><stop offset="0" stop-color="#fff6a0" stop-opacity="0.9"/>
  <stop offset="1" stop-color="#fff6a0" stop-opacity="0"/></radialGradient>''')


# ------------------------------------------------------------ maker's logo

LOGO_FONT = '/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf'


def logo_svg():
    letters = 'DAVIRO'
    colours = ['#e8413c', '#f7931e', '#f5c400', '#39b54a', '#1e90ff', '#8e44ad']
    rot = [-8, 5, -4, 6, -6, 7]
    dy = [0, -14, 6, -10, 4, -8]
    # centre each letter on its measured advance so the word sits in the middle
    from PIL import ImageFont
    size, gap = 160, 14
    font = ImageFont.truetype(LOGO_FONT, size)
    widths = [font.getlength(ch) for ch in letters]
    total = sum(widths) + gap * (len(letters) - 1)
    centres, x = [], (868 - total) / 2
    for w in widths:
        centres.append(x + w / 2)
        x += w + gap
    glyphs = []
    for k, ch in enumerate(letters):
        x = round(centres[k])
        y = 330 + dy[k]
        t = 'translate(%d %d) rotate(%d)' % (x, y, rot[k])
        common = ('font-family="DejaVu Sans" font-weight="bold" font-size="%d" '
                  'text-anchor="middle" transform="%s"' % (size, t))
        glyphs.append('<text %s fill="#1b1150" opacity="0.35" dx="7" dy="9">%s</text>' % (common, ch))
        glyphs.append('<text %s fill="#fff" stroke="#fff" stroke-width="26" stroke-linejoin="round">%s</text>' % (common, ch))
        glyphs.append('<text %s fill="%s" stroke="#1b1150" stroke-width="5" stroke-linejoin="round">%s</text>'
                      % (common, colours[k], ch))
    swoosh = ('<path d="M60 420 Q434 520 808 400" fill="none" stroke="#f7931e" stroke-width="22" stroke-linecap="round"/>'
              '<path d="M80 452 Q434 545 790 436" fill="none" stroke="#1e90ff" stroke-width="14" stroke-linecap="round"/>')
    star = ('<path d="M0 -40 L11 -12 L40 -12 L17 6 L25 36 L0 18 L-25 36 L-17 6 L-40 -12 L-11 -12 Z" '
            'fill="#f5c400" stroke="#1b1150" stroke-width="5" stroke-linejoin="round" transform="translate(%d %d) rotate(%d)"/>')
    stars = star % (780, 130, 12) + star % (110, 118, -15)
    sparkles = ''.join('<circle cx="%d" cy="%d" r="%d" fill="%s"/>' % c for c in
                       [(700, 80, 9, '#39b54a'), (210, 70, 8, '#e8413c'), (445, 90, 10, '#1e90ff'),
                        (600, 520, 8, '#8e44ad'), (300, 520, 9, '#f5c400')])
    return svg_doc(868, 580, swoosh + stars + sparkles + ''.join(glyphs))


def main():
    os.makedirs(UI, exist_ok=True)
    buttons = {
        'menu-info': ('#2e86de', '#1b4f8a', INFO),
        'menu-music': ('#9b59b6', '#5b2c7a', MUSIC),
        'menu-music-choice': ('#f39c12', '#a65d00', MUSIC_CHOICE),
        'menu-help': ('#27ae60', '#13683a', HELP),
        'menu-settings': ('#5d6d7e', '#2c3640', SETTINGS),
        'menu-progress': ('#16a2b8', '#0b5e6b', PROGRESS),
        'menu-quit': ('#e74c3c', '#8e1f14', QUIT),
        'mark-right': ('#2ecc40', '#187a24', RIGHT),
        'mark-wrong': ('#ff4136', '#a01810', WRONG),
    }
    for name, (c, d, sym) in buttons.items():
        render(button(c, d, sym), os.path.join(UI, name + '.png'), 128, 128)
    render(HAND, os.path.join(UI, 'hand.png'), 32, 32)
    render(logo_svg(), os.path.join(UI, 'logo.png'), 868, 580)
    with open(os.path.join(UI, 'lumo.svg'), 'w') as f:
        f.write(LUMO_SVG)
    render(LUMO_SVG, os.path.join(UI, 'lumo.png'), 256, 256)
    for n in (16, 32, 48, 64, 128, 256):
        d = os.path.join(ICONS, '%dx%d' % (n, n), 'apps')
        os.makedirs(d, exist_ok=True)
        render(LUMO_SVG, os.path.join(d, 'lumo.png'), n, n)
    d = os.path.join(ICONS, 'scalable', 'apps')
    os.makedirs(d, exist_ok=True)
    shutil.copyfile(os.path.join(UI, 'lumo.svg'), os.path.join(d, 'lumo.svg'))
    print('ui: pictures written to %s, icons to %s (hand hot spot %d,%d)'
          % (UI, ICONS, HAND_HOTSPOT[0], HAND_HOTSPOT[1]))


if __name__ == '__main__':
    main()
