#!/usr/bin/env bash
# The exit statuses and messages of every program's command line: --help and
# --version that cannot be written fail with status 1 and say why; a refused
# argument is named once, escaped, with one usage line, all on standard
# error; "--" ends the options.
# Arguments: almanac, then (after the data folder) almanac-heb, converter,
# converter-heb and luach-pdf.
set -u
program=$1 data=$2
shift 2
programs=("$program" "$@")
. "$(dirname "$0")/../lib/end_to_end.sh"
cd "$work"

# Standard output on a file that may not grow: every write to it fails
# (EFBIG), without root and without touching a device of the machine.
# Standard error goes through a pipe, which the limit does not stop.
unwritable() {
  (trap '' XFSZ; ulimit -f 0; exec "$@" >unwritable.out) 2>&1 | cat >errors
  return "${PIPESTATUS[0]}"
}

for p in "${programs[@]}"; do
  name=$(basename "$p")
  for option in --help --version; do
    unwritable "$p" $option; status=$?
    [ $status -eq 1 ] || fault "$name $option, output unwritable: exit status $status, not 1"
    check "$(cat errors)" "$name: standard output: File too large"
    "$p" $option >/dev/null 2>errors || fault "$name $option: exit status $?"
    [ -s errors ] && fault "$name $option: $(cat errors)"
  done

  # Refused arguments: status 2, nothing on standard output, the argument
  # named once and escaped, one usage line.
  for argument in --bogus $'-\e[31mred'; do
    "$p" "$argument" </dev/null >out 2>errors; status=$?
    [ $status -eq 2 ] || fault "$name $argument: exit status $status, not 2"
    [ -s out ] && fault "$name $argument: standard output: $(cat out)"
    [ "$(grep -c '^Usage:' errors)" -eq 1 ] || fault "$name $argument: not one usage line: $(cat errors)"
    grep -q $'\e' errors && fault "$name $argument: an escape character on standard error"
  done
  check "$(cat errors)" '"-\e[31mred"'
done

# "--" ends the options: what follows is a YEAR, even when it starts with "-".
almanac=${programs[0]} heb=${programs[1]} pdf=${programs[4]}
for p in "$almanac" "$heb"; do
  "$p" --format list -o - -- 2026 >list 2>errors; status=$?
  [ $status -eq 0 ] || fault "$(basename "$p") -- 2026: exit status $status: $(cat errors)"
  grep -q "^2026-" list || fault "$(basename "$p") -- 2026: no events of 2026"
  "$p" --format list -- -2026 >/dev/null 2>errors; status=$?
  [ $status -eq 2 ] || fault "$(basename "$p") -- -2026: exit status $status, not 2"
  check "$(cat errors)" 'YEAR "-2026" is not a year'
done
converter=${programs[2]}
"$converter" -- 2026 </dev/null >/dev/null 2>errors; status=$?
[ $status -eq 2 ] || fault "converter -- 2026: exit status $status, not 2"
check "$(cat errors)" '"2026" goes with --yahrzeit DATE'
# luach-pdf: the printed pages named after "--" may start with "-".
"$pdf" -o out.pdf -- -pages.txt 2>errors; status=$?
[ $status -eq 1 ] || fault "luach-pdf -- -pages.txt (missing): exit status $status, not 1"
check "$(cat errors)" "-pages.txt: No such file or directory"

# Nothing found is a refusal: on standard error, status 1.
"$almanac" --cities qqqqqq >out 2>errors; status=$?
[ $status -eq 1 ] || fault "--cities qqqqqq: exit status $status, not 1"
[ -s out ] && fault "--cities qqqqqq: standard output: $(cat out)"
check "$(cat errors)" 'almanac: no city matches "qqqqqq"'
finish
