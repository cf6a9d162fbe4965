"""Buttons, doors, lifts and other machinery."""

from synth.core import BUZZ, HOLLOW, WARM, at, band, fade, noise, note, ring, swell, tone, tremolo, vibrato
from synth.foley import (METAL, WOOD, beep, bubble, clank, click, creak, hiss, motor, scatter, strike, thud, twang,
                         whoosh)

from .effect import effect


@effect("SndButton", level=-3)
def button():
    return [at(0, click(900)), at(0, ring(tone(0.1, (520, 330, 300), WARM))), at(0.07, click(1350), -6)]


@effect("SndButtonGroundOn", level=-2)
def floor_button_down():
    return [at(0, click(600), -3), at(0.03, thud(130, 0.16)), at(0.06, beep(note("G4"), 0.07, HOLLOW), -5),
            at(0.13, beep(note("C5"), 0.14, HOLLOW), -4)]


@effect("SndButtonGroundOff", level=-3)
def floor_button_up():
    return [at(0, thud(160, 0.1), -2), at(0.04, click(780), -2), at(0.06, beep(note("C5"), 0.07, HOLLOW), -5),
            at(0.13, beep(note("G4"), 0.14, HOLLOW), -5)]


@effect("SndLeverDouble", level=-1)
def lever():
    return [at(0, clank(480, 0.14), -3), at(0.03, creak(0.17, (60, 130), 900), -7), at(0.2, clank(330, 0.28))]


@effect("SndTurnAround", level=-1)
def turn_around():
    return [at(0, whoosh(0.4, (500, 2400, 600), 3), -4), at(0.3, strike(WOOD, 560, 0.12), -4),
            at(0.02, swell(tone(0.33, (620, 330, 420, 900), WARM), 0.4, 1, 1, 0))]


@effect("SndSpring")
def spring():
    return [at(0, clank(400, 0.1), -5), at(0.01, twang(0.85, (130, 215, 245, 260, 265), (19, 13)))]


@effect("SndDoorLeft", level=-1)
def rolling_door():
    rollers = fade(tremolo(noise(0.44, 200, 1300), (22, 42), 0.7), 0.05, 0.05)
    return [at(0, click(520), -5), at(0.02, rollers, -5), at(0.02, motor(0.45, (130, 105, 85), 500), -5),
            at(0.46, thud(105)), at(0.46, strike(METAL, 240, 0.25), -8)]


@effect("SndDoorRight", level=-1)
def air_door():
    return [at(0, thud(150, 0.1), -4), at(0, hiss(0.4), -5), at(0.03, whoosh(0.48, (450, 900, 1900), 5), -2),
            at(0.04, fade(tone(0.44, (210, 330, 390), HOLLOW), 0.1, 0.1), -9), at(0.48, clank(540, 0.18), -4)]


@effect("SndSpace_DoorOpeningShort", level=-1)
def hatch():
    return [at(0, click(1150), -2), at(0.04, creak(0.3, (150, 330, 260), 1050), -2),
            at(0.32, strike(WOOD, 310, 0.14)), at(0.39, strike(WOOD, 350, 0.1), -7)]


@effect("SndSpace_PanelOpen", level=-4)
def sliding_panel():
    return [at(0, clank(360, 0.2), -3), at(0.05, motor(1.0, (110, 190, 205, 205, 195, 130), 850), -2),
            at(0.05, whoosh(1.0, (700, 1300, 1000), 1.5), -9), at(1.0, thud(120, 0.2), -2), at(1.02, hiss(0.4), -12)]


@effect("SndCrane")
def crane():
    links = [at(0.04 + 0.065 * index, strike(METAL, (820, 690)[index % 2], 0.07), -8) for index in range(7)]
    return [at(0, motor(0.52, (190, 310, 320, 240), 1200)), *links, at(0.5, clank(290, 0.3), -1)]


@effect("SndSpace_platforma_podnimaetsa2")
def hoist_takes_the_strain():
    return [at(0, motor(1.1, (55, 80, 100, 70), 380), -1), at(0.1, creak(0.8, (25, 70, 40), 430), -2),
            at(0.2, scatter(0.7, 9, lambda pitch: strike(METAL, pitch, 0.09), 900, 1300, fall=3), -10),
            at(1.02, clank(190, 0.6))]


@effect("SndConveyor", level=-4, loop=2.0)
def conveyor():
    """The hum makes a whole number of cycles in a turn of the loop, and the belt's noise joins itself."""
    hum = tremolo(tone(2, 82, BUZZ[:7]), 8, 0.3)
    slats = [at(0.06 + index / 8, strike(WOOD, (260, 390, 310, 390)[index % 4] + 3 * index, 0.1), -4 * (index % 2))
             for index in range(16)]
    return [at(0, hum, -5), at(0, tremolo(noise(2, 250, 1800), 4, 0.5), -9), *slats,
            at(0.7, beep((1250, 1400, 1320), 0.12), -22)]


@effect("SndSpace_RotateSomething3", level=-5, loop=1.0)
def ratchet():
    teeth = [at(0.03 + index / 12, click((760, 980, 860)[index % 3] + 5 * index), -3 * (index % 3))
             for index in range(12)]
    return [*teeth, at(0, tremolo(tone(1, 147, HOLLOW), 12, 0.6), -14),
            at(0, tremolo(noise(1, 400, 1100), 2, 0.5), -13)]


@effect("SndSpace_vspomogatelny_shar_poyavlenie")
def ball_launcher():
    tube = ring(band(noise(0.3), (230, 420, 520), 14), 0.004)
    return [at(0, click(680), -6), at(0.03, tube), at(0.03, bubble(170, 0.2), -1), at(0.06, hiss(0.35), -12),
            at(0.14, beep(vibrato(0.36, (560, 980, 760), 16, 0.05), 0.36), -7)]
