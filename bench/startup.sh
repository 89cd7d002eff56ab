#!/usr/bin/env bash
# Start-up to the first painted frame, and peak memory after it, against the
# minimal Qt program (bench/minimal_window). Each round runs both, in an order
# that alternates from round to round, after one warm-up round that is not
# counted; the figures are the medians of the rounds' paired ratios. The
# terminal folder is copied afresh before each round, not before each start.
#   bench/startup.sh [ROUNDS] [FOLDER]     (FOLDER: a terminal folder; default the demo)
# Needs Xvfb and the X damage extension's library (libxcb-damage0-dev).
# PROGRAM=path measures another build of the program against the same yardstick;
# QT_SCALE_FACTOR=s runs both at that desktop scale, on a screen large enough.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-21}
# A build of its own, so a top-level build of any type is left alone.
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bramtove minimal_window frame_wait >/dev/null
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
exec 9<> "$work/displayfd"
Xvfb -displayfd 9 -screen 0 "$([ -n "${QT_SCALE_FACTOR:-}" ] && echo 2400x1800x24 || echo 1024x768x24)" -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
display=":$(head -n1 "$work/displayfd")"
source_folder=${2:-$root/examples/terminal}
program_binary=${PROGRAM:-$build/program/bramtove}
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
# Both programs in the same clean environment.
run() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
        QT_QPA_PLATFORM=xcb ${QT_SCALE_FACTOR:+QT_SCALE_FACTOR=$QT_SCALE_FACTOR} \
        "$build/bench/frame_wait" "$@"
}
# A fresh copy of the folder for each round, made and written out to disk
# before either program starts, so that neither runs while the system is still
# busy with the copy (10,000 files take a while to write back).
prepare() {
    rm -rf "$work/terminal" && cp -r "$source_folder" "$work/terminal" && sync
}
program() {
    run "BRAMTOve - Script Message Writer For Tarnvek." \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
minimal() { run "Minimal Window" "$build/bench/minimal_window"; }
prepare && program >/dev/null && minimal >/dev/null
: >"$work/rounds"
for i in $(seq "$rounds"); do
    prepare
    if ((i % 2)); then p=$(program) && m=$(minimal); else m=$(minimal) && p=$(program); fi
    echo "$p $m" >>"$work/rounds"
done
# Columns: program map, frame, kB, us; then the same of the minimal program.
awk -v rounds="$rounds" '
function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}
{ n++; pf[n] = $2; pk[n] = $3; pc[n] = $4; mf[n] = $6; mk[n] = $7; mc[n] = $8
  rf[n] = $2 / $6; rk[n] = $3 / $7; rc[n] = $4 / $8; rm[n] = $1 / $5 }
END {
    printf "rounds: %d (after one warm-up round)\n", rounds
    printf "program: %.3f ms to the first frame, %d kB peak, %.3f ms on a processor\n", median(pf, n), median(pk, n), median(pc, n) / 1000
    printf "minimal: %.3f ms to the first frame, %d kB peak, %.3f ms on a processor\n", median(mf, n), median(mk, n), median(mc, n) / 1000
    printf "ratio (median of paired ratios): first frame %.3f, memory %.3f, processor time %.3f, map %.3f\n", median(rf, n), median(rk, n), median(rc, n), median(rm, n)
}' "$work/rounds"
