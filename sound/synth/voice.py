"""Formant speech: harmonics of a wavering pitch, shaped by the resonances of a mouth."""

from dataclasses import dataclass

import numpy as np
from scipy import interpolate

from .core import RATE, band, count, fade, noise, phase, tremolo

# Each mouth shape's first three formants for an adult human, and how much of it is voice rather than breath.
MOUTHS = {
    "ee": (290, 2250, 2950, 1), "eh": (550, 1800, 2500, 1), "ah": (780, 1220, 2600, 1),
    "uh": (600, 1200, 2450, 1), "oh": (470, 830, 2500, 1), "oo": (320, 760, 2350, 1),
    "r": (430, 1150, 1600, 1), "m": (250, 1000, 2300, 1), "h": (520, 1250, 2500, 0.03),
}
FORMANT_WIDTHS = (150, 170, 240)
HIGHEST_HARMONIC = 6500
RASP_RATE = 30


@dataclass(frozen=True)
class Creature:
    pitch: float  # of its speaking voice
    smallness: float  # how far its formants lie above a human's
    warble: float  # rate of its vibrato

    def say(self, *keys, rasp=0.0, quiver=0.018):
        """Glides through keys of (time, mouth shape, semitones from the speaking pitch, amplitude)."""
        times, mouths, semitones, amplitudes = zip(*keys)
        seconds = times[-1]
        length = count(seconds)

        def follow(values):
            return interpolate.pchip_interpolate(times, values, np.arange(length) / RATE)

        *formants, voicing = (follow(values) for values in zip(*(MOUTHS[mouth] for mouth in mouths)))
        formants = [formant * self.smallness for formant in formants]
        pitch = self.pitch * 2 ** (follow(semitones) / 12)
        pitch *= 1 + quiver * np.sin(phase(length, self.warble)) + (0.004 + 0.03 * rasp) * noise(seconds, 15, 90)

        voiced = _harmonics(pitch, formants)
        breath = sum(band(noise(seconds, 300, 6000), formant, 5) for formant in formants)
        throat = voiced * voicing + breath / breath.std() * (0.04 + 0.15 * rasp + 0.3 * (1 - voicing))
        return fade(tremolo(throat, RASP_RATE, rasp) * follow(amplitudes), 0.01, 0.02)


def _harmonics(pitch, formants):
    """The voiced sound at unit power, so that no vowel jumps out where a harmonic meets a formant."""
    angle = phase(len(pitch), pitch)
    total = power = 0
    for harmonic in range(1, int(HIGHEST_HARMONIC / pitch.min()) + 1):
        hertz = harmonic * pitch
        strength = harmonic ** -0.7 * np.clip(5 - 5 * hertz / HIGHEST_HARMONIC, 0, 1)
        for formant, width in zip(formants, FORMANT_WIDTHS):
            strength = strength * formant ** 2 / np.hypot(formant ** 2 - hertz ** 2, width * hertz)
        total = total + strength * np.sin(harmonic * angle)
        power = power + strength ** 2 / 2
    return total / np.sqrt(power)


ZORVO = Creature(pitch=330, smallness=1.32, warble=7.5)
MONSTER = Creature(pitch=120, smallness=0.95, warble=11)
BOSS = Creature(pitch=105, smallness=0.85, warble=5.5)
