#!/usr/bin/env python3
"""Draws how the playtest player fares on each level, from the last line of `popcomb-playtest --json`.

usage: popcomb-playtest --seeds 20 --json | plot_curve.py curve.png     (or curve.svg; a PNG needs rsvg-convert)
"""
import json
import subprocess
import sys
from pathlib import Path

WIDTH, HEIGHT = 1200, 420
LEFT, RIGHT, TOP, BOTTOM = 56, 16, 40, 44
MODES = {0: "#2b9ff5", 1: "#ff93b4", 3: "#58c932", 4: "#ffc821"}  # top, wheel, clear, cakes
MODE_NAMES = {0: "clear the top", 1: "wheel", 3: "clear all", 4: "cakes"}
LEVELS = Path(__file__).resolve().parents[2] / "assets/levels"


def mode_of(level):
    for line in (LEVELS / f"{level}.txt").read_text().splitlines():
        if line.startswith("MODE"):
            return int(line.split()[1])
    return 0


def plot(report):
    levels = report["levels"]
    last = max(level["level"] for level in levels)
    inner_width, inner_height = WIDTH - LEFT - RIGHT, HEIGHT - TOP - BOTTOM
    x = lambda level: LEFT + (level - 0.5) / last * inner_width
    y = lambda share: TOP + (1 - share) * inner_height
    bar = inner_width / last * 0.8
    shapes = []

    for share in (0, 0.25, 0.5, 0.75, 1):
        shapes.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(share):.1f}" y2="{y(share):.1f}" stroke="#ccc"/>')
        shapes.append(f'<text x="{LEFT - 6}" y="{y(share) + 4:.1f}" text-anchor="end">{share:.0%}</text>')
    for level in range(10, last + 1, 10):
        shapes.append(f'<text x="{x(level):.1f}" y="{HEIGHT - BOTTOM + 16}" text-anchor="middle">{level}</text>')
    shapes.append(f'<text x="{LEFT + inner_width / 2}" y="{HEIGHT - 8}" text-anchor="middle">level</text>')

    for level in levels:
        share = level["wins"] / level["plays"]
        shapes.append(f'<rect x="{x(level["level"]) - bar / 2:.1f}" y="{y(share):.1f}" width="{bar:.1f}" '
                      f'height="{y(0) - y(share):.1f}" fill="{MODES.get(mode_of(level["level"]), "#888")}"/>')
    stars = " ".join(f'{x(level["level"]):.1f},{y(level["three_stars"] / level["plays"]):.1f}' for level in levels)
    shapes.append(f'<polyline points="{stars}" fill="none" stroke="#a957ee" stroke-width="2"/>')

    # What the curve is meant to keep to: nine in ten won at first, half or so at the end, never under a quarter.
    target = 'stroke="#f4453f" stroke-width="1.5" stroke-dasharray="6 4"'
    shapes.append(f'<line x1="{x(0.5):.1f}" x2="{x(10.5):.1f}" y1="{y(0.9):.1f}" y2="{y(0.9):.1f}" {target}/>')
    for share in (0.4, 0.65):
        shapes.append(f'<line x1="{x(last - 19.5):.1f}" x2="{x(last + 0.5):.1f}" y1="{y(share):.1f}" '
                      f'y2="{y(share):.1f}" {target}/>')
    shapes.append(f'<line x1="{LEFT}" x2="{WIDTH - RIGHT}" y1="{y(0.25):.1f}" y2="{y(0.25):.1f}" {target}/>')

    plays = sum(level["plays"] for level in levels)
    wins = sum(level["wins"] for level in levels)
    three = sum(level["three_stars"] for level in levels)
    title = (f'{plays} plays: {wins / plays:.0%} won, three stars in {three / max(wins, 1):.0%} of the wins; '
             f'{report["preview_misses"]} preview misses, {report["stuck"]} stuck, {report["faults"]} faults')
    shapes.append(f'<text x="{LEFT}" y="{TOP - 22}" font-weight="bold">{title}</text>')
    legend = [(colour, f"won: {MODE_NAMES[mode]}") for mode, colour in MODES.items()]
    legend += [("#a957ee", "three stars, of plays"), ("#f4453f", "targets")]
    for index, (colour, name) in enumerate(legend):
        left = LEFT + index * 150
        shapes.append(f'<rect x="{left}" y="{TOP - 14}" width="10" height="10" fill="{colour}"/>')
        shapes.append(f'<text x="{left + 14}" y="{TOP - 5}">{name}</text>')
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif" '
            f'font-size="12"><rect width="100%" height="100%" fill="#fff"/>{"".join(shapes)}</svg>')


def main(output):
    svg = plot(json.loads(sys.stdin.read().strip().splitlines()[-1]))
    if output.endswith(".png"):
        subprocess.run(["rsvg-convert", "-o", output], input=svg.encode(), check=True)
    else:
        Path(output).write_text(svg)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
