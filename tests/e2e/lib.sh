# The end-to-end harness: the real program under its own Xvfb, on a copy of the
# demo terminal folder, worked with real keys and clicks through xdotool.
#
# A test sources this file, calls e2e_start, works the program, checks what it
# wrote, and ends; the trap stops the program and the display.
set -euo pipefail

E2E_PROGRAM=${E2E_PROGRAM:?E2E_PROGRAM names the program to start}
E2E_SOURCE=${E2E_SOURCE:?E2E_SOURCE names the source tree}
E2E_WORK=$(mktemp -d)
E2E_FOLDER="$E2E_WORK/terminal"
E2E_MAIN_CAPTION="BRAMTOve - Script Message Writer For Tarnvek."
E2E_PID=""
E2E_XVFB=""

e2e_cleanup() {
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
}
trap e2e_cleanup EXIT

e2e_fail() {
    echo "FAIL: $*" >&2
    e2e_screenshot failure || true
    exit 1
}

# Starts a display of its own and the program on a fresh copy of the demo folder.
# Set E2E_PREPARE to a function name to change the folder before the start.
e2e_start() {
    e2e_display
    "$E2E_PROGRAM" --folder "$E2E_FOLDER" "$@" >"$E2E_WORK/program.log" 2>&1 &
    E2E_PID=$!
    E2E_WINDOW=$(e2e_wait_window "$E2E_MAIN_CAPTION")
    e2e_focus "$E2E_WINDOW"
}

# The demo folder copied and a display started, with no program yet.
e2e_display() {
    cp -r "$E2E_SOURCE/examples/terminal" "$E2E_FOLDER"
    mkdir -p "$E2E_WORK/runtime" && chmod 700 "$E2E_WORK/runtime"
    [ -n "${E2E_PREPARE:-}" ] && "$E2E_PREPARE"
    exec 9<> "$E2E_WORK/displayfd"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    local n=0
    while [ ! -s "$E2E_WORK/displayfd" ]; do
        sleep 0.05; n=$((n + 1)); [ $n -lt 200 ] || e2e_fail "Xvfb did not start"
    done
    export DISPLAY=":$(head -n1 "$E2E_WORK/displayfd")"
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    export QT_QPA_PLATFORM=xcb
    export XDG_CONFIG_HOME="$E2E_WORK/config"
}

# Prints the id of the first visible window with exactly this caption.
e2e_wait_window() {
    local caption=$1 n=0 id
    while :; do
        id=$(xdotool search --onlyvisible --name "^$(printf '%s' "$caption" | sed 's/[].[*^$()+?{}|\\]/\\&/g')\$" 2>/dev/null | head -n1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1; n=$((n + 1))
        [ $n -lt 150 ] || e2e_fail "no window \"$caption\""
    done
}

# Without a window manager the input focus is set directly.
e2e_focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.2
}

# Keys by their X names, as xdotool takes them: Return, Escape, alt+s, Tab ...
e2e_key() {
    xdotool key --delay 40 "$@"
    sleep 0.3
}

# Types text as typed on a keyboard.
e2e_type() {
    xdotool type --delay 20 -- "$1"
    sleep 0.3
}

# A click at x, y inside a window (the main window when no id is given).
e2e_click() {
    local x=$1 y=$2 window=${3:-$E2E_WINDOW}
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.3
}

# Waits for the program to end by itself; fails after the timeout (seconds).
e2e_wait_exit() {
    local timeout=${1:-10} n=0
    while kill -0 "$E2E_PID" 2>/dev/null; do
        sleep 0.1; n=$((n + 1))
        [ $n -lt $((timeout * 10)) ] || e2e_fail "the program did not end"
    done
    wait "$E2E_PID" || true
    E2E_PID=""
}

# Compares a file of the terminal folder with bytes given as a printf format.
# The program writes after the key that asked for it has been handled, so the
# file is waited for (up to 10 s) before it is compared.
e2e_expect_bytes() {
    local file="$E2E_FOLDER/$1" format=$2 n=0
    while ! cmp -s "$file" <(printf "$format") && [ $n -lt 100 ]; do
        sleep 0.1; n=$((n + 1))
    done
    [ -f "$file" ] || e2e_fail "no file $1"
    if ! cmp -s "$file" <(printf "$format"); then
        echo "expected:" >&2; printf "$format" | od -c >&2
        echo "found:" >&2; od -c "$file" >&2
        e2e_fail "$1 differs"
    fi
}

e2e_screenshot() {
    local name=$1
    if command -v import >/dev/null 2>&1; then
        import -window root "$E2E_WORK/$name.png" 2>/dev/null && echo "screenshot: $E2E_WORK/$name.png"
    fi
}
