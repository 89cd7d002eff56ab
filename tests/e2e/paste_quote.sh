# Three lines copied in another program come in quoted under "You Wrote:-".
source "$(dirname "$0")/lib.sh"
e2e_start
printf 'first line\nsecond line\n> third line\n' | xclip -selection clipboard -i
e2e_write_message "q0abc" "Quoted" "Hi"
e2e_key Return
e2e_key alt+q
e2e_key alt+s
e2e_wait_window "SAVE MESSAGE" >/dev/null
e2e_key Return
e2e_expect_bytes TEXT/Q0ABC.MES 'Quoted\r\n\r\nHi\r\nYou Wrote:-\r\n>first line\r\n>second line\r\n> third line\r\n\r\n'
echo "ok"
