"""The one-shot sounds. Each recipe returns one signal; the tables at the end name them."""

from random import uniform

from music import ESFAHAN, HOMAYOUN, box, ney, pitch, santur, tom
from synth import RATE, decay, fade, filtered, flutter, mix, noise, ring, room, saw, scatter, shape, tone

METAL = (1, 1), (2.32, 0.7), (3.87, 0.5), (5.4, 0.35), (7.1, 0.2)
WOOD = (1, 1), (1.7, 0.6), (2.9, 0.35)
BELL = (1, 1), (2, 0.6), (2.4, 0.45), (3, 0.25), (4.2, 0.2)


def burst(seconds, *centres, q=1.0):
    return decay(noise(seconds, *centres, q=q))


def swell(seconds, *centres, q=1.0):
    return shape(noise(seconds, *centres, q=q), 0, 0.5, 1, 0.4, 0)


def click(hertz=1800):
    return mix(burst(0.03, hertz, q=2), (ring(hertz / 2, 0.06, *WOOD), 0.5))


def thud(hertz=110, seconds=0.4):
    return mix(decay(tone(seconds, hertz * 1.4, hertz * 0.7, hertz * 0.6)), (burst(seconds / 2, hertz * 4), 0.7))


def clang(hertz, seconds):
    return mix((ring(hertz, seconds, *METAL), 0.5), (burst(0.04, 3000), 0.6))


def beep(hertz, seconds=0.09):
    return fade(tone(seconds, hertz, harmonics=(1, 0, 0.2)), 0.005, 0.03)


def drip():
    hertz = uniform(700, 1300)
    return decay(tone(0.13, hertz, hertz * 2.1))


def chirp(hertz, seconds=0.14):
    return shape(tone(seconds, hertz * 0.8, hertz * 1.3, hertz, harmonics=(1, 0.15)), 0, 1, 0.6, 0)


def crackle():
    return burst(uniform(0.01, 0.04), uniform(1500, 5000))


def creak(seconds, *rates):
    """A hinge sticks and slips: a slow train of pulses through the resonances of a door."""
    pulses = roughen(tone(seconds, *rates, harmonics=(1,) * 40), 0.5)
    body = filtered(pulses, "highpass 300 equalizer 620 8q 16 equalizer 1150 8q 14 equalizer 1900 8q 8")
    return shape(body, 0, 0.9, 0.6, 1, 0.7, 0)


def roughen(signal, depth, hertz=35):
    return [value * (1 + 2 * depth * r) for value, r in zip(signal, noise(len(signal) / RATE, hertz))]


def voice(seconds, *hertz, formants=(650, 1100), rough=0.0):
    cords = roughen(tone(seconds, *hertz, harmonics=saw(24), vibrato=0.015), rough, 60)
    throat = mix(cords, (noise(seconds, 1200, q=0.6), 0.2 + rough))
    mouth = filtered(throat, f"equalizer {formants[0]} 4q 14 equalizer {formants[1]} 5q 12 lowpass 3200")
    return shape(mouth, 0, 1, 0.9, 0.8, 0.5, 0)


def whisper():
    def syllable():
        return mix(swell(0.28, uniform(900, 2400), uniform(900, 2400), q=5), (swell(0.12, 5500, q=3), 0.35))

    return room(mix(*[(syllable(), uniform(0.4, 1), i * 0.21 + uniform(0, 0.08)) for i in range(9)]), 70)


def step(hertz):
    return mix(thud(hertz, 0.12), (burst(0.07, hertz * 10), 0.3, 0.035))


def splash(seconds):
    return mix(fade(burst(seconds, 900, 2200, 1400), 0.02), (scatter(seconds / 2, 4, drip), 0.25))


def notes(instrument, mode, degrees, gap, tonic=587.3):
    return room(mix(*[(instrument(pitch(tonic, mode, d), 1), 1, i * gap) for i, d in enumerate(degrees)]), 55)


def cluster(seconds, *pitches):
    return mix(*[tone(seconds, p, p * uniform(0.96, 1.04), harmonics=saw(8), vibrato=0.006) for p in pitches])


def stinger():
    return room(mix((decay(cluster(2.6, 220, 233, 311, 622, 659, 932)), 0.3), thud(70, 1.2)), 75)


def grind(seconds):
    stone = mix(flutter(noise(seconds, 150, 210, 140), 11, 0.5), (roughen(noise(seconds, 700), 0.6), 0.3))
    return fade(stone, 0.15, 0.3)


def glass():
    shards = scatter(0.6, 26, lambda: ring(uniform(2200, 6500), uniform(0.1, 0.4), (1, 1), (1.6, 0.5)))
    return room(mix(burst(0.25, 4000), (shape(shards, 1, 0.4, 0.1), 0.5)), 35)


def motor(seconds, *hertz):
    return fade(mix((tone(seconds, *hertz, harmonics=saw(10)), 0.5), (noise(seconds, 900), 0.3)), 0.15, 0.3)


def knocks(count, gap):
    return room(mix(*[(mix(ring(170, 0.2, *WOOD), burst(0.04, 900)), 1, i * gap) for i in range(count)]), 45)


def heartbeat():
    return mix(thud(70, 0.3), (thud(80, 0.25), 0.7, 0.27))


def gunshot():
    return room(filtered(mix(burst(0.3, 2200, 500, q=0.5), thud(90, 0.35)), "gain 20 overdrive 14 0 gain -6"), 50)


def latch():
    return mix(click(1400), (clang(900, 0.15), 0.6, 0.09))


# Heard all the time, so kept behind everything else. A list is a set of takes, picked from at random.
QUIET = {
    "walk": [lambda h=h: step(h) for h in (105, 118, 130)],
    "run": [lambda h=h: step(h) for h in (135, 150, 165)],
    "walkwater": [lambda: splash(0.4)] * 2,
    "runwater": [lambda: splash(0.28)] * 2,
    "drip": [lambda: room(drip(), 75)] * 3,
    "tick": lambda: room(click(2600), 20),
    "spark": lambda: mix(scatter(0.2, 12, crackle), (decay(tone(0.25, 100, harmonics=(1,) * 30)), 0.04)),
    "paper": lambda: mix(swell(0.2, 3000, 5000), (swell(0.25, 4500, 2500), 0.7, 0.15)),
    "brush": lambda: flutter(swell(1.2, 2500, 3500, 2500), 4),
    "flap": lambda: flutter(swell(0.6, 500, 800), 14),
}

PLAIN = {
    # Buttons and devices.
    "uibtn": lambda: mix(decay(santur(587.3, 1)[: RATE * 3 // 4]), (click(), 0.3)),
    "btn": lambda: mix(ring(440, 0.18, *WOOD), (click(), 0.5)),
    "menuclick": lambda: mix(ring(587.3, 0.3, *WOOD), (click(), 0.4)),
    "menustart": lambda: room(mix(notes(santur, ESFAHAN, (1, 5, 8), 0.12, 293.7), (tom(), 0.6)), 70),
    "keypad": lambda: beep(1320),
    "passok": lambda: mix(beep(880), (beep(1175), 1, 0.11), (beep(1760, 0.25), 1, 0.22)),
    "error": lambda: mix(beep(196, 0.16), (beep(185, 0.3), 1, 0.2)),
    "error2": lambda: flutter(fade(tone(0.9, 330, 140, harmonics=saw(6)), 0.01, 0.2), 9),
    "LampBeep": lambda: beep(1568, 0.18),
    "transformBtn": lambda: mix(latch(), (beep(660, 0.14), 0.4, 0.1)),
    "tvonoff": lambda: mix(click(1500), (click(1000), 0.8, 0.05)),
    "torchkey": lambda: mix(click(3000), (click(2300), 0.7, 0.07)),
    "torchdown": lambda: mix(flutter(decay(tone(0.7, 900, 180, harmonics=saw(5))), 22), scatter(0.3, 5, crackle)),
    "powerdown": lambda: room(mix(thud(80), shape(motor(2, 200, 70, 30), 1, 0.6, 0)), 65),
    "powerback": lambda: room(mix(latch(), shape(motor(1.8, 35, 90, 100, 100), 0.4, 1, 0.3)), 55),
    "scanner": lambda: flutter(fade(tone(2, 500, 1100, 500, 1100, harmonics=(1, 0.3)), 0.1, 0.2), 18, 0.6),
    "radio": lambda: mix(fade(roughen(noise(0.6, 1900, q=2), 0.6)), (beep(1400), 0.5, 0.6)),
    "elevator": lambda: room(mix(ring(988, 1.4, *BELL), (motor(1.5, 70, 95, 80), 0.4, 0.3)), 40),
    "slidedoor": lambda: mix(swell(0.7, 1200, 3000, 900), (thud(140, 0.2), 0.5, 0.6)),
    "pump": lambda: flutter(motor(3, 45, 70, 70, 70, 40), 3.5, 0.8),
    # Doors, things and the body.
    "pickup": lambda: mix((swell(0.14, 2500), 0.4), (notes(box, ESFAHAN, (5, 8), 0.08), 1, 0.04)),
    "dooropen": lambda: room(mix((latch(), 0.6), (creak(1, 45, 80, 62, 110), 1, 0.15)), 40),
    "doorclose": lambda: room(mix(thud(100), (latch(), 0.5, 0.03)), 45),
    "locked": lambda: room(mix(latch(), (latch(), 0.8, 0.2), (thud(150, 0.15), 0.6, 0.22)), 25),
    "unlock": lambda: room(mix((scatter(0.3, 5, lambda: click(3200)), 0.4), (latch(), 1, 0.4)), 25),
    "creak": [lambda: room(creak(1.5, 30, 55, 41, 70), 55), lambda: room(creak(1.1, 90, 60, 75, 38), 55)],
    "knock": lambda: knocks(1, 0),
    "amadodoor": lambda: knocks(3, 0.32),
    "drawer": lambda: mix(flutter(swell(0.5, 400, 600, q=2), 30, 0.5), (thud(170, 0.15), 0.8, 0.45)),
    "frame": lambda: mix(creak(0.5, 90, 140), (ring(260, 0.2, *WOOD), 0.6, 0.45)),
    "curtain": lambda: mix(swell(0.9, 1500, 3000), (scatter(0.7, 9, lambda: clang(uniform(2000, 2600), 0.1)), 0.3)),
    "thud": lambda: room(thud(85, 0.5), 45),
    "stone": lambda: room(grind(2.2), 65),
    "chain": lambda: room(scatter(1.1, 22, lambda: clang(uniform(1100, 2300), 0.16)), 50),
    "plug": lambda: mix(thud(260, 0.1), (scatter(0.2, 8, crackle), 0.6, 0.03)),
    "knife": lambda: mix(thud(190, 0.15), (flutter(clang(1500, 0.8), 17, 0.7), 0.7)),
    "CombineAxe": lambda: room(mix(clang(620, 0.6), thud(160, 0.15)), 45),
    "anvil": lambda: room(clang(880, 1.5), 65),
    "drink": lambda: mix(*[(fade(decay(tone(0.18, 170, 420)), 0.02), 1, i * 0.42) for i in range(3)]),
    "reload": lambda: mix(latch(), (swell(0.12, 2500), 0.4, 0.18), (clang(1300, 0.12), 1, 0.32)),
    "ricochet": lambda: room(mix(click(3500), decay(tone(0.6, 3600, 1900, 1300, vibrato=0.02))), 45),
    "whoosh": lambda: swell(0.5, 300, 1800, 400, q=2),
    "fall": lambda: room(swell(3.5, 300, 700, 1600, 500, q=2), 60),
    "heartbeat": heartbeat,
    "cough": lambda: room(mix(*[(decay(voice(0.4, 290, 210, rough=0.9)), 1, t) for t in (0, 0.3, 0.75)]), 35),
    "hurt": lambda: mix(thud(100, 0.25), (voice(0.4, 150, 105, rough=0.3), 0.8, 0.04)),
    "headache": lambda: mix((shape(tone(3, 2400, 2450), 0, 1, 1, 0), 0.08), *[(heartbeat(), 1, t) for t in (0, 1, 2)]),
    "bell": lambda: room(ring(294, 4.5, *BELL), 75),
    "birds": lambda: room(scatter(4, 14, lambda: flutter(chirp(uniform(2600, 3800), 0.22), uniform(12, 30))), 45),
    # The companion, secrets and wonders.
    "kh": lambda: mix(swell(0.16, 1700, q=4), (chirp(900), 0.6, 0.13)),
    "seed": lambda: notes(box, ESFAHAN, (8,), 0),
    "seedeat": lambda: mix(scatter(0.18, 5, lambda: burst(0.05, 1600)), (chirp(1100), 0.6, 0.22)),
    "happy": lambda: room(mix(*[(chirp(h), 1, i * 0.13) for i, h in enumerate((880, 1175, 1320, 1760))]), 45),
    "plis": lambda: chirp(1500, 0.1),
    "secret": lambda: notes(box, ESFAHAN, (1, 2, 3, 4, 5, 8), 0.13),
    "secretpic": lambda: notes(santur, HOMAYOUN, (5, 4, 3, 2, 1), 0.11, 293.7),
    "memory": lambda: notes(box, ESFAHAN, (1, 2, 3, 4, 5), 0.38),
    "success": lambda: notes(santur, ESFAHAN, (1, 3, 5, 8), 0.1, 293.7),
    "gameover": lambda: room(mix(notes(santur, HOMAYOUN, (4, 3, 2, 1), 0.45, 146.8), (thud(60, 1.5), 0.6, 1.35)), 70),
    "portal": lambda: room(flutter(shape(cluster(1.6, 294, 441, 588, 882), 0, 0.3, 1, 0), 9, 0.6), 75),
    "CombineAxeMusic": lambda: room(
        mix(*[(tom(), 0.8, t / 2) for t in range(14)], (ney(293.7, 3), 1, 0.5), (ney(440, 4), 1, 3.5)), 70
    ),
    # What lives in the dusk.
    "whisper": [whisper] * 2,
    "ghost": lambda: room(voice(1.5, 330, 440, 392, 294, formants=(350, 800)), 80),
    "growl": lambda: room(voice(1.6, 58, 72, 50, formants=(400, 800), rough=0.8), 55),
    "hiss": lambda: room(flutter(swell(0.6, 2500, 4200, 2000, q=3), 40, 0.6), 35),
    "jindie": lambda: room(mix(voice(0.6, 420, 200, 70, rough=0.7), (burst(0.7, 2500, 400), 0.6)), 45),
    "suslast": lambda: room(shape(cluster(6, 73.4, 110, 155.6, 440, 466), 0, 0.3, 0.6, 1, 0), 80),
    "suspense": lambda: room(shape(cluster(3.5, 147, 156, 587, 622), 0, 0.2, 0.5, 1, 0), 75),
}

LOUD = {
    "stinger": stinger,
    "scarygirl": lambda: mix(stinger(), (whisper(), 0.8, 0.3), (notes(box, HOMAYOUN, (8, 9, 10), 0.4), 0.5, 0.9)),
    "monster2": lambda: mix(stinger(), (room(voice(2.4, 48, 66, 44, formants=(330, 700), rough=0.8), 70), 1, 0.1)),
    "yell": lambda: room(mix(voice(1.5, 240, 460, 410, 190, rough=0.6), voice(1.5, 85, 120, 70, rough=0.8)), 65),
    "roar": lambda: room(mix(voice(2.6, 55, 105, 90, 45, rough=0.9), (thud(55, 1.5), 0.6)), 80),
    "bigdish": lambda: room(mix(ring(98, 5, *METAL, (9.3, 0.2), (12.7, 0.15)), (burst(3, 3500, 1500), 0.5)), 70),
    "gunshot": gunshot,
    "glass": glass,
    "woodbreak": lambda: room(mix(thud(90), scatter(0.45, 16, lambda: burst(0.12, uniform(400, 2200), q=3))), 50),
    "slam": lambda: room(mix(thud(60, 1), (burst(1.2, 300, 120), 0.8), (scatter(1, 12, crackle), 0.12, 0.2)), 75),
    "sword": lambda: room(mix(clang(1250, 1.1), (clang(1730, 0.8), 0.7)), 55),
}
