#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the licence line "SPDX-License-Identifier: GPL-3.0-or-later" at the top
# of every tracked C++, CMake, shell and Python source that has none yet, in
# the file's own comment syntax. A "#!" line stays first (and a Python coding
# line second), because the kernel and Python only look for them there.
# Running it again changes nothing.
#
# Usage: tools/spdx.sh [--check] [TREE]
#   --check  change nothing; list the sources without the line and exit 1
#            when there is any
#   TREE     the checkout to work on (default: the one this script is in)
set -euo pipefail

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi
tree=${1:-"$(dirname "$0")/.."}
cd "$tree"

readonly tag='SPDX-License-Identifier: GPL-3.0-or-later'

# Tracked files when this is a git checkout, so build folders and scratch
# files never count; an unpacked source tarball is searched instead.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z
  else
    find . \( -name .git -o -name 'build' -o -name 'build-*' \) -prune -o -type f -print0 \
      | sed -z 's|^\./||'
  fi
}

# The comment that starts a line in this file's language, or nothing for a
# file that is not a source.
comment_for() {
  local f=$1 first
  case ${f##*/} in
    *.cpp | *.h | *.hpp | *.cc | *.cxx) echo '//' ;;
    CMakeLists.txt | *.cmake | *.sh | *.py) echo '#' ;;
    *.*) ;;
    *) # A script without an extension speaks through its "#!" line.
      first=$(head -n 1 "$f" | tr -d '\000')
      if [[ $first =~ ^#!.*[/\ ]((ba|da)?sh|python3?)([[:space:]]|$) ]]; then
        echo '#'
      fi ;;
  esac
}

# How many lines must stay above the licence line.
lines_to_keep() {
  local f=$1 first second
  first=$(head -n 1 "$f")
  [[ $first == '#!'* ]] || { echo 0; return; }
  second=$(sed -n 2p "$f")
  # A coding declaration counts only on the first two lines (PEP 263).
  if [[ $f == *.py || $first == *python* ]] && [[ $second =~ ^[[:space:]]*#.*coding[:=] ]]; then
    echo 2
  else
    echo 1
  fi
}

missing=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && [ ! -L "$f" ] || continue
  c=$(comment_for "$f")
  [ -n "$c" ] || continue
  keep=$(lines_to_keep "$f")
  # The line belongs at the top: look no further than just below the
  # lines that must stay first.
  [[ $(head -n $((keep + 3)) "$f") == *SPDX-License-Identifier:* ]] && continue
  missing+=("$f")
  [ $check -eq 1 ] && continue
  tmp=$(mktemp)
  awk -v k="$keep" -v line="$c $tag" \
    'k == 0 && NR == 1 { print line } { print } NR == k { print line } END { if (NR == 0) print line }' \
    "$f" >"$tmp"
  # Written through the existing file, so its mode (an executable script
  # stays executable) and its git attributes stay as they were.
  cat "$tmp" >"$f"
  rm -f "$tmp"
done < <(list_files)

if [ $check -eq 1 ]; then
  if [ ${#missing[@]} -gt 0 ]; then
    printf '%s\n' "${missing[@]}"
    echo "${#missing[@]} source file(s) above lack the line '$tag'; tools/spdx.sh adds it." >&2
    exit 1
  fi
  exit 0
fi
[ ${#missing[@]} -eq 0 ] || echo "Added the licence line to ${#missing[@]} file(s)."
