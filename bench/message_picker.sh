#!/usr/bin/env bash
# From a click on a message picker's button to its first frame, with many
# files in TEXT; offscreen, or on the display in DISPLAY when PLATFORM=xcb.
#   bench/message_picker.sh [FILES] [RUNS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target message_picker >/dev/null
QT_QPA_PLATFORM=${PLATFORM:-offscreen} "$build/bench/message_picker" "${1:-10000}" "${2:-21}"
