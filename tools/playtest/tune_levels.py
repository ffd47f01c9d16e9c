#!/usr/bin/env python3
"""Sets move limits or star scores in the level files from how the playtest player fares. See docs/levels.md.

  moves   plays each level without a limit worth the name, and allows as many moves as its wanted share of wins needs
  stars   plays each level as it is, and places the three scores among those of the wins
"""
import argparse
import json
import math
import re
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LEVELS = ROOT / "assets/levels"
LAST_LEVEL = 110
OPEN_LIMIT = 99
FEWEST_MOVES = 5
LENIENT_STARS = {6: 0.5}  # the share of wins below three stars, where a tutorial hands out free boosters


def wanted_win_share(level):
    """Falls steadily; every fifth level is harder, and the one after it a rest."""
    trend = 1 - 0.53 * max(level - 10, 0) / (LAST_LEVEL - 10)
    return min(trend + (0 if level <= 10 else {0: -0.08, 1: 0.15}.get(level % 5, 0)), 1)


def spare_moves(level):
    """People who are new to the game aim worse than the playtest player."""
    return max(round(14 - level * 0.35), 0)


def survey(options, folder):
    command = [ROOT / "build/popcomb-playtest", "--levels", options.levels, "--seeds", options.seeds, "--jobs", options.jobs,
               "--json"]
    *table, report = subprocess.run([*command, "--level-files", folder], stdout=subprocess.PIPE, text=True).stdout.splitlines()
    print(*(line for line in table if " seed " in line), table[-1], sep="\n")
    return json.loads(report)["levels"]


def with_header(text, keyword, value):
    return re.sub(rf"^{keyword} .*$", f"{keyword} {value}", text, flags=re.M)


def set_header(level, keyword, value):
    file = LEVELS / f"{level}.txt"
    file.write_text(with_header(file.read_text(), keyword, value))


def tune_moves(options):
    with tempfile.TemporaryDirectory() as folder:
        for file in LEVELS.glob("*.txt"):
            (Path(folder) / file.name).write_text(with_header(file.read_text(), "LIMIT", f"0/{OPEN_LIMIT}"))
        results = survey(options, folder)
    for result in results:
        level, shots = result["level"], result["winning_shots"]
        wins = math.ceil(wanted_win_share(level) * result["plays"])
        if len(shots) < result["plays"]:
            print(f"level {level}: only {len(shots)} of {result['plays']} plays are won within {OPEN_LIMIT} moves")
        if len(shots) >= wins:
            set_header(level, "LIMIT", f"0/{max(shots[wins - 1] + spare_moves(level), FEWEST_MOVES)}")


def tune_stars(options):
    for result in survey(options, LEVELS):
        scores = result["winning_scores"]
        if not scores:
            print(f"level {result['level']} is never won")
            continue
        step = 100 if scores[-1] < 30000 else 1000
        three = scores[int(len(scores) * LENIENT_STARS.get(result["level"], 0.72))]
        two = min(scores[int(len(scores) * 0.2)], three * 0.7)
        one = min(scores[0] * 0.6, two * 0.5)
        set_header(result["level"], "STARS", "/".join(str(int(score // step * step)) for score in (one, two, three)))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("what", choices=["moves", "stars"])
    parser.add_argument("--levels", default=f"1-{LAST_LEVEL}")
    parser.add_argument("--seeds", default="20")
    parser.add_argument("--jobs", default="4", help="plays at once; the machine may have other work")
    arguments = parser.parse_args()
    (tune_moves if arguments.what == "moves" else tune_stars)(arguments)
