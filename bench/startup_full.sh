#!/usr/bin/env bash
# Start-up with a full store: 2000 call signs in the list and 10,000 message
# files in TEXT, against the minimal Qt program (through startup.sh).
#   bench/startup_full.sh [ROUNDS] [CALLS] [FILES]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-21} calls=${2:-2000} files=${3:-10000}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp -r "$root/examples/terminal/." "$folder"
for i in $(seq "$calls"); do printf 'Q%04dX\r\n' "$i"; done >"$folder/bramtove.dat"
(cd "$folder/TEXT" && seq -f 'M%05g.MES' "$files" | xargs -n 1000 touch)
printf 'list: %s call signs, TEXT: %s files\n' "$calls" "$(ls "$folder/TEXT" | wc -l)"
"$root/bench/startup.sh" "$runs" "$folder"
