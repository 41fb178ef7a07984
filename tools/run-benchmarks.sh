#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the benchmarks. Not part of the tests: speed and memory
# are measured here, never asserted in a test.
#   tools/run-benchmarks.sh            all of them
#   tools/run-benchmarks.sh --quick    only the QBENCHMARK programs (median of 9 runs each)
#   tools/run-benchmarks.sh --startup  only the game's start-up and memory beside a bare
#                                      Qt window under X (bench/startup.sh, about 4 minutes)
set -euo pipefail
cd "$(dirname "$0")/.."
what=${1:-all}
case $what in
  all | --quick | --startup) ;;
  *) echo "usage: $0 [--quick | --startup]" >&2; exit 2 ;;
esac
./install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

if [ "$what" != --startup ]; then
  for b in build/bench/bench_*; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy "$b" -median 9 | grep -E -A1 "^RESULT|^  |MB|%|goal" || true
  done
fi
if [ "$what" != --quick ]; then
  echo "== start-up and memory"
  bench/startup.sh build 5
fi
