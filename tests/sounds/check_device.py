#!/usr/bin/env python3
"""Plays a level in real time with SDL's disk audio driver and checks what reached the audio device.

The device must be fed for the whole time: the level's music without a gap and the shots clearly over it, and the
mix must never clip. Time is counted in the sound that reached the device once the game has started, so a slow start or a
loaded machine changes nothing: the game's clock follows the device's, and each shot is fired when the level takes it.
"""
import argparse
import array
import json
import math
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path

RATE = 44100
CHANNELS = 2
LEVEL = 3
BYTES_PER_FRAME = CHANNELS * 4  # the game feeds the device floating-point frames
STEP_S = 0.05
PLAYED_S = 11.0  # the level takes shots after about 7 s of its opening
SHOTS = 2
SHOT_GAP_S = 2.0  # between shots, once the level takes them, so that each is heard on its own
WINDOW_S = 0.05  # as long as the loudest stretch by which each effect is levelled
SETTLE_S = 0.5  # the level's first moments, before its music has begun
PATIENCE_S = 60.0  # the wall-clock time a loaded machine may take to play the level's seconds
QUIETEST_WINDOW_DB = -50.0
LOUDEST_OVER_MUSIC_DB = 6.0  # the loudest effect stands this far above the usual level
SHOT_OVER_MUSIC_DB = 8.0  # and each shot, its launch or its landing, stands clearly over the music (about 11 dB)
SHOT_HEARD_S = 1.0  # the stretch after a shot that holds its launch and its landing
FULL_SCALE = 1.0


def decibels(value):
    return 20 * math.log10(value / FULL_SCALE) if value > 0 else -math.inf


class Game:
    def __init__(self, driver, data, environment):
        self.process = subprocess.Popen([driver, "--sound", "--level", str(LEVEL), "--data-dir", data],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, env=environment)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        reply = json.loads(self.process.stdout.readline())
        if not reply.get("ok"):
            raise RuntimeError(f"{command}: {reply.get('error')}")
        return reply

    def close(self):
        self.ask("quit")
        self.process.stdin.close()
        self.process.wait(timeout=10)


def heard(output):
    """The frames the device has taken so far."""
    return output.stat().st_size // BYTES_PER_FRAME if output.exists() else 0


def play(driver, folder):
    """Returns the samples the device took in the level's first PLAYED_S seconds, when in them each shot was fired, and
    the moves left before each shot and at the end."""
    output = folder / "device.raw"
    environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(output))
    game = Game(driver, str(folder / "data"), environment)
    try:
        game.ask(f"wait {STEP_S}")  # starts the game and opens the level
        begun = heard(output)
        fired = []
        moves = []  # before each shot, and at the end
        played = STEP_S
        deadline = time.monotonic() + PATIENCE_S
        while (at := (heard(output) - begun) / RATE) < PLAYED_S and time.monotonic() < deadline:
            if len(fired) < SHOTS and at >= (fired[-1] + SHOT_GAP_S if fired else 0):
                state = game.ask("state")
                if state["ready"]:
                    fired.append(at)
                    game.ask(f"shoot {state['bubbles'][0]['x']} {state['bubbles'][0]['y']}")
                    moves.append(state["moves"])
            if played <= at:
                game.ask(f"wait {STEP_S}")
                played += STEP_S
            else:
                time.sleep(STEP_S / 5)
        moves.append(game.ask("state")["moves"])
    finally:
        game.close()
    data = array.array("f")
    data.frombytes(output.read_bytes() if output.exists() else b"")
    return data[begun * CHANNELS:(begun + int(PLAYED_S * RATE)) * CHANNELS], fired, moves


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="device-") as folder:
        data, fired, moves = play(options.driver, Path(folder))
    frames = len(data) // CHANNELS
    failures = []
    if frames < PLAYED_S * RATE:
        sys.exit(f"the device got only {frames / RATE:.2f} s of sound in {PATIENCE_S} s")
    width = int(WINDOW_S * RATE) * CHANNELS
    first = int(SETTLE_S / WINDOW_S)
    windows = [data[at:at + width] for at in range(first * width, len(data) - width + 1, width)]
    levels = [decibels(math.sqrt(sum(value * value for value in window) / len(window))) for window in windows]
    loudest_after_shots = [max(levels[int(at / WINDOW_S) - first:int((at + SHOT_HEARD_S) / WINDOW_S) - first], default=-math.inf)
                           for at in fired]
    clipped = sum(1 for value in data if abs(value) >= FULL_SCALE)
    usual = sorted(levels)[len(levels) // 2] if levels else -math.inf
    print(f"{frames / RATE:.2f} s reached the device; loudness of each {WINDOW_S} s from {min(levels):.1f}"
          f" to {max(levels):.1f} dB, usually {usual:.1f} dB;"
          f" after the shots {', '.join(f'{loudest:.1f}' for loudest in loudest_after_shots)} dB; peak {decibels(max(map(abs, data))):.2f} dB; {clipped} samples clipped")
    if min(levels, default=-math.inf) < QUIETEST_WINDOW_DB:
        failures.append(f"the sound drops out, to {min(levels):.1f} dB")
    if len(fired) < SHOTS or any(after != before - 1 for before, after in zip(moves, moves[1:])):
        failures.append(f"the level did not take {SHOTS} shots: moves went {moves}")
    if max(levels, default=-math.inf) - usual < LOUDEST_OVER_MUSIC_DB:
        failures.append(f"nothing stands out of the music at {usual:.1f} dB")
    for at, loudest in zip(fired, loudest_after_shots):
        if loudest - usual < SHOT_OVER_MUSIC_DB:
            failures.append(f"the shot at {at:.2f} s does not stand out of the music at {usual:.1f} dB")
    if clipped:
        failures.append(f"{clipped} samples clip")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
