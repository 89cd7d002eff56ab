#!/usr/bin/env bash
# Each folder of the program includes and links only itself and the folders
# below it, and a window's generated form is included only by the folder that
# owns the window.
#
#   layering.sh [TREE]     checks TREE (default: this source tree)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

folders="rules fonts tools platform controls store windows wizard composer program"
allowed() {
    case $1 in
    rules) echo "rules" ;;
    fonts) echo "fonts" ;;
    tools) echo "tools fonts rules" ;;
    platform) echo "platform fonts rules" ;;
    controls) echo "controls platform fonts rules" ;;
    store) echo "store platform fonts rules" ;;
    windows) echo "windows store controls platform fonts rules" ;;
    wizard) echo "wizard store controls platform fonts rules" ;;
    composer) echo "composer windows wizard store controls platform fonts rules" ;;
    program) echo "program composer windows wizard store controls platform fonts rules resources" ;;
    esac
}

# The folder that owns each form of resources/, by the form's name.
form_owner() {
    case $1 in
    FRMMAIN) echo composer ;;
    NEWCALL | SIGFORM | ABOUT | RE-EDIT | DELETE) echo windows ;;
    WIZ1 | WIZ2) echo wizard ;;
    *) echo "" ;;
    esac
}

# The folder a library target of this project stands for.
target_folder() {
    case $1 in
    bt_fonttool) echo tools ;;
    bt_resources) echo resources ;;
    bt_*) echo "${1#bt_}" ;;
    *) echo "" ;;
    esac
}

status=0
fail() { echo "$*"; status=1; }

# Every spelling of an include: "#include", "# include", "  #  include".
include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*'

for folder in $folders; do
    [ -d "$folder" ] || continue
    ok=" $(allowed "$folder") "
    sources=$(find "$folder" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
    [ -n "$sources" ] || continue

    # Includes of another folder, in quotes or in angle brackets.
    while IFS=: read -r file _ line; do
        target=$(sed -E "s/${include_re}[\"<]([^/\">]+)\/.*/\1/" <<<"$line")
        case " $folders resources " in *" $target "*) ;; *) continue ;; esac
        case $ok in
        *" $target "*) ;;
        *) fail "$file includes $target, which is not below $folder: $line" ;;
        esac
    done < <(grep -HnE "${include_re}[\"<][^/\">]+/" $sources || true)

    # Generated forms, only where the window lives.
    while IFS=: read -r file _ line; do
        form=$(sed -E "s/${include_re}[\"<]ui_([^\">]+)\.h[\">].*/\1/" <<<"$line")
        owner=$(form_owner "$form")
        if [ -z "$owner" ]; then
            fail "$file includes the form $form, which no folder owns: $line"
        elif [ "$owner" != "$folder" ]; then
            fail "$file includes the form $form, which belongs to $owner: $line"
        fi
    done < <(grep -HnE "${include_re}[\"<]ui_[^\">]+\.h[\">]" $sources || true)

    # The plain C++ libraries see no toolkit header at all.
    if [ "$folder" = rules ] || [ "$folder" = fonts ] || [ "$folder" = tools ]; then
        while IFS= read -r hit; do
            fail "$hit: a toolkit header in plain C++"
        done < <(grep -HnE "${include_re}<Q" $sources || true)
    fi

    # The links the folder's CMake file asks for.
    cmake_file="$folder/CMakeLists.txt"
    [ -f "$cmake_file" ] || continue
    while IFS= read -r call; do
        for word in $(sed -E 's/^target_link_libraries\(//; s/\)$//' <<<"$call"); do
            case $folder:$word in
            rules:Qt* | fonts:Qt* | tools:Qt*) fail "$cmake_file links $word into plain C++" ;;
            esac
            target=$(target_folder "$word")
            [ -n "$target" ] && [ "$target" != "$folder" ] || continue
            case $ok in
            *" $target "*) ;;
            *) fail "$cmake_file links $word, which is not below $folder" ;;
            esac
        done
    done < <(sed 's/#.*//' "$cmake_file" | tr '\n' ' ' | grep -oE 'target_link_libraries\([^)]*\)' || true)
done
[ $status -eq 0 ] && echo "layers hold"
exit $status
