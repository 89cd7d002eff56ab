# A lock that cannot be taken (a folder holding a file at its name) stops the
# start: the reason on standard error and in a box on the display, status 1,
# no main window, and the folder and its file left as they were.
source "$(dirname "$0")/lib.sh"

folder_lock() {
    mkdir "$E2E_WORK/runtime/bramtove.lock"
    echo kept >"$E2E_WORK/runtime/bramtove.lock/kept"
}
E2E_PREPARE=folder_lock
e2e_display
"$E2E_PROGRAM" --folder "$E2E_FOLDER" >"$E2E_WORK/program.log" 2>&1 &
E2E_PID=$!
box=$(e2e_wait_window "BRAMTOVE")
e2e_screenshot refused
e2e_window_shown "$E2E_MAIN_CAPTION" && e2e_fail "a main window was shown"
e2e_focus "$box"
e2e_key Return
e2e_poll 10 "the program did not end" e2e_ended
status=0
wait "$E2E_PID" || status=$?
E2E_PID=""
[ "$status" -eq 1 ] || e2e_fail "the refused start ended with $status"
expected="bramtove: not started: only one copy may run, and the lock that decides it cannot be taken: $E2E_WORK/runtime/bramtove.lock is a folder holding files, not a lock file."
[ "$(cat "$E2E_WORK/program.log")" = "$expected" ] || e2e_fail "it said: $(cat "$E2E_WORK/program.log")"
[ "$(cat "$E2E_WORK/runtime/bramtove.lock/kept")" = kept ] || e2e_fail "the folder's file changed"
echo "ok"
