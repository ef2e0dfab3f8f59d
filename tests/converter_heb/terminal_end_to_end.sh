#!/usr/bin/env bash
# The Hebrew converter in a real 80x25 terminal (tmux) with a UTF-8 locale:
# the banner, one conversion; without UTF-8 the refusal after the banner.
set -u
program=$1 data=$2
. "$(dirname "$0")/../lib/end_to_end.sh"
seed HTARINST
start_terminal LANG=C.UTF-8 LC_ALL=C.UTF-8
wait_for "(ל/כ) ?הלעפהה ינפל הכרדה לבקל ךנוצרב םאה"
[ "$(row 5)" = "                                 CALVERTA" ] || fault "row 5: $(row 5)"
[ "$(row 20)" = "  (5344-5860) ס~תת'ה ןיבו ד~מש'ה ןיב (2100 ,28 ראורבפ דע 1584 ,1 ראונימ)" ] || fault "row 20: $(row 20)"
row 5 -e | grep -q $'\e\[7m CALVERTA' || fault "title is not in reverse video"
keys n
wait_for "(ע/א שקה) ?(ע) ירבע וא (א) יחרזא אוה ךדיבש ירוקמה ךיראתה םאה"
keys ע
wait_for "? (5860 - 5344) הריצי תנש ןייצ"
keys 5784 Enter 8 Enter 15 Enter
wait_for "5784   ןסינב  15  (ל/כ) רשא"
keys כ
wait_for " 2024   לירפאב 23  'ג םוי = ליבקמה ךיראתה"

start_terminal LANG=C LC_ALL=C
wait_for "Load hebrew support from DOS and run again. This program requires Hebrew"
# A refusal is not a success.
wait_for "ended with status 1"
finish
