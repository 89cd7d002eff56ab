# A long line typed into the message text breaks after the first blank once the
# line holds 70 characters, and the rest goes on the next line.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || e2e_fail "xclip is needed to read the message text"
e2e_start
e2e_key Tab Tab
long=$(printf 'a%.0s' $(seq 75))
e2e_type "$long next line"
e2e_key ctrl+a ctrl+c
expected=$(printf '%s \nnext line' "$long")
copied() { [ "$(xclip -o -selection clipboard 2>/dev/null)" = "$expected" ]; }
e2e_poll 5 "the message text differs" copied
echo "ok"
