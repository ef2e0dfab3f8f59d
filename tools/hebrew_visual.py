#!/usr/bin/env python3
"""Turns a Hebrew text written in logical order (UTF-8) into the stored form
the Hebrew programs show as it is: visual order, code page 862, CR LF lines.

Paragraphs of the source are separated by empty lines; a paragraph is wrapped
to the width and each line is set flush right. A line starting with '|' is
kept as one line (centred), without wrapping.

    hebrew_visual.py SOURCE TARGET [--width N]
    hebrew_visual.py --line "text"      # one visual-order line, UTF-8, to stdout
"""
import re
import sys

# Runs read left to right inside a Hebrew line: Latin words and numbers,
# with blanks and marks between their parts.
LTR_RUN = re.compile(r"[A-Za-z0-9]+(?:[ .,:/\-'+]+[A-Za-z0-9]+)*")
MIRROR = str.maketrans("()[]{}<>", ")(][}{><")
WIDTH = 78


def visual(line: str) -> str:
    """The characters of a right-to-left line as they stand on the screen."""
    pieces = []
    at = 0
    for match in LTR_RUN.finditer(line):
        if match.start() > at:
            pieces.append(("rtl", line[at:match.start()]))
        pieces.append(("ltr", match.group()))
        at = match.end()
    if at < len(line):
        pieces.append(("rtl", line[at:]))
    out = []
    for kind, text in reversed(pieces):
        out.append(text if kind == "ltr" else text[::-1].translate(MIRROR))
    return "".join(out)


def to_cp862(text: str) -> bytes:
    out = bytearray()
    for ch in text:
        code = ord(ch)
        if 0x20 <= code < 0x7F:
            out.append(code)
        elif 0x05D0 <= code <= 0x05EA:
            out.append(0x80 + code - 0x05D0)
        else:
            raise SystemExit(f"no code page 862 byte for {ch!r}")
    return bytes(out)


def wrap(paragraph: str, width: int):
    lines, current = [], ""
    for word in paragraph.split():
        candidate = word if not current else current + " " + word
        if len(candidate) > width and current:
            lines.append(current)
            current = word
        else:
            current = candidate
    if current:
        lines.append(current)
    return lines


def layout(source: str, width: int):
    """Visual-order screen lines of the whole source."""
    lines = []
    paragraph = []

    def flush():
        if paragraph:
            for line in wrap(" ".join(paragraph), width):
                lines.append(visual(line).rjust(width))
            paragraph.clear()

    for raw in source.splitlines():
        text = raw.rstrip()
        if text.startswith("|"):
            flush()
            centred = text[1:].strip()
            lines.append(visual(centred).center(width).rstrip())
        elif not text:
            flush()
            lines.append("")
        else:
            paragraph.append(text.strip())
    flush()
    return lines


def main(argv):
    width = WIDTH
    if "--width" in argv:
        at = argv.index("--width")
        width = int(argv[at + 1])
        del argv[at:at + 2]
    if len(argv) == 3 and argv[1] == "--line":
        print(visual(argv[2]))
        return
    if len(argv) != 3:
        raise SystemExit(__doc__)
    with open(argv[1], encoding="utf-8") as f:
        source = f.read()
    with open(argv[2], "wb") as f:
        for line in layout(source, width):
            f.write(to_cp862(line) + b"\r\n")


if __name__ == "__main__":
    main(sys.argv)
