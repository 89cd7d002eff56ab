# With the lock a link to /dev/null, twenty starts at once still leave one
# window: the link is replaced by a lock file, every other start hands over to
# the one copy, and what is added in it is all in bramtove.dat at the end.
source "$(dirname "$0")/lib.sh"

link_lock() { ln -s /dev/null "$E2E_WORK/runtime/bramtove.lock"; }
E2E_PREPARE=link_lock
e2e_display
pids=()
for i in $(seq 20); do
    "$E2E_PROGRAM" --folder "$E2E_FOLDER" >"$E2E_WORK/start$i.log" 2>&1 &
    pids+=($!)
done
E2E_WINDOW=$(e2e_wait_window "$E2E_MAIN_CAPTION")
ended=0
for n in $(seq 300); do
    ended=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || ended=$((ended + 1)); done
    [ $ended -ge 19 ] && break
    sleep 0.1
done
[ $ended -eq 19 ] || e2e_fail "$ended of twenty starts ended"
for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
        E2E_PID=$pid
    else
        wait "$pid" || e2e_fail "a later start ended with $?"
    fi
done
windows=$(xdotool search --onlyvisible --name "^$E2E_MAIN_CAPTION\$" | wc -l)
[ "$windows" -eq 1 ] || e2e_fail "$windows main windows"
[ -f "$E2E_WORK/runtime/bramtove.lock" ] && [ ! -L "$E2E_WORK/runtime/bramtove.lock" ] ||
    e2e_fail "the link was not replaced by a lock file"
[ -c /dev/null ] || e2e_fail "/dev/null was touched"

add_call() {
    e2e_focus "$E2E_WINDOW"
    e2e_key alt+c
    local editor
    editor=$(e2e_wait_window "Enter New Calls")
    e2e_focus "$editor"
    e2e_type "$1"
    e2e_key Return
    e2e_answer "CHECK CALL" Return
    e2e_focus "$editor"
    e2e_key Escape
    e2e_wait_gone "Enter New Calls"
}
add_call q0aaa
# One more start meanwhile hands over and writes nothing.
timeout 20 "$E2E_PROGRAM" --folder "$E2E_FOLDER" || e2e_fail "a later start ended with $?"
add_call q0bbb
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
e2e_expect_bytes bramtove.dat 'Q0ABC\r\nQ0XYZ\r\nQ0DEF\r\nQ0KLM\r\nQ0BRA\r\nQ0AAA\r\nQ0BBB\r\n'
echo "ok"
