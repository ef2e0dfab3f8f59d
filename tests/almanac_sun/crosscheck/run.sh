#!/usr/bin/env bash
# Sunsets of the shipped locations against the NOAA calculator for three
# years; skipped (77) when the npm package is not installed (npm install here).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lupar_sunsets=$1
lupar=$2
[ -d "$here/node_modules/@hebcal/noaa" ] || { echo "npm install in $here first"; exit 77; }
command -v node >/dev/null || exit 77
sunsets=$("$lupar_sunsets" "$lupar")
for year in 2025 2026 2027; do
  echo "$sunsets" | node "$here/sunset_accuracy.mjs" "$year" 8
done
