#!/usr/bin/env bash
# Builds and runs the benchmarks (median of 9 runs each). Not part of the
# tests: speed and memory are measured here, never asserted in a test.
set -euo pipefail
cd "$(dirname "$0")/.."
./install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
for b in build/bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" -median 9 | grep -E -A1 "^RESULT|^  |MB|%" || true
done
