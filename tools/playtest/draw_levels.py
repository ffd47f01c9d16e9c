#!/usr/bin/env python3
"""Draws level files side by side as one SVG, for seeing a whole set at a glance.

usage: draw_levels.py LEVEL_FOLDER [FIRST LAST] > sheet.svg
"""
import sys
from pathlib import Path

COLORS = ["#2b9ff5", "#58c932", "#f4453f", "#a957ee", "#ffc821"]
SPECIALS = {6: "#888", 7: "#ff93b4", 8: "#8d8a99", 14: "#00e5ff", 15: "#1d1430", 16: "#e8f7ff", 22: "#7d4220",
            23: "#55603a", 29: "#ff93b4"}
MARKS = {7: "C", 8: "S", 14: "L", 15: "B", 22: "M", 23: "T", 29: "C"}
COVERS = {9: "#fff", 17: "#b5f1ff", 24: "#2b1330"}  # the first code of cloud, ice and colour-changing bubbles
MODES = {0: "top", 1: "wheel", 3: "clear", 4: "cakes"}
PITCH, ROW, COLUMN_WIDTH, PER_LINE = 12, 10.4, 152, 10


def bubble(code, x, y):
    cover = next((first for first in COVERS if first <= code < first + len(COLORS)), None)
    fill = SPECIALS.get(code) or COLORS[code - (cover or 1)]
    rim = f' stroke="{COVERS[cover]}" stroke-width="2.6"' if cover else ""
    mark = f'<text x="{x}" y="{y + 3:.1f}" font-size="8" fill="#fff">{MARKS[code]}</text>' if code in MARKS else ""
    return f'<circle cx="{x}" cy="{y:.1f}" r="{4.5 if cover else 5.8}" fill="{fill}"{rim}/>{mark}'


def read(file):
    lines = file.read_text().splitlines()
    header = {line.split()[0]: line.split()[-1] for line in lines if line[:1].isalpha()}
    rows = [[int(code) for code in line.split()] for line in lines if not line[:1].isalpha()]
    return f'{file.stem} {MODES[int(header["MODE"])]}, {header["LIMIT"].split("/")[1]} moves', rows


def main(folder, first="1", last="110"):
    levels = [read(Path(folder) / f"{number}.txt") for number in range(int(first), int(last) + 1)]
    shapes, top = [], 0
    for start in range(0, len(levels), PER_LINE):
        line = levels[start:start + PER_LINE]
        for index, (title, rows) in enumerate(line):
            left = index * COLUMN_WIDTH + 14
            shapes.append(f'<text x="{left + 5 * PITCH}" y="{top + 18:.0f}" font-size="12" fill="#fff">{title}</text>')
            shapes += [bubble(code, left + PITCH * (column + row % 2 / 2), top + 32 + ROW * row)
                       for row, codes in enumerate(rows) for column, code in enumerate(codes) if code]
        top += 36 + ROW * max(len(rows) for _, rows in line)
    print(f'<svg xmlns="http://www.w3.org/2000/svg" width="{PER_LINE * COLUMN_WIDTH}" height="{top:.0f}" '
          f'font-family="sans-serif" font-weight="bold" text-anchor="middle">'
          f'<rect width="100%" height="100%" fill="#33405e"/>{"".join(shapes)}</svg>')


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    main(*sys.argv[1:])
