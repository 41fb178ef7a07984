#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The progress library calls the game's own code in the program that loads
# it. Every such function and object it needs must be exported by the
# program: one the program never used itself would otherwise be missing
# from it, and the library would fail to load on the player's computer.
# Usage: progress_links.sh PROGRAM LIBRARY
set -euo pipefail
program=$1 library=$2
for f in "$program" "$library"; do [ -f "$f" ] || { echo "FAIL: missing $f"; exit 1; }; done
# The game's own symbols are those of namespace lumo (mangled "4lumo").
needed=$(nm -D --undefined-only "$library" | awk '{print $2}' | grep '4lumo' | sort -u)
exported=$(nm -D --defined-only "$program" | awk '{print $3}' | sort -u)
missing=$(comm -23 <(echo "$needed") <(echo "$exported"))
echo "the library needs $(echo "$needed" | grep -c .) of the program's symbols"
if [ -n "$missing" ]; then
  echo "FAIL: the program does not export what the progress library needs:"
  echo "$missing" | c++filt
  exit 1
fi
echo "ok"
