# With the lock a link to /dev/null, twenty starts at once still leave one
# window: the link is replaced by a lock file, every other start hands over to
# the one copy, and what is added in it is all in bramtove.dat at the end.
source "$(dirname "$0")/lib.sh"

link_lock() { ln -s /dev/null "$E2E_WORK/runtime/bramtove.lock"; }
E2E_PREPARE=link_lock
e2e_display
e2e_start_many 20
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
