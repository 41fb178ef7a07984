#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every C++ source of the tree by the house style (.clang-format).
#
# Usage: tools/format.sh [--check]
#   --check  change nothing; list where a source differs from the style and
#            exit 1 when any does
set -euo pipefail
cd "$(dirname "$0")/.."

check=0
if [ "${1:-}" = "--check" ]; then check=1; shift; fi

# Tracked files when this is a git checkout, so build folders and scratch
# files never count; an unpacked source tarball is searched instead.
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z -- '*.cpp' '*.h'
  else
    find . \( -name .git -o -name 'build' -o -name 'build-*' \) -prune -o \
      -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sed -z 's|^\./||'
  fi
}

if [ "$check" = 1 ]; then
  list_sources | xargs -0 -r clang-format --style=file --dry-run --Werror || exit 1
else
  list_sources | xargs -0 -r clang-format --style=file -i
fi
