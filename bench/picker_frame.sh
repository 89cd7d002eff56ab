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
source "$root/bench/lib.sh"
files=${1:-10000}
rounds=${2:-21}
bench_build bramtove bare_picker action_frame
bench_work
bench_display
program_binary=${PROGRAM:-$build/program/bramtove}
for i in $(seq "$files"); do printf 'Subject\r\n\r\nText\r\n' >"$work/terminal/TEXT/Q$i.MES"; done
sync
# The button's centre: (120, 8) and 105 by 25 in the 422 pixels high client area.
program() {
    bench_action_frame "BRAMTOve - Script Message Writer For Tarnvek." 422 172 20 "Re-Edit" \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
bare() { bench_action_frame "Bare Window" 422 172 20 "Re-Edit" "$build/bench/bare_picker" "$work/terminal"; }
bench_paired_rounds "$rounds"
read -r p b r < <(bench_medians)
echo "files: $files, rounds: $rounds (after one warm-up round)"
echo "program: $p ms from the click to the first frame of Re-Edit"
echo "bare:    $b ms"
echo "ratio (median of paired ratios): $r"
