#!/usr/bin/env bash
# An interactive print names what it wrote on standard error once the
# terminal is restored.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
start_terminal
confirm_year 2026
wait_for "Want explanations? Y/N"
keys n 2 2
wait_for "Set printer to top of page."
keys ' '
wait_for "ended with status 0"
check "$(screen)" "Printed 14 pages to PRN.TXT and luach-2026.pdf"
[ -s "$work/luach-2026.pdf" ] || fault "no luach-2026.pdf"
finish
