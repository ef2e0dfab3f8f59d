#!/usr/bin/env bash
# The converter in a real 80x25 terminal (tmux): the banner as a user sees it
# and one conversion.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed TARINST
start_terminal
wait_for "Do you need instructions on how to operate this program Y/N"
[ "$(row 5)" = "                                   CALVERTA" ] || fault "row 5: $(row 5)"
[ "$(row 20)" = "           Valid from January 1,1584 to February 28,2100 (5344-5860)" ] || fault "row 20: $(row 20)"
row 5 -e | grep -q $'\e\[7m CALVERTA' || fault "title is not in reverse video"
keys n
wait_for "Source date is Jewish Calendar date (H)   Civil date (C)"
keys c 2024 Enter 4 Enter 23 Enter y
wait_for "Corresponds to = NISAN 15  5784   Tuesday"
finish
