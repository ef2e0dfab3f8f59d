#!/usr/bin/env bash
# The calendar of 2024 on a real 80x25 terminal (tmux): it scrolls without
# pauses, the first page stays in the scrollback and the last month ends on
# the screen.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
start_terminal
confirm_year 2024
wait_for "Want explanations? Y/N"
keys N
wait_for "without(2)"
keys 2
wait_for "Print(2)"
keys 1
wait_for "ended"
everything=$(screen -S -5000)
expect() { grep -qxF -- "$1" <<<"$everything" || fault "missing: $1"; }
expect "  2024                   OCTOBER / ELUL - TISHRI                 5784 /  5785"
expect "│          │          │ 1     2^8│ 2     2^9│ 3      ^1│ 4      ^2│ 5       ^3│"
expect "│          │          │          │  EVE OF  │   ROSH   │   ROSH   │  HAAZINU  │"
expect "│          │          │          │   ROSH   │  HASHANA │  HASHANA │ {SHUVAH}  │"
expect "  2025                   SEPTEMBER / ELUL - TISHRI               5785 /  5786"
screen=$(screen)
grep -qxF "└──────────┴──────────┴──────────┴──────────┴──────────┴──────────┴───────────┘" <<<"$screen" ||
  fault "the last month is not on the screen"
finish
