#!/bin/bash
# Compares what an almanac shows over 1901..2099 with @hebcal/core: the dump
# program writes one kind of listing per mode, and the named script compares
# it. Installs the package from its lock file when it is missing; skips
# (exit 77) when node or npm is not to be had.
# Usage: run.sh path/to/dump MODE[/FIRST-LAST]=SCRIPT [...]
#   e.g. run.sh almanac_grid_dump days=compare.js
# The dump is given the years 1901..2099, or FIRST..LAST when the mode names them.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
dump="$1"
shift
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    echo "node or npm not found: cross-check skipped"
    exit 77
fi
if [ ! -d "$here/node_modules/@hebcal/core" ] || [ ! -d "$here/node_modules/@hebcal/learning" ]; then
    (cd "$here" && npm ci --no-audit --no-fund --silent) || { echo "npm ci failed: cross-check skipped"; exit 77; }
fi
status=0
for comparison in "$@"; do
    mode="${comparison%%=*}"
    years=(1901 2099)
    if [[ "$mode" == */* ]]; then
        span="${mode#*/}"
        years=("${span%-*}" "${span#*-}")
        mode="${mode%%/*}"
    fi
    "$dump" "$mode" "${years[@]}" | node "$here/${comparison#*=}" || status=1
done
exit $status
