#!/usr/bin/env bash
# Renders the program icon at each size of the hicolor theme from its one
# drawing, resources/icons/hicolor/scalable/apps/bramtove.svg. Run it after
# changing the drawing and commit the pictures it writes.
# Needs rsvg-convert (Debian: librsvg2-bin); optipng, where installed, makes
# the files smaller without changing a pixel.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
icons="$root/resources/icons/hicolor"
svg="$icons/scalable/apps/bramtove.svg"
command -v rsvg-convert >/dev/null ||
    { echo "rsvg-convert is needed (Debian package librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
    out="$icons/${size}x${size}/apps/bramtove.png"
    mkdir -p "$(dirname "$out")"
    rsvg-convert --width "$size" --height "$size" --output "$out" "$svg"
    if command -v optipng >/dev/null; then optipng -quiet -o7 -strip all "$out"; fi
    echo "$out"
done
