#!/usr/bin/env bash
# The almanac's iCalendar files imported into khal, a calendar program that
# keeps one event per UID: a year imported again with other candle minutes,
# or in another zone, updates its events (as many as before, at their new
# times) instead of adding copies; two cities imported into one calendar
# keep every event of each. Skipped (77) without khal.
#   khal_reimport.sh ALMANAC DATA_FOLDER
set -euo pipefail
almanac=$(realpath "$1")
command -v khal >/dev/null || { echo "khal is not installed (Debian khal)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data TZ=America/New_York LANG=C.UTF-8
mkdir -p config/khal
cat >config/khal/config <<CONFIG
[calendars]
[[luach]]
path = $work/calendar
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
local_timezone = America/New_York
default_timezone = America/New_York
CONFIG
fail=0

# october: the calendar of luach.ics with its events of October 2026 only
# (khal takes some 15 seconds to import a whole year).
october() {
  awk 'BEGIN { RS = "BEGIN:VEVENT\r\n"; ORS = "" }
       NR == 1 { print; next }
       /DTSTART[^:]*:202610/ { print "BEGIN:VEVENT\r\n" $0; next }
       /END:VCALENDAR/ { print "END:VCALENDAR\r\n" }' luach.ics >october.ics
}

# run CASE EXPECTED_EVENTS "SHOWN ON 2026-10-09" ALMANAC_ARGUMENTS...: the
# October of each run imported in turn into a new calendar.
run() {
  local name=$1 expected=$2 shown=$3
  shift 3
  rm -rf calendar data && mkdir calendar
  local arguments
  while [ $# -gt 0 ]; do
    IFS=' ' read -r -a arguments <<<"$1"
    shift
    "$almanac" "${arguments[@]}" --format ics -o luach.ics 2026 2>/dev/null
    october
    khal import --batch october.ics >import.txt 2>&1 || { echo "$name: khal import failed"; cat import.txt; fail=1; return; }
  done
  local events
  events=$(find calendar -name '*.ics' | wc -l)
  [ "$events" -eq "$expected" ] || { echo "$name: $events events in the calendar, not $expected"; fail=1; }
  khal list 2026-10-09 1d >day.txt 2>&1
  grep -qF -- "$shown" day.txt || { echo "$name: khal does not show \"$shown\""; cat day.txt; fail=1; }
}

# The arguments of a run are words separated by blanks.
"$almanac" --geo 40.71,-74.01 --zone America/New_York --format ics -o luach.ics 2026 2>/dev/null
october
month=$(grep -c '^BEGIN:VEVENT' october.ics)
[ "$month" -gt 20 ] || { echo "only $month events in October"; exit 1; }
run "the same year twice" "$month" "18:06-19:06 Candle lighting 18:06" \
    "--geo 40.71,-74.01 --zone America/New_York" "--geo 40.71,-74.01 --zone America/New_York"
run "other candle minutes" "$month" "17:54-18:54 Candle lighting 17:54" \
    "--geo 40.71,-74.01 --zone America/New_York" "--geo 40.71,-74.01 --zone America/New_York --candle-mins 30"
run "another zone" "$month" "Candle lighting 17:06" \
    "--geo 40.71,-74.01 --zone America/New_York" "--geo 40.71,-74.01 --zone America/Chicago"
# The names of an event are not its identity: a file in another style
# renames the events it updates.
run "another style of names" "$month" "18:06-19:06 הדלקת נרות 18:06" \
    "--geo 40.71,-74.01 --zone America/New_York --names luach" "--geo 40.71,-74.01 --zone America/New_York --names hebrew"
run "two cities" "$((2 * month))" "19:00-20:00 Candle lighting 18:00" \
    "--geo 40.71,-74.01 --zone America/New_York" "--geo 41.88,-87.63 --zone America/Chicago"
exit $fail
