#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments around wins, purchases and claims, and checks the next start.

Each round copies the data folder and plays the round to its end on the copy, which gives the outcome that a round
may have. The same round is then played on the folder itself, with the same seed and clock, and killed part of the
way through. After a restart that goes on to the map, the stars, coins, boosters, purchases and claims must be all
as before the round or all as after the whole of it: nothing lost, doubled or half done.

Half of the kills come at a random instant. The others come between two ticks, most of them within a few ticks of
one at which the copy's stored values changed: a grant and the note of what is still owed change there, and the
window in which one is stored without the other is a tick or two wide.
"""
import argparse
import concurrent.futures
import json
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta
from pathlib import Path

FIRST_DAY = datetime(2026, 3, 10, 22)
SIGN_IN_DAY_BEGINS_AT = 2
SAVED_LEVEL = 22  # past the star chest's first milestone
COUNTED_LEVELS = range(1, SAVED_LEVEL + 2)
PLAYED_LEVELS = range(1, SAVED_LEVEL + 1)  # the driver gives the levels below a played one a star if they have none
# Lives are left out: a level that was left before its won panel opened costs its life at the next start, by design.
KEYS = ["Gems", "FireBallBoost", "ColorBallBoost", "FiveBallsBoost", "RemoveAD", "SimulatedStore.Serial",
        "SimulatedStore.Unfinished", "SimulatedStore.Owned", "HadGetRewardStart", "RewardSystemTarget",
        "Daily_Checked", "Daily_PendingClaim"] + [
        f"Level.{level:03d}.StarsCount" for level in COUNTED_LEVELS]
SOONEST_KILL_S = 0.1
PATIENCE_S = 120
TICK = "wait 0.0167"  # one tick
SHARE_KILLED_BETWEEN_TICKS = 0.5
SHARE_NEAR_A_CHANGE = 0.8
TICKS_AFTER_A_CHANGE = 3  # a reply comes a tick or more after its request

TO_THE_MAP = ["wait 1", "tap btn_play", "wait 4"]
ROUNDS = {
    # A won level stores its stars, and its won panel opens.
    "win": (lambda level: ["--level", str(level)], ["autoplay", "wait 4", "quit"]),
    # A pack of coins, bought in the coin shop and granted by the simulated store.
    "purchase": (lambda level: [], TO_THE_MAP + ["tap CoinArea", "wait 0.5", "tap btn_pur_0", "wait 0.5",
                                                 "tap SimulatedStore/Card/Buy", "wait 3", "quit"]),
    # On a new day the daily gift is claimed as the map opens.
    "daily gift": (lambda level: [], TO_THE_MAP + ["wait 3", "quit"]),
    # The star chest, claimed by hand once enough stars have been won.
    "star chest": (lambda level: [], TO_THE_MAP + ["key back", "wait 1", "tap RewardSystemBtn", "wait 1",
                                                   "tap RewardSystemPanel/Image/Btn_Claim", "wait 3", "quit"]),
}


def next_day(now, dice):
    """Well short of a day or well over one, after the hour at which a day of the sign-in begins: a gap of about a
    day would have the streak go on or break by a fraction of a second."""
    shorter = timedelta(hours=20)
    if now.hour - 4 >= SIGN_IN_DAY_BEGINS_AT + 1 and dice.random() < 0.8:
        return shorter
    return timedelta(hours=28)


def start(program, data, seed, now, options):
    arguments = [program, "--data-dir", str(data), "--seed", str(seed), "--now", now.isoformat()] + options
    return subprocess.Popen(arguments, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            text=True)


def drive(program, data, seed, now, options, commands, kill_after=None):
    """Runs the driver on the data folder. Returns its replies, or None when it was killed."""
    process = start(program, data, seed, now, options)
    if kill_after is None:
        output, errors = process.communicate("\n".join(commands) + "\n", timeout=PATIENCE_S)
        replies = [json.loads(line) for line in output.splitlines()]
        if process.returncode != 0 or len(replies) != len(commands):
            raise RuntimeError(f"the game ended with status {process.returncode} after {len(replies)} of "
                               f"{len(commands)} commands: {errors.strip()}")
        return replies
    process.stdin.write("\n".join(commands) + "\n")
    process.stdin.flush()
    time.sleep(kill_after)
    process.send_signal(signal.SIGKILL)
    process.communicate(timeout=PATIENCE_S)
    return None


def tick_by_tick(commands):
    """The same commands with every wait cut into single ticks."""
    steps = []
    for command in commands:
        if command.startswith("wait "):
            steps += [TICK] * round(float(command.split()[1]) * 60)
        else:
            steps.append(command)
    return steps


def changes_in(program, data, seed, now, options, steps):
    """Plays the steps to the end, and gives the indices of those after which a stored value had changed."""
    probes = [f"pref {key}" for key in KEYS]
    commands = [command for step in steps for command in [step] + (probes if step != "quit" else [])]
    replies = drive(program, data, seed, now, options, commands)
    changed, last = [], None
    for index in range(len(steps) - 1):
        values = [reply.get("value") for reply in replies[index * (len(probes) + 1) + 1:][:len(probes)]]
        if last is not None and values != last:
            changed.append(index)
        last = values
    return changed


def drive_and_kill_after_step(program, data, seed, now, options, steps, last_step):
    """Plays the steps up to that one, and kills the game once it has answered it: between two ticks."""
    process = start(program, data, seed, now, options)
    process.stdin.write("\n".join(steps[:last_step + 1]) + "\n")
    process.stdin.flush()
    for _ in range(last_step + 1):
        if not process.stdout.readline():
            break
    process.send_signal(signal.SIGKILL)
    process.communicate(timeout=PATIENCE_S)


def restart(program, data, seed, now):
    """The next start, on to the map. Returns what it found, or a complaint."""
    try:
        replies = drive(program, data, seed, now, [], TO_THE_MAP + ["state"] + [f"pref {key}" for key in KEYS] +
                        ["quit"])
    except RuntimeError as error:
        return None, f"the next start failed: {error}"
    state = replies[len(TO_THE_MAP)]
    if not state.get("ok") or state.get("faults") or state.get("scene") != "map":
        return None, f"the next start did not reach the map cleanly: {state}"
    return {key: reply.get("value") for key, reply in zip(KEYS, replies[len(TO_THE_MAP) + 1:])}, None


def differences(found, expected):
    return {key: (found[key], expected[key]) for key in KEYS if found[key] != expected[key]}


def play_rounds(program, worker, count, seed, kinds):
    dice = random.Random(seed * 1000 + worker)
    complaints = []
    with tempfile.TemporaryDirectory(prefix="popcomb-kills-") as folder:
        data = Path(folder) / "data"
        now = FIRST_DAY
        drive(program, data, seed, now, ["--level", str(SAVED_LEVEL)], ["wait 1", "quit"])
        before, complaint = restart(program, data, seed, now)
        if complaint:
            return [f"worker {worker}: the save: {complaint}"]
        for round_number in range(count):
            kind = dice.choice(kinds)
            if kind == "daily gift":
                now += next_day(now, dice)
            options, commands = ROUNDS[kind]
            options = options(dice.choice(PLAYED_LEVELS))
            round_seed = dice.randrange(1 << 30)

            reference = Path(folder) / "reference"
            shutil.rmtree(reference, ignore_errors=True)
            shutil.copytree(data, reference)
            started = time.monotonic()
            drive(program, reference, round_seed, now, options, commands)
            whole_round_s = time.monotonic() - started
            after, complaint = restart(program, reference, round_seed, now)
            if complaint:
                complaints.append(f"worker {worker}, round {round_number} ({kind}), uninterrupted: {complaint}")
                break

            if dice.random() < SHARE_KILLED_BETWEEN_TICKS:
                steps = tick_by_tick(commands)
                shutil.rmtree(reference)
                shutil.copytree(data, reference)
                changed = changes_in(program, reference, round_seed, now, options, steps)
                if changed and dice.random() < SHARE_NEAR_A_CHANGE:
                    step = dice.choice(changed) + dice.randint(-1, TICKS_AFTER_A_CHANGE)
                else:
                    step = dice.randrange(len(steps) - 1)
                step = min(max(step, 0), len(steps) - 2)
                moment = f"killed after step {step} of {len(steps)}"
                drive_and_kill_after_step(program, data, round_seed, now, options, steps, step)
            else:
                kill_after = dice.uniform(SOONEST_KILL_S, whole_round_s)
                moment = f"killed after {kill_after:.2f} s"
                drive(program, data, round_seed, now, options, commands, kill_after)
            found, complaint = restart(program, data, round_seed, now)
            label = f"worker {worker}, round {round_number} ({kind} {' '.join(options)}, {moment})"
            if complaint:
                complaints.append(f"{label}: {complaint}")
                break
            if found != before and found != after:
                complaints.append(f"{label}: neither as before nor as after; against before "
                                  f"{differences(found, before)}, against after {differences(found, after)}")
                break
            before = found
    return complaints


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--rounds", nargs="+", choices=list(ROUNDS), default=list(ROUNDS),
                        help="the kinds of round to play")
    options = parser.parse_args()

    shares = [options.kills // options.jobs + (worker < options.kills % options.jobs) for worker in range(options.jobs)]
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = pool.map(
            lambda worker: play_rounds(options.driver, worker, shares[worker], options.seed, options.rounds),
            range(options.jobs))
        complaints = [complaint for result in results for complaint in result]
    for complaint in complaints:
        print(complaint)
    print(f"{options.kills} kills, {len(complaints)} failures")
    return 1 if complaints else 0


if __name__ == "__main__":
    sys.exit(main())
