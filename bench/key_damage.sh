#!/usr/bin/env bash
# What is drawn on the screen for each of the first KEYS keys typed into the
# message text (empty, 100 KB and 1 MB, at the end and in the middle, after a
# signature), against a bare box, as the X damage extension reports it, on a
# display of its own (Xvfb).
#   bench/key_damage.sh [KEYS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
bench_build key_damage
bench_work
bench_display
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$build/bench/key_damage" "$work/terminal" "${1:-10}"
