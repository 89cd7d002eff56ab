# Ten starts at the same moment leave exactly one window; every other start ends
# with status 0.
source "$(dirname "$0")/lib.sh"
e2e_display
pids=()
for i in $(seq 10); do
    "$E2E_PROGRAM" --folder "$E2E_FOLDER" >"$E2E_WORK/start$i.log" 2>&1 &
    pids+=($!)
done
E2E_WINDOW=$(e2e_wait_window "$E2E_MAIN_CAPTION")
# Nine end with 0; the one left is the copy that shows the window.
ended=0
for n in $(seq 300); do
    ended=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || ended=$((ended + 1)); done
    [ $ended -ge 9 ] && break
    sleep 0.1
done
[ $ended -eq 9 ] || e2e_fail "$ended of ten starts ended"
for pid in "${pids[@]}"; do
    if kill -0 "$pid" 2>/dev/null; then
        E2E_PID=$pid
    else
        wait "$pid" || e2e_fail "a later start ended with $?"
    fi
done
windows=$(xdotool search --onlyvisible --name "^$E2E_MAIN_CAPTION\$" | wc -l)
[ "$windows" -eq 1 ] || e2e_fail "$windows main windows"
[ "$(xdotool getwindowpid "$E2E_WINDOW")" = "$E2E_PID" ] || e2e_fail "the window is not the running copy's"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
