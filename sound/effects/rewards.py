"""Stars, jingles and signals, in the key of the music."""

from synth.core import BUZZ, HOLLOW, WARM, at, band, fade, fm, note, ring, tone, tremolo, vibrato
from synth.foley import GLASS, beep, bubble, chimes, click, sparkle, strike, thud

from .effect import effect


def star(notes, glints):
    last = notes.split()[-1]
    landing = 0.065 * (len(notes.split()) - 1)
    return [at(0, chimes(notes, 0.065, 0.5)), at(landing, strike(GLASS, note(last), 1.3), -2),
            at(landing, ring(tone(0.8, note(last) / 2, WARM), 0.02), -9), at(0.1, sparkle(0.07 * glints, glints), -14)]


@effect("SndSpace_star1", echo=0.35)
def first_star():
    return star("E5 G5 C6", 5)


@effect("SndSpace_star2", echo=0.35)
def second_star():
    return star("G5 C6 E6", 8)


@effect("SndSpace_star3", echo=0.35)
def third_star():
    return star("G5 C6 E6 G6 C7", 13)


@effect("SndSpace_CorrectButton", level=2, echo=0.3)
def solved():
    def keys(name, seconds):
        return ring(fm(seconds, note(name), 1, (1.6, 0.5, 0.2)), 0.005)
    return [at(0, keys("D5", 0.4), -2), at(0, keys("G4", 0.4), -6),
            *(at(0.15, keys(name, 1.1), level) for name, level in (("G5", 0), ("E5", -5), ("C5", -6)))]


@effect("SndLevelCompleted", echo=0.35)
def fanfare():
    """The first bar of the game's theme, on toy trumpets."""
    def trumpet(name, seconds):
        reed = tone(seconds, vibrato(seconds, note(name), 6, (0, 0.006)), BUZZ)
        return fade(band(reed, (900, 1700, 1200, 800), 0.9), 0.015, seconds / 2)
    tune = ((0, "G4", 0.2), (0.2, "E5", 0.3), (0.5, "D5", 0.11), (0.6, "C5", 0.11), (0.7, "D5", 0.11))
    return [*(at(start, trumpet(name, seconds)) for start, name, seconds in tune),
            *(at(0.82, trumpet(name, 1.0), -5) for name in ("C4", "C5", "E5", "G5")),
            at(0.82, thud(98, 0.5), -4), at(0.82, chimes("C6 E6 G6 C7", 0.07), -7), at(1, sparkle(0.8, 10), -15)]


@effect("SndSpace_SouvenirTouch", echo=0.3)
def glassy_touch():
    return [at(0, bubble(520, 0.06), -4), at(0.02, ring(tremolo(fm(0.6, note("A5"), 3.5, (1.1, 0.2, 0)), 14, 0.5))),
            at(0.02, strike(GLASS, note("E6"), 0.4), -7)]


@effect("SndSpace_Counter", level=-4, echo=0.2)
def countdown():
    return [at(0, click(1300), -6), at(0.005, beep(note("E5"), 0.16, HOLLOW)), at(0.005, beep(note("E4"), 0.1), -8)]


@effect("SndSpace_alarm_krasnaya_linia", level=-4, echo=0.25, loop=1.6)
def alarm():
    def whoop(low, high):
        pitch = (note(low), note(high) * 0.95, note(high), note(high))
        return fade(tone(0.62, pitch, HOLLOW) + 0.5 * tone(0.62, vibrato(0.62, pitch, 30, 0.02) / 2, WARM), 0.08, 0.2)
    return [at(0.02, whoop("A4", "E5")), at(0.82, whoop("G4", "D5"))]
