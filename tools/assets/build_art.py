#!/usr/bin/env python3
"""Turns every SVG of the art folder into a PNG and writes the index that the game reads.

A picture's width and height are in design pixels (the view is 720 wide). Its root may carry
  data-border="left top right bottom"   the fixed rim of a nine-slice picture
  data-pivot="x y"                      the point it hangs from, 0 0 being bottom left (default: the centre)
  data-scale="1"                        pixels per design pixel, for large soft pictures that need no more
A picture drawn sharper than one pixel per design pixel is also drawn at one, as NAME@1x.png, for where the screen
shows no more: the game reads the smaller file there, in a fraction of the time and memory.
A file named defs.svg is no picture: like palette.svg it lends its definitions, but only to its own folder.
"""
import argparse
import json
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

SHARP_AT_1080 = 1.5
SMALLER_SCALES = (1,)
SHARED_DEFINITIONS = ("palette.svg", "defs.svg")


def definitions(files):
    return "".join(re.search(r"<defs>.*</defs>", file.read_text(), re.S)[0] for file in files)


def describe(source):
    root = ElementTree.parse(source).getroot()
    numbers = lambda name, default: [float(n) for n in root.get(name, default).split()]
    return {
        "size": [float(root.get("width")), float(root.get("height"))],
        "border": numbers("data-border", "0 0 0 0"),
        "pivot": numbers("data-pivot", "0.5 0.5"),
        "scale": float(root.get("data-scale", SHARP_AT_1080)),
    }


def smaller_scales(entry):
    return [scale for scale in SMALLER_SCALES if scale < entry["scale"]]


def is_opaque(png):
    """Whether the file has no alpha at all, as the drawing writes a picture that covers every pixel."""
    colour_type = png.read_bytes()[25]
    return colour_type in (0, 2)


def build(source, art, output):
    name = source.relative_to(art).with_suffix("").as_posix()
    shared = [file for file in (art / "palette.svg", source.with_name("defs.svg")) if file.exists()]
    try:
        entry = describe(source)
        entry["smaller"] = smaller_scales(entry)
        changed = max(file.stat().st_mtime for file in [source, *shared])
        targets = [(output / f"{name}.png", entry["scale"])]
        targets += [(output / f"{name}@{scale:g}x.png", scale) for scale in entry["smaller"]]
        for target, scale in targets:
            if target.exists() and target.stat().st_mtime >= changed:
                continue
            svg = re.sub(r"<svg\b[^>]*>", lambda root: root[0] + definitions(shared), source.read_text(), count=1)
            png = subprocess.run(["rsvg-convert", "--zoom", str(scale)], input=svg.encode(),
                                 stdout=subprocess.PIPE, check=True).stdout
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(png)
        entry["opaque"] = is_opaque(output / f"{name}.png")
    except (ElementTree.ParseError, subprocess.CalledProcessError, TypeError, ValueError) as error:
        sys.exit(f"{source}: {error}")
    return name, entry


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("art", type=Path)
    parser.add_argument("output", type=Path)
    options = parser.parse_args()

    sources = sorted(file for file in options.art.rglob("*.svg") if file.name not in SHARED_DEFINITIONS)
    with ThreadPoolExecutor() as pool:
        index = dict(pool.map(lambda source: build(source, options.art, options.output), sources))
    options.output.mkdir(parents=True, exist_ok=True)
    (options.output / "index.json").write_text(json.dumps(index, separators=(",", ":")))


if __name__ == "__main__":
    main()
