# FIFOs and a device in the place of the files read at start-up hold nothing
# up: the window comes, the files read as missing, and the settings file,
# which leads out of the folder, is not written: one line says so.
source "$(dirname "$0")/lib.sh"
special_files() {
    rm -f "$E2E_FOLDER"/{bramtove.dat,personal.txt,tarnvek.fon,bramtove.ini}
    mkfifo "$E2E_FOLDER/bramtove.dat" "$E2E_FOLDER/personal.txt" "$E2E_FOLDER/tarnvek.fon"
    ln -s /dev/zero "$E2E_FOLDER/bramtove.ini"
}
E2E_PREPARE=special_files
e2e_start
e2e_wait_log "bramtove: bramtove.ini was not written: The Name Leads Through A Link To /dev/zero, Outside "
[ "$(grep -c bramtove.ini "$E2E_WORK/program.log")" -eq 1 ] || e2e_fail "not one line on bramtove.ini"
[ -L "$E2E_FOLDER/bramtove.ini" ] && [ -p "$E2E_FOLDER/bramtove.dat" ] || e2e_fail "a special file was replaced"
# The window works: with no list and no font the text box still takes keys.
e2e_key Escape
e2e_wait_exit 10
echo "ok"
