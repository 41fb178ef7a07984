#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up what is missing, checks that every source carries its licence
# line and keeps the house style (.clang-format), builds Lumo and runs every
# test: the full build (its system tests also pack the .deb and run lintian
# on it), then the unit tests again under
# AddressSanitizer and UBSan, then the fuzz targets of the score-file and
# help-text readers for 30 s each.
set -euo pipefail
cd "$(dirname "$0")"
./install-deps.sh --test
tools/spdx.sh --check
tools/format.sh --check
jobs=$(nproc)
# A compiler cache, where there is one, makes a second run quick.
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=ON -DLUMO_BUILD_BENCH=OFF "${launcher[@]}"
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -L unit -j"$jobs"

tools/fuzz.sh 30
