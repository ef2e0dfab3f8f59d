#!/usr/bin/env bash
# The Hebrew converter driven by piped keys (UTF-8): the instructions paged
# from the shipped file, a conversion each way, wrong keys at the direction
# and closing questions, and a missing instructions file.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed HTARINST
cd "$work"
yes=כ civil=א hebrew=ע

out=$(printf '%s   yH%s2023\r9\r16\r%s3\r1%s5784\r8\r15\r%s2' "$yes" "$civil" "$yes" "$hebrew" "$yes" | LANG=C.UTF-8 "$program")
status=$?
[ $status -eq 0 ] || fault "exit status $status"
check "$out" "                                 CALVERTA "
check "$out" "  (5344-5860) ס~תת'ה ןיבו ד~מש'ה ןיב (2100 ,28 ראורבפ דע 1584 ,1 ראונימ)"
check "$out" "                             .....ךישמהל תוא לכ שקה"
check "$out" "םיכיראתה ריממב םישמתשמ ךיא"
check "$out" "                                             2023  16  רבמטפס   (ל/כ) רשא"
check "$out" " 5784   ירשתב 1  תבש = ליבקמה ךיראתה"
check "$out" "'ג םויב לח חספ 'א .םוי 383 לש הנש. תבשב לח הנשה שאר .( 2023 / 2024 ) = 5784 "
check "$out" "                             םוי 30  = 'א רדא ← 6 "
check "$out" " 2024   לירפאב 23  'ג םוי = ליבקמה ךיראתה"
count() { grep -cF -- "$2" <<<"$1"; }
[ "$(count "$out" "?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה")" -eq 1 ] || fault "instructions asked more than once"
[ "$(count "$out" "ירוקמה ךיראתה םאה")" -eq 4 ] || fault "direction question: not asked 2 + 2 times"
[ "$(count "$out" "(2) תאצל    (1) דוע")" -eq 4 ] || fault "closing question: not asked 3 + 1 times (3 and Enter repeat it)"

rm HTARINST
out=$(printf '%s' "$yes" | LANG=C.UTF-8 "$program" 2>/dev/null); status=$?
[ $status -eq 1 ] || fault "missing HTARINST: exit status $status"
check "$out" "File not found at address "

# --yahrzeit lists in Hebrew without the dialog, from SOURCE_DATE_EPOCH's date (2026-12-11).
out=$(SOURCE_DATE_EPOCH=1797000000 "$program" --yahrzeit 1998-03-12 after-sunset); status=$?
[ $status -eq 0 ] || fault "--yahrzeit: exit status $status"
check "$out" "יארצייט של פטירה ב־12.3.1998 אחרי השקיעה (ט״ו אדר תשנ״ח), מ־11.12.2026:"
check "$out" "  ט״ו אדר א׳ תשפ״ז  יום ב' 22.2.2027"

"$program" --help | grep -q "HTARINST" || fault "--help does not name HTARINST"
help_fits "$program"

finish
