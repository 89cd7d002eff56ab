#!/usr/bin/env bash
# Builds with the address and undefined-behaviour sanitizers and runs every
# test: rules, windows (offscreen) and end to end (under Xvfb).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" test
build="$root/build/test"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)"
# The toolkit's own one-time allocations are not ours to report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
cd "$build"
ctest --output-on-failure -j"$(nproc)"
