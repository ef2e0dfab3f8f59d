#!/usr/bin/env bash
# The almanac in a real 80x25 terminal (tmux): the title screen as a user sees
# it, the location list, a new location entered and calibrated, and the
# calendar with its times.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2 lupar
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
keys y
wait_for "Want explanations? Y/N"
keys n 1 1
wait_for "Choose # city & data to use or overwrite ?"
[ "$(row 3)" = " 1   Jerusalem        NOAA table         31.8 N.       -22" ] || fault "row 3: '$(row 3)'"
[ "$(row 19)" = " 9   No entry" ] || fault "row 19: '$(row 19)'"
keys 9 Enter
wait_for "15 letter limit ?"
keys Haifa Enter
wait_for "OK Y/N"
keys y
wait_for "Now type your name."
keys Tester Enter y
wait_for "use + for North and - for South"
keys 32.8 Enter
wait_for "Enter the time for that date"
keys 538 Enter
wait_for "All sunsets are correct or less than 2 min. deviations(1)  2 or more(2)"
keys 1
wait_for "ended"
screen -S -5000 | grep -qF "│          │  EVE OF  │          │" || fault "no eve of Rosh Hashana in the last month"
grep -qa '^"Haifa","Tester",32.8,-18' "$work/lupar" || fault "lupar does not hold the new location"
[ "$(grep -ac '"NOAA table"' "$work/lupar")" -eq 8 ] || fault "lupar lost a stored location"
finish
