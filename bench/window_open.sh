#!/usr/bin/env bash
# From the access key that opens a supporting window (Alt+B the about window,
# Alt+C the call-sign editor with CALLS calls listed, Alt+Z the script wizard)
# to the end of that window's first burst of drawing, against a plain Qt
# program that opens the same kind and number of controls with the same data
# (bench/bare_windows). Each round starts both afresh under Xvfb and presses
# the keys through the X test extension, in an order that alternates from
# round to round, after a warm-up round that is not counted; each figure is
# the median of the rounds' paired ratios.
#   bench/window_open.sh [ROUNDS] [CALLS]
# PROGRAM=path measures another build of the program; WINDOWS="about calls"
# measures only those. Needs Xvfb and the X damage and test extensions'
# libraries (scripts/deps.sh bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-25}
calls=${2:-2000}
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j4 --target bramtove bare_windows action_frame >/dev/null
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
# CALLS different call signs, one a line as the list file holds them.
awk -v n="$calls" 'BEGIN {
    for (i = 0; i < n; i++)
        printf "Q%dA%c%c%c\r\n", i % 10, 65 + int(i / 10) % 26, 65 + int(i / 260) % 26, 65 + i % 7
}' >"$work/terminal/bramtove.dat"
sync
run() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        QT_QPA_PLATFORM=xcb "$build/bench/action_frame" "$@"
}
program() { # KEYS CAPTION
    run "BRAMTOve - Script Message Writer For Tarnvek." 422 key "$1" "$2" \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
bare() {
    run "Bare Window" 422 key "$1" "$2" "$build/bench/bare_windows" "$work/terminal" \
        "$root/resources/wizard.bmp"
}
measure() { # NAME KEYS CAPTION
    program "$2" "$3" >/dev/null && bare "$2" "$3" >/dev/null
    : >"$work/rounds"
    for i in $(seq "$rounds"); do
        if ((i % 2)); then p=$(program "$2" "$3") && b=$(bare "$2" "$3"); else
            b=$(bare "$2" "$3") && p=$(program "$2" "$3"); fi
        echo "$p $b" >>"$work/rounds"
    done
    awk -v name="$1" '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; p[n] = $1; b[n] = $2; r[n] = $1 / $2 }
    END { printf "%-8s program %8.3f ms  bare %8.3f ms  ratio %.3f\n", name, median(p, n), median(b, n), median(r, n) }
    ' "$work/rounds"
}
echo "rounds: $rounds (after one warm-up round), calls: $calls"
for window in ${WINDOWS:-about calls wizard}; do
    case $window in
    about) measure about Alt_L+b "About BRAMTOve" ;;
    calls) measure calls Alt_L+c "Enter New Calls" ;;
    wizard) measure wizard Alt_L+z "Script Wizard" ;;
    esac
done
