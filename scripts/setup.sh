#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt that are missing.
# Calls apt only when something is missing, so a second run does nothing.
# A line "a | b" is satisfied by any of its packages; when none is installed, the last is.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing=()
while IFS= read -r line; do
  line="${line%%#*}"
  [[ -z "${line//[[:space:]]/}" ]] && continue
  IFS='|' read -ra alternatives <<< "$line"
  satisfied=0
  for p in "${alternatives[@]}"; do
    p="$(echo "$p" | xargs)"
    if installed "$p"; then satisfied=1; break; fi
  done
  if [ "$satisfied" -eq 0 ]; then
    missing+=("$(echo "${alternatives[-1]}" | xargs)")
  fi
done < "$here/packages.txt"
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
