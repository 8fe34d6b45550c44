#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh"
build="${VC_BUILD_DIR:-$top/build}"
cd "$build"
ctest --output-on-failure -j "${VC_JOBS:-$(nproc)}" "$@"
