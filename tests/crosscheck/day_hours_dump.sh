#!/bin/bash
# The day's hours as the almanac writes them, for compare_day_hours.js: for
# a table of places and the almanac years FIRST..LAST, a line naming the place
#   === name,latitude,longitude,elevation,zone
# and the calendar file of `almanac --geo LAT,LONG,ELEV --zone ZONE
# --zmanim=each --names luach --havdala-mins 50 --format ics YEAR` (havdala by minutes, as
# the comparison asks of the other side).
#   ALMANAC=path/to/almanac day_hours_dump.sh MODE FIRST LAST
set -euo pipefail
first="$2" last="$3"
places=(
    "New York,40.7128,-74.0060,0,America/New_York"
    "Jerusalem,31.7683,35.2137,0,Asia/Jerusalem"
    "London,51.5074,-0.1278,0,Europe/London"
    "Sydney,-33.8688,151.2093,0,Australia/Sydney"
    "Buenos Aires,-34.6037,-58.3816,0,America/Argentina/Buenos_Aires"
    "Reykjavik,64.1466,-21.9426,0,Atlantic/Reykjavik"
    "Tromso,69.6492,18.9553,0,Europe/Oslo"
    "Apia,-13.8333,-171.7667,0,Pacific/Apia"
    "Denver,39.7392,-104.9903,1609,America/Denver"
)
for place in "${places[@]}"; do
    IFS=, read -r name latitude longitude elevation zone <<<"$place"
    for year in $(seq "$first" "$last"); do
        echo "=== $place"
        SOURCE_DATE_EPOCH=0 "$ALMANAC" --geo "$latitude,$longitude,$elevation" --zone "$zone" --zmanim=each --names luach \
            --havdala-mins 50 --format ics "$year" 2>/dev/null
    done
done
