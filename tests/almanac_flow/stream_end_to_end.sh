#!/usr/bin/env bash
# The almanac driven by piped keys: the transcript shows the dialogue, and
# running out of keys stops it with "Input past end" and a failure status.
set -u
program=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/lu1 "$data"/LU2 "$work"/
cd "$work"
failed=0
check() { if ! grep -qF -- "$2" <<<"$1"; then echo "missing: $2"; failed=1; fi; }

out=$(printf ' 1900\r2024\ryN22 ' | "$program"); status=$?
[ $status -eq 0 ] || { echo "exit status $status"; failed=1; }
check "$out" " 1900  is out of range"
check "$out" "                     CONFIRM  2024  PLEASE  (Y/N)"
check "$out" "         LUACH on screen only(1)  Print(2)"
check "$out" "                   Set printer to top of page."

out=$(printf ' 2024\r' | "$program" 2>/dev/null); status=$?
[ $status -ne 0 ] || { echo "ran on past the keys"; failed=1; }
check "$out" "Input past end at address "

# A printed year with candle times for a stored location (New York, slot 2).
cp "$data"/lupar "$work"/
rm -f PRN.TXT
before=$(md5sum < lupar)
out=$(printf ' 2024\ryN122\r1 ' | "$program"); status=$?
[ $status -eq 0 ] || { echo "exit status $status with candle times"; failed=1; }
check "$out" " 2   New York         NOAA table         40.7 N.        -6"
check "$out" "Use this entry (1)  overwrite (2)"
pages=$(grep -c $'\f' PRN.TXT)
[ "$pages" -eq 12 ] || { echo "$pages pages printed, not 12"; failed=1; }
legends=$(grep -c "Times computed for New York only!      data entered by NOAA table" PRN.TXT)
[ "$legends" -eq 12 ] || { echo "$legends legends, not 12"; failed=1; }
# Friday October 4, 2024 and the Sabbath after it, in New York standard time.
grep -q "│  íí 5:15 │  ¥ 6:10   │" PRN.TXT || { echo "no times for October 4 and 5, 2024"; failed=1; }
[ "$(md5sum < lupar)" = "$before" ] || { echo "using a stored location rewrote lupar"; failed=1; }

"$program" --help | grep -q "PRN.TXT" || { echo "--help does not name the printer file"; failed=1; }
"$program" --bogus 2>/dev/null; [ $? -eq 2 ] || { echo "a wrong argument must exit 2"; failed=1; }

[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
