# A screen at 200 % plugged in while the program runs, the main window built
# while every screen was at 100 %: moved onto that screen, the window's framed
# labels (the message name's box, the message text heading) keep the red of
# their rims, two pixels wide, where the toolkit would blend each one-pixel line
# half into the grey around it; and its first drawing there, into a new image
# of the screen's pixels, has the panels' grey behind everything.
source "$(dirname "$0")/lib.sh"
export E2E_SCREEN_SIZE=2400x1000 QT_SCREEN_SCALE_FACTORS="RIGHT=2"
e2e_start
# The left half stays the first screen, at 100 %; the right half is a new one.
xrandr --setmonitor RIGHT 1200/300x1000/250+1200+0 none >/dev/null
xrandr --setmonitor LEFT 1200/300x1000/250+0+0 screen >/dev/null
xdotool windowmove "$E2E_WINDOW" 1250 20

# Counts, in the right screen's part of the window, the pixels of a rim's red,
# those of a red blended with the grey, and those of the panels' grey:
# "RED BLENDED GREY".
rims() {
    e2e_screenshot "$E2E_WORK/screen.ppm" || return 1
    python3 - "$E2E_WORK/screen.ppm" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
fields, at = [], 0
while len(fields) < 4:
    while data[at:at + 1].isspace():
        at += 1
    end = at
    while not data[end:end + 1].isspace():
        end += 1
    fields.append(data[at:end])
    at = end
width, height = int(fields[1]), int(fields[2])
pixels = data[at + 1:]
red = blended = grey = 0
for y in range(20, min(height, 460)):
    row = pixels[(y * width + 1250) * 3:(y * width + 1819) * 3]
    for x in range(0, len(row), 3):
        r, g, b = row[x], row[x + 1], row[x + 2]
        if r == 255 and g == 0 and b == 0:
            red += 1
        elif r > 192 and g == b and 0 < g < 192:
            blended += 1
        elif r == g == b == 192:
            grey += 1
print(red, blended, grey)
PY
}
drawn_at_200() {
    read -r red blended grey < <(rims) || return 1
    echo "red $red, blended $blended, grey $grey" >"$E2E_WORK/rims"
    # The part of the window the right screen shows is about 569 by 441
    # pixels, a third of it or more the panels' grey.
    [ "$red" -gt 1000 ] && [ "$blended" -eq 0 ] && [ "$grey" -gt 40000 ]
}
for _ in $(seq 60); do
    if drawn_at_200; then
        echo "ok"
        exit 0
    fi
    sleep 0.2
done
e2e_fail "the rims on the screen at 200 %: $(cat "$E2E_WORK/rims" 2>/dev/null)"
