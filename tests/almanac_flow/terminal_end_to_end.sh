#!/usr/bin/env bash
# The almanac in a real 80x25 terminal (tmux): the title screen as a user sees it.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
start_terminal
wait_for "Press any key to continue......"
keys ' '
wait_for "Which year do you want (1901 to 2099)?"
[ "$(row 4)" = "                             Experimental version       NUMPAD ON" ] || fault "row 4: '$(row 4)'"
[ "$(row 6)" = "                   THE KALMORA / LUACH PROGRAM :" ] || fault "title row: '$(row 6)'"
row 4 -e | grep -q $'\e\[7mNUMPAD ON' || fault "NUMPAD ON is not in reverse video"
keys 2100 Enter
wait_for " 2100  is out of range"
keys 2024 Enter
wait_for "CONFIRM  2024  PLEASE  (Y/N)"
finish
