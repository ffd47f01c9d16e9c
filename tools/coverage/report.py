#!/usr/bin/env python3
"""Reads the counts that a coverage build has left. usage: report.py BUILD_FOLDER"""
import json
import subprocess
import sys
from collections import Counter, defaultdict
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2] / "src"


def counts_of(notes, build):
    output = subprocess.run(["gcov", "--json-format", "--stdout", notes], capture_output=True, text=True).stdout
    files = [((build / file["file"]).resolve(), file) for file in json.loads(output)["files"]]
    return [(path.relative_to(SOURCE), file) for path, file in files if path.is_relative_to(SOURCE)]


def main(build):
    lines, functions, names = Counter(), Counter(), {}
    notes = [file for file in build.rglob("*.cpp.gcno")]
    with ThreadPoolExecutor() as pool:
        for files in pool.map(lambda each: counts_of(each, build), notes):
            for path, file in files:
                for line in file["lines"]:
                    lines[path, line["line_number"]] += line["count"]
                for function in file["functions"]:
                    functions[path, function["start_line"]] += function["execution_count"]
                    names[path, function["start_line"]] = function["demangled_name"]

    for (path, line), count in sorted(functions.items()):
        if count == 0:
            print(f"src/{path}:{line}: {names[path, line][:110]}")

    folders = defaultdict(list)
    for (path, _), count in lines.items():
        folders[path.parts[0]].append(count > 0)
        folders["(all)"].append(count > 0)
    for folder, ran in sorted(folders.items()):
        print(f"{folder:10} {sum(ran) / len(ran):6.1%} of {len(ran)} lines")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]).resolve())
