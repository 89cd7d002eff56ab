#!/usr/bin/env bash
# Crafted .fon files as the demo folder's tarnvek.fon: the time to read each,
# and the instructions to the event loop of a start with each against a start
# with the real one.
#   bench/crafted_fonts.sh [DISPLAY_NUMBER]     (default: a display of its own for each start)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target bramtove crafted_fonts >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/bench/crafted_fonts" "$work"
printf 'real font: '
"$root/bench/startup_instructions.sh" "$build/program/bramtove" "$root/examples/terminal" "${1:-}"
for font in "$work"/crafted*.fon; do
    rm -rf "$work/terminal" && cp -r "$root/examples/terminal" "$work/terminal"
    cp "$font" "$work/terminal/tarnvek.fon"
    printf '%s: ' "$(basename "$font")"
    "$root/bench/startup_instructions.sh" "$build/program/bramtove" "$work/terminal" "${1:-}"
done
