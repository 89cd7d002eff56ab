#!/usr/bin/env bash
# Proves on a clean Debian 12 root what the README promises a new user. As root:
#   scripts/fresh_root_check.sh [OUTPUT_DIR]
# It makes the root with `mmdebstrap --variant=apt bookworm` from this
# machine's configured Debian mirror (nothing in it but apt, git and sudo),
# clones the committed tree into it for an ordinary user with sudo, and there:
#   1. runs the run command on a display of its own until the main window shows;
#   2. checks that cpack, without dpkg-shlibdeps, refuses to make a package;
#   3. runs the test command, which must end with every test passed;
#   4. builds the package with the README's command twice (the same bytes),
#      and runs lintian on it (no errors, no warnings);
#   5. installs it, starts the installed program from its menu entry with a
#      terminal folder in a Wine prefix, which the first-run window offers, and
#      uses it;
#   6. removes and purges it, and finds no file left that was not there before.
# Needs mmdebstrap, xdotool and x11-utils here (the display is watched from
# outside the root). JOBS=N limits the cores the builds use (default: all).
# The root and every step's log are kept in OUTPUT_DIR (default: a new
# temporary folder); the root's mounts live in a mount namespace of their own.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh_root_check.sh: run it as root (mmdebstrap, chroot)" >&2; exit 2; }
for tool in mmdebstrap xdotool xwininfo; do
    command -v "$tool" >/dev/null ||
        { echo "fresh_root_check.sh: needs $tool (apt-get install mmdebstrap xdotool x11-utils)" >&2; exit 2; }
done

if [ "${BT_IN_NAMESPACE:-}" != 1 ]; then
    out=${1:-$(mktemp -d)}
    mkdir -p "$out"
    BT_IN_NAMESPACE=1 exec unshare --mount --propagation private "$0" "$(cd "$out" && pwd)"
fi
out=$1
root="$out/root"
logs="$out/logs"
mkdir -p "$logs"
jobs=${JOBS:-$(nproc)}
user=op
home=/home/$user
step=""
started=$(date +%s)

say() { printf '[%4ds] %s\n' $(($(date +%s) - started)) "$*"; }
fail() {
    say "FAIL ($step): $*"
    [ -z "$step" ] || [ ! -s "$logs/$step.log" ] || { echo "--- last lines of $logs/$step.log"; tail -n 30 "$logs/$step.log"; }
    exit 1
}
# A command in the root as the ordinary user, in a clean environment.
as_user() {
    chroot --userspec="$user:$user" "$root" env -i HOME="$home" USER="$user" LOGNAME="$user" \
        PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 OMP_NUM_THREADS="$jobs" \
        XDG_RUNTIME_DIR="$home/runtime" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
        ${DISPLAY_NUMBER:+DISPLAY=":$DISPLAY_NUMBER"} "$@"
}
in_tree() { as_user bash -c "cd $home/bramtove && $1"; }
# The same, started in the background as `... &`: the job's process id is then
# the command's own, so that it can be stopped.
as_user_job() { exec chroot --userspec="$user:$user" "$root" env -i HOME="$home" USER="$user" \
    LOGNAME="$user" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 OMP_NUM_THREADS="$jobs" \
    XDG_RUNTIME_DIR="$home/runtime" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    ${DISPLAY_NUMBER:+DISPLAY=":$DISPLAY_NUMBER"} "$@"; }

xvfb_pid="" program_pid=""
cleanup() {
    [ -z "$program_pid" ] || kill "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    # Whatever this check started in the root and is still running.
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] && kill "${proc#/proc/}" 2>/dev/null
    done
    true
}
trap cleanup EXIT

# The first deb line or stanza for bookworm of this machine's sources.
configured_mirror() {
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
            sed -E 's/\[[^]]*\]//' | awk '$1 == "deb" && $3 == "bookworm" { print $2 }'
        for file in /etc/apt/sources.list.d/*.sources; do
            [ -f "$file" ] || continue
            awk 'BEGIN { RS = ""; FS = "\n" }
                 /(^|\n)Types:[^\n]*deb( |$|\n)/ && /(^|\n)Suites:[^\n]*[ \t]bookworm( |$|\n)/ {
                     for (i = 1; i <= NF; i++) if ($i ~ /^URIs:/) { sub(/^URIs:[ \t]*/, "", $i); split($i, u, " "); print u[1] }
                 }' "$file"
        done
    } | head -n1
}
mirror=${MIRROR:-$(configured_mirror)}
mirror=${mirror:-http://deb.debian.org/debian}
commit=$(git -C "$src" rev-parse HEAD)
say "tree $commit$(git -C "$src" diff --quiet HEAD 2>/dev/null || echo ' (uncommitted changes are not part of this check)')"
say "mirror $mirror, $jobs cores, output $out"

step=mmdebstrap
rm -rf "$root"
mmdebstrap --variant=apt --include=git,sudo bookworm "$root" \
    "deb $mirror bookworm main" "deb $mirror bookworm-updates main" >"$logs/$step.log" 2>&1 ||
    fail "mmdebstrap"
say "clean root made: $(chroot "$root" dpkg-query -W -f '${Package}\n' | wc -l) packages"

mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
# sudo looks the machine's name up.
grep -qw "$(hostname)" "$root/etc/hosts" 2>/dev/null || echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD: ALL" >"$root/etc/sudoers.d/$user"
chmod 440 "$root/etc/sudoers.d/$user"
install -d -m 700 -o "$(chroot "$root" id -u $user)" -g "$(chroot "$root" id -g $user)" "$root$home/runtime"
git -C "$src" bundle create "$root$home/bramtove.bundle" HEAD >/dev/null 2>&1
as_user git -c advice.detachedHead=false clone -q "$home/bramtove.bundle" "$home/bramtove"
say "tree cloned into $home/bramtove"

# A display of its own inside the root; its number is read from -displayfd.
start_display() {
    rm -rf "$root$home/screen" && as_user mkdir "$home/screen"
    as_user_job bash -c "exec Xvfb -displayfd 9 -screen 0 1024x768x24 -fbdir $home/screen -nolisten tcp \
        9>$home/screen/displayfd" \
        >"$logs/xvfb-$1.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$root$home/screen/displayfd" ] && break; sleep 0.1; done
    [ -s "$root$home/screen/displayfd" ] || fail "Xvfb did not start"
    DISPLAY_NUMBER=$(head -n1 "$root$home/screen/displayfd")
}
stop_display() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid="" DISPLAY_NUMBER=""
}
# Waits (up to $2 seconds) for a viewable window whose name starts with $1,
# watched from outside through the shared socket; fails when the program ends.
wait_window() {
    local deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -lt "$deadline" ]; do
        window=$(DISPLAY=":$DISPLAY_NUMBER" xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$program_pid" 2>/dev/null || fail "it ended before \"$1\" showed"
        sleep 1
    done
    fail "no window \"$1\" within $2 s"
}
stop_program() {
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    # Gone for good: the next start would otherwise hand over to it.
    local proc
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ] &&
            readlink "$proc/exe" 2>/dev/null | grep -q "/bramtove$" &&
            fail "a copy of the program is still running (process ${proc#/proc/})"
    done
    true
}
# The screen as it is (an X window dump, Xvfb's -fbdir file), kept beside the logs.
shot() { sleep 1; cp "$root$home/screen/Xvfb_screen0" "$logs/$1.xwd"; }

step=run-command
# The README: "xvfb-run scripts/run.sh (Debian packages xvfb and xauth)".
as_user bash -c "sudo apt-get update -qq && sudo DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends xvfb xauth" >"$logs/$step.log" 2>&1 ||
    fail "apt-get install xvfb xauth"
as_user test -x /usr/bin/xvfb-run -a -x /usr/bin/xauth || fail "xvfb-run or xauth missing"
start_display run
# run.sh ends in the program itself, so that stopping it stops the program.
as_user_job bash -c "cd $home/bramtove && exec scripts/run.sh" >>"$logs/$step.log" 2>&1 &
program_pid=$!
wait_window "BRAMTOve - Script Message Writer" 3600
shot run-command
say "run command: the main window shows on the demo copy ($(grep -c '' "$logs/$step.log") lines of output)"
stop_program
stop_display

step=no-shlibdeps
as_user dpkg-query -W -f '${Status}' dpkg-dev 2>/dev/null | grep -q "install ok installed" &&
    fail "dpkg-dev is already installed; the check means nothing"
if in_tree "cd build/release && cpack -G DEB" >"$logs/$step.log" 2>&1; then
    fail "cpack made a package without dpkg-shlibdeps"
fi
grep -q "install the Debian packages dpkg-dev and file" "$logs/$step.log" || fail "cpack did not say why"
[ -z "$(find "$root$home/bramtove/build/release" -maxdepth 1 -name '*.deb')" ] || fail "a package was left"
say "without dpkg-shlibdeps: cpack stops and names dpkg-dev and file"

step=test-command
in_tree "scripts/test.sh" >"$logs/$step.log" 2>&1 || fail "the test command failed"
summary=$(grep -E "tests passed|tests failed" "$logs/$step.log" | tail -n1)
grep -q "100% tests passed" <<<"$summary" || fail "$summary"
say "test command: $summary"

step=package
in_tree "scripts/package.sh" >"$logs/$step.log" 2>&1 || fail "the package command failed"
deb=$(sed -n 's/^Package: //p' "$logs/$step.log" | tail -n1)
[ -n "$deb" ] && [ -f "$root$deb" ] || fail "no package named in its output"
first=$(sha256sum <"$root$deb")
in_tree "rm -rf build/package && scripts/package.sh" >"$logs/$step-again.log" 2>&1 || fail "the second package build failed"
[ "$(sha256sum <"$root$deb")" = "$first" ] || fail "the second build from the same tree made other bytes"
say "package command: $(basename "$deb"), the same bytes from a second clean build"
say "Depends: $(as_user dpkg-deb -f "$deb" Depends)"
as_user lintian --pedantic --info --display-experimental "$deb" >"$logs/lintian.log" 2>&1 || true
as_user lintian --fail-on error,warning "$deb" >/dev/null 2>&1 || { cat "$logs/lintian.log"; fail "lintian"; }
say "lintian: $(grep -c '^E:' "$logs/lintian.log" || true) errors, $(grep -c '^W:' "$logs/lintian.log" || true) warnings, all tags shown:"
sed 's/^/    /' "$logs/lintian.log"

step=install
snapshot() {
    chroot "$root" bash -c 'find /usr /etc /opt /var/lib/dpkg/info -xdev \
        -not -path /etc/ld.so.cache -not -name "*.pyc" 2>/dev/null | sort' >"$logs/files-$1.txt"
}
snapshot before
as_user sudo DEBIAN_FRONTEND=noninteractive apt-get install -y "$deb" >"$logs/$step.log" 2>&1 ||
    fail "apt install of the package"
entry=$root/usr/share/applications/bramtove.desktop
[ -f "$entry" ] || fail "no menu entry installed"
say "installed: $(chroot "$root" dpkg -L bramtove | wc -l) paths"

step=menu-entry
# A terminal folder where Wine keeps it, as a new user has it.
wine_folder="$home/.wine/drive_c/Program Files/TarnVek"
as_user mkdir -p "$wine_folder"
as_user cp -r "$home/bramtove/examples/terminal/." "$wine_folder/"
command=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUick]//g')
start_display menu
as_user_job bash -c "cd $home && exec $command" >"$logs/$step.log" 2>&1 &
program_pid=$!
wait_window "BRAMTOve - Terminal Folder" 60
shot first-run
say "menu entry ($command): the first-run window shows"
DISPLAY=":$DISPLAY_NUMBER" xdotool windowfocus --sync "$window" key --clearmodifiers Return
wait_window "BRAMTOve - Script Message Writer" 60
shot menu-entry
remembered=$(sed -n 's/^TerminalFolder=//p' "$root$home/.config/bramtove/bramtove.conf" 2>/dev/null || true)
[ "$remembered" = "$wine_folder" ] || fail "the folder taken: '$remembered', not the Wine prefix's"
say "Enter took the folder found under Wine ($wine_folder): the main window shows, the folder is remembered"
stop_program
stop_display

step=purge
as_user sudo DEBIAN_FRONTEND=noninteractive apt-get purge -y bramtove >"$logs/$step.log" 2>&1 || fail "apt-get purge"
as_user sudo DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y >>"$logs/$step.log" 2>&1 ||
    fail "apt-get autoremove"
snapshot after
! chroot "$root" dpkg-query -W bramtove >/dev/null 2>&1 || fail "dpkg still knows bramtove"
diff -u "$logs/files-before.txt" "$logs/files-after.txt" >"$logs/files.diff" ||
    fail "files differ after purge: $(cat "$logs/files.diff")"
say "removed and purged: no file left that was not there before"
say "fresh root check passed (tree $commit)"
