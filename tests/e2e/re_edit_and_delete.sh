# A saved message re-edited and saved again is the same file; deleting it
# removes it; a delete that cannot happen says so and keeps the message.
source "$(dirname "$0")/lib.sh"

# Waits until no visible window has exactly this caption (searches ignore
# case, so "Delete" would find "DELETE" too).
shown() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}
wait_gone() {
    local n=0
    while shown "$1"; do
        sleep 0.1; n=$((n + 1)); [ $n -lt 100 ] || e2e_fail "\"$1\" is still open"
    done
}

# Opens a picker with its access key and picks the first message, which is
# highlighted as the window opens, with Enter.
pick_first() {
    local key=$1 caption=$2
    e2e_focus "$E2E_WINDOW"
    e2e_key "$key"
    e2e_focus "$(e2e_wait_window "$caption")"
    e2e_key Return
    wait_gone "$caption"
}

save() {
    e2e_focus "$E2E_WINDOW"
    e2e_key alt+s
    e2e_wait_window "SAVE MESSAGE" >/dev/null
    e2e_key Return
    wait_gone "SAVE MESSAGE"
}

e2e_start
e2e_write_message "q0abc" "Test" "Hello" "World"
e2e_key Return
save
saved='Test\r\n\r\nHello\r\nWorld\r\n\r\n'
e2e_expect_bytes TEXT/Q0ABC.MES "$saved"

# Re-edited and saved twice without a change: the same bytes each time.
for round in 1 2; do
    pick_first alt+e "Re-Edit"
    save
    e2e_expect_bytes TEXT/Q0ABC.MES "$saved"
done

# The arrow keys and End move the highlight without loading; Esc closes the
# re-edit window and nothing else.
e2e_focus "$E2E_WINDOW"
e2e_key alt+e
e2e_focus "$(e2e_wait_window "Re-Edit")"
e2e_key End Up Down
shown "Re-Edit" || e2e_fail "a movement key closed the re-edit window"
e2e_screenshot re_edit_highlight
e2e_key Escape
wait_gone "Re-Edit"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Esc in the re-edit window ended the program"
e2e_wait_window "$E2E_MAIN_CAPTION" >/dev/null

# Deleted after Yes; the other message stays.
pick_first alt+d "Delete"
e2e_wait_window "DELETE" >/dev/null
e2e_key Return
wait_gone "DELETE"
# The file goes once the answer is handled, which may be a moment after the
# box has gone: the checks wait for what they expect.
e2e_poll 10 "Q0ABC.MES was not deleted" test ! -e "$E2E_FOLDER/TEXT/Q0ABC.MES"
[ -f "$E2E_FOLDER/TEXT/Q0XYZ.MES" ] || e2e_fail "Q0XYZ.MES went too"
waiting=$(cat "$E2E_FOLDER/TEXT/Q0XYZ.MES"; echo x)

# A delete that cannot happen: a folder has taken the file's name by the time
# Yes is pressed.
pick_first alt+d "Delete"
e2e_wait_window "DELETE" >/dev/null
rm "$E2E_FOLDER/TEXT/Q0XYZ.MES"
mkdir -p "$E2E_FOLDER/TEXT/Q0XYZ.MES/inside"
e2e_key Return
e2e_wait_window "DELETE" >/dev/null
e2e_screenshot "$E2E_WORK/delete_failed.png" # kept with E2E_KEEP=1
e2e_key Return
wait_gone "DELETE"
# The message is still loaded: once the folder is gone it saves as it was.
rm -r "$E2E_FOLDER/TEXT/Q0XYZ.MES"
save
e2e_poll 10 "Q0XYZ.MES was not saved again" test -f "$E2E_FOLDER/TEXT/Q0XYZ.MES"
[ "$(cat "$E2E_FOLDER/TEXT/Q0XYZ.MES"; echo x)" = "$waiting" ] || e2e_fail "Q0XYZ.MES changed"

e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
