#!/usr/bin/env bash
# The converter driven by piped keys: conversions both ways, the instructions
# paged from the shipped file, and a missing instructions file.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed TARINST
cd "$work"

out=$(printf 'y   xC1583\r2023\r9\r16\ry1h5784\r8\r15\ry1c1900\r3\r1\ry2' | "$program"); status=$?
[ $status -eq 0 ] || fault "exit status $status"
check "$out" "                                   CALVERTA "
check "$out" "           Valid from January 1,1584 to February 28,2100 (5344-5860)"
check "$out" "HOW TO USE THE DATE CONVERTER"
check "$out" "Press any key to continue......"
check "$out" " 1583  is out of range"
check "$out" "Confirm SEPTEMBER 16  2023  Y/N Corresponds to = TISHRI 1  5784   Shabbat"
check "$out" " 5784   = ( 2023 / 2024 ) Rosh Hashana on Shabbat. Year = 383  days."
check "$out" "Confirm NISAN 15  5784  Y/N Corresponds to = APRIL 23  2024   Tuesday"
check "$out" "Corresponds to = ADAR I 30  5660   Thursday"
[ "$(grep -c 'Do you need instructions' <<<"$out")" -eq 1 ] || fault "instructions asked more than once"

rm TARINST
out=$(printf 'y' | "$program" 2>/dev/null); status=$?
[ $status -eq 1 ] || fault "missing TARINST: exit status $status"
check "$out" "File not found at address "

"$program" --help | grep -q "TARINST" || fault "--help does not name TARINST"
help_fits "$program"

finish
