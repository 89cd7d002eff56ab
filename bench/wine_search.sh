#!/usr/bin/env bash
# The first start's search for terminal folders under Wine, on homes of many
# folders (default 100,000): its time and the folders it reads.
#   bench/wine_search.sh [FOLDERS] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target wine_search >/dev/null
"$build/bench/wine_search" "${1:-100000}" "${2:-11}"
