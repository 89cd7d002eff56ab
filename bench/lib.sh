# What the benchmark scripts share: a Release build of their own, a scratch
# folder with a copy of the demo terminal folder, a display of their own, and
# the paired rounds of the program against a bare equivalent.
# A script sets `root` and sources this file.

build="$root/build/bench"

# Builds the named targets in build/bench (JOBS cores, 4 by default).
bench_build() {
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$build" -j"${JOBS:-4}" --target "$@" >/dev/null
}

# A scratch folder `work` holding a copy of the demo folder (`work/terminal`)
# and a private runtime folder, removed at the end with any display started.
bench_work() {
    work=$(mktemp -d)
    trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
    cp -r "$root/examples/terminal" "$work/terminal"
    mkdir -m 700 "$work/runtime"
}

# A display of its own, numbered by the server itself: `display` and DISPLAY.
bench_display() {
    exec 9<>"$work/displayfd"
    Xvfb -displayfd 9 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    while [ ! -s "$work/displayfd" ]; do sleep 0.05; done
    display=":$(head -n1 "$work/displayfd")"
    export DISPLAY="$display"
}

# ROUNDS paired rounds of the functions `program` and `bare` (each prints one
# time in ms), after a warm-up round that is not counted, in an order that
# alternates; the pairs are left in `work/rounds`. Arguments go to both.
bench_paired_rounds() {
    local rounds=$1 p b
    shift
    program "$@" >/dev/null && bare "$@" >/dev/null
    : >"$work/rounds"
    for i in $(seq "$rounds"); do
        if ((i % 2)); then p=$(program "$@") && b=$(bare "$@"); else
            b=$(bare "$@") && p=$(program "$@"); fi
        echo "$p $b" >>"$work/rounds"
    done
}

# The medians of work/rounds: the program's time, the bare time and the
# paired ratio, as "P B R".
bench_medians() {
    awk '
    function median(a, n,    i, j, t) {
        for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
        return (n % 2) ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; p[n] = $1; b[n] = $2; r[n] = $1 / $2 }
    END { printf "%.3f %.3f %.3f\n", median(p, n), median(b, n), median(r, n) }
    ' "$work/rounds"
}

# action_frame in a clean environment on the display, with the scratch
# folder's runtime and configuration.
bench_action_frame() {
    env -i PATH=/usr/bin:/bin HOME="$HOME" DISPLAY="$display" XDG_RUNTIME_DIR="$work/runtime" \
        XDG_CONFIG_HOME="$work/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        QT_QPA_PLATFORM=xcb "$build/bench/action_frame" "$@"
}
