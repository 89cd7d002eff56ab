# Started from the menu (no --folder, nothing remembered) by a user whose
# terminal runs under Wine, the program finds the terminal folder in the Wine
# prefix and offers it: Enter takes it, it is remembered, and the main window
# opens on it. Wine's links back to the home folder are not followed.
source "$(dirname "$0")/lib.sh"
e2e_display
export HOME="$E2E_WORK/home"
unset WINEPREFIX
wine_folder="$HOME/.wine/drive_c/Program Files/TarnVek"
mkdir -p "$(dirname "$wine_folder")" "$HOME/.wine/drive_c/users/op" "$HOME/Desktop/Copy/TEXT"
mv "$E2E_FOLDER" "$wine_folder"
ln -s "$HOME/Desktop" "$HOME/.wine/drive_c/users/op/Desktop"

"$E2E_PROGRAM" >"$E2E_WORK/program.log" 2>&1 &
E2E_PID=$!
e2e_focus "$(e2e_wait_window "BRAMTOve - Terminal Folder")"
e2e_key Return
e2e_focus "$(e2e_wait_window "$E2E_MAIN_CAPTION")"
grep -qxF "TerminalFolder=$wine_folder" "$XDG_CONFIG_HOME/bramtove/bramtove.conf" ||
    e2e_fail "the folder taken: $(cat "$XDG_CONFIG_HOME/bramtove/bramtove.conf")"
e2e_key Escape
e2e_wait_exit 10
echo "ok"
