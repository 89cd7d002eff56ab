# A second start hands over to the running copy: it ends at once with status 0,
# leaves no window of its own and changes no file.
source "$(dirname "$0")/lib.sh"
e2e_start
before=$(cd "$E2E_FOLDER" && find . -type f -exec md5sum {} + | sort)
timeout 10 "$E2E_PROGRAM" --folder "$E2E_FOLDER" || e2e_fail "the second start did not end with 0"
# The second copy has ended, so any window of its own would be there by now.
windows=$(xdotool search --onlyvisible --name "^$E2E_MAIN_CAPTION\$" | wc -l)
[ "$windows" -eq 1 ] || e2e_fail "$windows main windows"
after=$(cd "$E2E_FOLDER" && find . -type f -exec md5sum {} + | sort)
[ "$before" = "$after" ] || e2e_fail "files changed"
# The first copy is still there and still takes keys: Esc ends it.
e2e_running || e2e_fail "the first copy ended"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
