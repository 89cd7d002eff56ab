#!/usr/bin/env bash
# Builds the Debian package from this build and checks its name, its control
# fields, that it holds exactly the program's files, that lintian has nothing
# to say beyond its notes, and that without dpkg-shlibdeps no package is made.
#   package.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb="$work/bramtove_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = bramtove ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = hamradio ] || fail "Section: $(field Section)"
[ "$(field Recommends)" = fonts-wine ] || fail "Recommends: $(field Recommends)"
field Maintainer | grep -q '^[^<]* <[^@>]*@[^>]*>$' || fail "Maintainer without an address: $(field Maintainer)"
depends=$(field Depends)
# Worked out from the program file, plus the X11 plugin it loads at run time.
sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends" >"$work/depends"
for name in qt6-qpa-plugins libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qxF "$name" "$work/depends" || fail "Depends lacks $name: $depends"
done

expected=(./usr/bin/bramtove
          ./usr/share/applications/bramtove.desktop
          ./usr/share/doc/bramtove/changelog.gz
          ./usr/share/doc/bramtove/copyright
          ./usr/share/lintian/overrides/bramtove
          ./usr/share/man/man1/bramtove.1.gz
          ./usr/share/metainfo/org.bramtove.bramtove.metainfo.xml
          ./usr/share/icons/hicolor/scalable/apps/bramtove.svg)
for size in 16 22 24 32 48 64 128 256; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/bramtove.png")
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort >"$work/found"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/found" >&2 || fail "the package's files differ (- expected, + found)"

# What the menu entry starts and shows is in the package.
dpkg-deb -x "$deb" "$work/root"
entry="$work/root/usr/share/applications/bramtove.desktop"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$work/root/usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
[ -f "$work/root/usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "no icon $icon_name"
zcat "$work/root/usr/share/man/man1/bramtove.1.gz" | grep -q "^\.SH SYNOPSIS" ||
    fail "the manual page has no synopsis"
# Compressed as gzip -9n does: no name and no time in the header, the same
# bytes from the same text.
for gz in usr/share/man/man1/bramtove.1.gz usr/share/doc/bramtove/changelog.gz; do
    gzip -dc "$work/root/$gz" | gzip -9n | cmp -s - "$work/root/$gz" || fail "$gz is not as gzip -9n makes it"
done
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$work/root/usr/share/doc/bramtove/copyright" || fail "the copyright file is not machine-readable"
! readelf -S "$work/root/usr/bin/bramtove" | grep -q '\.comment' || fail "the program keeps a .comment section"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian has errors or warnings"; }

# Without dpkg-shlibdeps on PATH, cpack stops and says what to install.
mkdir "$work/bin" "$work/none"
for tool in /usr/bin/* /bin/*; do
    name=${tool##*/}
    [ "$name" = dpkg-shlibdeps ] || [ -e "$work/bin/$name" ] || ln -s "$tool" "$work/bin/$name"
done
status=0
PATH="$work/bin" cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/none" >"$work/none.log" 2>&1 ||
    status=$?
[ "$status" -ne 0 ] || fail "cpack made a package without dpkg-shlibdeps"
grep -q "install the Debian packages dpkg-dev and file" "$work/none.log" ||
    fail "cpack without dpkg-shlibdeps does not say what to install: $(cat "$work/none.log")"
[ -z "$(find "$work/none" -name '*.deb')" ] || fail "a package was left without dpkg-shlibdeps"
echo "package $(basename "$deb"): control fields and $(wc -l <"$work/found") files as expected"
