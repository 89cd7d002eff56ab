#!/usr/bin/env bash
# Per-keystroke cost of typing into the message text holding 1 MB of text, with
# the line-breaking handler and without it; prints both medians and the ratio.
#   bench/line_breaking.sh [KEYS] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target line_breaking >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$build/bench/line_breaking" "${1:-2000}" "${2:-9}"
