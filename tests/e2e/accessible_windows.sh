# Every window read as a screen reader reads it, over the accessibility bus of
# a session bus of the test's own: each window is a frame or a dialog named by
# its caption, every control that takes the focus has its name (the golden
# lists of tests/fixtures/accessibility), no page that another covers is
# heard, the focus is where the keyboard left it, and the about window's text
# can be read. The windows are opened and the wizard's pages turned with keys.
if [ -z "${E2E_ACCESSIBLE_BUS:-}" ]; then
    exec dbus-run-session -- env E2E_ACCESSIBLE_BUS=1 bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

# The harness gives the program a bus address where no bus listens; this
# test's bus is a real one, of its own, which the program reaches.
session_bus=$DBUS_SESSION_BUS_ADDRESS
e2e_display
# Xvfb names its display a moment before it takes connections.
e2e_poll 10 "the display does not answer" xdotool getdisplaygeometry
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || e2e_fail "no at-spi-bus-launcher (package at-spi2-core)"
"$launcher" --launch-immediately >"$E2E_WORK/launcher.log" 2>&1 &
launcher_pid=$!
trap 'kill "$launcher_pid" 2>/dev/null || true; e2e_cleanup' EXIT

"$E2E_PROGRAM" --folder "$E2E_FOLDER" >"$E2E_WORK/program.log" 2>&1 &
E2E_PID=$!
E2E_WINDOW=$(e2e_wait_window "$E2E_MAIN_CAPTION")
e2e_focus "$E2E_WINDOW"

tree=$(dirname "$0")/accessible_tree.py
golden=$E2E_SOURCE/tests/fixtures/accessibility

# Reads the window named $1 until it is as expected (the bus tells of a change
# a moment after the window shows it): role $2, controls as in $golden/$3.txt,
# focus on the control named $4 when given. The tree is kept in the work
# folder, and in $E2E_TREES when that names a folder.
read_window() {
    local n=0 out="$E2E_WORK/$3.tree" list="$golden/$3.txt"
    # The file dialog lists the folder's files with their times.
    [ "$3" = paste_file ] && list=-
    until /usr/bin/python3 "$tree" "$1" "$2" "$list" "$E2E_SOURCE/resources" \
        ${4+"$4"} >"$out" 2>&1; do
        sleep 0.2; n=$((n + 1))
        if [ $n -ge 50 ]; then
            cat "$out" >&2
            e2e_fail "the window \"$1\" as a screen reader reads it ($3)"
        fi
    done
    [ -n "${E2E_TREES:-}" ] && cp "$out" "$E2E_TREES/" || true
}

read_window "$E2E_MAIN_CAPTION" frame main "Select Call"

# A window opened by its access key, read, and closed by Esc.
read_and_close() {
    local id
    e2e_focus "$E2E_WINDOW"
    e2e_key "$1"
    id=$(e2e_wait_window "$2")
    e2e_focus "$id"
    read_window "$2" "$3" "$4" ${5+"$5"}
    e2e_key Escape
    e2e_wait_gone "$2"
}
read_and_close alt+c "Enter New Calls" frame newcall
read_and_close alt+a "Select Signature" frame sigform
read_and_close alt+e "Re-Edit" dialog re_edit
read_and_close alt+d "Delete" frame delete
read_and_close alt+b "About BRAMTOve" frame about "$(printf 'BRAMTOve V1.20\nI make no claims as to the suitability of\nthis software for any particular purpose.\nI accept no responsibility for any damage\nit may cause to any hardware or software in\nany part of the world.')"

# "Paste File": its name box has the focus, and Esc leaves it.
read_and_close alt+f "Paste File" dialog paste_file "File name:"

# The wizard, page by page, from the keyboard alone.
e2e_focus "$E2E_WINDOW"
e2e_key alt+z
w1=$(e2e_wait_window "Script Wizard")
e2e_focus "$w1"
read_window "Script Wizard" frame wizard_1 Back
e2e_key Tab space
read_window "Script Wizard" frame wizard_2 "Script Title"
e2e_type "Mail"
e2e_key shift+Tab space
read_window "Script Wizard" frame wizard_3 "Call Sign"
e2e_type "q0abc"
e2e_key shift+Tab space
read_window "Script Wizard" frame wizard_4 Back
e2e_key Tab Tab space
read_window "Script Wizard" frame wizard_4_port "Port Number"
e2e_type "2"
e2e_key shift+Tab space
read_window "Script Wizard" frame wizard_5 "FREQ/POWER Log Text"
e2e_key shift+Tab space
e2e_poll 10 "the first wizard window stayed" e2e_unmapped "$w1"
w2=$(e2e_wait_window "Script Wizard")
e2e_focus "$w2"
read_window "Script Wizard" frame station Back
e2e_key Tab Tab Down
read_window "Script Wizard" frame station_chosen "  BBS Software"
e2e_key Tab Tab Tab space
read_window "Script Wizard" frame summary Back
e2e_key Tab space
read_window "Script Wizard" frame review "Script File"
e2e_key Escape
# The question box, which has the focus (window searches ignore case, so it is
# not looked for by its caption beside the wizard's).
read_window "SCRIPT WIZARD" alert leave_question Yes
e2e_key Return
e2e_wait_gone "Script Wizard"
echo "ok"
