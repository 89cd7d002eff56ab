# Text copied in another program while the message text has the focus is
# quoted by the next Alt+Q, with no trip out of the message text first.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_write_message "q0abc" "Copied" "Hi"
e2e_key Return
printf 'from elsewhere\n' | xclip -selection clipboard -i
# Once the other program owns the clipboard, the server has sent the news of
# it to this one ahead of any key that follows.
for _ in $(seq 100); do
    [ "$(xclip -selection clipboard -o 2>/dev/null)" = "from elsewhere" ] && break
    sleep 0.05
done
e2e_key alt+q
e2e_key alt+s
e2e_wait_window "SAVE MESSAGE" >/dev/null
e2e_key Return
e2e_expect_bytes TEXT/Q0ABC.MES 'Copied\r\n\r\nHi\r\nYou Wrote:-\r\n>from elsewhere\r\n\r\n'
echo "ok"
