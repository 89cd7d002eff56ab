# "Select Signature" worked with the mouse: the right and middle buttons pick
# nothing, and a double-click on a file inserts it once and ends there: the
# second click selects no word of the message text beneath the window, so the
# text typed next replaces nothing.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_write_message "q0abc" "Test"
for line in 1 2 3 4 5 6 7 8 9 10 11 12; do
    e2e_type "word word word word word word word word word word word word"
    e2e_key Return
done
e2e_key alt+a
sig=$(e2e_wait_window "Select Signature")
# The rows of the list, 13 pixels high, start 33 pixels below the menu bar;
# the window's first row is short.sig, the second standard.sig.
eval "$(xdotool getwindowgeometry --shell "$sig")"
menu=$((HEIGHT - 226))
first_y=$((menu + 33 + 6))
second_y=$((first_y + 13))
# The clicks are handled in order: a window that one of them closed is gone by
# the time the next is aimed at it (and what it inserted shows in the file).
click_list() {
    xdotool mousemove --window "$sig" 40 "$@" 2>/dev/null ||
        e2e_fail "a right or middle click closed the signature window"
}
click_list "$second_y" click 3
click_list "$second_y" click 2
click_list "$first_y" click --repeat 2 --delay 90 1
e2e_wait_gone "Select Signature"
e2e_focus "$E2E_WINDOW"
e2e_type "PS"
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return

message() {
    printf 'Test\r\n\r\n'
    for line in 1 2 3 4 5 6 7 8 9 10 11 12; do
        printf 'word word word word word word word word word word word word\r\n'
    done
    printf 'Best regards,\r\nAlex\r\nQ0DEMO @ Q0BBS\r\nPS\r\n'
}
e2e_expect_bytes TEXT/Q0ABC.MES "$(message | sed 's/\r/\\r/g' | awk '{printf "%s\\n", $0}')"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
