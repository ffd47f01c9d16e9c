#!/usr/bin/env python3
"""Builds the folder that the local server offers as the promotion host.

The feed is copied as it is. Each app's folder gives icon.png, banner.png and, from the square frames that stand side
by side in animation.svg, a looping animation.gif.
"""
import argparse
import re
import shutil
import subprocess
from pathlib import Path

from build_art import definitions, describe

FRAME_CENTISECONDS = 11


def render(source, palette):
    shared = definitions([palette, source.with_name("defs.svg")])
    svg = re.sub(r"<svg\b[^>]*>", lambda root: root[0] + shared, source.read_text(), count=1)
    return subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout


def build_app(app, palette, output):
    output.mkdir(parents=True, exist_ok=True)
    for picture in ("icon", "banner"):
        (output / f"{picture}.png").write_bytes(render(app / f"{picture}.svg", palette))

    strip = app / "animation.svg"
    side = int(describe(strip)["size"][1])
    subprocess.run(["convert", "-delay", str(FRAME_CENTISECONDS), "png:-", "-crop", f"{side}x{side}", "+repage",
                    "+dither", "-loop", "0", output / "animation.gif"], input=render(strip, palette), check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("promotion", type=Path)
    parser.add_argument("palette", type=Path)
    parser.add_argument("output", type=Path)
    options = parser.parse_args()

    for icon in options.promotion.glob("*/icon.svg"):
        build_app(icon.parent, options.palette, options.output / icon.parent.name)
    shutil.copytree(options.promotion / "V2", options.output / "V2", dirs_exist_ok=True, copy_function=shutil.copy)


if __name__ == "__main__":
    main()
