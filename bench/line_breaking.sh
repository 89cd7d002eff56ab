#!/usr/bin/env bash
# Per-keystroke cost of typing into the main window's message text holding 1 MB
# of text (SIZE characters: 100000 for 100 KB) against a bare box with the same font and settings, with a repaint
# after each key and without; prints the medians and the paired ratios.
# Offscreen, or with PLATFORM=xcb on a display of its own.
#   bench/line_breaking.sh [KEYS] [ROUNDS] [SIZE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
JOBS=${JOBS:-$(nproc)} bench_build line_breaking
bench_work
platform=${PLATFORM:-offscreen}
if [ "$platform" = xcb ]; then bench_display; fi
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=$platform \
    "$build/bench/line_breaking" "$work/terminal" "${1:-2000}" "${2:-9}" "${3:-1048576}"
