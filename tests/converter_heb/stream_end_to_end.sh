#!/usr/bin/env bash
# The Hebrew converter driven by piped keys (UTF-8): the instructions paged
# from the shipped file, a conversion each way, wrong keys at the direction
# and closing questions, and a missing instructions file.
set -u
program=$1 data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$data"/HTARINST "$work"/
cd "$work"
failed=0
check() { if ! grep -qF -- "$2" <<<"$1"; then echo "missing: $2"; failed=1; fi; }
yes=כ civil=א hebrew=ע

out=$(printf '%s   yH%s2023\r9\r16\r%s3\r1%s5784\r8\r15\r%s2' "$yes" "$civil" "$yes" "$hebrew" "$yes" | LANG=C.UTF-8 "$program")
status=$?
[ $status -eq 0 ] || { echo "exit status $status"; failed=1; }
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
[ "$(count "$out" "?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה")" -eq 1 ] || { echo "instructions asked more than once"; failed=1; }
[ "$(count "$out" "ירוקמה ךיראתה םאה")" -eq 4 ] || { echo "direction question: not asked 2 + 2 times"; failed=1; }
[ "$(count "$out" "(2) תאצל    (1) דוע")" -eq 4 ] || { echo "closing question: not asked 3 + 1 times (3 and Enter repeat it)"; failed=1; }

rm HTARINST
out=$(printf '%s' "$yes" | LANG=C.UTF-8 "$program" 2>/dev/null); status=$?
[ $status -eq 1 ] || { echo "missing HTARINST: exit status $status"; failed=1; }
check "$out" "File not found at address "

"$program" --help | grep -q "HTARINST" || { echo "--help does not name HTARINST"; failed=1; }

[ $failed -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $failed
