#!/usr/bin/env bash
# Screenshots of every window of the real program at every desktop setting an
# operator meets: the scales 100, 125, 150 and 200 %, a font dpi of 120 and
# 144, Xft.dpi 144 from the X resources (with Qt's own rounding policy, with
# PassThrough named, and with Round), and scaling turned off at 144 dpi; each
# window opened from the main window with the keys a user presses.
#   bench/scale_screens.sh OUTPUT_FOLDER [SETTING...]
# Writes OUTPUT_FOLDER/SETTING/WINDOW.png, a contact sheet of each setting
# (OUTPUT_FOLDER/SETTING.png) and OUTPUT_FOLDER/index.html with every picture
# and its size. PROGRAM=path shoots another build (default: the Release build
# of build/bench, built first). Not a timing and not a test: the pictures are
# there to be looked at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?give a folder for the pictures}
shift
source "$root/bench/lib.sh"
if [ -z "${PROGRAM:-}" ]; then
    bench_build bramtove
    PROGRAM="$build/program/bramtove"
fi
# Each setting: its name, then the environment it gives the program, and for
# the X resources a leading "xft=DPI".
declare -A settings=(
    [s100]=""
    [s125]="QT_SCALE_FACTOR=1.25"
    [s150]="QT_SCALE_FACTOR=1.5"
    [s200]="QT_SCALE_FACTOR=2"
    [fontdpi120]="QT_FONT_DPI=120"
    [fontdpi144]="QT_FONT_DPI=144"
    [xft144]="xft=144"
    [xft144-passthrough]="xft=144 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough"
    [xft144-round]="xft=144 QT_SCALE_FACTOR_ROUNDING_POLICY=Round"
    [noscale-xft144]="xft=144 QT_ENABLE_HIGHDPI_SCALING=0"
    [noscale-fontdpi144]="QT_ENABLE_HIGHDPI_SCALING=0 QT_FONT_DPI=144"
)
order=(s100 s125 s150 s200 fontdpi120 fontdpi144 xft144 xft144-passthrough xft144-round
    noscale-xft144 noscale-fontdpi144)
[ $# -gt 0 ] && order=("$@")
windows=(FrmMain about newcall sigform RE_EDIT deletemes wiz1 WIZ2 msgbox)
mkdir -p "$out"
bench_work

# A window whose name matches, shown, once it has stopped changing.
wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" | tail -n1) || {
        echo "no window \"$1\"" >&2
        import -window root "$out/failed.png"
        return 1
    }
    sleep 0.6
    echo "$id"
}
grab() { # ID FILE
    import -window "$1" "$2"
}
keys() { xdotool key --delay 60 "$@"; }

shoot_setting() { # NAME
    local name=$1 given=${settings[$1]} xft="" env=() item
    for item in $given; do
        case $item in xft=*) xft=${item#xft=} ;; *) env+=("$item") ;; esac
    done
    local dir="$out/$name"
    rm -rf "$dir" && mkdir -p "$dir"
    # A server of its own for each setting, kept from resetting so that the
    # resources set stay for the program's connection.
    rm -f "$work/displayfd"
    exec 9<>"$work/displayfd"
    Xvfb -displayfd 9 -noreset -screen 0 2400x1600x24 -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
    export DISPLAY=":$(head -n1 "$work/displayfd")"
    [ -n "$xft" ] && echo "Xft.dpi: $xft" | xrdb -merge
    rm -rf "$work/terminal" && cp -r "$root/examples/terminal" "$work/terminal"
    env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        QT_QPA_PLATFORM=xcb "${env[@]}" "$PROGRAM" --folder "$work/terminal" \
        >"$dir/program.log" 2>&1 &
    local pid=$! main w
    main=$(wait_window "^BRAMTOve - Script") || return 1
    xdotool windowfocus --sync "$main"
    grab "$main" "$dir/FrmMain.png"
    # Each supporting window by its access key, shot and closed with Esc.
    for item in "alt+b:About BRAMTOve:about" "alt+c:Enter New Calls:newcall" \
        "alt+a:Select Signature:sigform" "alt+e:^Re-Edit:RE_EDIT" "alt+d:^Delete:deletemes"; do
        IFS=: read -r key title file <<<"$item"
        xdotool windowfocus --sync "$main"
        keys "$key"
        w=$(wait_window "$title") || return 1
        grab "$w" "$dir/$file.png"
        xdotool windowfocus --sync "$w"
        keys Escape
        sleep 0.4
    done
    # A message box the toolkit draws: the question before saving.
    xdotool windowfocus --sync "$main"
    # Save with no call sign puts the focus in the call box; then a call, a
    # subject and a line, and the save asks.
    keys alt+s
    xdotool type --delay 20 "q0abc"
    keys Tab
    xdotool type --delay 20 "Test"
    keys Return
    xdotool type --delay 20 "CQ"
    keys alt+s
    w=$(wait_window "^SAVE MESSAGE$") || return 1
    grab "$w" "$dir/msgbox.png"
    xdotool windowfocus --sync "$w"
    keys Escape
    sleep 0.4
    # The wizard: its first window, then the keys of its five pages to the
    # second one (the plain TARNVEK script).
    xdotool windowfocus --sync "$main"
    keys alt+z
    w=$(wait_window "^Script Wizard$") || return 1
    grab "$w" "$dir/wiz1.png"
    xdotool windowfocus --sync "$w"
    keys shift+Tab space Tab Tab space
    xdotool type --delay 20 "Send q0abc"
    keys shift+Tab space
    xdotool type --delay 20 "q0abc"
    keys shift+Tab space Tab Tab Tab space shift+Tab space
    sleep 0.5
    local w2
    w2=$(wait_window "^Script Wizard$") || return 1
    grab "$w2" "$dir/WIZ2.png"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
}

for name in "${order[@]}"; do
    [ -n "${settings[$name]+set}" ] || { echo "no setting $name" >&2; exit 2; }
    echo "$name: ${settings[$name]:-(none)}"
    shoot_setting "$name"
    montage -background '#808080' -geometry +4+4 -tile 3x \
        $(for w in "${windows[@]}"; do echo "$out/$name/$w.png"; done) "$out/$name.png"
done

{
    echo "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Windows at each desktop setting</title></head><body>"
    for name in "${order[@]}"; do
        echo "<h2>$name: ${settings[$name]:-no setting}</h2>"
        for w in "${windows[@]}"; do
            size=$(identify -format '%wx%h' "$out/$name/$w.png")
            echo "<figure style=\"display:inline-block\"><img src=\"$name/$w.png\"><figcaption>$w $size</figcaption></figure>"
        done
    done
    echo "</body></html>"
} >"$out/index.html"
echo "pictures in $out"
