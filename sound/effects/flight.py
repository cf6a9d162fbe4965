"""The rocket, the saucers and what they run into."""

from synth.core import HOLLOW, WARM, at, fm, note, ring, swell, tone, tremolo, vibrato
from synth.foley import GLASS, METAL, boom, clank, crackle, flame, hiss, rubble, scrap, strike, whoosh

from .effect import effect


def saucer(seconds, pitch, spin):
    wail = vibrato(seconds, pitch, spin, 0.07)
    engine = tone(seconds, wail, WARM) + 0.4 * tone(seconds, wail * 1.507) + 0.5 * tone(seconds, wail / 4, HOLLOW)
    return tremolo(engine, spin, 0.35)


@effect("SndSpace_zapusk_rakety_new")
def lift_off():
    """The rocket strains for a second and has left the screen after two."""
    roar = swell(flame(3.6, (220, 500, 1400, 1100, 500, 250)), 0.3, 0.7, 1, 0.8, 0.35, 0.1, 0)
    return [at(0, boom(0.7, 1100), -5), at(0, hiss(0.8), -12), at(0.05, roar), at(0.3, crackle(2.2, 70, 6), -14),
            at(0.2, swell(tone(2.9, (110, 190, 520, 900, 1050), WARM), 0, 0.6, 1, 0.4, 0), -12)]


@effect("SndSpace_krushenie_rakety", level=1, echo=0.2)
def crash_landing():
    """Starts half a second into a dive of 75 frames."""
    impact = 75 / 40 - 0.5
    dive = tone(impact, vibrato(impact, (1400, 1150, 780, 380), 9, 0.015), WARM)
    engine = tremolo(flame(impact, (500, 900)), (7, 13), 0.8)
    return [at(0, swell(dive, 0, 0.6, 1, 1), -11), at(0, swell(engine, 0.1, 0.5, 1), -7), at(impact, boom(2.0)),
            at(impact, clank(170, 0.7), -5), at(impact + 0.15, rubble(1.1, 16), -10),
            at(impact + 0.25, scrap(1.0, 7), -13)]


@effect("SndSpace_Loud_Crash_1", level=1, echo=0.2)
def rocket_wrecked():
    return [at(0, boom(1.3, 3400)), at(0, strike(METAL, 215, 0.9), -4), at(0.13, boom(0.7, 1500), -5),
            at(0.08, scrap(0.9, 14), -7)]


@effect("SndSpace_cosmicheskoe_dtp", level=1, echo=0.25)
def saucer_clips_rocket():
    gong = ring(fm(1.1, vibrato(1.1, (250, 225), 8, 0.04), 1.41, (3, 1, 0.3)))
    spin = swell(tremolo(tone(1.1, (880, 620, 300), HOLLOW), (7, 13), 0.9), 0, 1, 0.6, 0)
    return [at(0, boom(0.5, 2800), -1), at(0, gong), at(0.05, scrap(0.5, 6), -9), at(0.2, spin, -9)]


@effect("SndSpace_ognenny_meteorit")
def comet():
    return [at(0, swell(flame(1.7, (2200, 1800, 900, 400, 280)), 0, 0.4, 1, 0.55, 0.18, 0)),
            at(0.1, whoosh(1.3, (2600, 2200, 900, 600), 12), -7), at(0.4, crackle(1.1, 30), -11)]


@effect("SndSpace_inoplanetyanskaya_tarelka1", echo=0.25)
def saucer_passes():
    return [at(0, swell(saucer(2.0, (640, 660, 600, 420, 390), 8), 0, 0.5, 1, 0.5, 0)),
            at(0.3, whoosh(1.3, (1700, 1200, 450)), -9)]


@effect("SndSpace_UFOFliesAway", echo=0.35)
def saucer_leaves():
    engine = saucer(1.4, (240, 280, 480, 1000, 1900), (6, 12, 26))
    return [at(0, swell(engine, 0.2, 1, 0.9, 0.35, 0)), at(0.5, whoosh(0.9, (500, 1500, 4500)), -6),
            at(1.35, strike(GLASS, note("G7"), 0.5), -14)]
