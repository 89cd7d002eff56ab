# The script wizard run to a saved script for each of the seven station types
# with the keyboard alone: Tab and Shift+Tab to a control, Space to press it,
# the arrows round the station types. Each page change leaves the focus on the
# page in front, so the same keys serve every run; each script is compared
# byte for byte with its golden file.
source "$(dirname "$0")/lib.sh"
e2e_start
golden=$E2E_SOURCE/tests/fixtures/scripts
# The saved file is the script text the golden file holds, then a line end.
same_script() { cmp -s "$1" <(cat "$2"; printf '\r\n'); }

# type, golden file, Shift+Tab presses from Back to the shifted F key, title,
# call sign, arrows from the station type Tab reaches first ("  KPC3").
runs=(
    "TARNVEK tarnvek-plain.txt 1 Send_q0abc q0abc Up Up"
    "TNC2 tnc2-plain.txt 7 Send_q1tnc q1tnc Up"
    "KPC3 kpc3-plain.txt 6 Send_q2kpc q2kpc space"
    "PK12 pk12-plain.txt 5 Send_q3pk q3pk Down Down"
    "BBS bbs-plain.txt 4 Send_q4bbs q4bbs Down"
    "KAM kam-plain.txt 3 Send_q5kam q5kam Down Down Down"
    "SALLY sally-plain.txt 2 Send_q6sal q6sal Down Down Down Down"
)
for run in "${runs[@]}"; do
    read -r type file back title call arrows <<<"$run"
    e2e_focus "$E2E_WINDOW"
    e2e_key alt+z
    w1=$(e2e_wait_window "Script Wizard")
    e2e_focus "$w1"
    # Page 1 opens with the focus on Back; the shifted keys lie before it,
    # and Tab goes on from them round to Back and Next.
    for ((i = 0; i < back; i++)); do e2e_key shift+Tab; done
    e2e_key space
    for ((i = 0; i <= back; i++)); do e2e_key Tab; done
    e2e_key space                 # Next: the title box has the focus
    e2e_type "${title//_/ }"
    e2e_key shift+Tab space       # Next: the call-sign box
    e2e_type "$call"
    e2e_key shift+Tab space       # Next: the port question, Back focused
    e2e_key Tab Tab Tab space     # No: the log page, its box focused
    e2e_key shift+Tab space       # Next, to the second window
    e2e_poll 10 "the first wizard window stayed ($type)" e2e_unmapped "$w1"
    w2=$(e2e_wait_window "Script Wizard")
    e2e_focus "$w2"
    # Back has the focus; Tab, Tab enters the station types.
    # shellcheck disable=SC2086
    e2e_key Tab Tab $arrows
    e2e_key Tab Tab Tab space     # round to Next: the summary, Back focused
    e2e_key Tab space             # Finish: the review box focused
    e2e_key Tab Tab space         # Save
    e2e_answer "CHECK SCRIPT FILE" Return
    name=$(printf '%s' "$call" | tr '[:lower:]' '[:upper:]').TXT
    e2e_poll 10 "SCRIPTS/$name is not $file" same_script "$E2E_FOLDER/SCRIPTS/$name" "$golden/$file"
    e2e_wait_gone "Script Wizard"
done
[ "$(ls "$E2E_FOLDER/SCRIPTS" | wc -l)" -eq 7 ] || e2e_fail "stray files in SCRIPTS"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
