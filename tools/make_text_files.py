#!/usr/bin/env python3
"""Writes the almanac's opening text "lu1" and explanations "LU2" into data/
as code page 437 bytes with CR LF line ends, from the texts below.
Usage: make_text_files.py [folder]   (data/ of the source tree by default)"""
import pathlib
import sys

OPENING = """\

                    THE JEWISH CALENDAR - LUACH

   This program prints the Jewish calendar of one year, from Rosh Hashana
   in the autumn of the civil year you choose to the next Rosh Hashana,
   month by month: every civil day with its Hebrew date, the festivals,
   fasts, new moons and the weekly Torah portion of every Sabbath.

   It can add the time to light the candles before every Sabbath and
   festival, and the time of havdala after them, for a location that you
   choose from a list or enter and calibrate once.

   The calendar is shown on the screen or printed, one civil month to a
   page. Printed pages go to the file PRN.TXT in this folder.
"""

EXPLANATIONS = """\
                       HOW TO READ THE LUACH

Each civil month is a grid of weeks, Sunday on the left and the Sabbath
(SAT) on the right. The heading names the civil month, the Hebrew months
that it spans and the Hebrew year.

In each cell, the top line holds the civil day of the month on the left
and the Hebrew day of the month on the right, written with a caret
between its tens and its units: 2^9 is the 29th, and  ^5 is the 5th.
Below it stand the festivals, fasts and new moons of that day; a long
name is split over two lines. R. CHODESH marks the new moon (Rosh Chodesh)
and the line under it names the new month.

Every Sabbath shows its weekly Torah portion. When two portions are read
together the first ends with " &" and the second stands on the next line,
as in VAYAKHEL & PEKUDEI. A special Sabbath is named in braces under the
portion: {SHUVAH}, {SHEKALIM}, {ZACHOR}, {PARA}, {HACHODESH}, {HAGADOL},
{CHAZON}, {NACHAMU}. A Sabbath that falls on a festival shows the festival
instead of a portion.

Fasts that fall on a Sabbath are moved as the law requires: the Fast of
Gedalya and the fasts of Tammuz and Av to the Sunday after, the Fast of
Esther to the Thursday before.

CANDLE-LIGHTING AND HAVDALA TIMES

When you ask for candle-lighting times, a line under the days shows:
  íí 5:39  light the candles no later than this time (Fridays and the
           eves of festivals);
  ¥ 6:35   havdala, or the festival candles, not earlier than this time
           (the Sabbath and festival days).
Times are the clock time of the location's time zone on that date, summer
time included, and each printed page says so ("Clock times for
America/New_York, summer time included"). A location without a zone prints
local standard time, with "Add 1 hour for daylight savings time" under the
months of the northern or southern summer. Candles are lit 18 minutes
before sunset and havdala is at the sun 7.085 degrees below the horizon,
plus a minute, unless the location keeps its own candle minutes (40 in
Jerusalem) or havdala rule (other degrees, or minutes after sunset, such
as 42, 50 or 72); the page then names them. North of about 59.5 degrees,
in the weeks around June 21, the sun may never sink that far: the time
shown is then the sun's lowest point, about midnight. A time of 12 or
later is after midnight: ¥ 12:14 means 12:14 at night.

CHOOSING A LOCATION

The program keeps up to ten locations in the file lupar, and their zones,
candle minutes and havdala rules in the file luset. Choose one by its
number, or choose a free slot (or overwrite one) to enter a new location:
its name, your name, and its latitude in degrees (north positive, south
negative, from -50 to 60). The program then asks for the time of sunset
on September 23 from a local table (a newspaper, an almanac or a weather
service, in the clock time of the zone) and computes the location's time
differential. The new location keeps the zone given with --zone, or else
the computer's own, and the candle minutes and havdala rule given with
--candle-mins, --havdala-deg or --havdala-mins.

It then shows its own sunset times for three dates and asks you to check
them against your table. If they differ, the remedies it offers adjust
the differential or the latitude a minute at a time until they agree.
Once you accept, the location is kept in lupar for later runs.
"""


# The folder to write to: data/ of the source tree, or the first argument.
FOLDER = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data"


def write(name: str, text: str) -> None:
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    data = "".join(line + "\r\n" for line in lines).encode("cp437")
    (FOLDER / name).write_bytes(data)


write("lu1", OPENING)
write("LU2", EXPLANATIONS)
