#!/usr/bin/env bash
# The Israel almanac in a real 80x25 terminal (tmux) without a UTF-8 locale:
# it refuses to run, in English, and a refusal is not a success.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed HLU
start_terminal LANG=C LC_ALL=C
wait_for "Load hebrew support from DOS and run again. This program requires Hebrew"
wait_for "ended with status 1"
finish
