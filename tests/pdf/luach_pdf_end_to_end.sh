#!/usr/bin/env bash
# luach-pdf as a user runs it: a printer file to a PDF file or to standard
# output, the paper of PAPERSIZE, and refusals (input that is not UTF-8 text,
# an unknown paper, a wrong argument) that leave no output file behind; -o to
# what is not a plain file (a device, a pipe, a link, standard output); pages
# cut short; a signal while writing; stale temporaries.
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

is_pdf() { [ "$(head -c 5 "$1")" = "%PDF-" ] && pdfinfo "$1" 2>/dev/null | grep -q "^Pages: *3$"; }

# -o: a file of mode 0600 is replaced and keeps its mode.
echo old > private.pdf && chmod 600 private.pdf
"$program" pages.txt -o private.pdf || fault "exit status $? writing a 0600 file"
is_pdf private.pdf || fault "the 0600 file is not the PDF"
[ "$(stat -c %a private.pdf)" = 600 ] || fault "the 0600 file became $(stat -c %a private.pdf)"

# -o: a symbolic link stays a link; the file it stands for gets the PDF, made
# beside that file.
mkdir elsewhere && echo old > elsewhere/real.pdf && chmod 640 elsewhere/real.pdf
ln -s elsewhere/real.pdf link.pdf && ln -s elsewhere/none.pdf dangling.pdf
"$program" pages.txt -o link.pdf || fault "exit status $? through a link"
[ -L link.pdf ] || fault "the link was replaced"
is_pdf elsewhere/real.pdf || fault "the link's file is not the PDF"
[ "$(stat -c %a elsewhere/real.pdf)" = 640 ] || fault "the link's file lost its mode"
"$program" pages.txt -o dangling.pdf || fault "exit status $? through a dangling link"
[ -L dangling.pdf ] && is_pdf elsewhere/none.pdf || fault "a dangling link's file was not made"

# -o: a pipe and standard output are written as streams, "-o -" is standard
# output.
mkfifo pipe
cat pipe > from-pipe.pdf & reader=$!
"$program" pages.txt -o pipe || fault "exit status $? into a pipe"
wait $reader
[ -p pipe ] || fault "the pipe was replaced"
is_pdf from-pipe.pdf || fault "the pipe did not carry the PDF"
"$program" pages.txt -o /dev/stdout | cat > via-stdout.pdf || fault "exit status $? to /dev/stdout"
is_pdf via-stdout.pdf || fault "-o /dev/stdout did not write standard output"
"$program" pages.txt -o - | cat > dash.pdf
is_pdf dash.pdf || fault "-o - did not write standard output"
message=$("$program" pages.txt -o elsewhere 2>&1); status=$?
[ $status -eq 1 ] || fault "exit status $status writing to a folder"
check "$message" "luach-pdf: elsewhere: Is a directory"

# -o: a device node (made here, never the system's own) is written, not
# replaced.
if [ "$(id -u)" -eq 0 ] && mknod null-device c 1 3 2>/dev/null; then
  "$program" pages.txt -o null-device || fault "exit status $? into a device"
  [ -c null-device ] || fault "the device node was replaced by $(stat -c %F null-device)"
else
  echo "not root: the device node case is skipped"
fi

# Pages cut short: the whole ones are written and the others named on
# standard error, exit status 0; nothing whole is refused.
{ cat pages.txt; printf 'a page cut inside a box \xe2\x94'; } > torn-character.txt
{ cat pages.txt; printf 'a page cut inside a line'; } > torn-line.txt
{ printf 'first\n\f\ncut \xe2\n'; cat pages.txt; } > torn-inside.txt
for torn in torn-character torn-line; do
  message=$("$program" $torn.txt -o $torn.pdf 2>&1) || fault "exit status $? for $torn"
  check "$message" "luach-pdf: $torn.txt: the last page (4) is cut short, without its form feed; left out"
  is_pdf $torn.pdf || fault "$torn.pdf does not hold the three whole pages"
done
message=$("$program" torn-inside.txt -o torn-inside.pdf 2>&1) || fault "exit status $? for a cut page inside"
check "$message" "luach-pdf: torn-inside.txt: not UTF-8 text, left out: page 2"
# The cut page runs into the page after it, which is lost with it.
is_pdf torn-inside.pdf || fault "torn-inside.pdf does not hold the three whole pages"
printf 'cut \xe2' > nothing-whole.txt
"$program" nothing-whole.txt -o nothing.pdf 2>/dev/null; [ $? -eq 1 ] || fault "nothing whole must exit 1"
[ ! -e nothing.pdf ] || fault "nothing whole left a file"

# A temporary of its own naming older than an hour is removed by the next
# write into that folder; a fresh one (a write under way) and others stay.
touch -d '2 hours ago' .stale.pdf.Ab12Cd .other.pdf.Ab12Cd
touch .stale.pdf.Xy34Zw
"$program" pages.txt -o stale.pdf || fault "exit status $? beside a stale temporary"
[ ! -e .stale.pdf.Ab12Cd ] || fault "the stale temporary stayed"
[ -e .stale.pdf.Xy34Zw ] && [ -e .other.pdf.Ab12Cd ] || fault "a temporary not stale or not ours was removed"
rm -f .stale.pdf.Xy34Zw .other.pdf.Ab12Cd

# SIGTERM, SIGINT or SIGHUP while the PDF is being written removes the
# temporary; the old file stays whole.
for page in $(seq 4000); do printf 'page %d\n\f\n' $page; done > many.txt
set -m  # jobs of their own, with SIGINT not ignored
for signal in TERM INT HUP; do
  echo kept > signalled.pdf
  "$program" many.txt -o signalled.pdf & writer=$!
  for _ in $(seq 100); do ls -A | grep -q '^\.signalled\.pdf\.' && break; sleep 0.02; done
  kill -$signal $writer; wait $writer 2>/dev/null; status=$?
  [ $status -gt 128 ] || fault "SIG$signal came too late (exit status $status): test it with a longer input"
  left=$(ls -A | grep '^\.signalled') && fault "SIG$signal left $left"
  [ "$(cat signalled.pdf)" = kept ] || fault "SIG$signal touched the old file"
done
set +m
finish
