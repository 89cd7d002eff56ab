#!/usr/bin/env bash
# Screenshots of the main window at start, one for each stored text size, an
# invalid size and a folder without its font file, each also with a call sign
# and a message typed, as PNGs, so that a change
# meant to keep the look can be checked pixel by pixel (bench/same_pixels.py).
#   bench/window_screens.sh PROGRAM OUTPUT_FOLDER
# (PROGRAM "": the Release build of build/bench, built first; TERMINAL_FOLDER=DIR:
# start on a copy of DIR instead of the demo folder; any QT_SCALE_FACTOR or
# QT_FONT_DPI set is passed on to the program)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
out=${2:?give a folder for the PNGs}
if [ -z "$program" ]; then
    cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$root/build/bench" -j"$(nproc)" --target bramtove >/dev/null
    program="$root/build/bench/program/bramtove"
fi
mkdir -p "$out"
work=$(mktemp -d)
chmod 700 "$work"
# The server picks a free display and writes its number once it is ready.
Xvfb -displayfd 9 -screen 0 1600x1200x24 -nolisten tcp 9>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for i in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
# A point of the window at 100 %, in the screen's pixels at the scale asked for.
at() { awk -v s="${QT_SCALE_FACTOR:-1}" -v x="$1" -v y="$2" 'BEGIN { printf "%d %d", x * s, y * s }'; }
shot() { # NAME SETTING [nofont]
    rm -rf "$work/terminal" && cp -r "${TERMINAL_FOLDER:-$root/examples/terminal}" "$work/terminal"
    printf 'This is the INI file for BRAMTOve.\r\n[FONT]\r\nFONTSIZE=%s\r\n***EOF\r\n' "$2" \
        >"$work/terminal/bramtove.ini"
    [ "${3:-}" = nofont ] && rm "$work/terminal/tarnvek.fon"
    "$program" --folder "$work/terminal" &
    local pid=$!
    local window
    window=$(xdotool search --sync --onlyvisible --name "BRAMTOve - Script" | head -n1)
    /usr/bin/python3 "$root/bench/same_pixels.py" --grab "$out/$1.png"
    # A call sign typed and left (the message name shows), then the message
    # text with some text in it, and the pointer over a button.
    xdotool windowfocus --sync "$window"
    xdotool type --delay 5 "q0abc"
    xdotool key Tab
    xdotool mousemove --window "$window" $(at 200 200) click 1
    xdotool type --delay 5 "CQ de Q0ABC 73 {[|]} ~ 0123456789"
    xdotool mousemove --window "$window" $(at 60 40)
    /usr/bin/python3 "$root/bench/same_pixels.py" --grab "$out/$1-typed.png"
    kill "$pid"; wait "$pid" 2>/dev/null || true
}
for size in 8 9 11 12 17 20; do shot "size-$size" "$size"; done
shot size-invalid 13.5x
shot no-font 12 nofont
