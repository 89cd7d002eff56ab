#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of two uses:
#   scripts/deps.sh run     building and running the program
#   scripts/deps.sh test    that, and running every test
#   scripts/deps.sh bench   that, and the benchmarks
# Each list names only what is used directly and not already pulled in by
# another package in it (the toolkit's packages bring the X11 and font ones).
set -euo pipefail
# fonts-wine: its bitmap sans serif is the face the windows were laid out for;
# libfontconfig-dev: the start reads the font configuration ahead through it.
run=(cmake make g++ qt6-base-dev libfontconfig-dev fonts-wine)
# xvfb, xdotool, xclip: the end-to-end tests; desktop-file-utils, appstream:
# the menu entry and metainfo checks; dpkg-dev: dpkg-shlibdeps for the package.
test=(xvfb xdotool xclip desktop-file-utils appstream dpkg-dev)
# libxcb-damage0-dev: the start-up benchmark sees the window's drawing through it;
# python3-pil: the screenshot comparisons (bench/same_pixels.py).
bench=(libxcb-damage0-dev python3-pil)
case ${1:-} in
    run) packages=("${run[@]}") ;;
    test) packages=("${run[@]}" "${test[@]}") ;;
    bench) packages=("${run[@]}" "${test[@]}" "${bench[@]}") ;;
    *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
