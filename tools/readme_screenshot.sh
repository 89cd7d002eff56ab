#!/usr/bin/env bash
# Makes docs/main-window.png, the README's picture: the real program under a
# display of its own, on a copy of the demo terminal folder, with a message
# being written; and docs/script-wizard.png, the script wizard's first page.
# Both are the listing's screenshots too. Run it again whenever a window changes.
#   tools/readme_screenshot.sh [PROGRAM]    (default: the Release build's, built first)
# With SCALE=2 (or any desktop scale) it makes docs/main-window-200.png, the
# main window at that scale, instead of both.
# Needs Xvfb and xdotool (scripts/deps.sh test installs them) and python3;
# optipng, where installed, makes the file smaller without changing a pixel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-}
if [ -z "$program" ]; then
    cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBT_BENCHMARKS=OFF >/dev/null
    cmake --build "$root/build/release" -j"$(nproc)" --target bramtove >/dev/null
    program="$root/build/release/program/bramtove"
fi
scale=${SCALE:-1}
out="$root/docs/main-window.png" screen=800x600 corner="799 599"
if [ "$scale" != 1 ]; then
    out="$root/docs/main-window-$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 }').png"
    screen=1600x1200 corner="1599 1199"
    export QT_SCALE_FACTOR="$scale"
fi
work=$(mktemp -d)
xvfb="" pid=""
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null; [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null; wait; rm -rf "$work"' EXIT

cp -r "$root/examples/terminal" "$work/terminal"
mkdir -m 700 "$work/runtime"
# The display keeps its screen in a file (an X window dump) that is read at the end.
exec 9<>"$work/displayfd"
Xvfb -displayfd 9 -screen 0 "${screen}x24" -fbdir "$work" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/displayfd" ] && break; sleep 0.05; done
[ -s "$work/displayfd" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/displayfd")"
export DISPLAY XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb

"$program" --folder "$work/terminal" >"$work/program.log" 2>&1 &
pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name "^BRAMTOve - Script Message Writer" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$work/program.log" >&2; echo "the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"

xdotool type --delay 15 "q0abc"
xdotool key Tab
xdotool type --delay 15 "Sunday's net"
xdotool key Return
xdotool type --delay 15 "Hello Anne,"
xdotool key Return Return
xdotool type --delay 15 "the repeater is back on the air."
xdotool key Return
xdotool type --delay 15 "See you on the net on Sunday at 19:00."
xdotool key Return Return
xdotool type --delay 15 "73 de Q0BRA"
# The pointer is drawn into the screen: out of the picture with it.
xdotool mousemove $corner
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$window")"
mkdir -p "$(dirname "$out")"
python3 "$root/tools/xwd_crop_png.py" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" "$out"
if command -v optipng >/dev/null; then optipng -quiet -o7 -strip all "$out"; fi
echo "$out: ${WIDTH}x${HEIGHT}, $(stat -c %s "$out") bytes"

# The script wizard, opened from its menu item: the listing's picture is the
# one at 100 %.
[ "$scale" = 1 ] || exit 0
out="$root/docs/script-wizard.png"
xdotool key alt+z
wizard=""
for _ in $(seq 100); do
    wizard=$(xdotool search --onlyvisible --name "^Script Wizard$" 2>/dev/null | head -n1 || true)
    [ -n "$wizard" ] && break
    sleep 0.1
done
[ -n "$wizard" ] || { cat "$work/program.log" >&2; echo "the script wizard did not appear" >&2; exit 1; }
xdotool mousemove $corner
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$wizard")"
python3 "$root/tools/xwd_crop_png.py" "$work/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" "$out"
if command -v optipng >/dev/null; then optipng -quiet -o7 -strip all "$out"; fi
echo "$out: ${WIDTH}x${HEIGHT}, $(stat -c %s "$out") bytes"
