#!/usr/bin/env bash
# The layering check refuses each way a folder can reach above itself: an
# include however it is spaced or bracketed, another folder's generated form,
# an upward link in CMake, and the toolkit in plain C++. A clean tree passes.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/layering.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A small tree shaped like the program's, every layer in its place.
clean_tree() {
    rm -rf "$work/tree" && mkdir -p "$work/tree"
    cd "$work/tree"
    mkdir rules platform controls store windows composer
    echo '#include <string>' >rules/a.h
    printf '#include "rules/a.h"\n#include <QString>\n' >platform/b.h
    echo '#include "platform/b.h"' >controls/e.h
    echo '#include "platform/b.h"' >store/f.h
    printf '#include "controls/e.h"\n#include "store/f.h"\n#include "ui_ABOUT.h"\n' >windows/c.cpp
    printf '#include "windows/c.h"\n#include "ui_FRMMAIN.h"\n' >composer/d.cpp
    printf 'bt_folder_library(bt_windows)\ntarget_link_libraries(bt_windows PUBLIC\n  bt_store bt_platform)\n' \
        >windows/CMakeLists.txt
}

failures=0
expect() {
    local what=$1 want=$2 out
    if out=$(bash "$check" "$work/tree" 2>&1); then
        if [ "$want" = fail ]; then echo "NOT CAUGHT: $what"; failures=$((failures + 1)); fi
    elif [ "$want" = pass ]; then
        echo "WRONGLY REFUSED: $what: $out"; failures=$((failures + 1))
    fi
}

clean_tree
expect "the clean tree" pass

while IFS='|' read -r what file text; do
    clean_tree
    printf '%b\n' "$text" >>"$file"
    expect "$what" fail
done <<'EOF'
a plain upward include|platform/b.h|#include "windows/c.h"
an indented include|platform/b.h|  #include "windows/c.h"
a spaced include|platform/b.h|#  include "composer/d.h"
the system including a control|platform/b.h|#include "controls/e.h"
the store including a control|store/f.h|#include "controls/e.h"
a control including the store|controls/e.h|#include "store/f.h"
a control including a window|controls/e.h|#include "windows/c.h"
an include in angle brackets|platform/b.h|#include <windows/c.h>
another folder's form|windows/c.cpp|#include "ui_FRMMAIN.h"
a form with a spaced include|composer/d.cpp|# include "ui_WIZ1.h"
a form nobody owns|windows/c.cpp|#include "ui_NEWFORM.h"
the toolkit in plain C++|rules/a.h|#  include <QString>
an upward link on one line|platform/CMakeLists.txt|target_link_libraries(bt_platform PUBLIC bt_windows)
the system linking the controls|platform/CMakeLists.txt|target_link_libraries(bt_platform PUBLIC bt_controls)
an upward link on a later line|windows/CMakeLists.txt|target_link_libraries(bt_windows\\n  PRIVATE Qt6::Widgets\\n  bt_composer)
the toolkit linked into plain C++|rules/CMakeLists.txt|target_link_libraries(bt_rules PUBLIC Qt6::Core)
EOF

# A comment that names an upward link is no link.
clean_tree
echo '# target_link_libraries(bt_windows PUBLIC bt_composer)' >>windows/CMakeLists.txt
expect "a link in a comment" pass

[ $failures -eq 0 ] && echo "every hole caught"
exit $failures
