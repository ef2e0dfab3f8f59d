#!/usr/bin/env bash
# The almanac with a YEAR: no dialog, the PDF under a free name (never one
# that exists), -o, the text on standard output, and refusals that leave no file.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lupar luset
cd "$work"

"$program" --city "New York" --format text 2026 >pages.txt 2>errors; status=$?
[ $status -eq 0 ] || fault "text: exit status $status: $(cat errors)"
[ "$(grep -c $'\f' pages.txt)" -eq 14 ] || fault "text: not 14 pages"
grep -q "standard output" errors || fault "text: standard output not named: $(cat errors)"
[ -e PRN.TXT ] && fault "text: PRN.TXT written"

"$program" --format=text --zone bogus/zone 2026 >out 2>errors; status=$?
[ $status -eq 2 ] || fault "unknown zone: exit status $status"
grep -q "bogus/zone" errors || fault "unknown zone not named: $(cat errors)"
[ -s out ] && fault "unknown zone: output written"

"$program" --format text -o "$work/none/x.txt" 2026 2>errors; status=$?
[ $status -eq 1 ] || fault "unwritable -o: exit status $status"

if ! "$program" 2026 2>errors; then
    grep -q "luach-pdf" errors && { echo "no PDF helper: $(cat errors): skipped"; exit 77; }
    fault "pdf: $(cat errors)"
fi
[ "$(cat errors)" = "almanac: wrote luach-2026.pdf" ] || fault "pdf: $(cat errors)"
"$program" 2026 2>errors || fault "second pdf: $(cat errors)"
[ "$(cat errors)" = "almanac: wrote luach-2026-2.pdf" ] || fault "second pdf: $(cat errors)"
"$program" -o year.pdf --location 1 2026 2>errors || fault "pdf -o: $(cat errors)"
[ "$(head -c 4 year.pdf)" = "%PDF" ] || fault "-o year.pdf is no PDF"
ls -a | grep -q '^\.luach' && fault "a temporary is left: $(ls -a)"
finish
