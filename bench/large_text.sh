#!/usr/bin/env bash
# Large text brought into the message text (quoting, pasting, Paste From, a
# signature, re-editing) against a bare box taking the same text, in
# interleaved rounds; offscreen, or on a display of its own with PLATFORM=xcb.
#   bench/large_text.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"${JOBS:-4}" --target large_text >/dev/null
work=$(mktemp -d)
trap 'kill ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$root/examples/terminal" "$work/terminal"
mkdir -m 700 "$work/runtime"
platform=${PLATFORM:-offscreen}
if [ "$platform" = xcb ]; then
    exec 9<> "$work/displayfd"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/displayfd")"
fi
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=$platform \
    "$build/bench/large_text" "$work/terminal" "${1:-11}"
