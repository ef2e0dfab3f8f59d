#!/usr/bin/env bash
# The almanacs' iCalendar files read by ical.js (npm, installed from the lock
# file of tests/crosscheck) and compared with the event list of the same
# year and place. Skipped (77) without node and npm.
#   icaljs_end_to_end.sh ALMANAC DATA_FOLDER ALMANAC_HEB
set -euo pipefail
almanac=$1
almanac_heb=$3
. "$(dirname "$0")/../crosscheck/node_packages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
for program in "$almanac" "$almanac_heb"; do
  for place in "--geo 40.71,-74.01 --zone America/New_York" "--city jerusalem" ""; do
    # shellcheck disable=SC2086
    HOME=$work "$program" $place --format ics -o luach.ics 2026 2>/dev/null
    # shellcheck disable=SC2086
    HOME=$work "$program" $place --format list -o luach.list 2026 2>/dev/null
    node "$crosscheck/read_ics.mjs" luach.ics luach.list
  done
done
