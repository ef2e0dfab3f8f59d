#!/usr/bin/env bash
# An iCalendar file of the almanac imported into calcurse, a calendar
# program, and its events read back from it: the day events and the timed
# candle-lighting at its minute. Skipped (77) without calcurse.
#   calcurse_end_to_end.sh ALMANAC DATA_FOLDER
set -euo pipefail
almanac=$1
command -v calcurse >/dev/null || { echo "calcurse is not installed (Debian calcurse)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/calendar"
cd "$work"
HOME=$work TZ=America/New_York "$almanac" --geo 40.71,-74.01 --zone America/New_York --format ics -o luach.ics 2026 2>/dev/null
HOME=$work TZ=America/New_York calcurse -D "$work/calendar" -i luach.ics >import.txt 2>&1 || { cat import.txt; exit 1; }
HOME=$work TZ=America/New_York calcurse -D "$work/calendar" -Q --from 10/09/2026 --days 3 >week.txt 2>&1 || { cat week.txt; exit 1; }
fail=0
expect() {
  grep -qF -- "$1" week.txt || { echo "calcurse does not show: $1"; fail=1; }
}
expect "CANDLE LIGHTING 18:06"
expect " - 18:06 -> 18:06"
expect "BRESHIT"
expect "HAVDALA 18:58"
expect "R. CHODESH CHESHVAN"
# Every event of the file was imported: as many items as VEVENTs.
events=$(grep -c '^BEGIN:VEVENT' luach.ics)
HOME=$work TZ=America/New_York calcurse -D "$work/calendar" -Q --from 09/01/2026 --days 400 >year.txt 2>&1
shown=$(grep -cE '^ ' year.txt || true)
[ "$shown" -eq "$events" ] || { echo "calcurse shows $shown items of $events events"; fail=1; }
if [ $fail -ne 0 ]; then
  echo "--- import"; cat import.txt; echo "--- October 9 to 11"; cat week.txt
fi
exit $fail
