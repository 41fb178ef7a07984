#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A long random session of the game on the virtual clock (tests/app/tst_soak):
#   tools/soak.sh [EVENTS] [SEED ...]
# EVENTS defaults to 100000, the seeds to 1. Builds what is missing first.
# A failure prints the seed and the event number, so that the same run can
# be repeated.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
shift || true
seeds=("${@:-1}")

./install-deps.sh --test
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target tst_soak
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
for seed in "${seeds[@]}"; do
  LUMO_SOAK_EVENTS=$events LUMO_SOAK_SEED=$seed build/tests/tst_soak -silent -maxwarnings 1 |
    grep -v "does not support raise" || { echo "soak failed with seed $seed"; exit 1; }
done
