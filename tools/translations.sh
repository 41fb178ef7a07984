#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's texts in translations/lumo_<code>.ts, one file per language
# beside Dutch (Dutch is the source: its texts are the code's own).
#
# Usage: tools/translations.sh [--check]
#   (none)   brings every .ts file up to date with the code: a new text comes
#            in as unfinished, a text no longer in the code goes
#   --check  changes nothing: brings a copy up to date in a temporary folder
#            and fails when any text of any language is unfinished, has no
#            translation, or is no longer in the code; the help text and the
#            figure names must be there in every language too
# LUPDATE names the lupdate program; by default Qt 6's own.
set -euo pipefail
cd "$(dirname "$0")/.."

languages=(en de fr tr pl uk)
# The folders whose code shows or says something; the command line stays Dutch.
sources=(app audio base exercise help history loadable progress scores screens settings)

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for c in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
    if [ -n "$c" ] && [ -x "$c" ]; then lupdate=$c; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian package qt6-l10n-tools)" >&2; exit 1; }

update() { # folder with the .ts files
  local ts=()
  for l in "${languages[@]}"; do ts+=("$1/lumo_$l.ts"); done
  "$lupdate" -silent -locations none -no-obsolete -source-language nl -I . "${sources[@]}" \
    -extensions cpp,h -ts "${ts[@]}"
}

if [ "${1:-}" != "--check" ]; then
  update translations
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp translations/lumo_*.ts "$work/"
# Without -no-obsolete a text the code lost stays behind as vanished.
ts=()
for l in "${languages[@]}"; do ts+=("$work/lumo_$l.ts"); done
"$lupdate" -silent -locations none -source-language nl -I . "${sources[@]}" -extensions cpp,h -ts "${ts[@]}"

fail=0
for l in "${languages[@]}"; do
  f="$work/lumo_$l.ts"
  [ -f "translations/lumo_$l.ts" ] || { echo "translations/lumo_$l.ts is missing"; fail=1; continue; }
  # Every message: translated, finished, still in the code.
  bad=$(/usr/bin/python3 - "$f" <<'PY'
import sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
for ctx in root.iter('context'):
    name = ctx.findtext('name')
    for m in ctx.iter('message'):
        t = m.find('translation')
        kind = t.get('type') if t is not None else 'missing'
        forms = [n.text for n in t.iter('numerusform')] if t is not None else []
        text = (t.text or '') if t is not None and not forms else ''.join(f or '' for f in forms)
        if kind in ('unfinished', 'vanished', 'obsolete', 'missing') or not text.strip():
            print(f"  {name}: {m.findtext('source')!r} ({kind or 'empty'})")
PY
)
  if [ -n "$bad" ]; then
    echo "lumo_$l.ts: texts without a finished translation:"
    echo "$bad"
    fail=1
  fi
  for data in "assets/Data/Help.$l.txt" "assets/Beeld/namen.$l.txt"; do
    [ -f "$data" ] || { echo "$data is missing"; fail=1; }
  done
done
[ $fail -eq 0 ] && echo "Every text is translated into: ${languages[*]}"
exit $fail
