#!/usr/bin/env bash
# The waiting-message check with many files in TEXT, against a bare listing.
#   bench/waiting_check.sh [FILES] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target waiting_check >/dev/null
QT_QPA_PLATFORM=offscreen "$build/bench/waiting_check" "${1:-10000}" "${2:-51}"
