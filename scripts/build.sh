#!/usr/bin/env bash
# Configures and builds everything into build/ (or $VC_BUILD_DIR).
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VC_BUILD_DIR:-$top/build}"
jobs="${VC_JOBS:-$(nproc)}"
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
# A build folder made by another generator is configured afresh (its objects are rebuilt).
if [ -f "$build/CMakeCache.txt" ]; then
  made_by="$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$build/CMakeCache.txt")"
  wanted="Unix Makefiles"; [ ${#generator[@]} -gt 0 ] && wanted="Ninja"
  if [ "$made_by" != "$wanted" ]; then rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"; fi
fi
# The benchmarks of bench/ only with VC_BUILD_BENCH=ON (the tests and the program do not need them).
cmake -S "$top" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVC_BUILD_BENCH="${VC_BUILD_BENCH:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs"
