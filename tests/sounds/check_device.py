#!/usr/bin/env python3
"""Plays a level in real time with SDL's disk audio driver and checks what reached the audio device.

The device must be fed for the whole time: the level's music without a gap and the shots clearly over it, and the
mix must never clip.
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
STEP_S = 0.05
PLAYED_S = 7.0
SHOTS_AT_S = (3.0, 5.0)
WINDOW_S = 0.1
SETTLE_S = 0.5  # the level's first moments, before its music has begun
QUIETEST_WINDOW_DB = -50.0
SHOTS_OVER_MUSIC_DB = 6.0  # the loudest moment, a shot or a pop, stands this far above the usual level
FULL_SCALE = 32767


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


def play(driver, folder):
    output = folder / "device.raw"
    environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(output))
    game = Game(driver, str(folder / "data"), environment)
    try:
        start = time.monotonic()
        shots = list(SHOTS_AT_S)
        while (now := time.monotonic() - start) < PLAYED_S:
            if shots and now >= shots[0]:
                shots.pop(0)
                bubble = game.ask("state")["bubbles"][0]
                game.ask(f"shoot {bubble['x']} {bubble['y']}")
            game.ask(f"wait {STEP_S}")
            time.sleep(max(0.0, start + now + STEP_S - time.monotonic()))
    finally:
        game.close()
    data = array.array("h")
    data.frombytes(output.read_bytes())
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("driver", type=Path)
    options = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="device-") as folder:
        data = play(options.driver, Path(folder))
    frames = len(data) // CHANNELS
    failures = []
    if frames < (PLAYED_S - 1) * RATE:
        failures.append(f"the device got only {frames / RATE:.2f} s of sound in {PLAYED_S} s")
    width = int(WINDOW_S * RATE) * CHANNELS
    windows = [data[at:at + width] for at in range(int(SETTLE_S * RATE) * CHANNELS, len(data) - width + 1, width)]
    levels = [decibels(math.sqrt(sum(value * value for value in window) / len(window))) for window in windows]
    clipped = sum(1 for value in data if abs(value) >= FULL_SCALE)
    usual = sorted(levels)[len(levels) // 2] if levels else -math.inf
    print(f"{frames / RATE:.2f} s reached the device; loudness of each {WINDOW_S} s from {min(levels):.1f}"
          f" to {max(levels):.1f} dB, usually {usual:.1f} dB; peak {decibels(max(map(abs, data))):.2f} dB; {clipped} samples clipped")
    if min(levels, default=-math.inf) < QUIETEST_WINDOW_DB:
        failures.append(f"the sound drops out, to {min(levels):.1f} dB")
    if max(levels, default=-math.inf) - usual < SHOTS_OVER_MUSIC_DB:
        failures.append(f"nothing stands out of the music at {usual:.1f} dB")
    if clipped:
        failures.append(f"{clipped} samples clip")
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
