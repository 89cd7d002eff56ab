#!/usr/bin/env bash
# Each folder of the program includes only itself and the folders below it.
set -euo pipefail
cd "$(dirname "$0")/.."
allowed() {
    case $1 in
    rules) echo "rules" ;;
    fonts) echo "fonts" ;;
    tools) echo "tools fonts rules" ;;
    platform) echo "platform fonts rules" ;;
    store) echo "store platform fonts rules" ;;
    windows) echo "windows store platform fonts rules" ;;
    wizard) echo "wizard store platform fonts rules" ;;
    composer) echo "composer windows wizard store platform fonts rules" ;;
    program) echo "program composer windows wizard store platform fonts rules" ;;
    esac
}
status=0
for folder in rules fonts tools platform store windows wizard composer program; do
    [ -d "$folder" ] || continue
    ok=" $(allowed "$folder") "
    while IFS=: read -r file _ line; do
        target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$line")
        case $ok in
        *" $target "*) ;;
        *) echo "$file includes $target, which is not below $folder: $line"; status=1 ;;
        esac
    done < <(grep -Hn '^#include "[^/"]*/' "$folder"/*.cpp "$folder"/*.h 2>/dev/null || true)
    # The plain C++ libraries see no toolkit header at all.
    if [ "$folder" = rules ] || [ "$folder" = fonts ] || [ "$folder" = tools ]; then
        if grep -Hn '^#include <Q' "$folder"/*.cpp "$folder"/*.h 2>/dev/null; then status=1; fi
    fi
done
[ $status -eq 0 ] && echo "layers hold"
exit $status
