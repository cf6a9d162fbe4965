"""Zorvo's voice, his shell and his mishaps."""

from synth.core import HOLLOW, at, band, fade, flicker, noise, ring, swell, tremolo, vibrato
from synth.foley import WOOD, beep, bubble, click, crackle, flame, hiss, strike, thud, whoosh
from synth.voice import ZORVO

from .effect import effect


@effect("SndSpace_zorvo_yahoo")
def yahoo():
    return [at(0, ZORVO.say((0, "ee", -1, 0), (0.06, "ee", 1, 0.7), (0.14, "ah", 4, 1), (0.24, "ah", 3, 0.9),
                            (0.31, "h", 5, 0.4), (0.38, "oo", 11, 0.9), (0.52, "oo", 13, 1), (0.75, "oo", 10, 0.7),
                            (0.95, "oo", 4, 0)))]


@effect("SndSpace_zorvo_levelfinish")
def hooray_and_giggle():
    hooray = ZORVO.say((0, "h", 1, 0), (0.06, "oo", 2, 0.8), (0.14, "oo", 3, 0.8), (0.21, "r", 2, 0.55),
                       (0.3, "eh", 9, 1), (0.52, "eh", 10, 1), (0.66, "ee", 8, 0.7), (0.76, "ee", 5, 0))
    giggles = [ZORVO.say((0, "h", pitch, 0.3), (0.04, "ee", pitch + 1, 1), (0.11, "eh", pitch - 2, 0))
               for pitch in (11, 9, 7)]
    return [at(0, hooray), *(at(0.84 + 0.13 * index, giggle, -4 - index) for index, giggle in enumerate(giggles))]


@effect("SndSpace_zorvo_completejump")
def yippee():
    yip = ZORVO.say((0, "ee", 0, 0), (0.05, "ee", 4, 0.9), (0.12, "eh", 6, 1), (0.17, "m", 5, 0))
    pee = ZORVO.say((0, "h", 8, 0.6), (0.04, "ee", 9, 1), (0.25, "ee", 14, 1), (0.42, "ee", 12, 0.7),
                    (0.56, "ee", 7, 0))
    return [at(0, bubble(220, 0.16), -7), at(0.03, yip), at(0.27, pee, -1)]


@effect("SndZorvoGrowl")
def growl():
    return [at(0, ZORVO.say((0, "m", -7, 0), (0.07, "r", -5, 0.8), (0.3, "r", -2, 1), (0.5, "uh", -4, 1),
                            (0.68, "r", -8, 0), rasp=0.85)),
            at(0.72, ZORVO.say((0, "h", 0, 0.4), (0.06, "m", 0, 1), (0.2, "m", -5, 0)), -5)]


@effect("SndFall", echo=0.3)
def fall():
    cry = ZORVO.say((0, "oo", 4, 0), (0.1, "ah", 11, 1), (0.35, "ah", 10, 0.9), (0.8, "ah", 4, 0.5),
                    (1.15, "oh", -1, 0.22), (1.45, "oo", -6, 0), quiver=0.04)
    return [at(0, cry), at(0.1, whoosh(1.3, (2200, 900, 400)), -15)]


@effect("SndOops")
def uh_oh():
    return [at(0, ZORVO.say((0, "uh", 4, 0.3), (0.04, "uh", 6, 1), (0.12, "uh", 6, 0.9), (0.16, "uh", 5, 0))),
            at(0.25, ZORVO.say((0, "oh", 2, 0.4), (0.05, "oh", 2, 1), (0.24, "oh", 0, 0.8), (0.38, "oo", -1, 0)))]


@effect("SndOuch")
def ouch():
    return [at(0, strike(WOOD, 420, 0.14), -1),
            at(0.05, ZORVO.say((0, "ah", 5, 0.3), (0.06, "ah", 10, 1), (0.18, "ah", 7, 1), (0.3, "oo", 1, 0.6),
                               (0.38, "oo", -1, 0))),
            at(0.44, ring(noise(0.18, 2200, 4500), 0.01), -11)]


@effect("ZorvoDieRadiation")
def jittering_cry():
    keys = [(0.06 + 0.075 * index, ("ah", "ee")[index % 2], (9, 6)[index % 2] - index * 0.3, 1) for index in range(10)]
    cry = ZORVO.say((0, "ah", 4, 0), *keys, (1.0, "oh", -4, 0), rasp=0.3, quiver=0.04)
    return [at(0, tremolo(cry, 26, 0.5))]


@effect("SndBurn")
def singe():
    return [at(0, swell(flame(0.6, (400, 1800, 700)), 0.2, 1, 0.4, 0)), at(0.15, hiss(0.9), -7),
            at(0.12, ZORVO.say((0, "ee", 6, 0), (0.06, "eh", 12, 1), (0.2, "ah", 11, 1), (0.36, "oo", 5, 0)), -1)]


@effect("SndSpace_zorvo_burning2")
def hot_foot():
    yelps = [ZORVO.say((0, "h", pitch, 0.2), (0.05, mouth, pitch + 2, 1), (0.17, mouth, pitch - 1, 0))
             for mouth, pitch in (("oo", 5), ("ah", 7), ("oo", 8), ("ah", 10), ("ee", 12))]
    return [at(0, fade(flame(1.5, 900), 0.1, 0.6), -7), at(0, crackle(1.4, 30), -10),
            *(at(0.12 + 0.21 * index, yelp) for index, yelp in enumerate(yelps))]


@effect("SndSpace_ZorvoFlatten")
def flatten():
    squash = ring(flicker(band(noise(0.4), (2200, 600, 300), 4), 70))
    wheeze = ZORVO.say((0, "oo", 2, 0), (0.05, "oo", 3, 1), (0.2, "uh", -3, 0.7), (0.4, "h", -7, 0), rasp=0.3)
    return [at(0, thud(80, 0.4)), at(0.01, squash, -1), at(0.12, wheeze, -4),
            at(0.5, beep(vibrato(0.45, (900, 1250, 500), 22, 0.05), 0.45, HOLLOW), -12)]


@effect("SndSpeedFast", level=-2)
def shell_snaps_shut():
    plates = [at(0.035 * index, click(pitch), -4) for index, pitch in enumerate((700, 880, 1100))]
    return [*plates, at(0.1, thud(170, 0.12), -1), at(0.08, whoosh(0.32, (500, 1200, 3000), 4), -5),
            at(0.1, beep((260, 420, 800), 0.24), -7)]


@effect("SndSpeedStandard", level=-2)
def shell_opens():
    return [at(0, click(950), -4), at(0.01, beep((620, 380, 290), 0.18, HOLLOW), -5), at(0.02, hiss(0.2), -14),
            at(0.15, bubble(300, 0.13)), at(0.27, thud(190, 0.07), -9)]
