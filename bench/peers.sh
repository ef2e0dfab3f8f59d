#!/usr/bin/env bash
# Whole processes side by side with independent calendar programs, timed by
# hyperfine, and the ratios (ours / theirs; below 1 means faster):
#   - almanac printing one year with candle times to PRN.TXT only (--no-pdf) against
#     `hebcal -c -C "New York" -s -H <year>` listing the same year: 2024 alone,
#     and 40 years (2000..2039) at one process each; peak memory of both
#     (the median of eleven runs);
#   - `almanac --city "New York" --format text 2026` (no dialog, times from the
#     sun's true position) against `hebcal -c -C "New York" -s -H 5787`, and the
#     peak memory of both;
#   - `almanac --city "New York" --zmanim --format list 2026` (the day's times
#     of every day of the year) against `hebcal -c -C "New York" -O -Z 2026`;
#   - `almanac --city "New York" --omer --daf-yomi --hebrew-dates --format list
#     2026` (the list with a Hebrew date, the Omer and Daf Yomi each day)
#     against `hebcal -c -C "New York" -o -F -d -s 2026`;
#   - converter, one conversion per process, against `hdate 13 12 2026`, and
#     100 conversions in one converter process against 100 hdate processes;
#   - in process, every civil day of 1584..2100 to its Hebrew date: the
#     converter's benchmark against @hebcal/core under node (when node is there).
# Usage: bench/peers.sh [bin folder, default build-test/bin] [hyperfine runs, default 30]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$top/build-test/bin}" && pwd)
runs=${2:-30}

missing=0
need() {  # need TOOL PACKAGE
    if ! command -v "$1" >/dev/null; then
        echo "$1 is missing: install the Debian package $2 (apt-get install $2)"
        missing=1
    fi
}
need hyperfine hyperfine
need hebcal hebcal
need hdate hdate
for program in almanac converter; do
    [ -x "$bin/$program" ] || { echo "$bin/$program is missing: build first (tools/test)"; missing=1; }
done
[ $missing -eq 0 ] || exit 1

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top/data/"* "$work/"
cd "$work"

# Keys: the opening pause, the year and Enter, confirm, no explanations,
# candle times, print, location 2 (New York) and Enter, use it, and the key at
# "Set printer to top of page".
almanacKeys() { printf ' %s\ryN122\r1 ' "$1"; }
almanacKeys 2024 >year2024.keys
printf 'nC2026\r12\r13\ry2' >conversion.keys
{
    printf 'n'
    for i in $(seq 100); do
        if [ $((i % 2)) -eq 1 ]; then
            printf 'C%d\r%d\r%d\ry' $((1584 + i * 5)) $((i % 12 + 1)) $((i % 28 + 1))
        else
            printf 'H%d\r%d\r%d\ry' $((5344 + i * 5)) $((i % 12 + 1)) $((i % 29 + 1))
        fi
        [ "$i" -lt 100 ] && printf '1' || printf '2'
    done
} >conversions100.keys
{
    echo 'for y in $(seq 2000 2039); do "$1" --no-pdf <"year$y.keys"; done >/dev/null'
} >almanac40.sh
for y in $(seq 2000 2039); do almanacKeys "$y" >"year$y.keys"; done
echo 'for y in $(seq 2000 2039); do hebcal -c -C "New York" -s -H $((y + 3761)); done >/dev/null' >hebcal40.sh
echo 'for i in $(seq 100); do hdate 13 12 2026; done >/dev/null 2>&1' >hdate100.sh
hdate 13 12 2026 >/dev/null 2>&1 || true  # hdate writes its configuration file on its first run

# pair TITLE OURS THEIRS: both commands in one hyperfine run; prints the
# median wall times, their ratio, and the ratio of the mean CPU times (user
# and system), which holds up better on a busy machine.
pair() {
    local title=$1
    hyperfine --style none --warmup 3 --runs "$runs" --prepare 'rm -f PRN.TXT' \
        --export-csv pair.csv "$2" "$3" >/dev/null 2>&1
    awk -F, -v title="$title" 'NR == 2 { ours = $4; oursCpu = $5 + $6 } NR == 3 { theirs = $4; theirsCpu = $5 + $6 }
        END { printf "%-44s %9.2f ms %9.2f ms   ratio %.2f   CPU ratio %.2f\n", title, ours * 1000, theirs * 1000,
                     ours / theirs, oursCpu / theirsCpu }' pair.csv
}

printf '%-44s %12s %12s\n' "" "ours" "theirs"
pair "almanac 2024 printed / hebcal 5785" "$bin/almanac --no-pdf <year2024.keys" 'hebcal -c -C "New York" -s -H 5785'
pair "almanac --city 2026 text / hebcal 5787" "$bin/almanac --city 'New York' --format text 2026" \
    'hebcal -c -C "New York" -s -H 5787'
pair "almanac --zmanim list 2026 / hebcal -Z 2026" "$bin/almanac --city 'New York' --zmanim --format list 2026" \
    'hebcal -c -C "New York" -O -Z 2026'
pair "almanac --omer --daf-yomi --hebrew-dates list" \
    "$bin/almanac --city 'New York' --omer --daf-yomi --hebrew-dates --format list 2026" \
    'hebcal -c -C "New York" -o -F -d -s 2026'
pair "almanac 40 years / hebcal 40 years" "sh almanac40.sh $bin/almanac" "sh hebcal40.sh"
pair "converter one date / hdate" "$bin/converter <conversion.keys" "hdate 13 12 2026"
pair "converter 100 dates / 100 hdate processes" "$bin/converter <conversions100.keys" "sh hdate100.sh"

if [ -x /usr/bin/time ]; then
    # The median of eleven runs: where the kernel places the stack and the
    # heap moves a run's peak by a few pages either way.
    peak() {  # peak INPUT COMMAND...: the median peak resident size in KB
        local input=$1
        shift
        for _ in $(seq 11); do
            rm -f PRN.TXT
            /usr/bin/time -f %M "$@" <"$input" 2>&1 >/dev/null | tail -1
        done | sort -n | sed -n 6p
    }
    ours=$(peak year2024.keys "$bin/almanac" --no-pdf)
    theirs=$(peak /dev/null hebcal -c -C "New York" -s -H 5785)
    printf '%-44s %9s KB %9s KB\n' "peak memory, almanac / hebcal" "$ours" "$theirs"
    ours=$(peak /dev/null "$bin/almanac" --city 'New York' --format text 2026)
    theirs=$(peak /dev/null hebcal -c -C "New York" -s -H 5787)
    printf '%-44s %9s KB %9s KB\n' "peak memory, almanac --city / hebcal" "$ours" "$theirs"
else
    echo "peak memory not measured: install the Debian package time"
fi

# In process: the converter's Google Benchmark against @hebcal/core.
crosscheck=$top/tests/crosscheck
if [ ! -x "$bin/converter_bench" ]; then
    echo "in process: no converter_bench (build with Google Benchmark, Debian package libbenchmark-dev)"
elif ! command -v node >/dev/null; then
    echo "in process: node is missing (Debian packages nodejs npm)"
else
    if [ ! -d "$crosscheck/node_modules/@hebcal/core" ]; then
        (cd "$crosscheck" && npm ci --no-audit --no-fund --silent) || { echo "in process: npm ci failed"; exit 0; }
    fi
    theirs=$(node "$top/bench/hebcal_core_range.mjs" "$crosscheck")
    ours=$("$bin/converter_bench" --benchmark_filter='^civilToHebrewRange$' --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
        awk -F, '$1 ~ /_median"?$/ { scale["ns"] = 1e-6; scale["us"] = 1e-3; scale["ms"] = 1; scale["s"] = 1e3
                                     print $4 * scale[$5] }')
    awk -v ours="$ours" -v theirs="$theirs" 'BEGIN {
        printf "%-44s %9.2f ms %9.2f ms   ratio %.2f\n", "every civil day to Hebrew / @hebcal/core (CPU)", ours, theirs, ours / theirs }'
fi
