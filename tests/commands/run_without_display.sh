#!/usr/bin/env bash
# The run command without a display says so in one line, with how to try it
# anyway, and fails before it installs or builds anything: it runs here on a
# copy of the scripts whose package step only leaves a mark.
#   run_without_display.sh SOURCE_DIR
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/scripts"
cp "$source/scripts/run.sh" "$work/scripts/"
printf '#!/bin/sh\ntouch "%s/installed"\n' "$work" >"$work/scripts/deps.sh"
chmod +x "$work/scripts/deps.sh"

# Without any display, and with a Wayland display only: the program needs X.
for wayland in "" wayland-0; do
    for args in "" "--fresh" "$work"; do
        status=0
        # shellcheck disable=SC2086  # the empty row passes no argument
        out=$(env -u DISPLAY WAYLAND_DISPLAY="$wayland" bash "$work/scripts/run.sh" $args 2>&1) ||
            status=$?
        [ "$status" -ne 0 ] || fail "status 0 without a display (arguments: $args)"
        [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "not one line: $out"
        if [ -z "$wayland" ]; then
            grep -q "no display" <<<"$out" || fail "does not say there is no display: $out"
        else
            grep -q "needs an X display" <<<"$out" || fail "does not say it needs X: $out"
        fi
        grep -q "xvfb-run scripts/run.sh (Debian packages xvfb and xauth)" <<<"$out" ||
            fail "does not say how to try it: $out"
        [ ! -e "$work/installed" ] || fail "packages were installed first"
        [ ! -e "$work/build" ] || fail "it began to build"
    done
    echo "$out"
done
