#!/usr/bin/env bash
# The converter in a real 80x25 terminal (tmux): the banner as a user sees it
# and one conversion.
set -u
program=$1 data=$2
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
work=$(mktemp -d)
session=converter-e2e-$$
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cp "$data"/TARINST "$work"/
tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && '$program'; sleep 5"
wait_for() {
  for _ in $(seq 50); do
    tmux capture-pane -t "$session" -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "never shown: $1"; tmux capture-pane -t "$session" -p; return 1
}
failed=0
wait_for "Do you need instructions on how to operate this program Y/N" || failed=1
screen=$(tmux capture-pane -t "$session" -p)
[ "$(sed -n 5p <<<"$screen")" = "                                   CALVERTA" ] || { echo "row 5: $(sed -n 5p <<<"$screen")"; failed=1; }
[ "$(sed -n 20p <<<"$screen")" = "           Valid from January 1,1584 to February 28,2100 (5344-5860)" ] ||
  { echo "row 20: $(sed -n 20p <<<"$screen")"; failed=1; }
tmux capture-pane -t "$session" -p -e | sed -n 5p | grep -q $'\e\[7m CALVERTA' || { echo "title is not in reverse video"; failed=1; }
tmux send-keys -t "$session" n
wait_for "Source date is Jewish Calendar date (H)   Civil date (C)" || failed=1
tmux send-keys -t "$session" c 2024 Enter 4 Enter 23 Enter y
wait_for "Corresponds to = NISAN 15  5784   Tuesday" || failed=1
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
