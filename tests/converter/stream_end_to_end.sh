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

# --yahrzeit lists without the dialog, from SOURCE_DATE_EPOCH's date (2026-12-11).
out=$(SOURCE_DATE_EPOCH=1797000000 "$program" --yahrzeit 1998-03-12 after-sunset); status=$?
[ $status -eq 0 ] || fault "--yahrzeit: exit status $status"
check "$out" "Yahrzeits of a death on MARCH 12, 1998 after sunset (15 ADAR 5758), from DECEMBER 11, 2026:"
check "$out" "  15 ADAR I 5787  Monday, FEBRUARY 22, 2027"
"$program" --yahrzeit 1998-03-32 >/dev/null 2>&1 </dev/null; status=$?
[ $status -eq 2 ] || fault "--yahrzeit with a wrong date: exit status $status"

"$program" --help | grep -q "TARINST" || fault "--help does not name TARINST"
help_fits "$program"

finish
