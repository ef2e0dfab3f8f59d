#!/usr/bin/env bash
# The calendar of 2024 on a real 80x25 terminal (tmux): it scrolls without
# pauses, the first page stays in the scrollback and the last month ends on
# the screen.
set -u
program=$1 data=$2
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
work=$(mktemp -d)
session=almanac-grid-e2e-$$
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cp "$data"/lu1 "$data"/LU2 "$work"/
tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && '$program'; echo ended; sleep 5"
tmux set-option -t "$session" history-limit 5000 >/dev/null
wait_for() {
  for _ in $(seq 50); do
    tmux capture-pane -t "$session" -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "never shown: $1"; tmux capture-pane -t "$session" -p; return 1
}
failed=0
wait_for "Press any key to continue......" || failed=1
tmux send-keys -t "$session" ' '
wait_for "Which year do you want (1901 to 2099)?" || failed=1
tmux send-keys -t "$session" 2024 Enter
wait_for "CONFIRM  2024  PLEASE  (Y/N)" || failed=1
tmux send-keys -t "$session" y
wait_for "Want explanations? Y/N" || failed=1
tmux send-keys -t "$session" N
wait_for "without(2)" || failed=1
tmux send-keys -t "$session" 2
wait_for "Print(2)" || failed=1
tmux send-keys -t "$session" 1
wait_for "ended" || failed=1
everything=$(tmux capture-pane -t "$session" -p -S -5000)
expect() { grep -qxF -- "$1" <<<"$everything" || { echo "missing: $1"; failed=1; }; }
expect "  2024                   OCTOBER / ELUL - TISHRI                 5784 /  5785"
expect "│          │          │ 1     2^8│ 2     2^9│ 3      ^1│ 4      ^2│ 5       ^3│"
expect "│          │          │          │  EVE OF  │   ROSH   │   ROSH   │  HAAZINU  │"
expect "│          │          │          │   ROSH   │  HASHANA │  HASHANA │ {SHUVAH}  │"
expect "  2025                   SEPTEMBER / ELUL - TISHRI               5785 /  5786"
screen=$(tmux capture-pane -t "$session" -p)
grep -qxF "└──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴───────────┘" <<<"$screen" ||
  { echo "the last month is not on the screen"; failed=1; }
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
