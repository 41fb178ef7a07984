#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One licence, told the same way everywhere: the LICENSE file holds the GNU
# GPL version 3, the software-centre data and the Debian copyright file name
# GPL-3.0-or-later for the code, the copyright file gives every shipped
# asset a paragraph of its own with a licence it spells out, and the usage
# agreement of the about screen names the same licence.
# Usage: licence.sh SOURCE_DIR
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$src"

head -n 2 LICENSE | grep -q 'GNU GENERAL PUBLIC LICENSE' && sed -n 2p LICENSE | grep -q 'Version 3, 29 June 2007' \
  || fail "LICENSE is not the GNU GPL version 3"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE differs from Debian's GPL-3 text"
fi

grep -q '<project_license>GPL-3.0-or-later</project_license>' packaging/org.example.lumo.metainfo.xml \
  || fail "the AppStream data names another licence"

copyright=packaging/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "$copyright is not in the Debian copyright format 1.0"

# The copyright file's paragraphs as "files-patterns<TAB>licence" lines
# ("" for a stand-alone licence paragraph); continuation lines of Files:
# join their field.
paragraphs=$(awk '
  function flush() { if (lic != "" || files != "") print files "\t" lic; files = ""; lic = ""; field = "" }
  /^$/ { flush(); next }
  /^Files:/ { sub(/^Files:[ \t]*/, ""); files = $0; field = "files"; next }
  /^License:/ { sub(/^License:[ \t]*/, ""); lic = $0; field = ""; next }
  /^[^ \t]/ { field = ""; next }
  field == "files" { sub(/^[ \t]+/, ""); files = files " " $0 }
  END { flush() }' "$copyright")

[ "$(awk -F'\t' '$1 == "*" { print $2 }' <<<"$paragraphs")" = 'GPL-3+' ] \
  || fail "the code (Files: *) is not under GPL-3+ in $copyright"
# Each licence named in a Files paragraph is spelt out in one of its own.
for lic in $(awk -F'\t' '$1 != "" { print $2 }' <<<"$paragraphs" | sort -u); do
  [ "$(grep -c "^License: $lic\$" "$copyright")" -ge 1 ] \
    && awk -F'\t' -v l="$lic" '$1 == "" && $2 == l { found = 1 } END { exit !found }' <<<"$paragraphs" \
    || fail "licence $lic has no paragraph of its own in $copyright"
done
grep -q '/usr/share/common-licenses/GPL-3"' "$copyright" || fail "$copyright does not point to the GPL-3 text"

# Every shipped asset matches a paragraph made for assets (the last match
# counts, as in the format); the code's "*" is not enough.
covered() { # FILE -> licence of the last matching paragraph
  local f=$1 pattern lic=""
  while IFS=$'\t' read -r patterns l; do
    [ -n "$patterns" ] || continue
    for pattern in $patterns; do
      # shellcheck disable=SC2053  # the pattern is a glob on purpose
      [[ $f == $pattern ]] && lic="$patterns|$l"
    done
  done <<<"$paragraphs"
  echo "$lic"
}
set -f # the patterns must reach [[ == ]] unexpanded
while IFS= read -r f; do
  hit=$(covered "$f")
  [ -n "$hit" ] && [ "${hit%%|*}" != '*' ] || fail "$f has no paragraph of its own in $copyright"
done < <(cd "$src" && find assets/Beeld assets/Geluid assets/Data assets/icons -type f | sort;
         cd "$src" && find assets/ui -type f \( -name '*.png' -o -name '*.svg' \) | sort)
set +f
[ "$(covered assets/Beeld/beeld7.ico)" = "assets/Beeld/beeld*.ico|OFL-1.1" ] \
  || fail "the figures are not under OFL-1.1 in $copyright"

# The about screen's agreement lets the program be used, copied and shared
# under that licence, and says the source and the licence text come with it.
agreement=assets/ui/overeenkomst.txt
for phrase in 'GNU General Public License, versie 3' 'DAVIRO' 'gratis' 'vrij gebruiken, kopiëren en met anderen delen' \
              'De broncode en de volledige tekst van de licentie'; do
  grep -qF "$phrase" "$agreement" || fail "the agreement does not say '$phrase'"
done
echo ok
