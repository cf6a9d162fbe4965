"""Electricity, lasers, magnets and the gravity field."""

from synth.core import (BUZZ, HOLLOW, WARM, at, band, count, curve, fade, fm, noise, note, ring, swell, tone, tremolo,
                        vibrato)
from synth.foley import WOOD, arc, beep, bubble, chimes, clank, click, crackle, hiss, sparkle, thud, whoosh

from .effect import effect


def gravity_field(pitch, sweep, chord):
    """Heard at every flip, so it is round and short."""
    field = sum(tone(0.5, curve(count(0.5), pitch) * ratio, WARM) * strength
                for ratio, strength in ((1, 1), (1.012, 0.5), (1.5, 0.35)))
    return [at(0, thud(110, 0.12), -6), at(0, swell(tremolo(field, (22, 11), 0.45), 0.5, 1, 0.7, 0.25, 0)),
            at(0, whoosh(0.45, sweep, 4), -9), at(0.2, chimes(chord, 0.06, 0.35), -15)]


@effect("SndSpace_magnitnoe_pole_vkl2", level=-2, echo=0.2)
def gravity_up():
    return gravity_field((150, 260, 370, 392), (400, 1000, 2400), "G5 D6")


@effect("SndSpace_magnitnoe_pole_vykl2", level=-2, echo=0.2)
def gravity_down():
    return gravity_field((440, 300, 175, 131), (2200, 900, 350), "G5 C5")


@effect("SndSpace_Whoosh3")
def magnet_on():
    coil = band(tone(0.7, (70, 105, 110), BUZZ), (250, 700, 1500), 4)
    return [at(0, whoosh(0.65, (300, 900, 3200))), at(0, swell(coil, 0, 0.6, 1, 0.7, 0), -3)]


@effect("SndSpace_Whoosh3Revers")
def magnet_off():
    coil = band(tone(0.65, (110, 85, 45), BUZZ), (1400, 500, 200), 4)
    return [at(0, whoosh(0.55, (3000, 800, 280))), at(0, swell(coil, 0.8, 1, 0.5, 0), -3)]


@effect("SndSpace_elektro_zamikanie_7")
def magnet_grips():
    return [at(0, ring(arc(0.16, 190)), -2), at(0.06, clank(620, 0.35)),
            at(0.08, swell(arc(0.4, (140, 100, 98)), 1, 0.5, 0), -6)]


@effect("SndElectroShock")
def shock():
    return [at(0, ring(fm(0.16, (1900, 500, 200), 1.41, 3)), -2), at(0, thud(90), -4),
            at(0.02, fade(tremolo(arc(0.9, (95, 120, 88)), 13, 0.6), 0.01, 0.25)), at(0.1, crackle(1.1, 34), -6)]


@effect("SndSpace_elektro_zamikanie_6")
def short_circuit():
    spits = ((0, 0.1, 150), (0.17, 0.06, 210), (0.29, 0.2, 125), (0.62, 0.08, 170))
    return [*(at(start, fade(arc(seconds, pitch), 0.003, 0.03)) for start, seconds, pitch in spits),
            at(0, crackle(0.9, 16), -5), at(0.45, beep(vibrato(0.5, (1500, 900, 300), 24, 0.1), 0.5), -9)]


@effect("SndSpace_Battery", level=-4)
def power_surge():
    """Serves for barriers going on and off alike, so it rises and falls."""
    coil = band(tone(0.55, (90, 135, 120, 80), BUZZ), (400, 1500, 700, 300), 3)
    return [at(0, click(820), -5), at(0, swell(coil, 0.4, 1, 0.6, 0)), at(0.02, ring(arc(0.5, 120), 0.05), -7),
            at(0.03, beep((500, 1050, 800), 0.4), -14)]


@effect("SndSpace_smert_ot_lucha")
def vaporised():
    return [at(0, ring(fm(0.45, (1700, 600, 260, 140), 0.5, (4, 1)))), at(0.03, hiss(0.8), -6),
            at(0.1, crackle(0.5, 14), -9), at(0.3, ring(noise(0.4, 150, 900), 0.03), -3),
            at(0.45, chimes("A5 F5 D5 A4", 0.075, 0.15, WOOD), -9)]


@effect("SndSpace_L8_S2_laser_in", level=-2, echo=0.2)
def beam_ignites():
    pitch = curve(count(0.8), (120, 400, 440, 440, 440))
    beam = fm(0.8, pitch, 2, (0.4, 1.8, 1, 0.5)) + 0.7 * tone(0.8, pitch * 1.016, WARM)
    return [at(0, swell(beam, 0.1, 0.9, 1, 0.45, 0)), at(0, whoosh(0.35, (900, 4000), 6), -9)]


@effect("SndSpace_L8_S1_laser_out", echo=0.25)
def cannons_fire():
    def bolt(top):
        return ring(fm(0.5, (top, top / 3, top / 6, top / 9, top / 11), 1.5, (1.5, 0.5)))
    return [at(0, bolt(2500)), at(0.06, bolt(2000), -1), at(0, thud(85, 0.3), -3),
            at(0.05, swell(tremolo(tone(0.8, (233, 208), HOLLOW), 32, 0.7), 0.6, 1, 0.5, 0), -7)]


@effect("SndSpace_scanner", level=-2, echo=0.2)
def scanner():
    sweep = tremolo(tone(1.0, (480, 980, 480, 980, 600), HOLLOW), 28, 0.7)
    readings = [at(0.95 + 0.07 * index, beep(note(name), 0.06), -4) for index, name in enumerate(("E6", "A5", "D6"))]
    return [at(0, fade(sweep, 0.08, 0.15)), at(0, fade(tone(1.0, 123, WARM), 0.1, 0.2), -8), *readings]


@effect("SndSpace_Ch3_L5_GenieHides", echo=0.4)
def teleport():
    swirl = tone(0.6, vibrato(0.6, (260, 520, 1700), (12, 34), 0.2), WARM)
    return [at(0, swell(swirl, 0.3, 1, 0.8, 0)), at(0, whoosh(0.6, (600, 1800, 4500), 5), -7),
            at(0.08, chimes("C5 D5 E5 F#5 G#5 A#5 C6 D6 E6", 0.045, 0.3), -6), at(0.56, bubble(480), -2),
            at(0.58, sparkle(0.4, 7), -12)]
