#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the readers of the score file and the help text with libFuzzer
# (clang, ASan and UBSan), built apart in build-fuzz:
#   tools/fuzz.sh [SECONDS]
# First every seed in tests/fuzz/corpus and a few very large damaged files
# (a 10 MB line, a million lines) are read once by each target under a
# memory limit; then each target is fuzzed for SECONDS (default 30; 0 only
# replays). New inputs collect in build-fuzz/corpus-*, faults in
# build-fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
targets=(scorefile helptext)

./install-deps.sh --test
cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)"

# A small quarantine, so that the memory limit measures what an input costs
# rather than what ASan keeps of freed blocks.
export ASAN_OPTIONS=quarantine_size_mb=16:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
# No input may cost more than this: the readers keep one line and ten records
# (scores) or 3000 lines of at most 8 MiB in all (help), whatever the file.
limits=(-rss_limit_mb=160 -malloc_limit_mb=32 -timeout=30)

big=build-fuzz/big
if [ ! -f "$big/.made" ]; then
  mkdir -p "$big"
  good='"Anna",35,2\r\n"Bram",20,1\r\n'
  { head -c 10000000 /dev/zero | tr '\0' x; printf '\r\n'"$good"; } >"$big/line-10MB"
  { printf '"'; head -c 10000000 /dev/zero | tr '\0' n; printf '",99,3\r\n'"$good"; } >"$big/name-10MB"
  yes '"Cas",9,1' | head -n 1000000 | sed 's/$/\r/' >"$big/million-records" || true
  { yes '' | head -n 1000000 | sed 's/$/\r/'; printf "$good"; } >"$big/million-empty-lines" || true
  yes x | head -n 5000000 >"$big/10MB-without-CR" || true
  touch "$big/.made"
fi

mkdir -p build-fuzz/artifacts
for t in "${targets[@]}"; do
  echo "== fuzz_$t: seed corpus and large files"
  build-fuzz/fuzz_$t "${limits[@]}" -artifact_prefix=build-fuzz/artifacts/ \
    tests/fuzz/corpus/$t/* "$big"/*
done

[ "$seconds" -gt 0 ] || exit 0
for t in "${targets[@]}"; do
  work=build-fuzz/corpus-$t
  mkdir -p "$work"
  cp -n tests/fuzz/corpus/$t/* "$work"/
  case $t in
    # Lines as long as the score reader takes are made from short inputs
    # by the target itself (see fuzz_scorefile.cpp).
    scorefile) maxlen=4096 ;;
    # Enough for more than 3000 lines.
    helptext) maxlen=16384 ;;
  esac
  echo "== fuzz_$t: $seconds s"
  # The fuzzer's own exit status tells whether it found a fault: it prints
  # its final statistics after a crash as well.
  status=0
  build-fuzz/fuzz_$t "${limits[@]}" -max_len=$maxlen -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/artifacts/ "$work" >build-fuzz/fuzz_$t.log 2>&1 || status=$?
  grep -E '^(stat::|==|ERROR|SUMMARY)|check failed' build-fuzz/fuzz_$t.log || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/fuzz_$t.log)
  if [ "$status" -ne 0 ] || [ -z "$runs" ]; then
    echo "fuzz_$t failed (exit status $status); see build-fuzz/fuzz_$t.log and build-fuzz/artifacts" >&2
    exit 1
  fi
  echo "fuzz_$t: $runs executions in $seconds s"
done
