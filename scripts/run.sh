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
  if [ -z "${VC_ADMIN_PASSWORD:-}" ]; then
    # The program checks local users against its own list: choose the SYSDBA password once.
    while :; do
      read -r -s -p "Choose the password of user SYSDBA for the demo database: " pw1; echo
      read -r -s -p "Repeat it: " pw2; echo
      [ -n "$pw1" ] && [ "$pw1" = "$pw2" ] && break
      echo "The passwords are empty or differ; try again."
    done
    VC_ADMIN_PASSWORD="$pw1"
  fi
  VC_ADMIN_PASSWORD="$VC_ADMIN_PASSWORD" "$build/scripts/vc-makedb" --demo "$home/VELLUMCARE.GDB"
fi
exec "$build/app/vellumcare" "$@"
