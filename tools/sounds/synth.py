"""Signals and what can be done to them. A signal is a list of samples at RATE; times are in seconds."""

import math
import operator
import random
import subprocess
from array import array

RATE = 32000
TAU = 2 * math.pi
RAW = ["-t", "f32", "-r", str(RATE)]


def samples(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * samples(seconds)


def gain(signal, factor):
    return [value * factor for value in signal]


def peak(signal):
    return max(map(abs, signal))


def normal(signal, level=1.0):
    return gain(signal, level / peak(signal))


def multiply(signal, other):
    return list(map(operator.mul, signal, other))


def add(track, signal, at=0.0, level=1.0):
    """Mixes the signal into the track, which grows to hold it."""
    start = max(0, samples(at))
    end = start + len(signal)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [a + b * level for a, b in zip(track[start:end], signal)]


def mix(*layers):
    """Each layer is a signal, or (signal, level), or (signal, level, start)."""
    track = []
    for layer in layers:
        signal, level, at = (*layer, 0)[:3] if isinstance(layer, tuple) else (layer, 1, 0)
        add(track, signal, at, level)
    return track


def curve(seconds, *points):
    """Straight lines through points that are spread evenly over the time."""
    count = samples(seconds)
    if len(points) == 1:
        return [points[0]] * count
    step = (len(points) - 1) / count
    return [points[k := int(i * step)] + (points[k + 1] - points[k]) * (i * step - k) for i in range(count)]


def shape(signal, *levels):
    return multiply(signal, curve(len(signal) / RATE, *levels))


def fade(signal, attack=0.002, release=0.02):
    signal = list(signal)
    for i in range(count := min(samples(attack), len(signal))):
        signal[i] *= i / count
    for i in range(count := min(samples(release), len(signal))):
        signal[-1 - i] *= i / count
    return signal


def decay(signal):
    """Struck at the start, and 50 dB down at the end."""
    rate = -5.75 / len(signal)
    return fade([value * math.exp(rate * i) for i, value in enumerate(signal)], 0.001, 0.005)


def flutter(signal, hertz, depth=1.0):
    step = TAU * hertz / RATE
    return [value * (1 - depth * (0.5 + 0.5 * math.cos(step * i))) for i, value in enumerate(signal)]


def tone(seconds, *hertz, harmonics=(1,), vibrato=0.0):
    """A note that glides through the given pitches."""
    table = [sum(a * math.sin(TAU * n * i / 4096) for n, a in enumerate(harmonics, 1)) for i in range(4096)]
    phase, signal = 0.0, []
    for i, pitch in enumerate(curve(seconds, *hertz)):
        signal.append(table[int(phase) & 4095])
        phase += pitch * (1 + vibrato * math.sin(TAU * 5.2 * i / RATE)) * 4096 / RATE
    return signal


def saw(count):
    return tuple(1 / n for n in range(1, count + 1))


def ring(hertz, seconds, *partials):
    """Something struck. A partial is (ratio to the pitch, level); the higher ones die first."""
    track = []
    for ratio, level in partials or [(1, 1)]:
        if hertz * ratio < RATE * 0.45:
            step = TAU * hertz * ratio / RATE
            add(track, decay([math.sin(step * i) for i in range(samples(seconds / ratio**0.6))]), 0, level)
    return track


def noise(seconds, *centres, q=1.0):
    """A band of noise whose centre glides through the given pitches."""
    low = band = 0.0
    signal = []
    for centre in curve(seconds, *centres):
        g = math.tan(math.pi * centre / RATE)
        high = (random.random() - 0.5 - (1 / q + g) * band - low) / (1 + g / q + g * g)
        out = g * high + band
        band = g * high + out
        low += 2 * g * out
        signal.append(out)
    return normal(signal)


def scatter(seconds, count, make):
    """Many small sounds at random times and strengths."""
    track = silence(seconds)
    for _ in range(count):
        add(track, make(), random.uniform(0, seconds), random.uniform(0.25, 1))
    return track


def sox(channels, effects):
    """Runs one or two channels through sox effects, without changing their scale."""
    headroom = 16 * max(map(peak, channels))
    command = ["sox", "-R", "-V1", *RAW, "-c", str(len(channels)), "-", "-t", "f32", "-", *effects.split()]
    data = interleave([gain(channel, 1 / headroom) for channel in channels])
    done = array("f", subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout)
    return [gain(done[i :: len(channels)], headroom) for i in range(len(channels))]


def interleave(channels):
    return array("f", [value for frame in zip(*channels) for value in frame]).tobytes()


def filtered(signal, effects):
    return normal(sox([signal], effects)[0])


def room(signal, size=50):
    """Reverberation, from a cupboard (10) to a cavern (90)."""
    return filtered(signal, f"pad 0 {size / 30} reverb {size} 60 {size} 0 8 -2")


def wrap(signal, seconds):
    """Folds whatever rings on past the end back onto the start, so that the result loops."""
    count = samples(seconds)
    track = silence(seconds)
    for start in range(0, len(signal), count):
        add(track, signal[start : start + count])
    return track


def bed(seconds, *centres, q=1.0):
    """Noise with a second of overlap, whose power stays level once it is wrapped."""
    signal = noise(seconds + 1, *centres, q=q)
    for i in range(RATE):
        level = math.sin(math.pi / 2 * i / RATE)
        signal[i] *= level
        signal[-1 - i] *= level
    return signal


def drone(seconds, hertz, harmonics=(1,)):
    """A steady note, tuned by a hair so that a whole number of cycles fills the loop."""
    return tone(seconds, round(hertz * seconds) / seconds, harmonics=harmonics)
