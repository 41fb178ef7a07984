#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the menu entry and the software-centre file as shipped: no
# error, warning, hint or pedantic remark.
# Usage: desktop_files.sh DESKTOP_FILE_VALIDATE APPSTREAMCLI DESKTOP METAINFO
set -euo pipefail
dfv=$1 ascli=$2 desktop=$3 metainfo=$4
# A missing tool is a failure: ./install-deps.sh --test installs them.
for tool in "$dfv" "$ascli"; do
  [ -n "$tool" ] && [ -x "$tool" ] || { echo "FAIL: missing tool '$tool' (run ./install-deps.sh --test)"; exit 1; }
done
# Clean means not even a hint or a pedantic remark: both tools succeed with
# those, so their words are read too.
out=$("$dfv" "$desktop" 2>&1) || { echo "$out"; echo "FAIL: desktop-file-validate"; exit 1; }
[ -z "$out" ] || { echo "$out"; echo "FAIL: desktop-file-validate has remarks"; exit 1; }
out=$("$ascli" validate --no-net --pedantic "$metainfo" 2>&1) || { echo "$out"; echo "FAIL: appstreamcli validate"; exit 1; }
echo "$out"
! grep -Eq '^[EWIP]: ' <<<"$out" || { echo "FAIL: appstreamcli validate has remarks"; exit 1; }
# The main name and comment are Dutch; the software centre gets the same.
grep -qx 'Comment=Geheugenspel voor kinderen: onthoud de figuren en klik ze in de juiste volgorde aan' "$desktop"
grep -q '<summary>Geheugenspel voor kinderen</summary>' "$metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo"
echo ok
