#!/usr/bin/env bash
# Whole-process timing of a printed year with its PDF: the almanac printing
# 2024 with the candle times of a stored location (PRN.TXT and
# luach-2024.pdf), beside the same pages through the standard tools (paps,
# then ps2pdf), and the parts: the almanac without the PDF, luach-pdf alone;
# and the year's wall calendar (almanac --format wall, luach-wall alone on
# the year's JSON), then the wall calendar's times over those of paps and
# ps2pdf, and luach-wall alone without a shell (hyperfine -N).
# Needs hyperfine, paps, ghostscript and python3. Usage: bench/printed_pdf.sh [BUILD]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$top/build-test}/bin
for tool in hyperfine paps ps2pdf python3; do
  command -v $tool >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/data/lu1" "$top/data/LU2" "$top/data/lupar" "$work/"
cd "$work"
keys=' 2024\ryN122\r1 '  # the year, no explanations, candle times, printer, New York
printf "$keys" | "$bin/almanac" --no-pdf >/dev/null
mv PRN.TXT year.txt
"$bin/almanac" --city "New York" --format json 2024 > year.json 2>/dev/null

hyperfine --warmup 3 --min-runs 20 --export-json times.json --prepare 'rm -f PRN.TXT luach-*.pdf out.pdf' \
  -n 'almanac: printed year with its PDF' "printf '$keys' | '$bin/almanac' >/dev/null" \
  -n 'almanac --no-pdf: printed year only' "printf '$keys' | '$bin/almanac' --no-pdf >/dev/null" \
  -n 'luach-pdf of the printed year' "'$bin/luach-pdf' year.txt -o out.pdf" \
  -n 'paps + ps2pdf of the printed year' "paps year.txt 2>/dev/null | ps2pdf - out.pdf" \
  -n 'almanac --format wall: the wall calendar' "'$bin/almanac' --city 'New York' --format wall -o out.pdf 2024" \
  -n 'luach-wall of the year' "'$bin/luach-wall' year.json -o out.pdf"
python3 - times.json <<'END'
import json, sys
mean = {r["command"]: r["mean"] for r in json.load(open(sys.argv[1]))["results"]}
cpu = {r["command"]: r["user"] + r["system"] for r in json.load(open(sys.argv[1]))["results"]}
standard = "paps + ps2pdf of the printed year"
for name in ("almanac --format wall: the wall calendar", "luach-wall of the year"):
    print(f"{name} / {standard}: {mean[name] / mean[standard]:.3f} of the time, {cpu[name] / cpu[standard]:.3f} of the CPU")
END
hyperfine -N --warmup 3 --min-runs 20 -n 'luach-wall of the year, no shell' "'$bin/luach-wall' year.json -o out.pdf"
