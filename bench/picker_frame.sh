#!/usr/bin/env bash
# From a click on "&Edit A Message" to the first frame of "Re-Edit", with FILES
# message files in TEXT, against a plain Qt program that lists the same folder
# into a QListWidget (bench/bare_picker). Each round starts both afresh under
# Xvfb and clicks through the X test extension, in an order that alternates
# from round to round, after a warm-up round that is not counted; the figure
# is the median of the rounds' paired ratios.
#   bench/picker_frame.sh [FILES] [ROUNDS]
# PROGRAM=path measures another build of the program. Needs Xvfb and the X
# damage and test extensions' libraries (scripts/deps.sh bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${1:-10000}
rounds=${2:-21}
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j4 --target bramtove bare_picker action_frame >/dev/null
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
exec 9<> "$work/displayfd"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
display=":$(head -n1 "$work/displayfd")"
program_binary=${PROGRAM:-$build/program/bramtove}
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
cp -r "$root/examples/terminal" "$work/terminal"
for i in $(seq "$files"); do printf 'Subject\r\n\r\nText\r\n' >"$work/terminal/TEXT/Q$i.MES"; done
sync
run() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        QT_QPA_PLATFORM=xcb "$build/bench/action_frame" "$@"
}
# The button's centre: (120, 8) and 105 by 25 in the 422 pixels high client area.
program() {
    run "BRAMTOve - Script Message Writer For Tarnvek." 422 172 20 "Re-Edit" \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
bare() { run "Bare Window" 422 172 20 "Re-Edit" "$build/bench/bare_picker" "$work/terminal"; }
program >/dev/null && bare >/dev/null
: >"$work/rounds"
for i in $(seq "$rounds"); do
    if ((i % 2)); then p=$(program) && b=$(bare); else b=$(bare) && p=$(program); fi
    echo "$p $b" >>"$work/rounds"
done
awk -v rounds="$rounds" -v files="$files" '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{ n++; p[n] = $1; b[n] = $2; r[n] = $1 / $2 }
END {
    printf "files: %d, rounds: %d (after one warm-up round)\n", files, rounds
    printf "program: %.3f ms from the click to the first frame of Re-Edit\n", median(p, n)
    printf "bare:    %.3f ms\n", median(b, n)
    printf "ratio (median of paired ratios): %.3f\n", median(r, n)
}' "$work/rounds"
