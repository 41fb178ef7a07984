#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts Lumo in its own folder: the game finds its tunes under the current
# directory. The folder is found from where this script lies, so the same
# script works under /usr, /usr/local or an unpacked package.
# Options (--help, --export-history FILE) run in the caller's folder, so that
# a file named on the command line lands where the caller means.
here=$(dirname "$(readlink -f "$0")")
if [ $# -gt 0 ]; then
  exec "$here/../lib/lumo/lumo" "$@"
fi
cd "$here/../lib/lumo" || exit 1
exec ./lumo
