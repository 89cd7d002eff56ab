#!/usr/bin/env bash
# Builds a Release build and starts the program. With no folder given it runs on
# a fresh scratch copy of the demo terminal folder, which stays untouched.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
folder=${1:-}
if [ -z "$folder" ]; then
    folder=$(mktemp -d "${TMPDIR:-/tmp}/bramtove-demo.XXXXXX")
    cp -r "$root/examples/terminal/." "$folder/"
    echo "Demo terminal folder: $folder"
fi
exec "$root/build/release/program/bramtove" --folder "$folder"
