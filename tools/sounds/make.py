#!/usr/bin/env python3
"""Synthesises every sound of the game into content/sounds and writes content/sounds.yaml.

    python3 tools/sounds/make.py [NAME...]

Needs Python 3.9 and sox with Vorbis support. The same recipes always give the same files. Each file is
decoded again and measured; the run fails if one clips, clicks at its ends or misses its loudness.
"""

import math
import random
import subprocess
import sys
from array import array
from concurrent.futures import ProcessPoolExecutor
from itertools import accumulate
from pathlib import Path
from typing import Callable, NamedTuple

sys.dont_write_bytecode = True

import ambience
import effects
import music
from synth import RATE, RAW, fade, gain, interleave, peak, samples, sox

CONTENT = Path(__file__).resolve().parents[2] / "content"
CEILING = 0.75  # leaves room for the encoder's overshoot
ALIASES = {"UiBtn": "uibtn"}


class Family(NamedTuple):
    title: str
    recipes: dict
    loudness: float  # LUFS: over the whole of a loop, over the loudest 0.4 s of anything else
    loop: bool = False


FAMILIES = [
    Family("Footsteps and other small sounds", effects.QUIET, -31),
    Family("Effects", effects.PLAIN, -22),
    Family("Shocks", effects.LOUD, -17),
    Family("Ambience", ambience.PLACES, -33, loop=True),
    Family("Machines that run until they are stopped", ambience.MACHINES, -26, loop=True),
    Family("Music", music.PIECES, -25, loop=True),
]


class Take(NamedTuple):
    file: str
    recipe: Callable
    family: Family


def takes(cue, family):
    recipe = family.recipes[cue]
    if isinstance(recipe, list):
        return [Take(f"{cue}-{number}", each, family) for number, each in enumerate(recipe, 1)]
    return [Take(cue, recipe, family)]


TAKES = {take.file: take for family in FAMILIES for cue in family.recipes for take in takes(cue, family)}


def loudness(channels, whole):
    """The mean square after a filter that follows the ear, as broadcasters measure it."""
    weighted = sox(channels, "highpass 38 0.5q treble 4 1680 0.707q pad 0 0.4")
    energy = list(accumulate(sum(value * value for value in frame) for frame in zip(*weighted)))
    window = samples(0.4)
    if whole:
        power = energy[-1] / len(channels[0])
    else:
        power = max(energy[i + window] - energy[i] for i in range(0, len(energy) - window, 160)) / window
    return 10 * math.log10(power) - 0.691


def trimmed(signal):
    (signal,) = sox([signal], "highpass 25")
    floor = peak(signal) / 700
    end = next(i for i in range(len(signal), 0, -1) if abs(signal[i - 1]) > floor)
    return [0.0] * samples(0.008) + fade(signal[:end], 0.001, 0.02) + [0.0] * samples(0.01)


def levelled(channels, family):
    """Rounds off the peaks that the gain would push over the ceiling; a second pass makes up the loss."""
    factor = 1.0
    result = channels
    for _ in range(2):
        factor *= 10 ** ((family.loudness - loudness(result, family.loop)) / 20)
        result = [gain(channel, factor) for channel in channels]
        if max(map(peak, result)) <= CEILING:
            break
        result = [[CEILING * math.tanh(value / CEILING) for value in channel] for channel in result]
    return result


def clicks(signal, loop):
    if not loop:
        return max(abs(signal[0]), abs(signal[-1])) > 0.01
    steps = [abs(a - b) for a, b in zip(signal[-800:] + signal[:800], signal[-799:] + signal[:801])]
    seam = steps.pop(799)
    return seam > max(1.5 * max(steps), 0.004)


def make(name):
    _, recipe, family = TAKES[name]
    random.seed(name)
    for shared in music.ney, music.tom, music.bak:  # they hold noise, which must follow this seed
        shared.cache_clear()
    channels = levelled(recipe() if family.loop else [trimmed(recipe())], family)

    path = CONTENT / "sounds" / f"{name}.ogg"
    quality = "1" if len(channels) == 2 else "3"
    encode = ["sox", "-R", *RAW, "-c", str(len(channels)), "-", "-C", quality, "--comment", "", path]
    subprocess.run(encode, input=interleave(channels), check=True)

    data = array("f", subprocess.run(["sox", path, "-t", "f32", "-"], stdout=subprocess.PIPE, check=True).stdout)
    heard = [list(data[i :: len(channels)]) for i in range(len(channels))]
    level, top = loudness(heard, family.loop), peak(data)
    checks = {
        "clips": top > 0.95,
        "clicks": any(clicks(channel, family.loop) for channel in heard),
        "uneven": abs(level - family.loudness) > 1.5,
    }
    faults = [fault for fault, found in checks.items() if found]
    figures = f"{len(heard[0]) / RATE:5.1f} s {level:6.1f} LUFS, peak {20 * math.log10(top):5.1f} dB"
    print(f"{name:16} {figures}", *faults, flush=True)
    return not faults


def catalogue():
    lines = ["# Written by tools/sounds/make.py: change the recipes, not this file."]
    for family in FAMILIES:
        lines += ["", f"# {family.title}"]
        for cue in family.recipes:
            files = [f"sounds/{take.file}.ogg" for take in takes(cue, family)]
            if len(files) > 1:
                entry = f"{{files: [{', '.join(files)}]}}"
            else:
                entry = f"{{file: {files[0]}, loop: true}}" if family.loop else files[0]
            lines += [f"{name}: {entry}" for name in [cue] + [a for a, real in ALIASES.items() if real == cue]]
    return "\n".join(lines) + "\n"


def main(names):
    if unknown := [name for name in names if name not in TAKES]:
        sys.exit(f"No recipe for {', '.join(unknown)}. There are: {', '.join(TAKES)}")
    (CONTENT / "sounds").mkdir(parents=True, exist_ok=True)
    (CONTENT / "sounds.yaml").write_text(catalogue())
    with ProcessPoolExecutor(3) as pool:
        return 0 if all(list(pool.map(make, names or TAKES))) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
