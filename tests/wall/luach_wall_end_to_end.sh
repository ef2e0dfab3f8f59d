#!/usr/bin/env bash
# luach-wall as a user runs it, on a month of a year's JSON (Elul's last day
# to the middle of Cheshvan 5787, New York): the pages proved by what a PDF
# reader finds on them (check_pages.py) on A4 and Letter, the times page,
# the same pages whether the fonts are found where Debian puts them or through
# a font configuration named in the environment, and refusals that leave no
# file: JSON that is not a year, the times page of a year without a place,
# the typeface missing, a wrong argument.
set -u
program=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/end_to_end.sh"
for tool in pdftotext pdffonts pdfinfo qpdf python3; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
cd "$work"
year=$here/tishri_5787.json

for paper in a4 letter; do
  PAPERSIZE=$paper "$program" "$year" -o $paper.pdf || fault "exit status $? on $paper"
  python3 "$here/check_pages.py" $paper.pdf 2026-09 2 ltr תשרי אלול || fault "the $paper pages"
done
pdfinfo letter.pdf | grep -q "792 x 612 pts" || fault "Letter pages are not landscape"

# The Israel edition: the grid from the right, the Hebrew words.
sed -e 's/"edition": "diaspora"/"edition": "israel"/' -e 's/"language": "en"/"language": "he"/' \
    -e 's/"program": "almanac"/"program": "almanac-heb"/' "$year" > israel.json
"$program" israel.json -o israel.pdf || fault "exit status $? for the Israel edition"
python3 "$here/check_pages.py" israel.pdf 2026-09 2 rtl ראש השנה תשרי שבת || fault "the Israel pages"

"$program" --times -o times.pdf < "$year" || fault "exit status $? for the times page"
python3 "$here/check_pages.py" times.pdf times 1 ltr Parashat Haazinu 18:53 19:33 Shab || fault "the times page"

# A year without a place: the months say so; the times page is refused.
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); d["place"]=None
for day in d["days"]: day["events"]=[e for e in day["events"] if "time" not in e]
json.dump(d, open("bare.json", "w"), ensure_ascii=False)' "$year"
"$program" bare.json -o bare.pdf || fault "exit status $? without a place"
check "$(pdftotext bare.pdf - | tr '\n' ' ')" "No place was given"
message=$("$program" --times bare.json -o bare-times.pdf 2>&1); [ $? -eq 1 ] || fault "a times page without times must exit 1"
check "$message" "needs a place"

# A font configuration named in the environment finds the same faces.
noto=/usr/share/fonts/truetype/noto
if [ -r $noto/NotoSans-Regular.ttf ] && [ -r $noto/NotoSansHebrew-Regular.ttf ]; then
  mkdir fontconfig
  printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
    $noto "$work/fontconfig" > fontconfig/noto.conf
  PAPERSIZE=a4 FONTCONFIG_FILE=$work/fontconfig/noto.conf "$program" "$year" -o listed.pdf ||
    fault "exit status $? with the fonts of a font configuration"
  undated() { sed -E 's/CreationDate \(D:[0-9Z+-]+\)/CreationDate ()/' "$1"; }
  cmp -s <(undated a4.pdf) <(undated listed.pdf) || fault "the fonts of a font configuration draw other pages"
  rm -rf fontconfig listed.pdf
fi

# Refusals leave an earlier file whole and no other.
echo kept > kept.pdf
echo '{"format": "luach-year", "version": 1}' > short.json
for bad in short.json /nonexistent.json; do
  "$program" $bad -o kept.pdf 2>/dev/null; [ $? -eq 1 ] || fault "$bad must exit 1"
done
echo '<?xml version="1.0"?><fontconfig></fontconfig>' > empty.conf  # a system without fonts
message=$(FONTCONFIG_FILE=$work/empty.conf "$program" "$year" -o kept.pdf 2>&1); status=$?
[ $status -eq 1 ] || fault "a missing typeface must exit 1, not $status"
check "$message" "fonts-noto-core"
"$program" "$year" --colour 2>/dev/null; [ $? -eq 2 ] || fault "a wrong argument must exit 2"
[ "$(cat kept.pdf)" = kept ] || fault "a refusal touched the output file"
left=$(ls -A | grep -v -x -e a4.pdf -e letter.pdf -e israel.json -e israel.pdf -e times.pdf -e bare.json \
  -e bare.pdf -e kept.pdf -e short.json -e empty.conf)
[ -z "$left" ] || fault "files left behind: $left"
"$program" --help | grep -q "almanac --format json" || fault "--help does not name the input"

finish
