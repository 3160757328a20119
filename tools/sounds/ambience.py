"""The loops: the air of each kind of place, and machines that run for as long as they are wanted."""

from random import uniform

from effects import beep, chirp, click, creak, drip, swell, thud, whisper
from synth import bed, drone, flutter, mix, room, saw, scatter, tone, wrap

LENGTH = 16


def stereo(*layers):
    """A layer is (recipe, level). Each side is made afresh, which is what makes the place wide."""
    return lambda: [wrap(mix(*[(make(), level) for make, level in layers]), LENGTH) for _ in range(2)]


def air(*centres, q=1.0, gusts=2, depth=0.4):
    return lambda: flutter(bed(LENGTH, *centres, q=q), gusts / LENGTH, depth)


def hum(hertz, count=6):
    return lambda: drone(LENGTH, hertz, saw(count))


def sometimes(count, make, size=70):
    return lambda: room(scatter(LENGTH, count, make), size)


def every(seconds, make):
    return lambda: mix(*[(make(), 1, (i + 0.5) * seconds) for i in range(round(LENGTH / seconds))])


def machine(seconds, make):
    return lambda: [wrap(make(), seconds)]


PLACES = {
    "amb-ward": stereo((air(180), 1), (hum(100), 0.05), (sometimes(2, drip), 0.2), (every(4, lambda: beep(988)), 0.02)),
    "amb-house": stereo(
        (air(150), 1), (air(420, 560, 420, q=7), 0.2), (sometimes(1, lambda: creak(1.2, 32, 50, 38), 50), 0.25)
    ),
    "amb-cave": stereo((air(110, 150, 110), 1), (air(330, 290, 330, q=12), 0.25), (sometimes(7, drip, 90), 0.45)),
    "amb-ruins": stereo((air(160), 1), (air(440, 590, 440, q=16, gusts=3), 0.4), (sometimes(1, whisper), 0.12)),
    "amb-facility": stereo((air(260, depth=0.1), 1), (hum(60, 9), 0.16), (sometimes(3, lambda: click(1500)), 0.15)),
    "amb-tunnel": stereo(
        (air(100), 1), (sometimes(2, lambda: thud(70, 0.8), 90), 0.4), (sometimes(1, lambda: swell(3, 900, q=9)), 0.15)
    ),
    "amb-dawn": stereo(
        (air(500, q=0.6), 0.5), (sometimes(16, lambda: flutter(chirp(uniform(2400, 3900), 0.25), 20), 45), 0.3)
    ),
    "wind1": stereo((air(300, 520, 360, 620, 300, q=2, gusts=3, depth=0.6), 1), (air(130), 0.5)),
    "wind2": stereo((air(620, 900, 700, 1050, 620, q=7, depth=0.7), 0.8), (air(2600, gusts=3), 0.1), (air(220), 0.7)),
}

MACHINES = {
    "alarm": machine(2, lambda: tone(2, 600, 900, 600, 900, 600, harmonics=(1, 0.2, 0.25))),
    "hidrolik": machine(3, lambda: mix(flutter(drone(3, 110, saw(12)), 12, 0.4), (bed(3, 2400, q=3), 0.6))),
}
