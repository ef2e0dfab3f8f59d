# Shared by the end-to-end scripts: a scratch folder seeded from data/, checks
# that count failures, a real 80x25 terminal through tmux, and the closing
# "N passed, N failed" line. Source it after setting `program` and `data`.

failed=0
work=$(mktemp -d)
session=
# A tmux server of the test's own, its socket in the scratch folder: nothing
# else on the machine (another test, a user's sessions) can end it midway.
tmux() { command tmux -S "$work/tmux" "$@"; }
cleanup() {
  [ -n "$session" ] && tmux kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Copies the named data files into the scratch folder.
seed() { for file in "$@"; do cp "$data/$file" "$work/"; done; }

fault() { echo "$*"; failed=1; }
# check TEXT PART: PART must stand in TEXT.
check() { grep -qF -- "$2" <<<"$1" || fault "missing: $2"; }

# Starts the program in tmux (80x25) in the scratch folder; extra words go
# before the program on its command line (for example LANG=C.UTF-8). When it
# ends, "ended with status N" shows its exit status. Skips the test (exit 77)
# without tmux.
start_terminal() {
  type -P tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }
  if [ -n "$session" ]; then
    tmux kill-session -t "$session" 2>/dev/null
  else
    # A session that keeps the test's own server up between the sessions it
    # starts and ends: a server left without sessions shuts down, and a new
    # session asked for meanwhile would find it gone.
    tmux new-session -d -s keeper "sleep 3600"
  fi
  session=e2e-$$-$RANDOM
  tmux new-session -d -x 80 -y 25 -s "$session" "cd '$work' && $* '$program'; echo ended with status \$?; sleep 5"
  tmux set-option -t "$session" history-limit 5000 >/dev/null
}
screen() { tmux capture-pane -t "$session" -p "$@"; }
keys() { tmux send-keys -t "$session" "$@"; }
# Waits up to fifteen seconds for a text to appear on the screen (a loaded
# machine can be slow to start a program in the terminal).
wait_for() {
  for _ in $(seq 150); do
    screen | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fault "never shown: $1"
  screen
  return 1
}
# confirm_year YEAR: past the almanac's opening text, the year typed and confirmed.
confirm_year() {
  wait_for "Press any key to continue......"
  keys ' '
  wait_for "Which year do you want (1901 to 2099)?"
  keys "$1" Enter
  wait_for "CONFIRM  $1  PLEASE  (Y/N)"
  keys y
}
# row N [capture options]: one row of the screen as shown.
row() { local n=$1; shift; screen "$@" | sed -n "${n}p"; }

# help_fits PROGRAM: its --help in lines of at most 80 columns (a line with no
# blank after its indentation, such as a long folder name, may run on).
help_fits() {
  local wide
  wide=$("$1" --help | awk '{ s = $0; sub(/^ +/, "", s) } length($0) > 80 && index(s, " ")')
  [ -z "$wide" ] || fault "$(basename "$1") --help is wider than 80 columns: $wide"
}

finish() {
  [ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
  exit $failed
}
