#!/usr/bin/env bash
# The almanac in a real 80x25 terminal (tmux): the title screen as a user sees it.
set -u
program=$1 data=$2
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
work=$(mktemp -d)
session=almanac-e2e-$$
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cp "$data"/lu1 "$data"/LU2 "$work"/
tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && '$program'; sleep 5"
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
screen=$(tmux capture-pane -t "$session" -p)
row4=$(sed -n 4p <<<"$screen")
[ "$row4" = "                             Experimental version       NUMPAD ON" ] || { echo "row 4: '$row4'"; failed=1; }
sed -n 6p <<<"$screen" | grep -qx "                   THE KALMORA / LUACH PROGRAM :" || { echo "title row"; failed=1; }
tmux capture-pane -t "$session" -p -e | sed -n 4p | grep -q $'\e\[7mNUMPAD ON' || { echo "NUMPAD ON is not in reverse video"; failed=1; }
tmux send-keys -t "$session" 2100 Enter
wait_for " 2100  is out of range" || failed=1
tmux send-keys -t "$session" 2024 Enter
wait_for "CONFIRM  2024  PLEASE  (Y/N)" || failed=1
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
