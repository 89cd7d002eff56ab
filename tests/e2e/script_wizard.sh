# The whole script wizard with real keys and clicks: a save into a missing
# SCRIPTS folder is reported and keeps the script; once the folder is there the
# same script is saved, byte for byte.
source "$(dirname "$0")/lib.sh"

no_scripts_folder() { rm -rf "$E2E_FOLDER/SCRIPTS"; }
E2E_PREPARE=no_scripts_folder
e2e_start

# The id of the visible "Script Wizard" window other than $1, if there is one.
other_wizard_id() {
    xdotool search --onlyvisible --name '^Script Wizard$' 2>/dev/null | grep -vx "$1" | head -n1
}
other_wizard_shown() { [ -n "$(other_wizard_id "$1")" ]; }

# Pixel centres of the buttons (twips / 15).
NEXT="256 268"; F5="284 100"; SF2="212 180"; YES="120 132"; SALLY="240 156"

e2e_key alt+z
w1=$(e2e_wait_window "Script Wizard")
e2e_focus "$w1"
e2e_click $F5 "$w1"
e2e_click $SF2 "$w1"
e2e_click $NEXT "$w1"
e2e_type "Mail for Q0ABC"
e2e_click $NEXT "$w1"
e2e_type "q0abc"
e2e_click $NEXT "$w1"
e2e_click $YES "$w1"
e2e_type "2"
e2e_click $NEXT "$w1"
e2e_type "144.850Mhz/10dbw"
e2e_click $NEXT "$w1"

e2e_poll 10 "no second wizard window" other_wizard_shown "$w1"
w2=$(other_wizard_id "$w1")
e2e_focus "$w2"
e2e_click $SALLY "$w2"
e2e_click $NEXT "$w2"   # the summary
e2e_click $NEXT "$w2"   # Finish: the review page
e2e_click $NEXT "$w2"   # Save
e2e_answer "CHECK SCRIPT FILE" Return   # OK: not saved, no SCRIPTS folder
# The box came after the check for the folder, so none can appear later.
[ ! -e "$E2E_FOLDER/SCRIPTS" ] || e2e_fail "the SCRIPTS folder was created"
e2e_window_shown "Script Wizard" || e2e_fail "the wizard closed"

mkdir "$E2E_FOLDER/SCRIPTS"
e2e_focus "$w2"
e2e_click $NEXT "$w2"   # Save again
e2e_answer "CHECK SCRIPT FILE" Return   # Yes, ready to save

lines=(
    "HOTKEY F2S"
    "TITLE Mail for Q0ABC"
    ";This line only allowes the script to proceed if the file you want to send exists."
    'IF_EXIST $TARN_PATH\TEXT\Q0ABC.MES'
    ";This line puts an entry in the AUTOLOG.TXT"
    "LOG_FREQ 144.850Mhz/10dbw"
    ";This line disconnects the script if it is cancelled for any reason"
    "DIS_IF_CANCEL"
    ";Connect to Q0ABC. If you get a really fast connect then leave the WAICON out"
    "SEND c 2 Q0ABC"
    "WAITCON"
    ";Wait for his prompt, but abandon the script if we get the"
    ";prompt from a terminal window. (this assumes that TARNVEK is in the"
    ";prompt from the main TARNVEK screen and 'no PMS' is in the prompt from"
    ";the terminal window)."
    "WAITLINE PMS >"
    "SEND SP Q0ABC"
    "WAITLINE or * to cancel it."
    'SENDFILE $TARN_PATH\TEXT\Q0ABC.MES'
    "SEND /ex"
    ";Abandon if a disconnection occurres while sending the file"
    "EXIT_IF_DIS"
    ";Wait for the OK prompt"
    "WAITLINE PMS >"
    ";The file is definitely sent so kill it"
    'KILL $TARN_PATH\TEXT\Q0ABC.MES'
    ";Disconnect by sending 'b'"
    "SEND b"
    ""
)
format=""
for line in "${lines[@]}"; do
    line=${line//\\/\\\\}
    format+="${line//%/%%}\\r\\n"
done
e2e_expect_bytes SCRIPTS/Q0ABC.TXT "$format"
[ "$(ls -A "$E2E_FOLDER/SCRIPTS")" = "Q0ABC.TXT" ] || e2e_fail "stray files in SCRIPTS"

# Saving ends the wizard; the main window stays.
e2e_wait_gone "Script Wizard"
e2e_focus "$E2E_WINDOW"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
