#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's start-up and memory beside the barest Qt Widgets window, in one
# run under a private X server with openbox. For both: the time from exec
# to the first mapped window, resident and proportional memory 10 s after
# the start (the game then shows its name box and plays its music) and the
# share of one core over the 10 s after that. Then the game's memory once
# more after one exercise, played by mouse. Runs alternate between the
# kinds, after one unmeasured warm-up each; the medians and the game's
# ratios to the bare window are the figures that count. The game's memory
# is also shown by where it lies (mapwatch's groups), so that a change
# shows where it moved.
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

# The memory groups mapwatch reports, in the order they are printed.
groups="heap anon ximage qt libs program files"

# play_one_exercise TRIGGER: answers the name box, plays one exercise by
# mouse (three grid pictures, then "Juist ?"), closes its message and
# touches TRIGGER 5 s later, for mapwatch to measure.
play_one_exercise() {
  local box main APP_PID
  box=$(wait_window "JE NAAM IS" 30) || return 1
  APP_PID=$(xdotool getwindowpid "$box")
  keys_to "$box" type --delay 20 "Robin"
  press_return "$box"
  main=$(main_screen 20) || return 1
  sleep 1
  layout_of "$main"
  click_tw $(( 4800 + 787 )) $(( 120 + 367 ))   # Starten
  click_tw $(( 1080 + 787 )) $(( 2160 + 367 ))  # the second Starten
  for _ in 1 2 3; do click_tw $(( 360 + 120 + 307 )) $(( 3480 + 120 + 307 )); done
  click_tw $(( 5760 + 787 )) $(( 7440 + 367 ))  # Juist ?
  # The check's sound, then its message box, which has the keyboard.
  sleep 3
  xdotool key --clearmodifiers Return
  sleep 5
  touch "$1"
}

# measure KIND: one run, appended to $out as
# "KIND ms kB cpu% cpu-ms pss-kB" and the groups' resident and proportional kB.
measure() {
  local line trigger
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
  elif [ "$1" = exercise ]; then
    trigger=$(mktemp -u)
    (cd "$dist" && "$watch" -s 90 -c 1 -t "$trigger" -- ./lumo >"$out.line") &
    local watcher=$!
    play_one_exercise "$trigger" || echo "  warning: the exercise could not be played" >&2
    wait "$watcher" || true
    line=$(cat "$out.line")
    rm -f "$trigger" "$out.line"
  else
    line=$("$watch" -- "$bare") || true
  fi
  echo "  $1: $line" >&2
  awk -v kind="$1" -v groups="$groups" '{
    for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    row = kind " " v["first_window_ms"] " " v["rss_kb"] " " v["cpu_pct"] " " v["first_window_cpu_ms"] " " v["pss_kb"]
    n = split(groups, g, " ")
    for (i = 1; i <= n; ++i) row = row " " (v["rss_" g[i] "_kb"] + 0) " " (v["pss_" g[i] "_kb"] + 0)
    print row
  }' <<<"$line" >>"$out"
}

echo "warming up" >&2
measure bare; measure lumo; : >"$out"
for i in $(seq "$runs"); do
  echo "run $i of $runs" >&2
  measure bare
  measure lumo
  measure exercise
done

awk -v runs="$runs" -v groups="$groups" '
  function median(kind, col,   n, i, j, a, t) {
    n = 0
    for (i = 1; i <= rows; ++i) if (k[i] == kind) a[++n] = val[i, col]
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j-1] > a[j]; --j) { t = a[j]; a[j] = a[j-1]; a[j-1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { ++rows; k[rows] = $1; for (c = 1; c < NF; ++c) val[rows, c] = $(c + 1) }
  END {
    bt = median("bare", 1); bm = median("bare", 2); bc = median("bare", 3); bp = median("bare", 4)
    lt = median("lumo", 1); lm = median("lumo", 2); lc = median("lumo", 3); lp = median("lumo", 4)
    printf "\nmedians of %d runs     first window   resident    CPU (10 s, one core)   CPU time to first window\n", runs
    printf "bare Qt window         %7.0f ms   %6.1f MB   %5.2f %%                %7.0f ms\n", bt, bm / 1024, bc, bp
    printf "Lumo (name box, music) %7.0f ms   %6.1f MB   %5.2f %%                %7.0f ms\n", lt, lm / 1024, lc, lp
    printf "Lumo / bare            %7.2f x    %6.2f x                            %7.2f x\n", lt / bt, lm / bm, lp / bp
    printf "goals: first window <= 1.10 x bare, resident <= 60 MB, CPU <= 3 %%\n"
    printf "(the CPU time to the first window is the steadier figure on a busy machine)\n"
    # Memory in MB (1 MB = 1024 kB, as the kernel counts): resident and
    # proportional (shared pages split among the processes that map them),
    # in all and by where it lies.
    n = split(groups, g, " ")
    printf "\nmemory, MB (resident / proportional)   bare Qt window    Lumo at the name box   Lumo after one exercise\n"
    printf "%-38s %6.1f / %-6.1f      %6.1f / %-6.1f          %6.1f / %-6.1f\n", "all", bm / 1024, median("bare", 5) / 1024,
           lm / 1024, median("lumo", 5) / 1024, median("exercise", 2) / 1024, median("exercise", 5) / 1024
    split("heap (main thread)|anonymous (threads, large blocks)|X image of the windows|Qt libraries and plugins|other libraries|the program and its library|other files (fonts, caches)", label, "|")
    for (i = 1; i <= n; ++i)
      printf "  %-36s %6.1f / %-6.1f      %6.1f / %-6.1f          %6.1f / %-6.1f\n", label[i],
             median("bare", 4 + 2 * i) / 1024, median("bare", 5 + 2 * i) / 1024,
             median("lumo", 4 + 2 * i) / 1024, median("lumo", 5 + 2 * i) / 1024,
             median("exercise", 4 + 2 * i) / 1024, median("exercise", 5 + 2 * i) / 1024
  }' "$out"
