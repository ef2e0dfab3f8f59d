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
rm -f PRN.TXT luach-*.pdf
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
# The havdala times are those of the sun 7.085 degrees below the horizon,
# worked out apart from the program: October 5 369.95 minutes
# after noon, December 21 313.24, June 21 496.37.
grep -q "│  íí 5:15 │  ¥ 6:09   │" PRN.TXT || fault "no times for October 4 and 5, 2024"
grep -q "│  íí 4:11 │  ¥ 5:13   │" PRN.TXT || fault "no times for December 20 and 21, 2024 (northern winter)"
grep -q "│  íí 7:11 │  ¥ 8:16   │" PRN.TXT || fault "no times for June 20 and 21, 2025 (northern summer)"
[ "$(md5sum < lupar)" = "$before" ] || fault "using a stored location rewrote lupar"

# The same pages as a PDF beside PRN.TXT; a second printout takes the next
# free name; --no-pdf prints to PRN.TXT only.
[ -s luach-2024.pdf ] || fault "no luach-2024.pdf"
if command -v pdfinfo >/dev/null; then
  pdfinfo luach-2024.pdf | grep -q "^Pages: *12$" || fault "luach-2024.pdf has not 12 pages"
fi
first=$(md5sum < luach-2024.pdf)
printf ' 2024\ryN22 ' | "$program" >/dev/null || fault "exit status $? of a second printout"
[ -s luach-2024-2.pdf ] || fault "the second printout is not luach-2024-2.pdf"
[ "$(md5sum < luach-2024.pdf)" = "$first" ] || fault "the second printout changed luach-2024.pdf"
printf ' 2024\ryN22 ' | "$program" --no-pdf >/dev/null || fault "exit status $? with --no-pdf"
[ ! -e luach-2024-3.pdf ] || fault "--no-pdf wrote a PDF"
[ "$(grep -c $'\f' PRN.TXT)" -eq 36 ] || fault "PRN.TXT does not hold the three printouts"

# Without luach-pdf beside the program the PDF step fails like a printer:
# the report, a failure status, every page in PRN.TXT and no PDF.
mkdir alone
cp "$program" alone/
(cd alone && cp ../lu1 ../LU2 . && printf ' 2024\ryN22 ' | ./"$(basename "$program")" >out.txt 2>/dev/null); status=$?
[ $status -eq 1 ] || fault "exit status $status without luach-pdf, not 1"
check "$(cat alone/out.txt)" "Device Timeout at address "
[ "$(grep -c $'\f' alone/PRN.TXT)" -eq 12 ] || fault "PRN.TXT is not whole after the failed PDF step"
[ -z "$(ls -A alone | grep -i pdf)" ] || fault "a failed PDF step left a file: $(ls -A alone)"

# A southern location (Buenos Aires, slot 7): summer in December, winter in
# June; havdala December 21 528.74, June 21 390.30 minutes after noon.
rm -f PRN.TXT
out=$(printf ' 2024\ryN127\r1 ' | "$program"); status=$?
[ $status -eq 0 ] || fault "exit status $status for Buenos Aires"
grep -q "│  íí 7:48 │  ¥ 8:48   │" PRN.TXT || fault "no times for December 20 and 21, 2024 in Buenos Aires"
grep -q "│  íí 5:32 │  ¥ 6:30   │" PRN.TXT || fault "no times for June 20 and 21, 2025 in Buenos Aires"

# At 59.9 N the sun does not sink 7.085 degrees below the horizon around June
# 21: havdala is the sun's lowest point, 12:14 after midnight (734.44 minutes
# after noon), marked as the next day's and explained under its page; in
# December it is 4:15 (255.85).
{ head -n 8 lupar; printf '"Oslo","Tester",59.9,0\r\n"","",0,0\r\n\032'; } > lupar.new && mv lupar.new lupar
rm -f PRN.TXT
out=$(printf ' 2024\ryN129\r1 ' | "$program"); status=$?
[ $status -eq 0 ] || fault "exit status $status at 59.9 N"
check "$out" " 9   Oslo             Tester             59.9 N.         0"
grep -q "│  íí 9:08 │  ¥ 12:14+ │" PRN.TXT || fault "no times for June 20 and 21, 2025 at 59.9 N"
grep -q "^+ = After midnight, early on the next day" PRN.TXT || fault "no legend for the mark after midnight"
grep -q "│  íí 2:38 │  ¥ 4:15   │" PRN.TXT || fault "no times for December 20 and 21, 2024 at 59.9 N"

# A transcript whose reader has gone away (as in `almanac < keys |
# head -1`) does not kill the program with SIGPIPE; it prints the year and
# ends normally. The reader of a FIFO opens and closes it before the program
# starts, so every write of the transcript meets a closed pipe.
rm -f PRN.TXT
mkfifo transcript
( exec 3<transcript ) &
exec 4>transcript
wait $!
default_pipe=$(env --default-signal=PIPE true 2>/dev/null && echo "env --default-signal=PIPE")
printf ' 2024\ryN22 ' | $default_pipe "$program" >&4 2>/dev/null; status=$?
exec 4>&-
[ $status -eq 0 ] || fault "exit status $status without a transcript reader"
[ "$(grep -c $'\f' PRN.TXT 2>/dev/null)" = 12 ] || fault "no printed year without a transcript reader"

# A printer that cannot take the pages stops the program with its error: a
# folder in the place of PRN.TXT, and a full disk.
rm -f PRN.TXT
mkdir PRN.TXT
out=$(printf ' 2024\ryN22 ' | "$program" 2>/dev/null); status=$?
[ $status -eq 1 ] || fault "PRN.TXT a folder: exit status $status"
check "$out" "Device Fault at address "
rmdir PRN.TXT
if [ -e /dev/full ]; then
    ln -s /dev/full PRN.TXT
    out=$(printf ' 2024\ryN22 ' | "$program" 2>/dev/null); status=$?
    [ $status -eq 1 ] || fault "PRN.TXT on a full disk: exit status $status"
    check "$out" "Out of Paper at address "
    rm PRN.TXT
fi

"$program" --help | grep -q "PRN.TXT" || fault "--help does not name the printer file"
"$program" --help | grep -q -- "--no-pdf" || fault "--help does not name --no-pdf"
help_fits "$program"
[ -x "$(dirname "$program")/almanac-heb" ] && help_fits "$(dirname "$program")/almanac-heb"
"$program" --bogus 2>/dev/null; [ $? -eq 2 ] || fault "a wrong argument must exit 2"
finish
