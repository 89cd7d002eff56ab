#!/usr/bin/env bash
# Builds the Debian package from this tree: the program alone (no tests, no
# benchmarks) with all cores and Debian's hardening flags, in build/package.
#   scripts/package.sh      makes build/package/bramtove_VERSION_ARCH.deb
# Installs what it needs first (scripts/deps.sh package: cmake, make, g++,
# qt6-base-dev, libfontconfig-dev, dpkg-dev, file).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh" package
build="$root/build/package"
# The flags Debian builds its packages with, every hardening one included;
# given at each configure, so that a build folder made otherwise is corrected.
# The flags map this folder's paths to "." in what is built.
cd "$root"
export DEB_BUILD_MAINT_OPTIONS=${DEB_BUILD_MAINT_OPTIONS:-hardening=+all}
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The files' times in the package: the last commit's, else the changelog's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null ||
        date -d "$(sed -n 's/^ -- .*>  //p' "$root/resources/debian/changelog" | head -n1)" +%s)
fi
export SOURCE_DATE_EPOCH
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DBT_BENCHMARKS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/bramtove_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/bramtove_*.deb)
# Made only with its library dependencies worked out: without them it would
# install and then fail to start.
depends=$(dpkg-deb -f "$deb" Depends)
case $depends in
    *libqt6widgets6*) ;;
    *) echo "package.sh: the package's Depends lack the toolkit's libraries: $depends" >&2
       rm -f "$deb"; exit 1 ;;
esac
echo "Package: $deb"
echo "Install it with: sudo apt install $deb"
