#!/usr/bin/env bash
# The almanac driven by piped keys: the transcript shows the dialogue, a
# printed year with candle times for a stored location, and running out of
# keys stops it with "Input past end" and a failure status.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
cd "$work"

out=$(printf ' 1900\r2024\ryN22 ' | "$program"); status=$?
[ $status -eq 0 ] || fault "exit status $status"
check "$out" " 1900  is out of range"
check "$out" "                     CONFIRM  2024  PLEASE  (Y/N)"
check "$out" "         LUACH on screen only(1)  Print(2)"
check "$out" "                   Set printer to top of page."

out=$(printf ' 2024\r' | "$program" 2>/dev/null); status=$?
[ $status -ne 0 ] || fault "ran on past the keys"
check "$out" "Input past end at address "

# A printed year with candle times for a stored location (New York, slot 2).
seed lupar
rm -f PRN.TXT
before=$(md5sum < lupar)
out=$(printf ' 2024\ryN122\r1 ' | "$program"); status=$?
[ $status -eq 0 ] || fault "exit status $status with candle times"
check "$out" " 2   New York         NOAA table         40.7 N.        -6"
check "$out" "Use this entry (1)  overwrite (2)"
pages=$(grep -c $'\f' PRN.TXT)
[ "$pages" -eq 12 ] || fault "$pages pages printed, not 12"
legends=$(grep -c "Times computed for New York only!      data entered by NOAA table" PRN.TXT)
[ "$legends" -eq 12 ] || fault "$legends legends, not 12"
# Friday October 4, 2024 and the Sabbath after it, in New York standard time.
grep -q "│  íí 5:15 │  ¥ 6:10   │" PRN.TXT || fault "no times for October 4 and 5, 2024"
[ "$(md5sum < lupar)" = "$before" ] || fault "using a stored location rewrote lupar"

"$program" --help | grep -q "PRN.TXT" || fault "--help does not name the printer file"
"$program" --bogus 2>/dev/null; [ $? -eq 2 ] || fault "a wrong argument must exit 2"
finish
