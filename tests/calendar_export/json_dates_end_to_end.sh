#!/usr/bin/env bash
# The days of the almanacs' JSON documents (a common and a leap year, with
# and without a place) compared with @hebcal/core: weekdays and Hebrew
# dates. Skipped (77) without node and npm.
#   json_dates_end_to_end.sh ALMANAC DATA_FOLDER ALMANAC_HEB
set -euo pipefail
almanac=$1
almanac_heb=$3
. "$(dirname "$0")/../crosscheck/node_packages.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
HOME=$work "$almanac" --format json -o almanac-2026.json 2026 2>/dev/null
HOME=$work "$almanac" --city "New York" --format json --names hebrew -o almanac-2027.json 2027 2>/dev/null
HOME=$work "$almanac_heb" --city Jerusalem --format json -o almanac-heb-2027.json 2027 2>/dev/null
node "$crosscheck/compare_json_dates.js" almanac-2026.json almanac-2027.json almanac-heb-2027.json
