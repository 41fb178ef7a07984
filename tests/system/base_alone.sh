#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The ground floor builds on its own: base/ copied without any game folder
# next to it, configured and compiled (warnings as errors). An include or a
# call that reaches into the game fails here.
# Usage: base_alone.sh SOURCE_DIR
set -euo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cmake"
cp -r "$src/base" "$work/base"
# The translations are built into the ground floor.
cp -r "$src/translations" "$work/translations"
cp "$src/cmake/LumoFloors.cmake" "$work/cmake/"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(lumo_base_alone LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_AUTOMOC ON)
find_package(Qt6 REQUIRED COMPONENTS Widgets LinguistTools)
add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(QT_NO_KEYWORDS QT_USE_QSTRINGBUILDER QT_NO_CAST_FROM_BYTEARRAY)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(cmake/LumoFloors.cmake)
add_subdirectory(base)
# The whole library linked into one shared object that may leave no symbol
# open: a call into the game, declared by hand, fails to link here.
file(WRITE ${CMAKE_BINARY_DIR}/empty.cpp "")
add_library(base_linked SHARED ${CMAKE_BINARY_DIR}/empty.cpp)
target_link_libraries(base_linked PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,lumo_base>")
target_link_options(base_linked PRIVATE LINKER:--no-undefined)
CMAKE
cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=Release >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$work/build" -j"$(nproc)" 2>&1 | tail -n 20
[ -f "$work/build/base/liblumo_base.a" ] || { echo "FAIL: liblumo_base.a was not built" >&2; exit 1; }
[ -f "$work/build/libbase_linked.so" ] || { echo "FAIL: base/ leaves symbols open" >&2; exit 1; }
echo "base/ builds alone"
