#!/usr/bin/env python3
"""Proves a wall calendar's pages by what a PDF reader finds on them.

Usage: check_pages.py PDF FIRST-MONTH|times PAGES ltr|rtl [WORD ...]

FIRST-MONTH (2026-09) is the civil month of the first page, PAGES the number
of pages, one civil month each, ltr or rtl the side Sunday stands on; "times"
instead names the page of the year's times. On every page (pdftotext
-bbox-layout): each word lies inside the half-inch margins, no two words'
boxes overlap, and on a month's page each civil day's number (the largest word of
that text) lies in the cell of its weekday's column and its week's row, the
grid being the columns of equal width between the margins and the rows of
equal height between the weekdays' names (on the grid's top edge) and the
footer (its first line 6 points under the grid's bottom edge). Each WORD is found
as a whole word in the document's text in each of pdftotext's ways of reading
it (-raw, -layout and the default), Hebrew words in reading order.
The PDF passes qpdf --check, and pdffonts lists every font as embedded.
Prints each fault and exits 1 on any.
"""
import calendar
import re
import subprocess
import sys

MARGIN = 36.0
SLACK = 0.5  # of rounding and kerning (a box takes its letter's whole advance), in points
BIDI_MARKS = dict.fromkeys(map(ord, "\u200e\u200f\u202a\u202b\u202c\u202d\u202e"))
WEEKDAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Shabbat",
            "ראשון", "שני", "שלישי", "רביעי", "חמישי", "שישי", "שבת"}
FOOTER_GAP = 6.0
FOOTER = 30.0  # the footer's height above the bottom margin, at most

faults = []


def fault(text):
    faults.append(text)
    print(text)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


def pages_of(pdf):
    layout = run("pdftotext", "-bbox-layout", pdf, "-").stdout
    pages = []
    for page in re.finditer(r'<page width="([\d.]+)" height="([\d.]+)">(.*?)</page>', layout, re.S):
        words = [(float(a), float(b), float(c), float(d), w)
                 for a, b, c, d, w in re.findall(
                     r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>',
                     page.group(3))]
        pages.append((float(page.group(1)), float(page.group(2)), words))
    return pages


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > SLACK and min(a[3], b[3]) - max(a[1], b[1]) > SLACK


def check_words(number, width, height, words):
    for word in words:
        x0, y0, x1, y1, text = word
        if x0 < MARGIN - SLACK or y0 < MARGIN - SLACK or x1 > width - MARGIN + SLACK or y1 > height - MARGIN + SLACK:
            fault(f"page {number}: {text!r} at {x0:.1f},{y0:.1f}-{x1:.1f},{y1:.1f} leaves the margins")
    ordered = sorted(words)
    for i, a in enumerate(ordered):
        for b in ordered[i + 1:]:
            if b[0] >= a[2]:
                break
            if overlap(a, b):
                fault(f"page {number}: {a[4]!r} and {b[4]!r} overlap")


def check_month(number, width, height, words, year, month, rtl):
    # Right-to-left words stand in pdftotext's boxes in the order of their letters on the page.
    names = [w for w in words if w[4] in WEEKDAYS or w[4][::-1] in WEEKDAYS]
    footer = [w for w in words if w[1] > height - MARGIN - FOOTER]
    if len(names) < 7 or not footer:
        fault(f"page {number}: no weekdays' names or no footer")
        return
    first = min(w[1] for w in names)
    top = max(w[3] for w in names if w[1] < first + 1)
    bottom = min(w[1] for w in footer) - FOOTER_GAP
    lead = (calendar.weekday(year, month, 1) + 1) % 7  # Sunday = 0
    days = calendar.monthrange(year, month)[1]
    rows = (lead + days + 6) // 7
    column_width = (width - 2 * MARGIN) / 7
    row_height = (bottom - top) / rows
    for day in range(1, days + 1):
        found = [w for w in words if w[4] == str(day)]
        if not found:
            fault(f"page {number}: no day {day}")
            continue
        x0, y0, x1, y1, _ = max(found, key=lambda w: w[3] - w[1])
        column = (lead + day - 1) % 7
        if rtl:
            column = 6 - column
        row = (lead + day - 1) // 7
        left, upper = MARGIN + column * column_width, top + row * row_height
        if x0 < left - SLACK or x1 > left + column_width + SLACK or y0 < upper - SLACK or y1 > upper + row_height + SLACK:
            fault(f"page {number}: day {day} at {x0:.1f},{y0:.1f}-{x1:.1f},{y1:.1f} is not in its cell "
                  f"{left:.1f},{upper:.1f}-{left + column_width:.1f},{upper + row_height:.1f}")


def main():
    pdf, first, count, side = sys.argv[1:5]
    wanted = sys.argv[5:]
    months = first != "times"
    if months:
        year, month = (int(part) for part in first.split("-"))
    pages = pages_of(pdf)
    if len(pages) != int(count):
        fault(f"{len(pages)} pages, not {count}")
    for number, (width, height, words) in enumerate(pages, 1):
        check_words(number, width, height, words)
        if months:
            check_month(number, width, height, words, year, month, side == "rtl")
            year, month = (year + 1, 1) if month == 12 else (year, month + 1)
    for mode in ("-raw", "-layout", None):
        text = run(*[part for part in ("pdftotext", mode, pdf, "-") if part]).stdout
        every = set(text.translate(BIDI_MARKS).split())
        for word in wanted:
            if word not in every:
                fault(f"pdftotext {mode or ''}: no word {word!r} in reading order")
    checked = run("qpdf", "--check", pdf)
    if checked.returncode != 0:
        fault("qpdf --check: " + checked.stdout + checked.stderr)
    fonts = run("pdffonts", pdf).stdout.splitlines()[2:]
    if not fonts:
        fault("pdffonts lists no font")
    for line in fonts:
        # name type encoding emb sub uni object ID: "emb" is the fifth field from the end
        if line.split()[-5] != "yes":
            fault("a font is not embedded: " + line)
    sys.exit(1 if faults else 0)


main()
