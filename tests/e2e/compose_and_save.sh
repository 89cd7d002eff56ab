# A message typed and saved with the keyboard alone lands in TEXT byte for byte.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_write_message "q0abc" "Test" "Hello" "World"
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return
e2e_expect_bytes TEXT/Q0ABC.MES 'Test\r\n\r\nHello\r\nWorld\r\n'
# The composition was emptied, so Esc leaves without a question.
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
