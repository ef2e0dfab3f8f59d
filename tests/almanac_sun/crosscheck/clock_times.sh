#!/usr/bin/env bash
# The printed clock times of the shipped locations against the NOAA
# calculator for the luach of the given years; installs the npm package from
# its lock file when it is missing, and is skipped (77) where node, npm or the
# tz database is not to be had.
# Usage: clock_times.sh luach_clock_times lupar luset limit year...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dumper=$1 lupar=$2 luset=$3 limit=$4
shift 4
command -v node >/dev/null && command -v npm >/dev/null || { echo "node or npm not found: skipped"; exit 77; }
[ -f /usr/share/zoneinfo/America/New_York ] || { echo "tzdata is not installed: skipped"; exit 77; }
if [ ! -d "$here/node_modules/@hebcal/noaa" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent) || { echo "npm ci failed: skipped"; exit 77; }
fi
status=0
for year in "$@"; do
  "$dumper" "$lupar" "$luset" "$year" | node "$here/clock_times.mjs" "$limit" || status=1
done
exit $status
