#!/usr/bin/env bash
# The lists of an almanac with everything the list carries beyond the grid:
#   ALMANAC=path/to/almanac[-heb] year_content_dump.sh MODE FIRST LAST
# writes, for each civil year FIRST..LAST, a line "YEAR <year>", the list of
# `--names luach --omer --daf-yomi --hebrew-dates --anniversaries FILE` (the
# luach's own words), a line "GRID" and
# the list without those options, where FILE holds a
# yahrzeit and a birthday of every day of 1950..2030, and every tenth day
# also an after-sunset yahrzeit and an anniversary; then the file itself
# under a line "FILE". MODE is the edition, en or he, for the comparison.
set -euo pipefail
mode=$1 first=$2 last=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
file="$work/anniversaries.txt"
node -e '
const lines = [];
for (let n = 0, day = new Date(Date.UTC(1950, 0, 1)); day.getUTCFullYear() <= 2030; n++) {
  const iso = day.toISOString().slice(0, 10);
  lines.push(`${iso} yahrzeit Y ${iso}`, `${iso} birthday B ${iso}`);
  if (n % 10 === 0) lines.push(`${iso} after-sunset yahrzeit S ${iso}`, `${iso} anniversary A ${iso}`);
  day.setUTCDate(day.getUTCDate() + 1);
}
require("fs").writeFileSync(process.argv[1], lines.join("\n") + "\n");
' "$file"
echo "MODE $mode"
for year in $(seq "$first" "$last"); do
    echo "YEAR $year"
    "$ALMANAC" --names luach --omer --daf-yomi --hebrew-dates --anniversaries "$file" --format list "$year" 2>/dev/null
    echo "GRID"
    "$ALMANAC" --names luach --format list "$year" 2>/dev/null
done
echo "FILE"
cat "$file"
