# A long line typed into the message text breaks after the first blank once the
# line holds 70 characters, and the rest goes on the next line.
source "$(dirname "$0")/lib.sh"
command -v xclip >/dev/null || e2e_fail "xclip is needed to read the message text"
e2e_start
e2e_key Tab Tab
long=$(printf 'a%.0s' $(seq 75))
e2e_type "$long next line"
e2e_key ctrl+a ctrl+c
got=$(xclip -o -selection clipboard)
expected=$(printf '%s \nnext line' "$long")
[ "$got" = "$expected" ] || { printf 'got:\n%s\n' "$got" | od -c | tail -5 >&2; e2e_fail "the message text differs"; }
echo "ok"
