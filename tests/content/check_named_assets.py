#!/usr/bin/env python3
"""Finds every picture ("ui/heart") and every sound effect (PlayOnce("coins")) that the code names outright, and
checks that the build made each of them.

Names put together at run time ("bubbles/ball_" + colour) are left to the tests that build the templates and play.
"""
import argparse
import json
import re
import sys
from pathlib import Path

# A literal whose first part is a folder of the art, followed by a picture's name (object paths are capitalised).
PICTURE = re.compile(r'"([a-z_]+)/([a-z0-9][A-Za-z0-9_/]*)"')
# The sound manager's calls by name look in Sounds/Sound.
SOUND = re.compile(r'\b(?:PlayOnce|PlayByName)\("([^"]+)"')


def lines_of_code(folders):
    for folder in folders:
        for source in sorted(folder.rglob("*")):
            if source.suffix in (".cpp", ".h"):
                for number, line in enumerate(source.read_text().splitlines(), 1):
                    if not line.lstrip().startswith("#include"):
                        yield f"{source.relative_to(folder.parent)}:{number}", line


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path, help="the art folder of the sources")
    parser.add_argument("built", type=Path, help="the built assets folder")
    parser.add_argument("code", type=Path, nargs="+", help="folders of code")
    options = parser.parse_args()
    folders = {entry.name for entry in options.art.iterdir() if entry.is_dir()}
    drawn = json.loads((options.built / "art" / "index.json").read_text())

    named, missing = 0, []
    for place, line in lines_of_code(options.code):
        for folder, name in PICTURE.findall(line):
            if folder in folders and not name.endswith(("_", "/")):
                named += 1
                if f"{folder}/{name}" not in drawn:
                    missing.append(f"{place}: there is no picture {folder}/{name}")
        for name in SOUND.findall(line):
            named += 1
            if not (options.built / "Sounds" / "Sound" / f"{name}.ogg").exists():
                missing.append(f"{place}: there is no sound {name}")
    print(f"{named} places name a picture or a sound, {len(missing)} of them a missing one")
    for line in missing:
        print(line, file=sys.stderr)
    sys.exit(1 if missing or not named else 0)


if __name__ == "__main__":
    main()
