#!/usr/bin/env python3
"""Fails when a source file includes a folder above its own layer.

The layers, from the bottom up: engine and the local server stand alone; kits sit on the engine; the game's folders sit on
the kits (and common, shared by all of them, on nothing else of the game); content builds on the game; app puts it all
together. The libraries behind the engine appear only in the .cpp files of engine and the local server."""

import pathlib
import re
import sys

GAME = {"board", "play", "specials", "aiming", "progress", "shell", "online", "meta", "services", "common"}

# What each folder may include besides itself.
ALLOWED = {
    "engine": set(),
    "standin": set(),
    "kits": {"engine"},
    "common": {"engine", "kits"},
    "content": {"engine", "kits"} | GAME,
    "app": {"engine", "kits", "content", "standin"} | GAME,
}
for folder in GAME - {"common"}:
    ALLOWED[folder] = {"engine", "kits"} | GAME

# Libraries the rest of the game reaches only through the engine.
HIDDEN_LIBRARIES = ("SDL", "box2d/", "curl/", "sqlite3")
HIDDEN_LIBRARY_OWNERS = {"engine", "standin"}

LOCAL = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.MULTILINE)
SYSTEM = re.compile(r"^\s*#\s*include\s+<([^>]+)>", re.MULTILINE)


def faults_in(src: pathlib.Path) -> list[str]:
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        folder = path.relative_to(src).parts[0]
        if folder not in ALLOWED:
            faults.append(f"{path}: lies in {folder}/, which is no known layer")
            continue
        text = path.read_text(encoding="utf-8")
        for included in LOCAL.findall(text):
            if included != folder and included not in ALLOWED[folder]:
                faults.append(f"{path}: {folder}/ includes {included}/, which it may not include")
        for header in SYSTEM.findall(text):
            if header.startswith(HIDDEN_LIBRARIES) and (folder not in HIDDEN_LIBRARY_OWNERS or path.suffix != ".cpp"):
                faults.append(f"{path}: includes <{header}>, which only the engine's .cpp files may")
    return faults


def main() -> int:
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parents[2] / "src"
    faults = faults_in(src)
    for fault in faults:
        print(fault)
    print(f"{len(faults)} upward includes" if faults else "includes point down")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
