#!/usr/bin/env bash
# The Hebrew converter in a real 80x25 terminal (tmux) with a UTF-8 locale:
# the banner, one conversion; without UTF-8 the refusal after the banner.
set -u
program=$1 data=$2
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
work=$(mktemp -d)
session=converter-heb-e2e-$$
trap 'tmux kill-session -t "$session" 2>/dev/null; rm -rf "$work"' EXIT
cp "$data"/HTARINST "$work"/
wait_for() {
  for _ in $(seq 50); do
    tmux capture-pane -t "$session" -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "never shown: $1"; tmux capture-pane -t "$session" -p; return 1
}
failed=0
tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && LANG=C.UTF-8 LC_ALL=C.UTF-8 '$program'; sleep 5"
wait_for "(ל/כ) ?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה" || failed=1
screen=$(tmux capture-pane -t "$session" -p)
[ "$(sed -n 5p <<<"$screen")" = "                                 CALVERTA" ] || { echo "row 5: $(sed -n 5p <<<"$screen")"; failed=1; }
[ "$(sed -n 20p <<<"$screen")" = "  (5344-5860) ס~תת'ה ןיבו ד~מש'ה ןיב (2100 ,28 ראורבפ דע 1584 ,1 ראונימ)" ] ||
  { echo "row 20: $(sed -n 20p <<<"$screen")"; failed=1; }
tmux capture-pane -t "$session" -p -e | sed -n 5p | grep -q $'\e\[7m CALVERTA' || { echo "title is not in reverse video"; failed=1; }
tmux send-keys -t "$session" n
wait_for "(ע/א שקה) ?(ע) ירבע וא (א) יחרזא אוה ךדיבש ירוקמה ךיראתה םאה" || failed=1
tmux send-keys -t "$session" ע
wait_for "? (5860 - 5344) הריצי תנש ןייצ" || failed=1
tmux send-keys -t "$session" 5784 Enter 8 Enter 15 Enter
wait_for "5784   ןסינב  15  (ל/כ) רשא" || failed=1
tmux send-keys -t "$session" כ
wait_for " 2024   לירפאב 23  'ג םוי = ליבקמה ךיראתה" || failed=1
tmux kill-session -t "$session"

tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && LANG=C LC_ALL=C '$program'; sleep 5"
wait_for "Load hebrew support from DOS and run again. This program requires Hebrew" || failed=1
[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
