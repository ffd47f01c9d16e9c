#!/usr/bin/env python3
"""Decodes every built sound and checks what a player would hear: long, seamless tunes; levelled effects; no clipping.

Prints one line a clip: its length, peak and loudness. Exits with a failure when any clip is out of bounds.
"""
import argparse
import array
import hashlib
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "assets"))
from build_sounds import stats  # noqa: E402  the same measure that levelled them

SHORTEST_TUNE_S = 30.0
LONGEST_EFFECT_S = 4.0
HIGHEST_PEAK_DB = -2.0
# Music over its whole length, effects over their loudest 50 ms.
TUNE_LOUDNESS_DB = (-28.0, -22.0)
EFFECT_LOUDNESS_DB = (-18.0, -11.0)
EFFECTS_OVER_MUSIC_DB = 8.0  # the usual effect is this much louder than any tune
RATE = 44100
SEAM_FRAMES = 2048
QUIET_RUN_S = 0.15
QUIET_LEVEL = 30  # of 32767: -61 dB
SEAM_STEP_SLACK = 1.6


def samples(file):
    """As 16-bit mono at the game's rate."""
    raw = subprocess.run(["sox", file, "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", str(RATE), "-"],
                         capture_output=True, check=True).stdout
    data = array.array("h")
    data.frombytes(raw)
    return data


def seam_faults(data):
    """A looped tune must go on from its last sample into its first as it goes on anywhere else."""
    faults = []
    around = list(data[-SEAM_FRAMES:]) + list(data[:SEAM_FRAMES])
    steps = [abs(b - a) for a, b in zip(around, around[1:])]
    seam = steps[SEAM_FRAMES - 1]
    usual = sorted(steps)[len(steps) * 99 // 100]
    if seam > max(usual * SEAM_STEP_SLACK, QUIET_LEVEL):
        faults.append(f"jumps by {seam} at the seam, where steps are usually up to {usual}")
    quiet = int(QUIET_RUN_S * RATE)
    for name, part in (("start", data[:quiet]), ("end", data[-quiet:])):
        if max(map(abs, part)) < QUIET_LEVEL:
            faults.append(f"falls silent at its {name}, a gap in the loop")
    return faults


def check(file, is_tune):
    measured = stats(file)
    faults = []
    if measured["peak"] >= HIGHEST_PEAK_DB:
        faults.append(f"peaks at {measured['peak']:.2f} dBFS")
    if is_tune:
        if measured["length"] < SHORTEST_TUNE_S:
            faults.append(f"is only {measured['length']:.2f} s long")
        low, high = TUNE_LOUDNESS_DB
        if not low <= measured["rms"] <= high:
            faults.append(f"has a loudness of {measured['rms']:.2f} dB, not {low} to {high}")
    else:
        if measured["length"] > LONGEST_EFFECT_S:
            faults.append(f"lasts {measured['length']:.2f} s, long for an effect")
        low, high = EFFECT_LOUDNESS_DB
        if not low <= measured["loudest"] <= high:
            faults.append(f"has a loudness of {measured['loudest']:.2f} dB, not {low} to {high}")
    data = samples(file)
    if is_tune:
        faults += seam_faults(data)
    return measured, hashlib.sha256(data.tobytes()).hexdigest(), faults


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sounds", type=Path, help="the built Sounds folder")
    parser.add_argument("--tunes", nargs="+", required=True, help="the clips that are music")
    options = parser.parse_args()

    files = sorted(options.sounds.rglob("*.ogg"))
    if not files:
        sys.exit(f"there are no sounds in {options.sounds}")
    failures, seen, tunes, effects = [], {}, {}, []
    print(f"{'clip':28} {'length s':>9} {'peak dB':>8} {'RMS dB':>7} {'loudest 50 ms dB':>17}")
    for file in files:
        name = file.relative_to(options.sounds).with_suffix("").as_posix()
        is_tune = file.stem in options.tunes
        measured, digest, faults = check(file, is_tune)
        if is_tune:
            tunes[name] = measured["rms"]
        else:
            effects.append(measured["loudest"])
        print(f"{name:28} {measured['length']:9.3f} {measured['peak']:8.2f} {measured['rms']:7.2f}"
              f" {measured['loudest']:17.2f}")
        if digest in seen:
            faults.append(f"sounds exactly like {seen[digest]}")
        seen[digest] = name
        failures += [f"{name} {fault}" for fault in faults]
    usual_effect = sorted(effects)[len(effects) // 2] if effects else 0
    failures += [f"{name} at {rms:.2f} dB is not {EFFECTS_OVER_MUSIC_DB} dB below the usual effect at {usual_effect:.2f} dB"
                 for name, rms in tunes.items() if usual_effect - rms < EFFECTS_OVER_MUSIC_DB]
    missing = [tune for tune in options.tunes if not (options.sounds / "Sound" / f"{tune}.ogg").exists()]
    failures += [f"there is no tune {tune}" for tune in missing]
    for failure in failures:
        print(failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
