#!/bin/sh
# Rebuilds examples/terminal/tarnvek.fon from the X11 misc-fixed fonts of
# Debian's xfonts-base (public domain); the 27-pixel strike is 6x13 drawn
# twice as large.
# Needs: apt-get install xfonts-base pcf2bdf; and a built make_fon.
#   tools/make_tarnvek_fon.sh BUILD_DIR [OUTPUT]
set -eu
build=${1:?give the build folder that holds tools/make_fon}
out=${2:-$(dirname "$0")/../examples/terminal/tarnvek.fon}
misc=/usr/share/fonts/X11/misc
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for font in 6x10 6x12 6x13 7x14 9x15 10x20; do
    pcf2bdf -o "$work/$font.bdf" "$misc/$font.pcf.gz"
done
"$build/tools/make_fon" --face TarnVek --out "$out" \
    "$work/6x10.bdf:10" "$work/6x12.bdf:12" "$work/7x14.bdf:14" \
    "$work/9x15.bdf:16" "$work/10x20.bdf:22" "$work/6x13.bdf:27:x2"
