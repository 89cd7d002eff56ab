#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer under the address and
# undefined-behaviour sanitizers and runs each for the given number of seconds
# (default 60), one after another:
#   scripts/fuzz.sh [SECONDS] [TARGET...]
# Each starts from its kept inputs (tests/fixtures/fuzz/NAME), the demo folder
# and the system's .fon files, and grows its corpus under build/fuzz/corpus.
# An input that makes a target fail is left in build/fuzz/crashes/NAME; once the
# fault is mended, copy it into tests/fixtures/fuzz/NAME so it stays mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true

packages=(cmake make clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$root/build/fuzz"
CXX=clang++-14 cmake -S "$root" -B "$build" -DBT_FUZZ=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build" -j"$(nproc)"

seeds() {
    case $1 in
        font) echo "$root/examples/terminal/tarnvek.fon"; ls /usr/share/wine/fonts/*.fon 2>/dev/null || true ;;
        settings) echo "$root/examples/terminal/bramtove.ini" ;;
        personal_details) echo "$root/examples/terminal/personal.txt" ;;
        call_list) echo "$root/examples/terminal/bramtove.dat" ;;
        message_file | text_lines | pasting) ls "$root"/examples/terminal/TEXT/* ;;
        signature) ls "$root"/examples/terminal/*.sig ;;
        packet_ini) echo "$root/examples/terminal/packet.ini" ;;
    esac
}

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in "$root"/tests/fuzz/*.cpp; do
        name=$(basename "$f" .cpp)
        [ "$name" = replay_main ] || targets+=("$name")
    done
fi
status=0
for name in "${targets[@]}"; do
    corpus="$build/corpus/$name" crashes="$build/crashes/$name"
    mkdir -p "$corpus" "$crashes"
    cp -n "$root/tests/fixtures/fuzz/$name"/* "$corpus"/ 2>/dev/null || true
    for seed in $(seeds "$name"); do cp -n "$seed" "$corpus"/ 2>/dev/null || true; done
    echo "== $name: $seconds s"
    if ! "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=1048576 \
        -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$crashes/" "$corpus" 2>"$build/$name.log"; then
        echo "   FAILED: see $build/$name.log and $crashes"
        status=1
    fi
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+.*DONE" "$build/$name.log" || true
done
exit $status
