#!/usr/bin/env bash
# The almanac with closed or failing standard streams: closed ones are
# opened on the null device, so PRN.TXT never takes their numbers; a
# transcript that cannot be written ends the run with status 1 and a message
# on standard error.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
cd "$work"

# Standard output closed: the printed year in PRN.TXT and the PDF, and no
# screen text in PRN.TXT.
printf ' 2024\ryN22 ' | "$program" >&- 2>errors; status=$?
[ $status -eq 0 ] || fault "standard output closed: exit status $status: $(cat errors)"
[ "$(grep -c $'\f' PRN.TXT)" -eq 12 ] || fault "standard output closed: PRN.TXT lacks its 12 pages"
grep -q "CONFIRM\|Set printer" PRN.TXT && fault "standard output closed: screen text in PRN.TXT"
[ "$(tail -c 3 PRN.TXT | od -An -c | tr -d ' ')" = '\f\r\n' ] || fault "PRN.TXT does not end with its last page"
[ -s luach-2024.pdf ] || fault "standard output closed: no luach-2024.pdf"

# All three closed: the keystrokes run out at once, quietly.
rm -f PRN.TXT
"$program" <&- >&- 2>&-; status=$?
[ $status -eq 1 ] || fault "all streams closed: exit status $status, not 1"
[ -e PRN.TXT ] && fault "all streams closed: PRN.TXT made"

# Standard output on a full device (made here, as root only).
if [ "$(id -u)" -eq 0 ] && mknod full c 1 7 2>/dev/null; then
  printf ' 2024\ryN22 ' | "$program" --no-pdf >full 2>errors; status=$?
  [ $status -eq 1 ] || fault "full standard output: exit status $status, not 1"
  check "$(cat errors)" "Disk full at address "
  check "$(cat errors)" "(standard output: No space left on device)"
else
  echo "a full device cannot be made here (needs root): that part skipped"
fi
finish
