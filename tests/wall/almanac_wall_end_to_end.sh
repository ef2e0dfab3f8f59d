#!/usr/bin/env bash
# The wall calendar from the almanacs: --format wall draws a whole year
# through luach-wall (beside the almanac) under the free name
# luach-wall-YEAR.pdf or to -o, one page per civil month of the Hebrew year,
# proved by what a PDF reader finds on the pages (check_pages.py); --format
# times one page, refused without a place.
set -u
program=$1 data=$2
here=$(cd "$(dirname "$0")" && pwd)
heb=$(dirname "$program")/almanac-heb
. "$here/../lib/end_to_end.sh"
for tool in pdftotext pdffonts pdfinfo qpdf python3; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
cd "$work"

# 5785 without a place: from the eve of Rosh Hashana (2 October 2024) to 29
# Elul (22 September 2025), twelve civil months.
message=$("$program" --format wall 2024 2>&1) || fault "exit status $? for 2024"
check "$message" "almanac: wrote luach-wall-2024.pdf"
python3 "$here/check_pages.py" luach-wall-2024.pdf 2024-10 12 ltr תשרי || fault "the pages of 2024"
check "$(pdftotext luach-wall-2024.pdf - | tr '\n' ' ')" "No place was given"
message=$("$program" --format wall 2024 2>&1) || fault "exit status $? for 2024 again"
check "$message" "almanac: wrote luach-wall-2024-2.pdf"

# 5787 in Jerusalem, a leap year: September 2026 to October 2027, the grid
# from the right, the Hebrew words.
"$heb" --city Jerusalem --format wall -o israel.pdf 2026 2>/dev/null || fault "exit status $? for the Israel edition"
python3 "$here/check_pages.py" israel.pdf 2026-09 14 rtl ראש השנה תשרי אדר || fault "the pages of the Israel edition"

"$program" --city "New York" --format times -o times.pdf 2026 2>/dev/null || fault "exit status $? for the times page"
pdfinfo times.pdf | grep -q "^Pages: *1$" || fault "the times page is not one page"
check "$(pdftotext -layout times.pdf -)" "18:53"
message=$("$program" --format times 2026 2>&1); [ $? -eq 2 ] || fault "--format times without a place must exit 2"
check "$message" "--format times needs a place"
[ ! -e luach-times-2026.pdf ] || fault "a refused times page left a file"

finish
