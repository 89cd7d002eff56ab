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
source "$root/bench/lib.sh"
rounds=${1:-25}
calls=${2:-2000}
bench_build bramtove bare_windows action_frame
bench_work
bench_display
program_binary=${PROGRAM:-$build/program/bramtove}
# CALLS different call signs, one a line as the list file holds them.
awk -v n="$calls" 'BEGIN {
    for (i = 0; i < n; i++)
        printf "Q%dA%c%c%c\r\n", i % 10, 65 + int(i / 10) % 26, 65 + int(i / 260) % 26, 65 + i % 7
}' >"$work/terminal/bramtove.dat"
sync
program() { # KEYS CAPTION
    bench_action_frame "BRAMTOve - Script Message Writer For Tarnvek." 422 key "$1" "$2" \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
bare() {
    bench_action_frame "Bare Window" 422 key "$1" "$2" "$build/bench/bare_windows" "$work/terminal" \
        "$root/resources/wizard.bmp"
}
measure() { # NAME KEYS CAPTION
    bench_paired_rounds "$rounds" "$2" "$3"
    read -r p b r < <(bench_medians)
    printf "%-8s program %8.3f ms  bare %8.3f ms  ratio %.3f
" "$1" "$p" "$b" "$r"
}
echo "rounds: $rounds (after one warm-up round), calls: $calls"
for window in ${WINDOWS:-about calls wizard}; do
    case $window in
    about) measure about Alt_L+b "About BRAMTOve" ;;
    calls) measure calls Alt_L+c "Enter New Calls" ;;
    wizard) measure wizard Alt_L+z "Script Wizard" ;;
    esac
done
