#!/usr/bin/env bash
# luach-pdf as a user runs it: a printer file to a PDF file or to standard
# output, the paper of PAPERSIZE, and refusals (input that is not UTF-8 text,
# an unknown paper, a wrong argument) that leave no output file behind.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
command -v pdfinfo >/dev/null || { echo "pdfinfo is not installed: skipped"; exit 77; }
cd "$work"

# Two pages with LF line ends and one page with CR LF ones.
printf '┌──┬──┐\n│ a│ b│\n└──┴──┘\n\f\nsecond page\n\f\n' > pages.txt
printf 'third page\r\n\f\r\n' >> pages.txt

"$program" pages.txt -o out.pdf || fault "exit status $? for a good input"
pdfinfo out.pdf | grep -q "^Pages: *3$" || fault "not three pages"

PAPERSIZE=letter "$program" -o letter.pdf < pages.txt || fault "exit status $? from standard input"
pdfinfo letter.pdf | grep -q "(letter)" || fault "PAPERSIZE=letter is not Letter paper"
PAPERSIZE=a4 "$program" - < pages.txt > stdout.pdf || fault "exit status $? to standard output"
pdfinfo stdout.pdf | grep -q "(A4)" || fault "PAPERSIZE=a4 is not A4 paper"
if command -v pdftotext >/dev/null; then
  text=$(pdftotext -layout out.pdf -)
  check "$text" "second page"
  check "$text" "third page"
fi

# Refused: what is not UTF-8 text. An earlier file of that name stays whole.
echo kept > refused.pdf
for bad in '\xff\xfe\x00\x01' 'abc\x00def\n' 'caf\xe9\n'; do
  printf "$bad" > bad.txt
  message=$("$program" bad.txt -o refused.pdf 2>&1); status=$?
  [ $status -eq 1 ] || fault "exit status $status for $bad, not 1"
  check "$message" "luach-pdf: bad.txt: not UTF-8 text"
done
[ "$(cat refused.pdf)" = kept ] || fault "a refused input touched the output file"
PAPERSIZE=nosuchpaper "$program" pages.txt -o paper.pdf 2>/dev/null; [ $? -eq 1 ] || fault "an unknown paper must exit 1"
"$program" missing.txt -o missing.pdf 2>/dev/null; [ $? -eq 1 ] || fault "a missing input must exit 1"
"$program" pages.txt -x 2>/dev/null; [ $? -eq 2 ] || fault "a wrong argument must exit 2"
left=$(ls -A | grep -v -x -e pages.txt -e bad.txt -e out.pdf -e letter.pdf -e stdout.pdf -e refused.pdf)
[ -z "$left" ] || fault "files left behind: $left"
"$program" --help | grep -q "form feed" || fault "--help does not describe the input"
finish
