#!/usr/bin/env bash
# Validates the menu entry and the software-centre file as shipped.
# Usage: desktop_files.sh DESKTOP_FILE_VALIDATE APPSTREAMCLI DESKTOP METAINFO
set -euo pipefail
dfv=$1 ascli=$2 desktop=$3 metainfo=$4
# A missing tool is a failure: ./install-deps.sh --test installs them.
for tool in "$dfv" "$ascli"; do
  [ -n "$tool" ] && [ -x "$tool" ] || { echo "FAIL: missing tool '$tool' (run ./install-deps.sh --test)"; exit 1; }
done
"$dfv" "$desktop"
"$ascli" validate --no-net --pedantic "$metainfo"
# The main name and comment are Dutch; the software centre gets the same.
grep -qx 'Comment=Geheugenspel voor kinderen: onthoud de figuren en klik ze in de juiste volgorde aan' "$desktop"
grep -q '<summary>Geheugenspel voor kinderen</summary>' "$metainfo"
grep -q "<launchable type=\"desktop-id\">$(basename "$desktop")</launchable>" "$metainfo"
echo ok
