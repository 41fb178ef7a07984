#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every asset under assets/ from the generators in tools/.
# Needs the Debian packages of tools/install-tool-deps.sh.
set -e
here=$(cd "$(dirname "$0")" && pwd)
PY=/usr/bin/python3          # Debian's Python, which sees python3-pil/numpy
$PY "$here/gen_figures.py"
$PY "$here/gen_backgrounds.py"
$PY "$here/gen_dragon.py"
$PY "$here/gen_ui.py"
$PY "$here/gen_sounds.py"
$PY "$here/gen_tunes.py"
$PY "$here/gen_data.py"
echo "make-assets: done; run tools/check-assets.sh to verify"
