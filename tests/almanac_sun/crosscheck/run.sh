#!/usr/bin/env bash
# Sunsets of the shipped locations against the NOAA calculator for three
# years; installs the npm package from its lock file when it is missing, and
# is skipped (77) where node or npm is not to be had.
# Usage: run.sh lupar_sunsets lupar [script limit [place ...]]: by default
# sunset_accuracy.mjs with a limit of 8 minutes; the places are passed on to
# lupar_sunsets.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupar_sunsets=$1
lupar=$2
script=${3:-sunset_accuracy.mjs}
limit=${4:-8}
shift $(( $# < 4 ? $# : 4 ))
command -v node >/dev/null && command -v npm >/dev/null || { echo "node or npm not found: skipped"; exit 77; }
if [ ! -d "$here/node_modules/@hebcal/noaa" ]; then
  (cd "$here" && npm ci --no-audit --no-fund --silent) || { echo "npm ci failed: skipped"; exit 77; }
fi
sunsets=$("$lupar_sunsets" "$lupar" "$@")
status=0
for year in 2025 2026 2027; do
  echo "$sunsets" | node "$here/$script" "$year" "$limit" || status=1
done
exit $status
