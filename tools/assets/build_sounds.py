#!/usr/bin/env python3
"""Turns the scores and recipes of the sounds folder into the Ogg files that the game plays.

Each source gives one clip of the same name and folder ("Bank/coins.sox" -> "Bank/coins.ogg").

A score (.abc) is played by the General MIDI sound font. One whose header says
  % loop: 16 bars
is a piece of music: those bars are one turn of the tune, and the bars of rest after them only catch the ring of the
last notes, which is laid over the start so that the tune loops without a gap. Any other score is an effect.

A recipe (.sox) is an effect mixed from layers, one a line:
  [at SECONDS] synth ...                    a sound made by sox itself, with any sox effects after it
  [at SECONDS] abc PROGRAM BPM "NOTES" ...  a phrase of notes (L:1/8, key of C) on that instrument, then sox effects;
                                            the program "drums" plays the percussion kit
  master ...                                sox effects on the whole mix
A score may carry such a master line too, as "% master: ...".

Effects are levelled to one loudness and music to a softer one, so that effects sit above it; neither comes near
full scale. Only clips older than their source or this builder are made again.
"""
import argparse
import array
import itertools
import math
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

RATE = 44100
RENDER_GAIN = "0.35"  # the synthesiser's own gain, low enough never to clip before levelling
OGG_QUALITY = "4"

EFFECT_LOUDNESS_DB = -14.0  # loudest 50 ms
EFFECT_CEILING_DB = -3.0
MUSIC_LOUDNESS_DB = -25.0  # over the whole tune
MUSIC_CEILING_DB = -4.0
OVERSHOOT_DB = 0.3
SILENCE_DB = "-62d"
EFFECT_END_FADE = "0.02"
WORKERS = 3

LOOP = re.compile(r"^%\s*loop:\s*(\d+)\s*bars?\s*$", re.M)
MASTER = re.compile(r"^%\s*master:(.*)$", re.M)
FLOAT_WAV = ["-e", "floating-point", "-b", "32"]


class RecipeError(Exception):
    pass


def sox(*arguments):
    # Repeatable noise, so that a clip made again is the same clip.
    result = subprocess.run(["sox", "-R", *map(str, arguments)], capture_output=True, text=True)
    if result.returncode != 0:
        raise RecipeError(f"sox {' '.join(map(str, arguments))}: {result.stderr.strip()}")
    return result.stderr


def decibels(amplitude):
    return 20 * math.log10(amplitude) if amplitude > 0 else -math.inf


def loudest_window(samples, rate=RATE, seconds=0.05, hop_seconds=0.005):
    """The loudness of the loudest 50 ms, in dB of full scale: how loud a short effect is heard."""
    width, hop = max(1, int(rate * seconds)), max(1, int(rate * hop_seconds))
    energy = [0.0, *itertools.accumulate(value * value for value in samples)]
    if len(samples) <= width:
        return decibels(math.sqrt(energy[-1] / max(1, len(samples))))
    loudest = max(energy[start + width] - energy[start] for start in range(0, len(samples) - width + 1, hop))
    return decibels(math.sqrt(loudest / width))


def mono_samples(wav):
    """Its samples as floats of full scale 1, the channels mixed down."""
    raw = subprocess.run(["sox", wav, "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1", "-"],
                         capture_output=True, check=True).stdout
    samples = array.array("f")
    samples.frombytes(raw)
    return samples


def stats(wav, windows=True):
    text = sox(wav, "-n", "stats")
    value = lambda label: float(re.search(rf"^{label}\s+(-?[\d.]+|-inf)", text, re.M)[1])
    measured = {"peak": value("Pk lev dB"), "rms": value("RMS lev dB"), "length": value("Length s")}
    if windows:
        measured["loudest"] = loudest_window(mono_samples(wav))
    return measured


def header(score, field):
    match = re.search(rf"^{field}:\s*(.+)$", score, re.M)
    if not match:
        raise RecipeError(f"the score has no {field}: line")
    return match[1].strip()


def fraction(text):
    top, bottom = text.split("/")
    return int(top) / int(bottom)


def loop_seconds(score, bars):
    """From the metre and the tempo, e.g. M:6/8 with Q:3/8=72."""
    metre = header(score, "M")
    metre = {"C": "4/4", "C|": "2/2"}.get(metre, metre)
    tempo = header(score, "Q")
    beat, per_minute = tempo.split("=") if "=" in tempo else ("1/4", tempo)
    return bars * fraction(metre) / fraction(beat) * 60 / float(per_minute)


def render_score(score_text, wav, work, font):
    abc = work / "score.abc"
    abc.write_text(score_text)
    midi = work / "score.mid"
    result = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True)
    if result.returncode != 0 or not midi.exists() or re.search(r"^Error", result.stdout, re.M):
        raise RecipeError(f"abc2midi: {result.stdout.strip()} {result.stderr.strip()}")
    synth = subprocess.run(["fluidsynth", "-ni", "-q", "-g", RENDER_GAIN, "-r", str(RATE), "-F", wav, font, midi],
                           capture_output=True, text=True)
    if synth.returncode != 0 or not wav.exists():
        raise RecipeError(f"fluidsynth: {synth.stderr.strip()}")


def phrase(program, tempo, notes):
    # Rests after the notes, so that nothing rings out past the end of the render.
    voice = "%%MIDI channel 10" if program == "drums" else f"%%MIDI program {program}"
    return f"X:1\nT:phrase\nM:4/4\nL:1/8\nQ:1/4={tempo}\nK:C\n{voice}\n{notes} z8 |\n"


def layer(line, number, work, font):
    words = shlex.split(line)
    offset = 0.0
    if words[0] == "at":
        offset = float(words[1])
        words = words[2:]
    wav = work / f"layer{number}.wav"
    if words[0] == "synth":
        sox("-n", "-r", RATE, "-c", 2, *FLOAT_WAV, wav, *words)
    elif words[0] == "abc":
        program, tempo, notes, *effects = words[1:]
        raw = work / f"phrase{number}.wav"
        render_score(phrase(program, tempo, notes), raw, work, font)
        sox(raw, *FLOAT_WAV, wav, "silence", 1, "0.0005", SILENCE_DB, *effects)
    else:
        raise RecipeError(f"a layer begins with synth or abc, not {words[0]}")
    if offset > 0:
        placed = work / f"placed{number}.wav"
        sox(wav, placed, "pad", offset)
        return placed
    return wav


def mix(layers, master, target):
    inputs = [part for wav in layers for part in ("-v", "1", wav)] if len(layers) > 1 else layers
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, *FLOAT_WAV, target, *master)


def level(wav, loudness_key, loudness, ceiling):
    measured = stats(wav, windows=loudness_key == "loudest")
    if math.isinf(measured["peak"]):
        raise RecipeError("the clip is silent")
    return min(loudness - measured[loudness_key], ceiling - measured["peak"])


def encode(wav, target, gain, ceiling):
    """Lossy coding can lift sharp peaks a little; those are lowered once more."""
    sox(wav, "-C", OGG_QUALITY, target, "gain", f"{gain:.2f}")
    overshoot = stats(target, windows=False)["peak"] - ceiling
    if overshoot > OVERSHOOT_DB:
        sox(wav, "-C", OGG_QUALITY, target, "gain", f"{gain - overshoot - OVERSHOOT_DB:.2f}")


def build_effect(source, target, work, font):
    text = source.read_text()
    if source.suffix == ".abc":
        raw = work / "score.wav"
        render_score(text, raw, work, font)
        layers = [raw]
        master = [word for line in MASTER.findall(text) for word in shlex.split(line)]
    else:
        lines = [line.strip() for line in text.splitlines() if line.strip() and not line.lstrip().startswith("#")]
        master = [word for line in lines if line.startswith("master") for word in shlex.split(line)[1:]]
        layers = [layer(line, n, work, font) for n, line in enumerate(lines) if not line.startswith("master")]
        if not layers:
            raise RecipeError("the recipe has no layer")
    mixed = work / "mixed.wav"
    mix(layers, master, mixed)
    trimmed = work / "trimmed.wav"
    # Played backwards, the fade in is the fade out.
    sox(mixed, trimmed, "silence", 1, "0.0005", SILENCE_DB, "reverse", "silence", 1, "0.005", SILENCE_DB,
        "fade", "t", EFFECT_END_FADE, "reverse")
    gain = level(trimmed, "loudest", EFFECT_LOUDNESS_DB, EFFECT_CEILING_DB)
    encode(trimmed, target, gain, EFFECT_CEILING_DB)


def build_music(source, target, work, font, bars):
    text = source.read_text()
    full = work / "full.wav"
    render_score(text, full, work, font)
    frames = round(loop_seconds(text, bars) * RATE)
    head, tail, turn = work / "head.wav", work / "tail.wav", work / "turn.wav"
    sox(full, *FLOAT_WAV, head, "trim", "0", f"{frames}s")
    sox(full, *FLOAT_WAV, tail, "trim", f"{frames}s")
    # The ring of the last bars is laid over the first ones: played in a loop, the seam is the same as the tune going on.
    sox("-m", "-v", "1", head, "-v", "1", tail, *FLOAT_WAV, turn, "trim", "0", f"{frames}s")
    gain = level(turn, "rms", MUSIC_LOUDNESS_DB, MUSIC_CEILING_DB)
    encode(turn, target, gain, MUSIC_CEILING_DB)


def build(source, sounds, output, font, builder_time):
    name = source.relative_to(sounds).with_suffix("").as_posix()
    target = output / f"{name}.ogg"
    if target.exists() and target.stat().st_mtime >= max(source.stat().st_mtime, builder_time):
        return name, False
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(f".{target.stem}.partial.ogg")
    try:
        with tempfile.TemporaryDirectory(prefix="sound-") as folder:
            work = Path(folder)
            loop = LOOP.search(source.read_text()) if source.suffix == ".abc" else None
            if loop:
                build_music(source, partial, work, font, int(loop[1]))
            else:
                build_effect(source, partial, work, font)
        partial.replace(target)
    except (RecipeError, ValueError, IndexError, TypeError) as error:
        partial.unlink(missing_ok=True)
        raise RecipeError(f"{source}: {error}") from None
    return name, True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("sounds", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--font", type=Path, default=Path("/usr/share/sounds/sf2/FluidR3_GM.sf2"))
    options = parser.parse_args()

    if not options.font.exists():
        sys.exit(f"there is no sound font at {options.font}")
    sources = sorted(file for file in options.sounds.rglob("*") if file.suffix in (".abc", ".sox"))
    builder_time = Path(__file__).stat().st_mtime
    try:
        with ThreadPoolExecutor(WORKERS) as pool:
            built = [name for name, made in pool.map(
                lambda source: build(source, options.sounds, options.output, options.font, builder_time), sources)
                if made]
    except RecipeError as error:
        sys.exit(str(error))
    if built:
        print(f"made {len(built)} of {len(sources)} sounds")


if __name__ == "__main__":
    main()
