#!/usr/bin/env bash
# Instructions from the start to the first turn of the event loop (callgrind),
# the program started on a copy of a terminal folder under its own Xvfb.
#   bench/startup_instructions.sh [PROGRAM] [FOLDER] [DISPLAY_NUMBER]
# Without PROGRAM (or with ""), the Release build of build/bench, built first;
# without DISPLAY_NUMBER, a display of its own, numbered by Xvfb itself.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
source_folder=${2:-$root/examples/terminal}
display=${3:-}
if [ -z "$program" ]; then
    cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$root/build/bench" -j"$(nproc)" --target bramtove >/dev/null
    program="$root/build/bench/program/bramtove"
fi
work=$(mktemp -d)
xvfb=""
trap '[ -z "$xvfb" ] || kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
if [ -z "$display" ]; then
    exec 9<>"$work/displayfd"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
    display=$(head -n1 "$work/displayfd")
else
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
fi
export DISPLAY=":$display" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
for i in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
cp -r "$source_folder" "$work/terminal"
valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" \
    --dump-before='QCoreApplication::exec()' "$program" --folder "$work/terminal" \
    >/dev/null 2>"$work/log" &
pid=$!
until ls "$work"/cg.*.1 >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { cat "$work/log"; exit 1; }
    sleep 0.2
done
sleep 0.5
kill "$pid"; wait "$pid" 2>/dev/null || true
[ -z "${KEEP:-}" ] || cp "$work"/cg.*.1 "$KEEP"
grep -m1 '^summary:\|^totals:' "$work"/cg.*.1 | awk '{printf "%.1f M instructions to the event loop\n", $2 / 1e6}'
