# Saving with no TEXT folder is reported, writes nothing and keeps the message.
source "$(dirname "$0")/lib.sh"
remove_text_folder() { rm -rf "$E2E_FOLDER/TEXT"; }
E2E_PREPARE=remove_text_folder
e2e_start
e2e_write_message "q0abc" "Test" "Hello"
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return
# The report of the failed write, with its own OK button.
e2e_answer "SAVE MESSAGE" Return
e2e_wait_gone "SAVE MESSAGE"
[ ! -e "$E2E_FOLDER/TEXT" ] || e2e_fail "a TEXT folder appeared"
# The message text is still there: leaving asks whether it was saved.
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_answer "SAVE MESSAGE WARNING" Return
e2e_wait_exit 10
echo "ok"
