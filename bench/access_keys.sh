#!/usr/bin/env bash
# The main window's buttons that open a window ("&Add Sig File" with SIGS
# signature files, "&Edit A Message" and "&Delete A Message"), pressed by their
# access keys (Alt+A, Alt+E, Alt+D) and clicked with the mouse, each to the end
# of the opened window's first burst of drawing, against a plain Qt program
# with the same buttons, access keys and lists (bench/bare_actions). Keys and
# clicks are sent through the X test extension; a key is timed from its press,
# a click from its release (when a button acts). Each round starts every side
# afresh under Xvfb, in an order that turns from round to round, after a
# warm-up round that is not counted; each figure is the median of the rounds'
# paired ratios.
#   bench/access_keys.sh [ROUNDS] [SIGS]
# PROGRAM=path measures another build of the program; WINDOWS="sig edit"
# measures only those. Needs Xvfb and the X damage and test extensions'
# libraries (scripts/deps.sh bench).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
rounds=${1:-15}
sigs=${2:-50}
bench_build bramtove bare_actions action_frame
bench_work
bench_display
program_binary=${PROGRAM:-$build/program/bramtove}
rm -f "$work/terminal"/*.sig
for i in $(seq "$sigs"); do
    printf '73 de $MYCALL, signature %d\r\n$QTH\r\n' "$i" >"$work/terminal/sig$i.sig"
done
sync
# Each side: HOW (key KEYS or X Y of the button's centre in the 422 pixels
# high client area) and the opened window's caption.
program() { # HOW... CAPTION
    bench_action_frame "BRAMTOve - Script Message Writer For Tarnvek." 422 "$@" \
        "$program_binary" --folder "$work/terminal"
    rm -f "$work/runtime"/bramtove*
}
bare() { bench_action_frame "Bare Window" 422 "$@" "$build/bench/bare_actions" "$work/terminal"; }
# Four sides a round: the program by key and by click, the bare program by
# key and by click; their times in work/rounds4.
measure() { # NAME KEYS X Y CAPTION
    local name=$1 keys=$2 x=$3 y=$4 caption=$5 t
    local sides=("program key $keys" "program $x $y" "bare key $keys" "bare $x $y")
    local how got
    for s in "${sides[@]}"; do
        read -r -a how <<<"$s"
        "${how[@]}" "$caption" >/dev/null
    done
    : >"$work/rounds4"
    for i in $(seq "$rounds"); do
        got=()
        for k in 0 1 2 3; do
            local at=$(((k + i) % 4))
            read -r -a how <<<"${sides[$at]}"
            t=$("${how[@]}" "$caption")
            got[$at]=$t
        done
        echo "${got[0]} ${got[1]} ${got[2]} ${got[3]}" >>"$work/rounds4"
    done
    awk -v name="$name" '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; pk[n] = $1; pc[n] = $2; bk[n] = $3; bc[n] = $4
      r1[n] = $1 / $2; r2[n] = $2 / $4; r3[n] = $1 / $4; r4[n] = $3 / $4 }
    END {
        printf "%-6s program: key %7.3f ms, click %7.3f ms;  bare: key %7.3f ms, click %7.3f ms\n",
            name, median(pk, n), median(pc, n), median(bk, n), median(bc, n)
        printf "%-6s ratios: program key/click %.3f, program click/bare click %.3f, program key/bare click %.3f, bare key/click %.3f\n",
            name, median(r1, n), median(r2, n), median(r3, n), median(r4, n)
    }' "$work/rounds4"
}
echo "rounds: $rounds (after one warm-up round), signature files: $sigs, messages: $(ls "$work/terminal/TEXT" | wc -l)"
for window in ${WINDOWS:-sig edit delete}; do
    case $window in
    sig) measure sig Alt_L+a 68 44 "Select Signature" ;;
    edit) measure edit Alt_L+e 172 20 "Re-Edit" ;;
    delete) measure delete Alt_L+d 172 44 "Delete" ;;
    esac
done
