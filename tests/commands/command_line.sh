#!/usr/bin/env bash
# The program's command line as a desktop program's: without a display it says
# so in one line and ends with status 1, touching nothing; a help or version
# text that cannot be written ends non-zero; the manual page names every exit
# status.
#   command_line.sh PROGRAM MANUAL_PAGE
set -euo pipefail
program=$1 manual=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
mkdir -m 700 "$work/runtime"
mkdir "$work/config" "$work/folder"

# DISPLAY, WAYLAND_DISPLAY, what the line says.
while IFS='|' read -r display wayland says; do
    status=0
    env -u QT_QPA_PLATFORM DISPLAY="$display" WAYLAND_DISPLAY="$wayland" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" HOME="$work" "$program" >"$work/out" 2>"$work/err" || status=$?
    [ "$status" -eq 1 ] || fail "DISPLAY='$display' WAYLAND_DISPLAY='$wayland': status $status, $(cat "$work/err")"
    [ ! -s "$work/out" ] || fail "it wrote to standard output: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$work/err")"
    grep -q "^bramtove: .*$says" "$work/err" || fail "does not say '$says': $(cat "$work/err")"
    [ -z "$(ls -A "$work/config")" ] || fail "it wrote $(ls -A "$work/config")"
    # Without any display it stops before the single-copy lock is taken.
    [ -n "$display" ] || [ -z "$(ls -A "$work/runtime")" ] ||
        fail "it left $(ls -A "$work/runtime") in the runtime folder"
done <<'ROWS'
||no display to open its window on
|wayland-0|needs an X display
:4093||cannot open its window on the display :4093
ROWS

for option in --help --version -h -v; do
    status=0
    "$program" "$option" >/dev/full 2>"$work/err" || status=$?
    [ "$status" -ne 0 ] || fail "$option > /dev/full ended with status 0"
    grep -q "^bramtove: cannot write" "$work/err" || fail "$option > /dev/full says: $(cat "$work/err")"
done
"$program" --version >"$work/out"
[ "$(head -n1 "$work/out")" = "BRAMTOve V1.20" ] || fail "the version's first line: $(head -n1 "$work/out")"
grep -q "^Licence GPL-3.0-or-later" "$work/out" || fail "the version does not name the licence"
"$program" --help | grep -qx "Writes personal messages and sends scripts for a packet terminal." ||
    fail "the help's first line: $("$program" --help | sed -n 2p)"

section=$(sed -n '/^\.SH EXIT STATUS/,/^\.SH /p' "$manual")
for status in 0 1 2; do
    grep -q "^$status " <<<"$section" || grep -q "^\.B $status$" <<<"$section" ||
        grep -q "^\.IP $status" <<<"$section" || fail "the manual page's EXIT STATUS lacks $status"
done
echo "command line: no display, status 1 in one line; unwritable help and version fail"
