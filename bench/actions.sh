#!/usr/bin/env bash
# Saving a message of 1,000,000 characters and adding a call at CALLS calls,
# against a bare Qt program doing the same work and writing the same bytes by
# QSaveFile, in interleaved rounds; on a display of its own (Xvfb), or with
# PLATFORM=offscreen without one. The scratch folder is on the disk the other
# benchmarks use (TMPDIR), as the terminal folder would be.
#   bench/actions.sh [ROUNDS] [CALLS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
bench_build actions
bench_work
platform=${PLATFORM:-xcb}
if [ "$platform" = xcb ]; then bench_display; fi
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=$platform \
    "$build/bench/actions" "$work/terminal" "${1:-15}" "${2:-2000}"
