#!/usr/bin/env bash
# Installs the Debian packages that are missing, for one of these uses:
#   scripts/deps.sh run       building and running the program
#   scripts/deps.sh package   building the Debian package (scripts/package.sh)
#   scripts/deps.sh test      building and running the program, and every test
#   scripts/deps.sh bench     that, and the benchmarks
# Each list names what is used directly, even where another package in it
# happens to pull it in today: the lists install without recommends, and a
# fresh Debian 12 root (scripts/fresh_root_check.sh) is where they are proved.
set -euo pipefail
# qt6-qpa-plugins: the toolkit's X11 platform, loaded at run time;
# fonts-wine: its bitmap sans serif is the face the windows were laid out for;
# libfontconfig-dev: the start reads the font configuration ahead through it.
build=(cmake make g++ qt6-base-dev libfontconfig-dev)
run=("${build[@]}" qt6-qpa-plugins fonts-wine)
# dpkg-dev: dpkg-shlibdeps and dpkg-buildflags; file: CPack's dependency step
# tells programs from other files with it.
package=("${build[@]}" dpkg-dev file)
# xvfb, xauth (xvfb-run needs it), x11-utils (xdpyinfo, xwininfo), xdotool,
# xclip, x11-xserver-utils (xrandr: a screen plugged in): the end-to-end tests;
# desktop-file-utils, appstream: the menu entry and metainfo checks; the
# package's tools and lintian: the package test; dbus-daemon
# (dbus-run-session), at-spi2-core (the accessibility bus) and python3-pyatspi:
# the windows read as a screen reader reads them.
test=("${run[@]}" dpkg-dev file lintian xvfb xauth x11-utils xdotool xclip x11-xserver-utils
      desktop-file-utils appstream dbus-daemon at-spi2-core python3-pyatspi)
# libxcb-damage0-dev: the benchmarks see the windows' drawing through it;
# libxcb-xtest0-dev: they click through it; valgrind: the instruction counts;
# python3-pil: the screens compared.
bench=("${test[@]}" libxcb-damage0-dev libxcb-xtest0-dev valgrind python3-pil)
case ${1:-} in
    run) packages=("${run[@]}") ;;
    package) packages=("${package[@]}") ;;
    test) packages=("${test[@]}") ;;
    bench) packages=("${bench[@]}") ;;
    *) echo "usage: $0 run|package|test|bench" >&2; exit 2 ;;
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
