"""Balloons, leaves, rocks and ropes."""

from synth.core import WARM, at, band, fade, flicker, noise, ring, swell, tone, tremolo
from synth.foley import arc, boom, bubble, clank, click, crackle, creak, hiss, rubble, thud, twang, whoosh

from .effect import effect


@effect("SndSpace_GoodPop", level=-2, echo=0.2)
def balloon_pops():
    return [at(0, ring(noise(0.08, 400, 5000), 0.0005)), at(0, ring(tone(0.12, (700, 260, 190), WARM), 0.001)),
            at(0.03, bubble(620, 0.08), -5), at(0.05, ring(tremolo(noise(0.22, 700, 2500), 45)), -12)]


@effect("SndSpace_LeafDrop", level=1)
def leaves_rustle():
    rustle = flicker(band(noise(0.7, 700, 7000), (3200, 2300, 1400), 1), 45)
    return [at(0, click(1250), -5), at(0, swell(rustle, 0.5, 1, 0.35, 0.6, 0.2, 0)), at(0, crackle(0.5, 18), -7),
            at(0.05, whoosh(0.55, (900, 500)), -7)]


@effect("SndSpace_RockFalling", level=1, echo=0.2)
def rockfall():
    bounces = [at(start, thud(pitch, 0.3), level)
               for start, pitch, level in ((0, 95, -2), (0.3, 75, 0), (0.53, 110, -5))]
    return [*bounces, at(0, rubble(1.2, 30)), at(0, swell(flicker(noise(1.4, 60, 400), 20), 0.5, 1, 0.4, 0), -7)]


@effect("SndSpace_L3_S3_Laser_rock", echo=0.2)
def laser_splits_rock():
    return [at(0, fade(arc(0.2, (260, 420)), 0.01, 0.04), -6), at(0.12, ring(noise(0.15, 700, 5000), 0.001)),
            at(0.13, boom(0.7, 1300), -2), at(0.2, rubble(0.7, 14, 600, 1900), -5), at(0.2, hiss(0.8), -14)]


@effect("SndSpace_verevka_lopaetsa")
def rope_snaps():
    return [at(0, creak(0.08, (120, 300), 1300), -7), at(0.06, ring(noise(0.07, 900, 6000), 0.0005), 2),
            at(0.06, twang(0.45, (390, 240, 170), 31), -2), at(0.08, whoosh(0.25, (900, 3800), 4), -5)]


@effect("SndSpace_verevki_hvataut_tarelku", level=1)
def ropes_seize_saucer():
    """The four ropes whip down, have caught hold by 0.7 s, and then haul the saucer up with a bounce."""
    ropes = [layer for index in range(4) for layer in (
        at(0.07 * index, whoosh(0.28, (3000 - 300 * index, 700), 4), -5),
        at(0.3 + 0.09 * index, clank(430 + 55 * (index * 3 % 4), 0.2), -2))]
    return [*ropes, at(0.7, twang(1.5, (70, 105, 92, 98), (7, 4)), -1), at(0.75, creak(0.6, (40, 110), 620), -5),
            at(1.5, creak(0.5, (80, 35), 560), -11)]
