#!/usr/bin/env bash
# Start-up to the main window shown, and peak memory, against the minimal Qt
# program, alternating the two; prints the medians and their ratio.
#   bench/startup.sh [RUNS] [FOLDER]     (FOLDER: a terminal folder; default the demo)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bramtove minimal_window map_wait >/dev/null
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
exec 9<> "$work/displayfd"
Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/displayfd")" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=xcb
source_folder=${2:-$root/examples/terminal}
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }
: >"$work/program" ; : >"$work/minimal"
for i in $(seq "$runs"); do
    rm -rf "$work/terminal" && cp -r "$source_folder" "$work/terminal"
    "$build/bench/map_wait" "BRAMTOve - Script Message Writer For Tarnvek." \
        "$build/program/bramtove" --folder "$work/terminal" >>"$work/program"
    rm -f "$work/bramtove.sock"
    "$build/bench/map_wait" "Minimal Window" "$build/bench/minimal_window" >>"$work/minimal"
done
p_ms=$(cut -d' ' -f1 "$work/program" | median); p_kb=$(cut -d' ' -f2 "$work/program" | median)
m_ms=$(cut -d' ' -f1 "$work/minimal" | median); m_kb=$(cut -d' ' -f2 "$work/minimal" | median)
p_cpu=$(cut -d' ' -f3 "$work/program" | median); m_cpu=$(cut -d' ' -f3 "$work/minimal" | median)
printf 'runs: %s\n' "$runs"
printf 'program: %s ms to window, %s kB peak, %s us on a processor\n' "$p_ms" "$p_kb" "$p_cpu"
printf 'minimal: %s ms to window, %s kB peak, %s us on a processor\n' "$m_ms" "$m_kb" "$m_cpu"
# Processor time is the steadier figure on a busy machine.
awk -v a="$p_ms" -v b="$m_ms" -v c="$p_kb" -v d="$m_kb" -v e="$p_cpu" -v f="$m_cpu" \
    'BEGIN {printf "ratio: time %.2f, memory %.2f, processor time %.2f\n", a/b, c/d, e/f}'
