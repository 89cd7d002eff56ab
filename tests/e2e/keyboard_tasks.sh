# Pasting, pasting a file and the about window with the keyboard alone, each
# step on the control the keys left the focus on: after "Paste File" the
# message text has the focus again without a click, and after the about window
# the message goes on. The saved message holds every piece in order.
source "$(dirname "$0")/lib.sh"
a_text_file() { printf 'from a file\r\nits second line\r\n' >"$E2E_FOLDER/notes.txt"; }
E2E_PREPARE=a_text_file
e2e_start
printf 'pasted words' | xclip -selection clipboard -i
e2e_write_message "q0abc" "Keys only" "Hi "
e2e_key alt+p Return
e2e_key alt+f
dialog=$(e2e_wait_window "Paste File")
e2e_focus "$dialog"
# The name box has the focus; the ending comes by itself and in any case.
e2e_type "notes"
e2e_key Return
e2e_wait_gone "Paste File"
# No focusing by the test here: the program gives the focus back itself.
e2e_type "PS"
e2e_key alt+b
about=$(e2e_wait_window "About BRAMTOve")
e2e_focus "$about"
e2e_key Escape
e2e_wait_gone "About BRAMTOve"
e2e_focus "$E2E_WINDOW"
e2e_type " after"
e2e_key alt+s
e2e_answer "SAVE MESSAGE" Return
e2e_expect_bytes TEXT/Q0ABC.MES 'Keys only\r\n\r\nHi pasted words\r\nfrom a file\r\nits second line\r\nPS after\r\n'
echo "ok"
