# Saving over a waiting message when the disk fills up midway: the failure is
# reported, the old message stays byte for byte with nothing beside it, and
# the composition stays for another try.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || e2e_fail "xclip is needed to paste the long text"
old_message() { printf 'Old subject\r\n\r\nThe message that waits.\r\n' > "$E2E_FOLDER/TEXT/Q0ABC.MES"; }
E2E_PREPARE=old_message
E2E_FILE_BLOCKS=1
e2e_start
long=$(printf 'x%.0s' $(seq 1500))
printf '%s' "$long" | xclip -selection clipboard 2>/dev/null
e2e_write_message "q0abc" "Test"
e2e_key ctrl+v
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return   # Are You Sure?
e2e_answer "SAVE MESSAGE" Return   # the report of the failed write
e2e_expect_bytes TEXT/Q0ABC.MES 'Old subject\r\n\r\nThe message that waits.\r\n'
[ "$(ls -A "$E2E_FOLDER/TEXT" | tr "\n" " ")" = "Q0ABC.MES Q0XYZ.MES " ] || e2e_fail "stray files in TEXT: $(ls -A "$E2E_FOLDER/TEXT")"
# The composition is still there: leaving asks whether it was saved.
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_answer "SAVE MESSAGE WARNING" Return
e2e_wait_exit 10
echo "ok"
