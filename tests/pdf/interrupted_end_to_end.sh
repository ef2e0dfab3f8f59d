#!/usr/bin/env bash
# Ctrl-C in a real terminal (tmux) just after the key that starts the
# printout, at several moments of the PDF step: the almanac and luach-pdf end,
# the terminal is given back, no temporary is left, and the printer file holds
# whole pages only.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2 lupar
# The whole printout takes a few tens of milliseconds; a Ctrl-C after it
# ends only the shell's pause, and the screen stays to be read.
for delay in 0 0.005 0.01 0.02 0.03 0.05; do
  rm -f "$work"/PRN.TXT "$work"/luach-*.pdf
  start_terminal "trap true INT;"  # the shell around the program outlives Ctrl-C
  tmux set-option -t "$session" remain-on-exit on >/dev/null
  wait_for "Press any key to continue......" || break
  keys ' '
  wait_for "Which year do you want (1901 to 2099)?" || break
  keys 2024 Enter y n 2 2
  sleep 0.3
  keys ' '
  sleep $delay
  keys C-c
  wait_for "ended with status" || break
  status=$(screen | grep -o "ended with status [0-9]*")
  [ "$status" = "ended with status 130" ] || [ "$status" = "ended with status 0" ] ||
    fault "after ${delay}s: $status"
  left=$(ls -A "$work" | grep '^\.') && fault "after ${delay}s the temporaries stayed: $left"
  pgrep -f "luach-pdf" >/dev/null && pgrep -a -f "luach-pdf" | grep -q "$(dirname "$program")" &&
    fault "after ${delay}s luach-pdf still runs"
  if [ -s "$work/PRN.TXT" ]; then
    [ "$(tail -c 3 "$work/PRN.TXT" | od -An -c | tr -d ' ')" = '\f\r\n' ] || fault "after ${delay}s PRN.TXT ends inside a page"
  fi
done
finish
