# The end-to-end harness: the real program under its own Xvfb, on a copy of the
# demo terminal folder, worked with real keys and clicks through xdotool.
#
# A test sources this file, calls e2e_start, works the program, checks what it
# wrote, and ends; the trap stops the program and the display. Nothing sleeps a
# fixed time: keys and clicks are queued in order, and every check polls for
# what it expects (a window, a file, a line of output) until a deadline.
set -euo pipefail

E2E_PROGRAM=${E2E_PROGRAM:?E2E_PROGRAM names the program to start}
E2E_SOURCE=${E2E_SOURCE:?E2E_SOURCE names the source tree}
# Where a failing test keeps its logs and screenshot (CTest names one per test).
E2E_RESULTS=${E2E_RESULTS:-}
E2E_WORK=$(mktemp -d)
E2E_FOLDER="$E2E_WORK/terminal"
E2E_MAIN_CAPTION="BRAMTOve - Script Message Writer For Tarnvek."
E2E_PID=""
E2E_XVFB=""
E2E_DISPLAY="" # set once the display is ours
[ -z "$E2E_RESULTS" ] || rm -rf "$E2E_RESULTS"

# On any failure (e2e_fail, or a command that failed under set -e) the screen
# is taken while the program still shows it, and the logs are kept and shown.
e2e_cleanup() {
    local status=$?
    [ $status -eq 0 ] || e2e_keep_failure
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null || true
    [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null || true
    wait 2>/dev/null || true
    if [ -n "${E2E_KEEP:-}" ]; then echo "kept $E2E_WORK"; else rm -rf "$E2E_WORK"; fi
    exit $status
}
trap e2e_cleanup EXIT

# A failure inside $(...) ends the test itself too, not only that subshell:
# "e2e_focus "$(e2e_wait_window ...)"" must not go on without its window.
E2E_SHELL=$$
trap 'exit 1' USR1
e2e_fail() {
    echo "FAIL: $*" >&2
    [ "$BASHPID" = "$E2E_SHELL" ] || kill -USR1 "$E2E_SHELL"
    exit 1
}

e2e_keep_failure() {
    local keep=${E2E_RESULTS:-$E2E_WORK/failed} log
    mkdir -p "$keep"
    if [ -n "$E2E_DISPLAY" ] && e2e_display_answers; then
        if e2e_screenshot "$keep/screenshot.png"; then
            echo "screenshot: $keep/screenshot.png" >&2
        else
            echo "no screenshot could be taken" >&2
        fi
    else
        echo "no screenshot: the display is gone" >&2
    fi
    for log in "$E2E_WORK"/*.log; do
        [ -f "$log" ] || continue
        cp "$log" "$keep/"
        echo "----- $(basename "$log") (kept as $keep/$(basename "$log")) -----" >&2
        cat "$log" >&2
    done
    [ -n "$E2E_RESULTS" ] || E2E_KEEP=1
}

# Starts a display of its own and the program on a fresh copy of the demo folder.
# Set E2E_PREPARE to a function name to change the folder before the start.
# E2E_FILE_BLOCKS limits the size of the files the program may write (in
# 1024-byte blocks), with the signal for it ignored: write() then fails part
# way with EFBIG, as on a full disk.
e2e_start() {
    e2e_display
    e2e_display_answers || e2e_fail "the display $DISPLAY no longer answers"
    (
        if [ -n "${E2E_FILE_BLOCKS:-}" ]; then trap '' XFSZ; ulimit -f "$E2E_FILE_BLOCKS"; fi
        exec "$E2E_PROGRAM" --folder "$E2E_FOLDER" "$@"
    ) >>"$E2E_WORK/program.log" 2>&1 &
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
    # No reset when the last client leaves: a program started while the server
    # was resetting would find no display.
    Xvfb -displayfd 9 -screen 0 "${E2E_SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    exec 9>&-
    e2e_poll 30 "Xvfb did not start" e2e_display_number
    E2E_DISPLAY=":$(head -n1 "$E2E_WORK/displayfd")"
    export DISPLAY=$E2E_DISPLAY
    # The number is the server's word that it listens; the program starts only
    # once a client of its own has been answered there.
    e2e_poll 30 "the display $DISPLAY does not answer" e2e_display_answers
    export XDG_RUNTIME_DIR="$E2E_WORK/runtime"
    export QT_QPA_PLATFORM=xcb
    export XDG_CONFIG_HOME="$E2E_WORK/config"
    # A session bus address at which no bus listens, as on a desktop without
    # an accessibility bus: without any address the toolkit would fork a bus
    # launcher from the running program, and in the sanitizer build a child
    # forked while another thread allocates can hang before it runs anything.
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_WORK/no-session-bus"
}

# True once Xvfb has written its display number, a whole line; fails the test
# when Xvfb has ended instead.
e2e_display_number() {
    e2e_server_alive || e2e_fail "Xvfb ended before it took a display"
    # $(...) drops the final line end, so a whole line leaves nothing.
    [ -s "$E2E_WORK/displayfd" ] && [ -z "$(tail -c1 "$E2E_WORK/displayfd")" ]
}

e2e_server_alive() { [ -n "$E2E_XVFB" ] && kill -0 "$E2E_XVFB" 2>/dev/null; }

# The server is alive and a client is answered on the display.
e2e_display_answers() {
    e2e_server_alive && xdpyinfo >/dev/null 2>&1 && xdotool getdisplaygeometry >/dev/null 2>&1
}

# Starts the program in the background, its output added to program.log,
# after a last look that the display still answers.
e2e_launch() {
    e2e_display_answers || e2e_fail "the display $DISPLAY no longer answers"
    "$E2E_PROGRAM" "$@" >>"$E2E_WORK/program.log" 2>&1 &
    E2E_PID=$!
}

# Runs a command every tenth of a second until it succeeds; fails with the
# message once the deadline (seconds) has passed.
e2e_poll() {
    local seconds=$1 message=$2 n=0
    shift 2
    until "$@"; do
        sleep 0.1; n=$((n + 1))
        [ $n -lt $((seconds * 10)) ] || e2e_fail "$message"
    done
}

e2e_window_id() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[].[*^$()+?{}|\\]/\\&/g')\$" 2>/dev/null | head -n1
}

e2e_window_shown() { [ -n "$(e2e_window_id "$1")" ]; }
e2e_window_gone() { ! e2e_window_shown "$1"; }

# Prints the id of the first visible window with exactly this caption; a
# program that ends first fails the test at once.
e2e_wait_window() {
    e2e_poll 30 "no window \"$1\"" e2e_window_or_end "$1"
    e2e_window_id "$1"
}

e2e_window_or_end() {
    e2e_window_shown "$1" && return 0
    if [ -n "$E2E_PID" ] && ! kill -0 "$E2E_PID" 2>/dev/null; then
        e2e_fail "the program ended before the window \"$1\" was shown"
    fi
    return 1
}

# Waits until no visible window has this caption.
e2e_wait_gone() {
    e2e_poll 10 "the window \"$1\" stayed" e2e_window_gone "$1"
}

# Answers the box with this caption by a key, once it is up and has the focus,
# and waits until it has gone: a box that follows with the same caption is a
# window of its own.
e2e_answer() {
    local id
    id=$(e2e_wait_window "$1")
    e2e_focus "$id"
    e2e_key "$2"
    e2e_poll 10 "the window \"$1\" stayed" e2e_unmapped "$id"
}

e2e_unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable"; }

# Without a window manager the input focus is set directly; --sync waits
# until the window has it (bounded, so a window that never takes it fails
# the test with its logs rather than running into CTest's time limit).
e2e_focus() {
    [ -n "$1" ] || e2e_fail "no window to focus"
    timeout 30 xdotool windowfocus --sync "$1" || e2e_fail "the window $1 did not take the focus"
}

# Keys by their X names, as xdotool takes them: Return, Escape, alt+s, Tab ...
e2e_key() {
    xdotool key --delay 40 "$@"
}

# Types text as typed on a keyboard.
e2e_type() {
    xdotool type --delay 20 -- "$1"
}

# Writes a message from the keyboard, from the call box where the focus rests
# at start: the call sign, Tab, the subject, Return into the message text,
# then each line given, with Return between them (none after the last).
e2e_write_message() {
    local call=$1 subject=$2 first=1 line
    shift 2
    e2e_type "$call"
    e2e_key Tab
    e2e_type "$subject"
    e2e_key Return
    for line in "$@"; do
        [ $first -eq 1 ] || e2e_key Return
        first=0
        e2e_type "$line"
    done
}

# A click at x, y inside a window (the main window when no id is given).
e2e_click() {
    local x=$1 y=$2 window=${3:-$E2E_WINDOW}
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

e2e_running() { kill -0 "$E2E_PID" 2>/dev/null; }
e2e_ended() { ! e2e_running; }

# Waits for the program to end by itself; fails after the timeout (seconds).
e2e_wait_exit() {
    e2e_poll "${1:-10}" "the program did not end" e2e_ended
    wait "$E2E_PID" || true
    E2E_PID=""
}

# Waits until the program's output holds this text.
e2e_wait_log() {
    e2e_poll 10 "the program never said: $1" grep -qF -- "$1" "$E2E_WORK/program.log"
}

e2e_same_bytes() { [ -f "$E2E_FOLDER/$1" ] && cmp -s "$E2E_FOLDER/$1" <(printf "$2"); }

# Waits (up to 10 s) until a file of the terminal folder holds exactly the
# bytes given as a printf format: the program writes after the key that asked
# for it has been handled.
e2e_expect_bytes() {
    local file="$E2E_FOLDER/$1" format=$2 n=0
    until e2e_same_bytes "$1" "$format"; do
        sleep 0.1; n=$((n + 1))
        if [ $n -ge 100 ]; then
            echo "expected:" >&2; printf "$format" | od -c >&2
            echo "found:" >&2; od -c "$file" >&2 || true
            e2e_fail "$1 differs"
        fi
    done
}

# A picture of the whole screen, as PNG (or PPM, for a file named so).
e2e_screenshot() {
    ASAN_OPTIONS=detect_leaks=0 timeout 20 "${E2E_SCREENSHOT:?E2E_SCREENSHOT names the screenshot helper}" "$1" >/dev/null 2>&1
}

# Starts the program N times at the same moment on a display already there;
# waits for the one window and for the N-1 later starts to end, each with
# status 0, and checks that exactly one main window shows. E2E_PID is then the
# copy that runs, E2E_WINDOW its window.
e2e_start_many() {
    local count=$1 pids=() ended=0 pid windows
    for i in $(seq "$count"); do
        "$E2E_PROGRAM" --folder "$E2E_FOLDER" >"$E2E_WORK/start$i.log" 2>&1 &
        pids+=($!)
    done
    E2E_WINDOW=$(e2e_wait_window "$E2E_MAIN_CAPTION")
    for _ in $(seq 300); do
        ended=0
        for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || ended=$((ended + 1)); done
        [ $ended -ge $((count - 1)) ] && break
        sleep 0.1
    done
    [ $ended -eq $((count - 1)) ] || e2e_fail "$ended of $count starts ended"
    for pid in "${pids[@]}"; do
        if kill -0 "$pid" 2>/dev/null; then
            E2E_PID=$pid
        else
            wait "$pid" || e2e_fail "a later start ended with $?"
        fi
    done
    windows=$(xdotool search --onlyvisible --name "^$E2E_MAIN_CAPTION\$" | wc -l)
    [ "$windows" -eq 1 ] || e2e_fail "$windows main windows"
}
