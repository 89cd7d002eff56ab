# A demo signature picked in "Select Signature" ends the message text with every
# placeholder filled, and is saved with the message.
source "$(dirname "$0")/lib.sh"
# The C locale names the month as date(1) does below.
export LC_ALL=C
e2e_start
e2e_write_message "q0abc" "Test" "Hello "
before=$(date +'%d %b %Y at %H:%M')
e2e_key alt+a
e2e_focus "$(e2e_wait_window "Select Signature")"
# The list has the focus with its first file (short.sig) highlighted; the keys
# move the highlight to standard.sig, the second, without picking, and Enter
# picks it.
e2e_key End Home Down
e2e_window_shown "Select Signature" || e2e_fail "a movement key picked a signature"
e2e_screenshot signature_highlight
e2e_key Return
after=$(date +'%d %b %Y at %H:%M')
# The window closed by itself and the message text has the focus again.
n=0
while xdotool search --onlyvisible --name '^Select Signature$' >/dev/null 2>&1; do
    sleep 0.1; n=$((n + 1)); [ $n -lt 50 ] || e2e_fail "the signature window stayed open"
done
e2e_type "PS"
e2e_key alt+s
e2e_wait_window "SAVE MESSAGE" >/dev/null
e2e_key Return

message() {
    printf 'Test\r\n\r\nHello 73 de Q0DEMO (Alex Morgan)\r\n'
    printf 'QTH: Little Harbour  Locator: IO91XX  WAB: SU00\r\nHome mailbox: Q0BBS\r\n'
    printf 'Written %s UTC with BRAMTOve V1.20\r\nPS\r\n' "$1"
}
file="$E2E_FOLDER/TEXT/Q0ABC.MES"
n=0
until [ -f "$file" ]; do
    sleep 0.1; n=$((n + 1)); [ $n -lt 50 ] || e2e_fail "no file TEXT/Q0ABC.MES"
done
if ! cmp -s "$file" <(message "$before") && ! cmp -s "$file" <(message "$after"); then
    echo "expected:" >&2; message "$after" | od -c >&2
    echo "found:" >&2; od -c "$file" >&2
    e2e_fail "TEXT/Q0ABC.MES differs"
fi
e2e_key Escape
e2e_wait_exit 10
echo "ok"
