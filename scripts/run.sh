#!/usr/bin/env bash
# Sets up, builds, makes the demo database in the work folder when there is none, and starts the program.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh"
bash "$top/scripts/build.sh"
build="${VC_BUILD_DIR:-$top/build}"
home="${VELLUMCARE_HOME:-$HOME/.local/share/vellumcare}"
mkdir -p "$home"
if [ ! -e "$home/VELLUMCARE.GDB" ]; then
  echo "Making the demo database $home/VELLUMCARE.GDB"
  "$build/scripts/vc-makedb" --demo "$home/VELLUMCARE.GDB"
fi
exec "$build/shell/vellumcare" "$@"
