# Esc on an empty message ends the program without a question.
source "$(dirname "$0")/lib.sh"
e2e_start
e2e_key Escape
e2e_wait_exit 10
echo "ok"
