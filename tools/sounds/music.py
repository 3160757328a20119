"""The score. Most pieces grow from one tune, Lili's lullaby, heard in a different Persian mode each time.

A melody is written in degrees of the mode, one pulse to a note: 1 is the tonic, 8 its octave and 0 the note
below it. "5:3" lasts three pulses, "5:3~" is played with a tremolo, "-" is a rest and "|" a bar line.
"""

from functools import cache
from random import uniform

from synth import add, decay, drone, fade, flutter, mix, noise, normal, ring, saw, shape, sox, tone, wrap

# Cents above the tonic. The steps that fall between a piano's keys give each mode its colour.
SHUR = 0, 150, 300, 500, 700, 800, 1000
HOMAYOUN = 0, 150, 400, 500, 700, 800, 1000
ESFAHAN = 0, 200, 300, 500, 700, 850, 1100
CHAHARGAH = 0, 150, 400, 500, 700, 850, 1100
MAHUR = 0, 200, 400, 500, 700, 900, 1100

VERSE = "1:2 2 3:2 4 | 5:3 4 3 4 | 3:2 2 3 2 1 | 2:6~ | 1:2 2 3:2 4 | 5:3 6 5 4 | 3:2 4 2:2 0 | 1:6~"
VERSE_ROOTS = 1, 1, 1, 5, 1, 4, 5, 1
ANSWER = "5:2 6 7:2 8 | 8:3~ 7 6 5 | 6:2 5 6 5 4 | 5:6~ | 4:2 5 6:2 5 | 4:3 3 2 3 | 4:2 3 2:2 0 | 1:6~"
ANSWER_ROOTS = 5, 1, 4, 5, 4, 4, 5, 1


def pitch(tonic, mode, degree):
    octave, step = divmod(degree - 1, 7)
    return tonic * 2 ** (octave + mode[step] / 1200)


# An instrument takes a pitch and a length; the struck ones ring on whatever the length.


def plucked(seconds, partials, detune):
    @cache
    def string(hertz):
        return normal(mix(ring(hertz, seconds, *partials), (ring(hertz * detune, seconds, *partials), 0.6)))

    return lambda hertz, length: string(hertz)


santur = plucked(3.2, [(n * (1 + n * n * 0.0001), 1 / n**0.9) for n in range(1, 12)], 1.0025)
setar = plucked(2.0, [(1, 0.8), (2, 1), (3, 0.7), (4, 0.45), (5, 0.15), (6, 0.3), (7, 0.2), (9, 0.1)], 1.001)
box = plucked(3.0, [(1, 1), (2, 0.12), (5.4, 0.12), (8.9, 0.04)], 1.0008)
bass = plucked(3.5, [(1, 1), (2, 0.7), (3, 0.3), (4, 0.15), (5, 0.08)], 1.001)


@cache
def ney(hertz, length):
    length += 0.12
    reed = tone(length, hertz, harmonics=(1, 0.35, 0.2, 0.06), vibrato=0.005)
    breath = mix((noise(length, hertz * 2, q=9), 0.3), (noise(length, 2600), 0.05))
    return normal(fade(shape(mix(reed, breath), 0.7, 1, 0.85, 0.6), 0.09, 0.16), 0.6)


@cache
def bowed(hertz, length):
    length += 0.8
    strings = [tone(length, hertz * detune, harmonics=(1, 0.5, 0.3, 0.15, 0.07)) for detune in (0.998, 1.002)]
    return normal(fade(mix(*strings), 0.7, 0.9), 0.6)


@cache
def tom():
    return normal(mix(decay(tone(0.5, 135, 84, 78, 76)), (decay(noise(0.08, 500)), 0.4)))


@cache
def bak():
    return normal(mix(decay(noise(0.07, 2400, q=1.5)), (ring(520, 0.1, (1, 1), (1.6, 0.6)), 0.5)), 0.5)


class Piece:
    """A stereo loop of whole bars. A pan of -1 is left and 1 is right."""

    def __init__(self, tonic, mode, pulse, bars, meter=6):
        self.tonic, self.mode, self.pulse, self.meter = tonic, mode, pulse, meter
        self.seconds = pulse * meter * bars
        self.left, self.right = [], []

    def put(self, signal, pulses, level, pan):
        at = pulses * self.pulse + uniform(0, 0.008)
        level *= uniform(0.85, 1)
        add(self.left, signal, at, level * (1 - pan) / 2)
        add(self.right, signal, at, level * (1 + pan) / 2)

    def melody(self, instrument, notes, bar=0, octave=0, level=1.0, pan=0.0):
        for number, text in enumerate(notes.split("|")):
            now = start = (bar + number) * self.meter
            for word in text.split():
                degree, _, length = word.rstrip("~").partition(":")
                length = int(length or 1)
                if degree != "-":
                    note = instrument(pitch(self.tonic, self.mode, int(degree) + 7 * octave), length * self.pulse)
                    self.put(note, now, level, pan)
                    if word.endswith("~") and instrument in (santur, setar):
                        strokes = int(length * self.pulse * 0.6 / 0.09)
                        for i in range(1, strokes):
                            self.put(note, now + i * 0.09 / self.pulse, level * 0.35 * (1 - i / strokes), pan)
                now += length
            assert now - start == self.meter, f"the bar '{text}' has the wrong length"

    def accompany(self, instrument, figure, roots, bar=0, octave=-1, level=0.4, pan=-0.4):
        """Plays the figure on each root: r is the root, o its octave, f its fifth (its fourth where that is sour)."""
        for number, root in enumerate(roots):
            pure = abs(pitch(1, self.mode, root + 4) / pitch(1, self.mode, root) - 1.5) < 0.01
            degrees = {"r": root, "f": root + (4 if pure else 3), "o": root + 7}
            notes = "".join(str(degrees.get(letter, letter)) for letter in figure)
            self.melody(instrument, notes, bar + number, octave, level, pan)

    def drum(self, pattern, bars, level=0.7):
        """The pattern fills a bar: T is the deep stroke and k the rim."""
        for bar in bars:
            for i, stroke in enumerate(pattern):
                if stroke != ".":
                    at = (bar + i / len(pattern)) * self.meter
                    self.put(tom() if stroke == "T" else bak(), at, level, 0 if stroke == "T" else 0.3)

    def drone(self, level):
        for track, ratio, swells in (self.left, 0.25, 3), (self.right, 0.25, 2), (self.right, 0.375, 5):
            note = drone(self.seconds, self.tonic * ratio, saw(5))
            add(track, flutter(note, swells / self.seconds, 0.6), 0, level / 2)

    def finish(self, size):
        length = max(len(self.left), len(self.right))
        dry = [track + [0.0] * (length - len(track)) for track in (self.left, self.right)]
        return [wrap(track, self.seconds) for track in sox(dry, f"pad 0 5 reverb {size} 55 100 90 20 -1")]


def menu():
    piece = Piece(293.7, ESFAHAN, 0.42, 24)
    piece.drone(0.05)
    piece.melody(box, VERSE, 0, octave=1, level=0.7, pan=0.2)
    piece.melody(santur, ANSWER, 8, pan=0.2)
    piece.melody(ney, VERSE, 16, level=0.7)
    piece.accompany(setar, "r:2 f o:3", VERSE_ROOTS + ANSWER_ROOTS + VERSE_ROOTS, level=0.35)
    return piece.finish(75)


def episode1():
    """The ward: a music box that keeps losing the tune."""
    piece = Piece(293.7, HOMAYOUN, 0.55, 18)
    piece.drone(0.07)
    scraps = "1:2 2 3:2 4 | 5:6 | -:6 | -:3 4 3 4 | 2:6 | -:6 | 1:2 2 3:3 | -:6 | -:3 6 5 4 | 3:3 2:3 | -:6 | -:6"
    piece.melody(box, scraps + "| 8:3 7 6 5 | 6:6 | -:6 | 3:2 4 2:3 | 1:6", octave=1, level=0.7, pan=0.3)
    for bar, root in (0, 1), (4, 0), (8, 4), (11, 1), (13, 4), (16, 1):
        piece.accompany(bass, "r:3 f:3", [root], bar, level=0.5)
    piece.melody(bowed, "5:6 | 6:6 | 5:6", 5, level=0.14, pan=-0.5)
    return piece.finish(88)


def episode2():
    """The house: the whole lullaby, as it was played at home."""
    piece = Piece(220, SHUR, 0.45, 20)
    piece.drone(0.04)
    piece.accompany(setar, "r f o f:3", (1, 1, 1, 1, 1, 0, 1, 4, 0, 1, 3, 4, 4, 1, 4, 4, 0, 1, 1, 1), level=0.35)
    piece.melody(setar, VERSE, 2, octave=1, level=0.8, pan=0.25)
    piece.melody(ney, ANSWER, 10, octave=1, level=0.5, pan=0.1)
    piece.melody(box, "8:2 9 10:3 | 9:3 8:3", 18, octave=1, level=0.3, pan=0.6)
    return piece.finish(65)


def episode3():
    """The roots: a reed flute in a cavern, over a slow drum."""
    piece = Piece(261.6, CHAHARGAH, 0.5, 16, meter=7)
    piece.drone(0.08)
    call = "-:2 -1:2 1:3 | 1:2 2 1:4 | -:2 1 2 3:2 4 | 5:7 | -:2 6:2 5 4 3 | 4:2 3 2:4 | 3 2 1 0 -1:3 | 1:7"
    piece.melody(ney, call, level=0.8, pan=-0.15)
    reply = "5:2 6 8:4~ | 7 6 5:5~ | 4 5 6:2 5 4 3 | 5:7~ | 1:2 2 3:2 4:2 | 5:3~ 4 3 2:2 | 3 2 1 0 -1:3 | 1:7~"
    piece.melody(santur, reply, 8, level=0.7, pan=0.3)
    piece.accompany(bass, "r:3 f:4", (1, 1, 1, 1, 4, 4, 1, 1) * 2)
    piece.drum("T..T.k.", range(4, 15), 0.4)
    return piece.finish(88)


def episode4():
    """The Institute: a stopped clock's pulse, and the lullaby drawn out above it."""
    piece = Piece(246.9, HOMAYOUN, 0.3, 24, meter=8)
    piece.drone(0.06)
    roots = (1, 1, 1, 1, 4, 4, 0, 1) * 3
    piece.accompany(setar, "r - f r o - f -", roots, level=0.4)
    piece.accompany(bowed, "r:8", roots[8:], 8, level=0.25, pan=0.4)
    piece.melody(santur, "1:6 2:2 | 3:6~ 4:2 | 5:8~ | -:8 | 6:4 5:2 4:2 | 4:6~ 3:2 | 2:8~ | 1:8", 8, 1, 0.55, 0.3)
    piece.melody(ney, "5:6 6:2 | 7:4 8:4 | 8:8 | -:2 7:2 6:2 5:2 | 6:6 5:2 | 4:6 3:2 | 2:8 | 1:8", 16, level=0.7)
    piece.drum("k...k...", range(24), 0.25)
    piece.drum("T.....T.", range(8, 24), 0.45)
    return piece.finish(70)


def chase():
    piece = Piece(293.7, CHAHARGAH, 0.15, 32)
    piece.drone(0.1)
    piece.accompany(setar, "r r o r f r", (1, 1, 1, 1, 4, 4, 5, 5) * 4, level=0.6)
    flight = "1 2 3 4 3 2 | 1 2 1 -1:3 | 1 2 3 4 5 6 | 5:6~ | 6 5 4 6 5 4 | 8 7 6 5 4 3 | 2 3 2 0:3 | 2:6~"
    piece.melody(santur, flight, 8, level=0.7, pan=0.3)
    piece.melody(santur, flight, 24, octave=1, level=0.6, pan=0.3)
    piece.melody(bowed, "8:6 | 8:6 | 9:6 | 9:6 | 8:6 | 11:6 | 9:6 | 9:6", 16, level=0.4)
    piece.drum("T.kkT.k.T.kk", range(32), 1.0)
    return piece.finish(45)


def arcade():
    """The lullaby turned into a dance."""
    piece = Piece(293.7, SHUR, 0.17, 32)
    roots = (1, 1, 1, 0, 1, 4, 0, 1, 3, 4, 4, 1, 4, 4, 0, 1) * 2
    piece.accompany(bass, "r:3 f:2 o", roots, level=0.5, pan=-0.1)
    piece.melody(santur, VERSE + "|" + ANSWER, level=0.8, pan=0.3)
    piece.melody(setar, VERSE + "|" + ANSWER, 16, level=0.7, pan=-0.3)
    piece.melody(box, VERSE + "|" + ANSWER, 16, octave=1, level=0.5, pan=0.4)
    piece.drum("T..kk.T.k.k.", range(32), 0.8)
    return piece.finish(35)


def dawn():
    """The first time that the lullaby is heard in a bright mode."""
    piece = Piece(293.7, MAHUR, 0.48, 16)
    roots = 1, 1, 6, 5, 1, 4, 5, 1, 3, 6, 4, 5, 4, 2, 5, 1
    piece.melody(box, VERSE + "|" + ANSWER, octave=1, level=0.7, pan=0.2)
    piece.accompany(bowed, "r:6", roots, level=0.22, pan=0.3)
    piece.accompany(setar, "r:2 f o:3", roots, level=0.25)
    return piece.finish(78)


def credits():
    piece = Piece(293.7, MAHUR, 0.36, 34)
    roots = (1, 1, 6, 5, 1, 4, 5, 1, 3, 6, 4, 5, 4, 2, 5, 1) * 2 + (1, 1)
    piece.melody(santur, VERSE + "|" + ANSWER, level=0.8, pan=0.25)
    piece.melody(ney, VERSE + "|" + ANSWER, 16, level=0.9)
    descant = "10:3 8:3 | 10:3 12:3 | 13:3 10:3 | 12:6 | 10:3 8:3 | 8:3 11:3 | 12:3 9:3 | 10:6"
    piece.melody(box, descant + "|" + ANSWER + "| 1:2 2 3:2 4 | 5:6", 16, octave=0, level=0.4, pan=0.55)
    piece.accompany(setar, "r f o f o f", roots, level=0.3)
    piece.accompany(bowed, "r:6", roots[8:], 8, level=0.25, pan=0.2)
    piece.drum("T..k.k", range(16, 32), 0.35)
    return piece.finish(70)


PIECES = {
    f"music-{piece.__name__}": piece
    for piece in (menu, episode1, episode2, episode3, episode4, chase, arcade, dawn, credits)
}
