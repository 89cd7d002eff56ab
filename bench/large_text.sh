#!/usr/bin/env bash
# Large text brought into the message text (quoting, pasting, Paste From, a
# signature, re-editing) against a bare box taking the same text, in
# interleaved rounds; offscreen, or on a display of its own with PLATFORM=xcb.
# With "focus" (on a display), the message text taking the focus while another
# program (xclip) holds 1 MB of text on the clipboard, against the bare box.
# LARGE_TEXT=path runs another build of the benchmark (an older program's).
#   bench/large_text.sh [ROUNDS] [focus]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
bench_build large_text
bench_work
platform=${PLATFORM:-offscreen}
[ "${2:-}" = focus ] && platform=xcb
if [ "$platform" = xcb ]; then bench_display; fi
if [ "${2:-}" = focus ]; then
    head -c 1000000 /dev/zero | tr '\0' 'x' | xclip -selection clipboard -i &
    for _ in $(seq 100); do xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1 && break; sleep 0.05; done
fi
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=$platform \
    "${LARGE_TEXT:-$build/bench/large_text}" "$work/terminal" "${1:-11}" ${2:-}
