#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb from a built tree, unpacks it into a scratch root (nothing
# is installed on this machine), checks what lands where and what the
# package asks for, runs Debian's package checker lintian on it, validates
# the menu entry and the software-centre file, then starts the unpacked game
# through its launcher from another folder in a real X server and sees it
# reach the main screen. A copy of the build folder refuses to pack.
# Usage: package_install.sh BUILD_DIR CPACK DESKTOP_FILE_VALIDATE APPSTREAMCLI VERSION
build=$1 cpack=$2 dfv=$3 ascli=$4 version=$5
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xsession.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

# A missing tool is a failure: ./install-deps.sh --test installs them all.
for tool in "$cpack" "$dfv" "$ascli"; do
  [ -n "$tool" ] && [ -x "$tool" ] || fail "missing tool '$tool' (run ./install-deps.sh --test)"
done
for tool in dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian file readelf Xvfb openbox xdotool xwininfo; do
  command -v "$tool" >/dev/null || fail "missing tool $tool (run ./install-deps.sh --test)"
done

work=$(mktemp -d)
trap 'cleanup_x; rm -rf "$work"' EXIT
src=$(dirname "$(dirname "$here")")

# Packing in a scratch folder keeps the build folder as it was; only the
# install manifest lands there, and it is put back as it was.
manifest=$build/install_manifest.txt
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest"

# A copied build folder would install from, and write into, the folder it
# was copied from: it stops before it touches anything.
mkdir "$work/copy"
cp "$build/CPackConfig.cmake" "$work/copy/"
traces() { stat -c '%n %s %Y' "$manifest" "$build/_CPack_Packages" 2>/dev/null || true; }
before=$(traces)
if "$cpack" -G DEB --config "$work/copy/CPackConfig.cmake" -B "$work/copy/out" >"$work/copy.log" 2>&1; then
  fail "packing from a copied build folder went ahead"
fi
grep -q "is a copy of" "$work/copy.log" || { cat "$work/copy.log"; fail "no word on the copied build folder"; }
[ "$(traces)" = "$before" ] || fail "packing from a copy wrote into $build"
if compgen -G "$work/copy/out/*.deb" >/dev/null; then fail "a copy made a package"; fi
packed=0
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || packed=$?
if [ -f "$work/manifest" ]; then mv -f "$work/manifest" "$manifest"; else rm -f "$manifest"; fi
[ $packed -eq 0 ] || { cat "$work/cpack.log"; fail "cpack failed"; }
# The changelog's top entry names the package's version, whose upstream
# part is the program's version and the software centre's newest release.
changelog_version=$(dpkg-parsechangelog -l "$src/packaging/changelog" -S Version)
[ "${changelog_version%-*}" = "$version" ] \
  || fail "the changelog's top entry is $changelog_version, the program is $version"
release=$(grep -o -m1 '<release version="[^"]*"' "$src/packaging/org.example.lumo.metainfo.xml")
[ "$release" = "<release version=\"$version\"" ] || fail "the newest AppStream release is not $version: $release"
debs=("$work"/out/lumo_"$changelog_version"_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { ls -l "$work/out"; fail "no single lumo_${changelog_version}_*.deb"; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lumo ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$changelog_version" ] || fail "version '$(field Version)'"
[ "$(field Section)" = games ] || fail "section '$(field Section)'"
[ "$(field Maintainer)" = "DAVIRO <info@daviro.example>" ] || fail "maintainer '$(field Maintainer)'"
depends=$(field Depends)
echo "Depends: $depends"
for dep in timgm6mb-soundfont fonts-liberation2 qt6-translations-l10n \
           libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfluidsynth3 libespeak-ng1 espeak-ng-data libc6; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep"
done

# Owned by root and not writable by players: the shipped score table only
# seeds each player's own copy.
listing=$(dpkg-deb -c "$deb")
grep -Eq '^-rw-r--r-- root/root .* \./usr/lib/lumo/Data/scores1\.dat$' <<<"$listing" \
  || { grep scores1 <<<"$listing"; fail "Data/scores1.dat is not 0644 root/root"; }
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/lumo$' <<<"$listing" || fail "launcher is not 0755 root/root"
if grep -Ev '^(d|-)r.xr.xr.x root/root |^-rw-r--r-- root/root ' <<<"$listing"; then
  fail "entries above are not root-owned 0755/0644"
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
usr=$root/usr
app=$usr/lib/lumo
expect=("$app/lumo" "$app/plugins/lumo-progress.so" "$usr/games/lumo" "$app/Data/Help.txt" "$app/Data/scores1.dat"
        "$usr/share/applications/org.example.lumo.desktop"
        "$usr/share/metainfo/org.example.lumo.metainfo.xml"
        "$usr/share/icons/hicolor/scalable/apps/lumo.svg")
for i in $(seq 0 24); do expect+=("$app/Beeld/beeld$i.ico"); done
for n in 16 32 48 64 128 256; do expect+=("$usr/share/icons/hicolor/${n}x$n/apps/lumo.png"); done
expect+=("$usr/share/doc/lumo/copyright" "$usr/share/doc/lumo/changelog.Debian.gz"
         "$usr/share/man/nl/man6/lumo.6.gz" "$usr/share/man/man6/lumo.6.gz")
for f in "${expect[@]}"; do [ -f "$f" ] || fail "missing ${f#"$root"}"; done
for pattern in '*.wav' '*.mid'; do
  compgen -G "$app/Geluid/$pattern" >/dev/null || fail "no Geluid/$pattern"
done
# Every file of the source's Beeld, Geluid and Data made it.
assets=$src/assets
for f in "$assets"/Beeld/* "$assets"/Geluid/* "$assets"/Data/*; do
  cmp -s "$f" "$app/${f#"$assets"/}" || fail "${f#"$assets"/} differs or is missing"
done
# The program folder holds the game, its data and its progress library,
# nothing else.
extra=$(cd "$app" && find . -mindepth 1 -maxdepth 1 ! -name lumo ! -name Beeld ! -name Geluid ! -name Data ! -name plugins)
[ "$(ls "$app/plugins")" = lumo-progress.so ] || fail "more than the progress library in plugins/: $(ls "$app/plugins")"
[ -z "$extra" ] || fail "more than the game in the program folder: $extra"
cmp -s "$src/packaging/copyright" "$usr/share/doc/lumo/copyright" || fail "the copyright file differs"
zcat "$usr/share/doc/lumo/changelog.Debian.gz" | cmp -s - "$src/packaging/changelog" || fail "the changelog differs"
file -b "$app/lumo" | grep -q '^ELF .*executable' || fail "lumo is not an executable: $(file -b "$app/lumo")"
file -b "$app/lumo" | grep -q 'not stripped' && fail "lumo is not stripped"
file -b "$app/plugins/lumo-progress.so" | grep -q '^ELF .*shared object' \
  || fail "lumo-progress.so is not a library: $(file -b "$app/plugins/lumo-progress.so")"
file -b "$app/plugins/lumo-progress.so" | grep -q 'not stripped' && fail "lumo-progress.so is not stripped"
# The program does not link Qt Charts: it comes with the progress library.
readelf -d "$app/lumo" | grep -q 'NEEDED.*libQt6Charts' && fail "the program links Qt Charts"

# Debian's checker: no error and no warning. Every information, pedantic and
# experimental tag that stays is named, with its reason, in the packaging
# README.
lintian_ok=0
lintian --pedantic --display-info --display-experimental --fail-on error,warning \
        "$deb" >"$work/lintian.log" 2>&1 || lintian_ok=$?
cat "$work/lintian.log"
[ $lintian_ok -eq 0 ] || fail "lintian failed (exit $lintian_ok)"
! grep -q '^[EW]: ' "$work/lintian.log" || fail "lintian errors or warnings"
for tag in $(sed -n 's/^[IPX]: lumo[^:]*: \([a-z0-9.+-]*\).*/\1/p' "$work/lintian.log" | sort -u); do
  grep -q "\`$tag\`" "$src/packaging/README-install.md" \
    || fail "lintian tag $tag is not explained in packaging/README-install.md"
done

# The menu entry and the software-centre file as installed: not even a hint
# or a pedantic remark (both tools succeed with those).
out=$("$dfv" "$usr/share/applications/org.example.lumo.desktop" 2>&1) || { echo "$out"; fail "desktop-file-validate"; }
[ -z "$out" ] || { echo "$out"; fail "desktop-file-validate has remarks"; }
out=$("$ascli" validate --no-net --pedantic "$usr/share/metainfo/org.example.lumo.metainfo.xml" 2>&1) \
  || { echo "$out"; fail "appstreamcli validate"; }
! grep -Eq '^[EWIP]: ' <<<"$out" || { echo "$out"; fail "appstreamcli validate has remarks"; }
"$ascli" validate-tree --no-net "$root" || fail "appstreamcli validate-tree"

# Started the way the menu does it: by name through PATH, from elsewhere,
# with a fresh home.
mkdir -p "$work/home" "$work/elsewhere"
start_x
cd "$work/elsewhere"
env -u QT_QPA_PLATFORM HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CONFIG_HOME="$work/home/.config" SDL_AUDIODRIVER=dummy \
    PATH="$usr/games:$PATH" lumo >"$work/app.log" 2>&1 &
APP_PID=$!

if ! name_box=$(wait_window "JE NAAM IS" 20); then
  cat "$work/app.log"; fail "the name box did not open"
fi
# The launcher handed over to the program in its own folder.
[ "$(readlink -f "/proc/$APP_PID/exe")" = "$(readlink -f "$app/lumo")" ] \
  || fail "running $(readlink -f "/proc/$APP_PID/exe"), not the unpacked program"
[ "$(readlink -f "/proc/$APP_PID/cwd")" = "$(readlink -f "$app")" ] \
  || fail "the program runs in $(readlink -f "/proc/$APP_PID/cwd"), not in its own folder"

keys_to "$name_box" type --delay 20 "Robin"
press_return "$name_box"

main=$(main_screen 10) || { cat "$work/app.log"; fail "no main screen"; }
# The caption scrolls, so "LUMO" may be cut in two for a moment.
seen=""
for _ in $(seq 10); do
  title=$(xdotool getwindowname "$main" 2>/dev/null || true)
  if [[ $title == *LUMO* ]]; then seen=$title; break; fi
  sleep 0.3
done
[ -n "$seen" ] || fail "the main screen's caption never showed LUMO"
echo "main screen: '$seen'"
# "Mijn voortgang" (the menu picture at 3960, 7560 twips) loads the
# progress library from the installed program folder.
layout_of "$main"
click_tw $(( 3960 + 315 )) $(( 7560 + 315 ))
progress=$(wait_window "LUMO  -  VOORTGANG" 10) || { cat "$work/app.log"; fail "Mijn voortgang did not open"; }
echo "Mijn voortgang opens"
keys_to "$progress" key Escape
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "ok"
