# Call signs added and removed in the call-sign editor with the keyboard alone
# land in bramtove.dat byte for byte, in the order of addition.
source "$(dirname "$0")/lib.sh"

# Waits until no visible window has this caption.
wait_window_gone() {
    local n=0
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        sleep 0.1; n=$((n + 1))
        [ $n -lt 100 ] || e2e_fail "window \"$1\" still open"
    done
}

e2e_start
e2e_key alt+c
editor=$(e2e_wait_window "Enter New Calls")
e2e_focus "$editor"
e2e_type "q0new"
e2e_key Return
e2e_wait_window "CHECK CALL" >/dev/null
e2e_key Return
wait_window_gone "CHECK CALL"
e2e_expect_bytes bramtove.dat 'Q0ABC\r\nQ0XYZ\r\nQ0DEF\r\nQ0KLM\r\nQ0BRA\r\nQ0NEW\r\n'

# Without a window manager the closed box hands the focus back to no one.
e2e_focus "$editor"
e2e_type "q0xyz"
e2e_key alt+r
e2e_wait_window "REMOVE CALL" >/dev/null
e2e_key Return
wait_window_gone "REMOVE CALL"
e2e_expect_bytes bramtove.dat 'Q0ABC\r\nQ0DEF\r\nQ0KLM\r\nQ0BRA\r\nQ0NEW\r\n'

e2e_focus "$editor"
e2e_key Escape
wait_window_gone "Enter New Calls"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
e2e_expect_bytes bramtove.dat 'Q0ABC\r\nQ0DEF\r\nQ0KLM\r\nQ0BRA\r\nQ0NEW\r\n'
echo "ok"
