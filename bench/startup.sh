#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's start-up and memory beside the barest Qt Widgets window, in one
# run under a private X server with openbox. For both: the time from exec
# to the first mapped window, resident memory 10 s after the start (the
# game then shows its name box and plays its music) and the share of one
# core over the 10 s after that. Runs alternate between the two, after one
# unmeasured warm-up each; the medians and the game's ratios to the bare
# window are the figures that count.
#
#   bench/startup.sh [BUILD_DIR [RUNS [PROGRAM_FOLDER]]]
# Defaults: build, 5 runs, BUILD_DIR/dist. Another program folder (an older
# build of the game, say) is measured against the same bare window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-5}
watch=$build/bench/mapwatch
bare=$build/bench/bare_window
dist=$(cd "${3:-$build/dist}" && pwd)
for f in "$watch" "$bare" "$dist/lumo"; do
  [ -x "$f" ] || { echo "missing $f: build the targets lumo, mapwatch and bare_window" >&2; exit 1; }
done

source "$root/tests/system/xsession.sh"
start_x
export QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy
out=$(mktemp)
trap 'rm -f "$out"; cleanup_x' EXIT

# measure KIND: one run, appended to $out as "KIND ms kB cpu% cpu-ms".
measure() {
  local line
  if [ "$1" = lumo ]; then
    # The music is looked up under the current directory.
    line=$(cd "$dist" && "$watch" -- ./lumo) || true
    case $line in
      *"JE NAAM IS"*) ;;
      *) echo "  warning: no name box 10 s after the start" >&2 ;;
    esac
    case $line in
      *SDLAudio*) ;;
      *) echo "  warning: no audio thread, so no music" >&2 ;;
    esac
  else
    line=$("$watch" -- "$bare") || true
  fi
  echo "  $1: $line" >&2
  awk -v kind="$1" '{
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    print kind, v["first_window_ms"], v["rss_kb"], v["cpu_pct"], v["first_window_cpu_ms"]
  }' <<<"$line" >>"$out"
}

echo "warming up" >&2
measure bare; measure lumo; : >"$out"
for i in $(seq "$runs"); do
  echo "run $i of $runs" >&2
  measure bare
  measure lumo
done

awk -v runs="$runs" '
  function median(kind, col,   n, i, j, a, t) {
    n = 0
    for (i = 1; i <= rows; ++i) if (k[i] == kind) a[++n] = val[i, col]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j-1] > a[j]; --j) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { ++rows; k[rows] = $1; for (c = 1; c <= 4; ++c) val[rows, c] = $(c + 1) }
  END {
    bt = median("bare", 1); bm = median("bare", 2); bc = median("bare", 3); bp = median("bare", 4)
    lt = median("lumo", 1); lm = median("lumo", 2); lc = median("lumo", 3); lp = median("lumo", 4)
    printf "\nmedians of %d runs     first window   resident    CPU (10 s, one core)   CPU time to first window\n", runs
    printf "bare Qt window         %7.0f ms   %6.1f MB   %5.2f %%                %7.0f ms\n", bt, bm / 1024, bc, bp
    printf "Lumo (name box, music) %7.0f ms   %6.1f MB   %5.2f %%                %7.0f ms\n", lt, lm / 1024, lc, lp
    printf "Lumo / bare            %7.2f x    %6.2f x                            %7.2f x\n", lt / bt, lm / bm, lp / bp
    printf "goals: first window <= 1.30 x bare, resident <= 60 MB, CPU <= 3 %%\n"
    printf "(the CPU time to the first window is the steadier figure on a busy machine)\n"
  }' "$out"
