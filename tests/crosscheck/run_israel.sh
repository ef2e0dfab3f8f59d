#!/bin/bash
# Compares the Israel almanac's festival days, national days and Sabbath
# portions of 1901..2099 with @hebcal/core's Israel calendar; the printed
# calendars' Hebrew day numerals and month headings, and the year facts, with
# its dates. Skips (exit 77) when node or npm or the package is missing.
# Usage: run_israel.sh path/to/almanac_heb_dump
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dump="$1"
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "node or npm not found: cross-check skipped"
    exit 77
fi
if [ ! -d "$here/node_modules/@hebcal/core" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --silent) || { echo "npm ci failed: cross-check skipped"; exit 77; }
fi
status=0
"$dump" days 1901 2099 | node "$here/compare_israel.js" || status=1
"$dump" pages 1901 2099 | node "$here/compare_israel_pages.js" || status=1
"$dump" facts 1901 2099 | node "$here/compare_israel_facts.js" || status=1
exit $status
