#!/usr/bin/env python3
"""Installs the game under one prefix, moves the result elsewhere, and checks that it is whole and starts from there.

The installed tree must hold real files (no links back into the build or the sources), the desktop entry and its
icon; the game must find its assets beside its program and keep running without a display of its own.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

RUN_SECONDS = 4
STILL_RUNNING = 124  # what timeout returns when it had to stop the game
NEEDED = ["bin/popcomb", "share/popcomb/art/index.json", "share/popcomb/art/start/app_icon.png",
          "share/popcomb/Sounds/Sound/gameBGM.ogg", "share/popcomb/levels/1.txt", "share/popcomb/levels/110.txt",
          "share/popcomb/fonts/black.otf", "share/popcomb/fonts/extra_bold.otf", "share/popcomb/fonts/fallback.ttc",
          "share/popcomb/promotion", "share/applications/popcomb.desktop",
          "share/icons/hicolor/128x128/apps/popcomb.png"]


def faults_of(tree):
    faults = [f"{path} is missing" for path in NEEDED if not (tree / path).exists()]
    faults += [f"{path.relative_to(tree)} is a link" for path in tree.rglob("*") if path.is_symlink()]
    if not list((tree / "share/popcomb/text").rglob("*.*")):
        faults.append("the texts are missing")
    entry = tree / "share/applications/popcomb.desktop"
    if entry.exists():
        lines = entry.read_text().splitlines()
        faults += [f"the desktop entry lacks {line}" for line in ("Exec=popcomb", "Icon=popcomb", "Type=Application")
                   if line not in lines]
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("cmake", help="the cmake program")
    parser.add_argument("build", type=Path, help="the build folder")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        first, moved = Path(work, "first"), Path(work, "elsewhere")
        subprocess.run([options.cmake, "--install", options.build, "--prefix", first], check=True,
                       stdout=subprocess.DEVNULL)
        shutil.move(first, moved)
        faults = faults_of(moved)
        version = subprocess.run([moved / "bin/popcomb", "--version"], capture_output=True, text=True)
        if version.returncode != 0 or not version.stdout.startswith("Popcomb "):
            faults.append(f"--version answers {version.returncode}: {version.stdout}{version.stderr}")
        environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        game = subprocess.run(["timeout", str(RUN_SECONDS), moved / "bin/popcomb", "--offline", "--data-dir",
                               Path(work, "data")], env=environment, capture_output=True, text=True)
        if game.returncode != STILL_RUNNING:
            faults.append(f"the installed game stopped with {game.returncode}: {game.stderr.strip()}")
    for fault in faults:
        print(fault, file=sys.stderr)
    print("the installed game is whole and runs" if not faults else f"{len(faults)} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
