#!/usr/bin/env bash
# Per-keystroke cost of typing into the main window's message text holding 1 MB
# of text against a bare box with the same font and settings, with a repaint
# after each key and without; prints the medians and the paired ratios.
#   bench/line_breaking.sh [KEYS] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
JOBS=${JOBS:-$(nproc)} bench_build line_breaking
bench_work
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen \
    "$build/bench/line_breaking" "$work/terminal" "${1:-2000}" "${2:-9}"
