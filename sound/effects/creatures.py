"""The hungry alien and the boss."""

from synth.core import BUZZ, at, band, fade, flicker, mix, noise, note, ring, tone
from synth.foley import beep, bubble, click, thud
from synth.voice import BOSS, MONSTER

from .effect import effect


@effect("SndSpace_caterpillar_eatzorvo", level=-2)
def chomp():
    """Plays together with the swallow below: the bites come first and leave it room."""
    def bite(pitch):
        return mix(at(0, click(pitch), -2), at(0, thud(pitch / 5, 0.12)),
                   at(0.01, ring(flicker(band(noise(0.2), (2400, 800), 2), 120, 1)), -1))
    return [at(start, bite(pitch), level) for start, pitch, level in ((0, 620, 0), (0.34, 760, -4), (0.6, 680, -4))]


@effect("SndSpace_monstr_est_zorvoa", level=-1)
def swallow():
    munch = MONSTER.say((0, "ah", 4, 0.4), (0.08, "ah", 6, 1), (0.22, "m", 1, 0.4), (0.36, "oh", 4, 0.9),
                        (0.48, "m", 0, 0.35), (0.62, "oh", 3, 0.9), (0.8, "m", -2, 0), rasp=0.35)
    burp = MONSTER.say((0, "oo", -5, 0.3), (0.07, "uh", -3, 1), (0.28, "r", -6, 0.9), (0.42, "m", -9, 0), rasp=0.95)
    return [at(0, munch), at(0.92, beep((420, 170, 130), 0.13), -2), at(1.05, bubble(190, 0.15)), at(1.45, burp, -1)]


def laugh(mouth, pitch, seconds):
    return BOSS.say((0, "h", pitch, 0.2), (0.06, mouth, pitch + 2, 1), (seconds * 0.65, mouth, pitch, 0.8),
                    (seconds, "uh", pitch - 3, 0), rasp=0.3)


def organ(notes, seconds):
    chord = sum(tone(seconds, note(name) * detune, BUZZ[:9]) for name in notes.split() for detune in (1, 1.007))
    return fade(chord, 0.03, seconds * 0.6)


@effect("SndSpace_Space_boss_appears", echo=0.35)
def boss_sting():
    chords = ((0, "C3 G3 D#4", 0.3), (0.34, "B2 F#3 D4", 0.3), (0.72, "F#2 C3 A3 D#4", 1.4))
    return [*(at(start, organ(notes, seconds)) for start, notes, seconds in chords),
            *(at(start, thud(70, seconds), -2) for start, _, seconds in chords)]


@effect("SndSpace_Space_boss_appears2", echo=0.35)
def boss_laughs():
    """Mwa-ha-ha-ha-haa, over the two seconds of his flight."""
    opening = BOSS.say((0, "m", 0, 0), (0.12, "oo", 3, 0.6), (0.26, "ah", 9, 1), (0.46, "ah", 7, 0), rasp=0.25)
    return [at(0, opening), *(at(0.5 + 0.23 * index, laugh("ah", 7 - 1.5 * index, 0.2), -1) for index in range(3)),
            at(1.2, laugh("ah", 2, 0.75)), at(0, organ("C3 F#3 D#4", 2.2), -11), at(0, thud(65, 0.7), -4)]
