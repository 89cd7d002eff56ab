# Started without --folder and with no terminal files beside the program, the
# program asks for the terminal folder once: Cancel ends it with nothing
# written; a folder chosen is remembered and used at the next start.
source "$(dirname "$0")/lib.sh"
e2e_display
FIRST_RUN_CAPTION="BRAMTOve - Terminal Folder"

e2e_launch
e2e_focus "$(e2e_wait_window "$FIRST_RUN_CAPTION")"
e2e_key Escape
e2e_wait_exit 10
[ ! -e "$XDG_CONFIG_HOME" ] || e2e_fail "Cancel wrote $(find "$XDG_CONFIG_HOME")"

e2e_launch
e2e_focus "$(e2e_wait_window "$FIRST_RUN_CAPTION")"
e2e_key alt+c
e2e_focus "$(e2e_wait_window "Choose The Terminal Folder")"
e2e_type "$E2E_FOLDER"
e2e_key Return
e2e_focus "$(e2e_wait_window "$E2E_MAIN_CAPTION")"
grep -qx "TerminalFolder=$E2E_FOLDER" "$XDG_CONFIG_HOME/bramtove/bramtove.conf" ||
    e2e_fail "the folder was not remembered"
e2e_key Escape
e2e_wait_exit 10

# The next start opens on the folder chosen, and --folder leaves the choice alone.
e2e_launch
e2e_focus "$(e2e_wait_window "$E2E_MAIN_CAPTION")"
e2e_key Escape
e2e_wait_exit 10
mkdir "$E2E_WORK/other"
e2e_launch --folder "$E2E_WORK/other"
e2e_focus "$(e2e_wait_window "$E2E_MAIN_CAPTION")"
e2e_key Escape
e2e_wait_exit 10
grep -qx "TerminalFolder=$E2E_FOLDER" "$XDG_CONFIG_HOME/bramtove/bramtove.conf" ||
    e2e_fail "--folder changed the remembered folder"
echo "ok"
