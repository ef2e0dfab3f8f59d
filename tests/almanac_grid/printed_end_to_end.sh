#!/usr/bin/env bash
# The printed calendar of 2024 through the built program with piped keys:
# PRN.TXT (the printer, as UTF-8) must hold the golden year.
set -u
program=$1 data=$2 golden=$3
. "$(dirname "$0")/../lib/end_to_end.sh"
seed lu1 LU2
cd "$work"
# Opening pause, the year, its confirmation, no explanations, no candle
# times, the printer, and the key at "Set printer to top of page."
printf ' 2024\ryN22 ' | "$program" >/dev/null || { echo "exit status $?"; exit 1; }
iconv -f CP437 -t UTF-8 "$golden" >expected.txt
if ! cmp -s expected.txt PRN.TXT; then
    echo "PRN.TXT differs from the golden year:"
    diff expected.txt PRN.TXT | head -20
    exit 1
fi
echo "1 passed, 0 failed"
