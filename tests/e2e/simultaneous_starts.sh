# Ten starts at the same moment leave exactly one window; every other start ends
# with status 0.
source "$(dirname "$0")/lib.sh"
e2e_display
e2e_start_many 10
[ "$(xdotool getwindowpid "$E2E_WINDOW")" = "$E2E_PID" ] || e2e_fail "the window is not the running copy's"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
