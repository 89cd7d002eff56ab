#!/usr/bin/env bash
# The menu entry and the software centre's listing pass their validators with
# nothing to say, and the listing carries what a centre shows.
#   listing.sh SOURCE_DIR VERSION
set -euo pipefail
source=$1 version=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
entry="$source/resources/bramtove.desktop"
listing="$source/resources/org.bramtove.bramtove.metainfo.xml"

out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate has something to say: $out"
grep -qx 'Categories=Network;HamRadio;' "$entry" || fail "the entry's categories changed"
grep -qx 'Keywords=packet;radio;amateur;ham;call sign;script;message;' "$entry" ||
    fail "the entry's keywords: $(grep '^Keywords' "$entry")"

out=$(appstreamcli validate --pedantic --no-net "$listing" 2>&1) || fail "appstreamcli: $out"
[ "$out" = "✔ Validation was successful." ] || fail "appstreamcli has something to say: $out"
for pattern in "<project_license>GPL-3.0-or-later</project_license>" \
               "<release version=\"$version\" date=\"[0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\">" \
               '<url type="homepage">' '<developer_name>' '<keyword>call sign</keyword>' \
               '<screenshot type="default">'; do
    grep -q "$pattern" "$listing" || fail "the listing lacks $pattern"
done
[ "$(grep -c '<screenshot[ >]' "$listing")" -ge 2 ] || fail "fewer than two screenshots"
# Each screenshot is a picture of this tree's docs/ folder, as published.
for image in $(sed -n 's#.*<image>.*/docs/\([^<]*\)</image>.*#\1#p' "$listing"); do
    [ -f "$source/docs/$image" ] || fail "the screenshot $image is not in docs/"
done
echo "menu entry and listing: nothing to say"
