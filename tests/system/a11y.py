#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a screen reader hears of the running game, read over the
accessibility bus (AT-SPI) as a screen reader reads it.

    a11y.py task     the task as the focused task row says it ("Onthoud:
                     boom, kikker, huis"), one figure a line, in order
    a11y.py grid     the 25 figures of the grid's buttons, row by row, each
                     name checked to end in its own row and column
    a11y.py focus    the role and name of the control that has the focus
    a11y.py extents NAME   where the showing control NAME lies on the
                     screen: x y width height
    a11y.py dump     every named control on screen, with its role
    a11y.py wake     starts the accessibility bus, before the game starts

Prints one name a line; exits 1 when the game or the part asked for is not
found (yet).
"""
import sys

import gi

gi.require_version('Atspi', '2.0')
from gi.repository import Atspi  # noqa: E402


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)


def walk_showing(node):
    """Only what is on screen: a hidden panel's controls are passed over,
    as a screen reader passes over them (and it is much quicker)."""
    yield node
    for child in children(node):
        if showing(child):
            yield from walk_showing(child)


def focused(app):
    return [n for n in walk_showing(app) if n.get_state_set().contains(Atspi.StateType.FOCUSED)]


def game():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app.get_name() == 'lumo':
            return app
    return None


def panel(app, name):
    for node in walk(app):
        if node.get_name() == name and showing(node):
            return node
    return None


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else 'dump'
    if what == 'wake':
        Atspi.get_desktop(0)
        return 0
    app = game()
    if app is None:
        return 1
    if what == 'task':
        said = [n.get_name() for n in focused(app) if n.get_name().startswith('Onthoud: ')]
        if not said:
            return 1
        names = said[0][len('Onthoud: '):].split(', ')
    elif what == 'grid':
        grid = panel(app, 'figuren')
        if grid is None:
            return 1
        cells = [c.get_name() for c in children(grid) if c.get_role() == Atspi.Role.PUSH_BUTTON]
        if len(cells) != 25:
            return 1
        names = []
        for k, cell in enumerate(cells):
            place = ', rij %d, kolom %d' % (k // 5 + 1, k % 5 + 1)
            if not cell.endswith(place):
                return 1
            names.append(cell[:-len(place)])
    elif what == 'extents':
        node = panel(app, sys.argv[2])
        if node is None:
            return 1
        r = node.get_extents(Atspi.CoordType.SCREEN)
        names = ['%d %d %d %d' % (r.x, r.y, r.width, r.height)]
    elif what == 'focus':
        names = ['%s: %s' % (n.get_role_name(), n.get_name()) for n in focused(app)]
    else:
        names = ['%s: %s' % (n.get_role_name(), n.get_name()) for n in walk(app)
                 if n.get_name() and showing(n)]
    if not names:
        return 1
    print('\n'.join(names))
    return 0


if __name__ == '__main__':
    sys.exit(main())
