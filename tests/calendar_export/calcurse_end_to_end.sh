#!/usr/bin/env bash
# An iCalendar file of each almanac imported into calcurse, a calendar
# program, and its events read back from it: the day events, the timed
# candle-lighting at its minute, and as many items as the file has events.
# Skipped (77) without calcurse.
#   calcurse_end_to_end.sh ALMANAC DATA_FOLDER ALMANAC_HEB
set -euo pipefail
almanac=$1
almanac_heb=$3
command -v calcurse >/dev/null || { echo "calcurse is not installed (Debian calcurse)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME=$work TZ=America/New_York LANG=C.UTF-8
fail=0

# import_year PROGRAM OPTIONS...: the program's 2026 as luach.ics, imported into a new calendar.
import_year() {
  local program=$1
  shift
  rm -rf calendar && mkdir calendar
  "$program" "$@" --format ics -o luach.ics 2026 2>/dev/null
  calcurse -D "$work/calendar" -i luach.ics >import.txt 2>&1 || { cat import.txt; exit 1; }
  calcurse -D "$work/calendar" -Q --from 10/09/2026 --days 3 >week.txt 2>&1 || { cat week.txt; exit 1; }
  # Every event of the file was imported: as many items as VEVENTs.
  local events shown
  events=$(grep -c '^BEGIN:VEVENT' luach.ics)
  calcurse -D "$work/calendar" -Q --from 09/01/2026 --days 400 >year.txt 2>&1
  shown=$(grep -cE '^ ' year.txt || true)
  [ "$shown" -eq "$events" ] || { echo "$program: calcurse shows $shown items of $events events"; fail=1; }
}
expect() {
  grep -qF -- "$1" week.txt || { echo "calcurse does not show: $1"; echo "--- October 9 to 11"; cat week.txt; fail=1; }
}

import_year "$almanac" --geo 40.71,-74.01 --zone America/New_York
expect " - 18:06 -> 18:06"
expect "Candle lighting 18:06"
expect "Parashat Breshit"
expect "Shabbat Mevarchim Cheshvan"
expect "Havdala 18:58"
expect "Rosh Chodesh Cheshvan"

# Jerusalem's times are imported at their UTC moment: 17:34 in Jerusalem is
# 10:34 in New York.
import_year "$almanac_heb" --city Jerusalem
expect " - 10:34 -> 10:34"
expect "הדלקת נרות 17:34"
expect "שבת מברכים חשון"
expect "ראש חודש חשון"
exit $fail
