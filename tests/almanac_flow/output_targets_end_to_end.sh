#!/usr/bin/env bash
# -o as a user points it, for every program and format that takes it: a
# regular file is replaced keeping its mode, a link's file is written and the
# link stays, a pipe, a device node and /dev/stdout are written as streams, a
# terminal takes text but not a PDF; a failed write names the user's file; a
# signal during the PDF leaves no temporary, one ignored when the program
# started does not end it; a killed run's stale temporaries are swept.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
program=$(realpath "$program")
bin=$(dirname "$program")
for helper in almanac-heb luach-pdf; do
  [ -x "$bin/$helper" ] || { echo "$helper is not built: skipped"; exit 77; }
done
cd "$work"
mkdir tmp && export TMPDIR=$work/tmp

"$program" --format text 2026 > pages.txt 2>/dev/null || fault "no printed pages to convert"

# The machine's own nodes are never named as a target, so that a program
# that replaced its target could not replace them: /dev/stdout is named in a
# /dev of the test's own (a private mount), the terminal by its pty.
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
  stdout_name=/dev/stdout
  own_dev=(unshare -m sh -c 'mount -t tmpfs none /dev && ln -s /proc/self/fd/1 /dev/stdout &&
                             mknod -m 666 /dev/null c 1 3 && mknod -m 666 /dev/urandom c 1 9 && exec "$@"' sh)
else
  echo "not root or no unshare: /proc/self/fd/1 stands for /dev/stdout"
  stdout_name=/proc/self/fd/1 own_dev=()
fi

# Each case: a name, then the command without its -o TARGET.
cases=(
  "almanac-pdf|$program --format pdf 2026"
  "almanac-text|$program --format text 2026"
  "almanac-list|$program --format list --city Jerusalem 2026"
  "almanac-ics|$program --format ics --city Jerusalem 2026"
  "heb-pdf|$bin/almanac-heb --format pdf 2026"
  "heb-text|$bin/almanac-heb --format text 2026"
  "heb-list|$bin/almanac-heb --format list --city Jerusalem 2026"
  "heb-ics|$bin/almanac-heb --format ics --city Jerusalem 2026"
  "luach-pdf|$bin/luach-pdf $work/pages.txt"
)
# looks_right CASE FILE: the file holds what the case writes.
looks_right() {
  case $1 in
    *pdf) [ "$(head -c 5 "$2")" = "%PDF-" ] && tail -c 10 "$2" | grep -q "%%EOF" ;;
    *text) [ "$(grep -c $'\f' "$2")" -ge 12 ] ;;
    *list) grep -q "^2026-" "$2" ;;
    *ics) head -1 "$2" | grep -q "BEGIN:VCALENDAR" && grep -q "END:VCALENDAR" "$2" ;;
  esac
}

for entry in "${cases[@]}"; do
  name=${entry%%|*} command=${entry#*|}
  mkdir "$name" && cd "$name"

  # A regular file of mode 0640 is replaced and keeps its mode.
  echo old > regular && chmod 640 regular
  $command -o regular 2>errors || fault "$name: regular file: exit status $?: $(cat errors)"
  looks_right "$name" regular || fault "$name: the regular file does not hold the output"
  [ "$(stat -c %a regular)" = 640 ] || fault "$name: the 0640 file became $(stat -c %a regular)"
  [ "$name" = luach-pdf ] || grep -qx "[^:]*: wrote regular" errors || fault "$name: the file is not named: $(cat errors)"

  # A link stays a link; the file it stands for is written, keeping its mode.
  mkdir elsewhere && echo old > elsewhere/real && chmod 640 elsewhere/real
  ln -s elsewhere/real link && ln -s elsewhere/none dangling
  $command -o link 2>errors || fault "$name: link: exit status $?: $(cat errors)"
  [ -L link ] || fault "$name: the link was replaced"
  looks_right "$name" elsewhere/real || fault "$name: the link's file does not hold the output"
  [ "$(stat -c %a elsewhere/real)" = 640 ] || fault "$name: the link's file became $(stat -c %a elsewhere/real)"
  $command -o dangling 2>errors || fault "$name: dangling link: exit status $?: $(cat errors)"
  [ -L dangling ] && looks_right "$name" elsewhere/none || fault "$name: a dangling link's file was not made"

  # A pipe is written as a stream to its reader and stays a pipe.
  mkfifo pipe
  timeout 60 cat pipe > from-pipe & reader=$!  # not held up by a run that fails
  $command -o pipe 2>errors || fault "$name: pipe: exit status $?: $(cat errors)"
  wait $reader
  [ -p pipe ] || fault "$name: the pipe became $(stat -c %F pipe)"
  looks_right "$name" from-pipe || fault "$name: the pipe did not carry the output"

  # /dev/stdout and "-" are standard output, whatever it is.
  "${own_dev[@]}" $command -o $stdout_name 2>errors | cat > via-stdout
  looks_right "$name" via-stdout || fault "$name: -o $stdout_name did not write standard output: $(cat errors)"
  $command -o - 2>errors | cat > via-dash
  looks_right "$name" via-dash || fault "$name: -o - did not write standard output: $(cat errors)"

  # A device node (made here, never the system's own) is written, not replaced.
  if [ "$(id -u)" -eq 0 ] && mknod null-device c 1 3 2>/dev/null; then
    $command -o null-device 2>errors || fault "$name: device: exit status $?: $(cat errors)"
    [ -c null-device ] || fault "$name: the device node became $(stat -c %F null-device)"
  fi

  left=$(ls -A | grep '^\.') && fault "$name: temporaries left: $left"
  cd "$work"
done
[ "$(id -u)" -eq 0 ] || echo "not root: the device node cases are skipped"

# A failed write names the user's file, never a temporary; the old file stays.
if [ "$(id -u)" -eq 0 ] && mkdir small && mount -t tmpfs -o size=16k tmpfs small 2>/dev/null; then
  for entry in "${cases[@]}"; do
    name=${entry%%|*} command=${entry#*|}
    [ "${name%pdf}" = "$name" ] && continue
    echo kept > small/year.pdf
    message=$($command -o small/year.pdf 2>&1); status=$?
    [ $status -eq 1 ] || fault "$name: a full disk: exit status $status"
    check "$message" "small/year.pdf: No space left on device"
    grep -q "luach-pdf\.\|/\.year" <<<"$message" && fault "$name: a temporary is named: $message"
    [ "$(cat small/year.pdf)" = kept ] || fault "$name: a failed write touched the old file"
    left=$(ls -A small | grep -v -x year.pdf) && fault "$name: left on the full disk: $left"
  done
  umount small
else
  echo "not root or no tmpfs: the full disk cases are skipped"
fi

# A terminal: text formats are shown, a PDF is refused (exit status 2, the
# message naming the terminal) and nothing is written to it.
if type -P tmux >/dev/null; then
  for entry in "${cases[@]}"; do
    name=${entry%%|*} command=${entry#*|}
    echo "$command -o \$(tty) 2>> refusals; echo \"$name tty \$?\" >> statuses" >> on-terminal.sh
    echo "$command -o - 2>> refusals; echo \"$name - \$?\" >> statuses" >> on-terminal.sh
  done
  echo "touch terminal-done" >> on-terminal.sh
  session=e2e-$$-outputs
  tmux new-session -d -s keeper "sleep 3600"
  tmux set-option -g history-limit 100000 >/dev/null
  tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && bash on-terminal.sh; sleep 60"
  for _ in $(seq 600); do [ -e terminal-done ] && break; sleep 0.1; done
  [ -e terminal-done ] || fault "the terminal cases did not finish"
  for entry in "${cases[@]}"; do
    name=${entry%%|*}
    for target in tty -; do
      status=$(grep -F "$name $target " statuses | cut -d' ' -f3)
      case $name in
        *pdf) [ "$status" = 2 ] || fault "$name -o $target on a terminal: exit status $status, not 2" ;;
        *) [ "$status" = 0 ] || fault "$name -o $target on a terminal: exit status $status, not 0" ;;
      esac
    done
  done
  check "$(cat refusals)" "almanac: /dev/pts/"
  check "$(cat refusals)" "almanac-heb: standard output is a terminal; a PDF is not written to a terminal"
  check "$(cat refusals)" " is a terminal; a PDF is not written to a terminal"
  check "$(cat refusals)" "luach-pdf: /dev/pts/"
  shown=$(tmux capture-pane -t "$session" -p -S -)
  grep -q "%PDF" <<<"$shown" && fault "a PDF was written to the terminal"
  grep -q "BEGIN:VCALENDAR" <<<"$shown" || fault "the events were not shown on the terminal"
  tmux kill-session -t "$session"
else
  echo "tmux is not installed: the terminal cases are skipped"
fi

# The almanac with a PDF helper that waits before it converts, so that a
# signal comes while the PDF is being made.
mkdir slow && cp "$program" slow/almanac
printf '#!/bin/sh\nsleep 2\nexec "%s" "$@"\n' "$bin/luach-pdf" > slow/luach-pdf && chmod +x slow/luach-pdf
# started_helper PID: waits until the process has started its helper.
started_helper() { for _ in $(seq 500); do pgrep -P $1 >/dev/null && return; sleep 0.01; done; }

# A signal while the PDF is being made leaves no temporary, in the file's
# folder or the temporary folder (for standard output); a file's old
# contents stay.
set -m  # jobs of their own, with SIGINT not ignored
for signal in TERM INT HUP; do
  for target in signalled.pdf -; do
    echo kept > signalled.pdf
    slow/almanac --city Jerusalem 2026 -o $target > stdout.pdf 2>/dev/null & writer=$!
    started_helper $writer
    kill -$signal $writer; wait $writer 2>/dev/null; status=$?
    [ $status -gt 128 ] || fault "SIG$signal -o $target came too late (exit status $status)"
    left=$(ls -A | grep '^\.') && fault "SIG$signal -o $target left $left"
    [ -z "$(ls -A tmp)" ] || fault "SIG$signal -o $target left in the temporary folder: $(ls -A tmp)"
    [ "$(cat signalled.pdf)" = kept ] || fault "SIG$signal -o $target touched the old file"
  done
done
# A reader of standard output that goes away while the PDF is written (a
# pipe of one page, smaller than the PDF): the run fails with a message,
# leaving nothing.
if command -v python3 >/dev/null; then
  status=$(python3 - "$program" <<'PYTHON'
import fcntl, os, subprocess, sys
reading, writing = os.pipe()
fcntl.fcntl(writing, 1031, 4096)  # F_SETPIPE_SZ
run = subprocess.Popen([sys.argv[1], "--city", "Jerusalem", "2026", "-o", "-"], stdout=writing,
                       stderr=open("errors", "w"))
os.close(writing)
os.read(reading, 100)
os.close(reading)
print(run.wait())
PYTHON
)
  [ "$status" = 1 ] || fault "a broken pipe: exit status $status: $(cat errors)"
  check "$(cat errors)" "standard output: Broken pipe"
  [ -z "$(ls -A tmp)" ] || fault "a broken pipe left $(ls -A tmp)"
else
  echo "python3 is not installed: the broken pipe case is skipped"
fi

# A hang-up ignored when the program started (nohup, trap '' HUP) ends
# neither the program nor the PDF helper it starts.
for target in hangup.pdf -; do
  (trap '' HUP; exec slow/almanac --city Jerusalem 2026 -o $target > stdout.pdf 2>errors) & writer=$!
  started_helper $writer
  kill -HUP -- -$writer; wait $writer; status=$?
  [ $status -eq 0 ] || fault "an ignored SIGHUP ended -o $target: exit status $status: $(cat errors)"
done
[ "$(head -c 5 hangup.pdf)" = "%PDF-" ] || fault "an ignored SIGHUP spoilt the PDF"
[ "$(head -c 5 stdout.pdf)" = "%PDF-" ] || fault "an ignored SIGHUP spoilt the PDF on standard output"
set +m

# A killed run's temporaries of its own naming, files and folders, are swept
# by the next run that writes there once they are an hour old; fresh ones, or
# those of other names, stay.
mkdir .year.pdf.Ab12Cd .luach-pdf.Ef34Gh && touch .luach-pdf.Ef34Gh/.luach-2026.pdf.Ij56Kl .year.pdf.Mn78Op
touch .other.pdf.Ab12Cd .year.pdf.Qr90St
touch -d '2 hours ago' .year.pdf.Ab12Cd .luach-pdf.Ef34Gh .year.pdf.Mn78Op .other.pdf.Ab12Cd
"$program" --format pdf 2026 -o year.pdf 2>errors || fault "beside stale temporaries: $(cat errors)"
left=$(ls -A | grep '^\.' | sort | tr '\n' ' ')
[ "$left" = ".other.pdf.Ab12Cd .year.pdf.Qr90St " ] || fault "after the sweep: $left"
finish
