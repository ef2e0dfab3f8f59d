#!/usr/bin/env bash
# Writes the golden printed years again from a build's dump programs:
#   tests/golden/regenerate.sh [BUILD_FOLDER]     (default build-test)
# then review the change by eye (git diff, or iconv -f CP437 / CP862 -t UTF-8)
# before committing it. Each .prn file is the bytes the printer receives for
# the calendar of one civil year (or one page of it); each .list file the
# event list of one civil month with a place's times.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:-$here/../../build-test}/bin" && pwd)
"$bin/almanac_grid_dump" print 2024 >"$here/almanac-2024.prn"
"$bin/almanac_heb_dump" print 1989 >"$here/almanac-heb-1989.prn"
"$bin/almanac_heb_dump" jerusalem 2025 4 >"$here/almanac-heb-2025-04-jerusalem.prn"
# The first two pages of almanac-heb --city Jerusalem --format text 2026 (UTF-8).
"$bin/almanac-heb" --city Jerusalem --format text 2026 2>/dev/null |
    awk 'BEGIN { RS = "\f\r\n"; ORS = "\f\r\n" } NR <= 2' >"$here/almanac-heb-2026-jerusalem-city.txt"
"$bin/almanac_grid_dump" list 2026 10 >"$here/almanac-2026-10-new-york.list"
"$bin/almanac_heb_dump" list 2026 10 >"$here/almanac-heb-2026-10-jerusalem.list"
