#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks) and starts the program on a terminal folder: DIR when
# given, else this checkout's demo copy, build/demo/terminal, made from
# examples/terminal/ the first time and kept from one start to the next.
#   scripts/run.sh [--fresh] [DIR]     --fresh: the demo copy made anew
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
usage="usage: scripts/run.sh [--fresh] [DIR]"
fresh=false folder=""
for arg in "$@"; do
    case $arg in
        --fresh) fresh=true ;;
        -h | --help) echo "$usage"; exit 0 ;;
        -*) echo "$usage" >&2; exit 2 ;;
        *) [ -z "$folder" ] || { echo "$usage" >&2; exit 2; }; folder=$arg ;;
    esac
done
if [ -n "$folder" ] && $fresh; then
    echo "run.sh: --fresh makes the demo copy anew; it does not apply to $folder" >&2
    exit 2
fi
# Checked first: without an X display the program cannot show its window,
# and would say so only after a whole build.
if [ -z "${DISPLAY:-}" ]; then
    if [ -n "${WAYLAND_DISPLAY:-}" ]; then
        echo "run.sh: BRAMTOve needs an X display and only a Wayland one is set (WAYLAND_DISPLAY; DISPLAY is unset): turn on XWayland, or try it with: xvfb-run scripts/run.sh (Debian packages xvfb and xauth)" >&2
    else
        echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset); to try it without one: xvfb-run scripts/run.sh (Debian packages xvfb and xauth)" >&2
    fi
    exit 1
fi
"$root/scripts/deps.sh" run
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBT_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build/release" -j"$(nproc)"
if [ -z "$folder" ]; then
    folder="$root/build/demo/terminal"
    if $fresh || [ ! -d "$folder" ]; then
        rm -rf "$folder"
        mkdir -p "$folder"
        cp -r "$root/examples/terminal/." "$folder/"
        echo "Demo terminal folder (a fresh copy of examples/terminal): $folder"
    else
        echo "Demo terminal folder: $folder (scripts/run.sh --fresh starts it afresh)"
    fi
fi
exec "$root/build/release/program/bramtove" --folder "$folder"
