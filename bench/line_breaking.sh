#!/usr/bin/env bash
# Per-keystroke cost of typing into the main window's message text holding 1 MB
# of text against a bare box with the same font and settings, with a repaint
# after each key and without; prints the medians and the paired ratios.
#   bench/line_breaking.sh [KEYS] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target line_breaking >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/terminal" "$work/terminal"
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$build/bench/line_breaking" "$work/terminal" "${1:-2000}" "${2:-9}"
