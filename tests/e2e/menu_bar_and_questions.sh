# Real keys and clicks on the paths the toolkit's own handling decides: Alt
# pressed and released then Esc only leaves the menu bar; Alt released then an
# item's letter runs the item; Alt with a letter that is no access key types
# nothing; a double click in the Delete picker does not answer the question
# its first click asked.
source "$(dirname "$0")/lib.sh"

e2e_start
e2e_type "q0abc"
e2e_key Tab
e2e_type "Subj"
e2e_key alt+w
e2e_key alt Escape
# Still running, asking nothing: the subject typed is kept.
e2e_key alt b
e2e_focus "$(e2e_wait_window "About BRAMTOve")"
e2e_running || e2e_fail "the program ended at Esc on the menu bar"
e2e_window_gone "SAVE MESSAGE WARNING" || e2e_fail "Esc on the menu bar asked to leave"
e2e_key Escape
e2e_wait_gone "About BRAMTOve"

# Save it, so that the subject's bytes show what Alt+W typed.
e2e_focus "$E2E_WINDOW"
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return
e2e_expect_bytes "TEXT/Q0ABC.MES" 'Subj\r\n\r\n\r\n'

# Where the question's Yes shows: a first pick, answered No.
e2e_focus "$E2E_WINDOW"
e2e_key alt+d
picker=$(e2e_wait_window "Delete")
e2e_focus "$picker"
xdotool mousemove --window "$picker" 40 40 click 1
box=$(e2e_wait_window "DELETE")
eval "$(xdotool getwindowgeometry --shell "$box")"
# Yes is the first of the two buttons at the box's lower right.
yes_x=$((X + WIDTH - 140)) yes_y=$((Y + HEIGHT - 23))
e2e_answer "DELETE" Escape

# The picker again, its first row where Yes will show, double-clicked there.
e2e_focus "$E2E_WINDOW"
e2e_key alt+d
picker=$(e2e_wait_window "Delete")
xdotool windowmove --sync "$picker" $((yes_x - 40)) $((yes_y - 40))
e2e_focus "$picker"
xdotool mousemove --sync "$yes_x" "$yes_y" click --repeat 2 --delay 80 1
# The box is still there for the operator's own answer, and No keeps the file.
e2e_answer "DELETE" Escape
[ -f "$E2E_FOLDER/TEXT/Q0ABC.MES" ] || e2e_fail "the double click deleted the message"
echo "ok"
