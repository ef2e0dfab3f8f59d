#!/usr/bin/env bash
# The almanac's candle times in the clock time of the stored locations'
# zones (luset beside lupar), --zone none as the standard times printed
# before zones, a luset line that cannot be read, and option values refused
# before anything is shown or written.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
[ -f /usr/share/zoneinfo/America/New_York ] || { echo "tzdata is not installed: skipped"; exit 77; }
seed lu1 LU2 lupar
cd "$work"
unset TZDIR

# New York (slot 2) in standard time, without luset: the reference.
printf ' 2024\ryN122\r1 ' | "$program" --no-pdf >/dev/null || fault "exit status $? without luset"
mv PRN.TXT standard.txt

# With luset: Eastern Daylight Time from March 9 to November 2, 2025 (and
# up to November 3, 2024), the page saying so; standard time in winter.
seed luset
before=$(md5sum < luset)
out=$(printf ' 2024\ryN122\r1 ' | "$program" --no-pdf 2>stderr.txt); status=$?
[ $status -eq 0 ] || fault "exit status $status with luset"
[ -s stderr.txt ] && fault "standard error: $(cat stderr.txt)"
grep -q "│  íí 6:15 │  ¥ 7:09   │" PRN.TXT || fault "no clock times for October 4 and 5, 2024"
grep -q "│  íí 4:11 │  ¥ 5:13   │" PRN.TXT || fault "no times for December 20 and 21, 2024 (standard time)"
grep -q "│  íí 8:11 │  ¥ 9:16   │" PRN.TXT || fault "no clock times for June 20 and 21, 2025"
[ "$(grep -c "^Clock times for America/New_York, summer time included" PRN.TXT)" -eq 12 ] ||
  fault "not every page says the times are New York's clock times"
grep -q "Add 1 hour" PRN.TXT && fault "the month rule is printed with a zone"
[ "$(md5sum < luset)" = "$before" ] || fault "using a stored location rewrote luset"

# --zone none prints the standard times and the month rule, byte for byte.
rm PRN.TXT
printf ' 2024\ryN122\r1 ' | "$program" --no-pdf --zone none >/dev/null || fault "exit status $? with --zone none"
cmp -s PRN.TXT standard.txt || fault "--zone none differs from the standard times"

# Jerusalem (slot 1): 40 candle minutes, Israel's clock; the page names the minutes.
rm PRN.TXT
printf ' 2024\ryN121\r1 ' | "$program" --no-pdf >/dev/null || fault "exit status $? for Jerusalem"
[ "$(grep -c "^Candles lit 40 minutes before sunset" PRN.TXT)" -eq 12 ] || fault "the candle minutes are not named"
# --zone none sets the stored minutes aside too.
rm PRN.TXT
printf ' 2024\ryN121\r1 ' | "$program" --no-pdf --zone none >/dev/null || fault "exit status $? for Jerusalem, --zone none"
grep -q "^Candles lit" PRN.TXT && fault "--zone none kept the stored candle minutes"
[ "$(grep -c "^Add 1 hour for daylight savings time" PRN.TXT)" -eq 6 ] || fault "--zone none: no month rule"
# Options for one run go over the stored settings.
rm PRN.TXT
printf ' 2024\ryN121\r1 ' | "$program" --no-pdf --candle-mins=18 --havdala-mins 72 >/dev/null ||
  fault "exit status $? with options"
grep -q "^Candles lit" PRN.TXT && fault "--candle-mins 18 still names other minutes"
[ "$(grep -c "^Havdala 72 minutes after sunset" PRN.TXT)" -eq 12 ] || fault "the havdala rule is not named"

# A luset line that cannot be read: reported with its number, the slot in standard time.
printf '# settings\r\n2 America/New_York eighteen 7.085deg "New York","NOAA table",40.71,-6\r\n' > luset
rm PRN.TXT
printf ' 2024\ryN122\r1 ' | "$program" --no-pdf >/dev/null 2>stderr.txt || fault "exit status $? with a bad luset"
grep -q "^almanac: luset line 2: .*\"eighteen\"" stderr.txt || fault "the bad line is not reported: $(cat stderr.txt)"
cmp -s PRN.TXT standard.txt || fault "a slot with a bad luset line is not printed in standard time"
grep -q eighteen luset || fault "luset was rewritten"

# Refused values: status 2, the value named, nothing shown or written.
rm -f PRN.TXT luset
mkdir empty
for arguments in "--zone Mars/Olympus" "--zone ../zoneinfo/UTC" "--candle-mins 121" "--candle-mins -1" \
                 "--havdala-deg 20.5" "--havdala-mins 181" "--havdala-mins" "--candle-mins x --zone none"; do
  out=$(cd empty && printf ' 2024\ryN122\r1 ' | "$program" $arguments 2>../stderr.txt); status=$?
  [ $status -eq 2 ] || fault "$arguments: exit status $status, not 2"
  [ -z "$out" ] || fault "$arguments: the program showed something"
  [ -z "$(ls -A empty)" ] || fault "$arguments: files written: $(ls -A empty)"
  [ "$(wc -l < stderr.txt)" -le 3 ] && [ -s stderr.txt ] || fault "$arguments: no short message"
done
(cd empty && "$program" --candle-mins 121 2>&1 >/dev/null) | grep -q '"121"' || fault "the refused value is not named"
finish
