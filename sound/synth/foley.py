"""The everyday noises that effects are layered from."""

import numpy as np

from .core import (BUZZ, WARM, at, band, chance, count, curve, drive, fade, flicker, lowpass, mix, noise, note, ring,
                   swell, tone, tremolo, vibrato)

# Materials, as the frequency ratio and strength of each mode of vibration.
GLASS = ((1, 1), (1.003, 0.4), (2, 0.3), (3, 0.1), (4.2, 0.08))
WOOD = ((1, 1), (2.57, 0.45), (4.1, 0.25), (6.3, 0.1))
METAL = ((1, 1), (1.48, 0.7), (2.09, 0.75), (2.76, 0.55), (3.93, 0.4), (5.4, 0.3), (6.8, 0.15))
STONE = ((1, 1), (1.37, 0.8), (1.93, 0.7), (2.71, 0.5), (3.6, 0.35))


def strike(material, pitch, seconds):
    """One blow on a material; the higher modes die sooner."""
    result = np.zeros(count(seconds))
    for ratio, strength in material:
        mode = ring(tone(seconds / ratio ** 0.5, pitch * ratio), 0.001)
        result[:len(mode)] += strength * mode
    return result


def chimes(notes, step, seconds=0.7, material=GLASS):
    """A run of struck notes, such as "C5 E5 G5"."""
    return mix(*(at(index * step, strike(material, note(name), seconds)) for index, name in enumerate(notes.split())))


def click(pitch):
    return mix(at(0, ring(noise(0.02, pitch, pitch * 3), 0.0005), -4), at(0, strike(WOOD, pitch, 0.05)))


def thud(pitch, seconds=0.25):
    return mix(at(0, ring(tone(seconds, (pitch * 2, pitch, pitch * 0.8, pitch * 0.7), WARM))),
               at(0, ring(noise(seconds / 2, pitch, pitch * 9)), -6))


def clank(pitch, seconds=0.3):
    return mix(at(0, strike(METAL, pitch, seconds)), at(0, click(pitch * 3), -6), at(0, thud(pitch / 3, 0.15), -3))


def bubble(pitch, seconds=0.09):
    return ring(tone(seconds, (pitch, pitch * 1.5, pitch * 2.6)), 0.004)


def beep(pitch, seconds, timbre=WARM):
    return fade(tone(seconds, pitch, timbre), 0.006, seconds / 2)


def hiss(seconds):
    """A puff of compressed air."""
    return ring(noise(seconds, 1800, 6000), 0.02)


def whoosh(seconds, centre, sharpness=2.5):
    return swell(band(noise(seconds, 100, 6000), centre, sharpness), 0, 0.7, 1, 0.4, 0)


def scatter(seconds, number, grain, low, high, fall=12):
    """`number` grains at random pitches, thinning out and dropping by `fall` dB as time passes."""
    moments = ((np.arange(number) + chance.rand(number)) / number) ** 1.4
    return mix(*(at(moment * seconds, grain(low * (high / low) ** chance.rand()), -fall * moment - 6 * chance.rand())
                 for moment in moments))


def sparkle(seconds, number):
    """Glitter on the notes of the music's pentatonic scale."""
    scale = [note(name) for name in "C7 D7 E7 G7 A7 C8".split()]
    return scatter(seconds, number, lambda pitch: ring(tone(0.25, min(scale, key=lambda n: abs(n - pitch)))),
                   scale[0], scale[-1])


def crackle(seconds, number, fall=12):
    return scatter(seconds, number, lambda pitch: ring(noise(0.012, pitch, pitch * 1.8), 0.0005), 900, 4000, fall)


def rubble(seconds, number, low=250, high=1100):
    def stone(pitch):
        return mix(at(0, strike(STONE, pitch, 0.07)), at(0, ring(noise(0.08, pitch / 2, pitch * 4))))
    return scatter(seconds, number, stone, low, high)


def scrap(seconds, number):
    """Nuts, bolts and panels coming down."""
    return scatter(seconds, number, lambda pitch: strike(METAL, pitch, 0.25), 400, 1400, fall=16)


def motor(seconds, pitch, body):
    """A geared motor in a housing that resonates at `body`."""
    pitch = curve(count(seconds), pitch)
    running = mix(at(0, band(tone(seconds, pitch, BUZZ), body, 1.5)), at(0, tone(seconds, pitch * 4.03), -11),
                  at(0, noise(seconds, body / 2, body * 3), -13))
    return fade(tremolo(running, pitch / 6, 0.35), 0.05, 0.08)


def arc(seconds, pitch):
    """A spitting electric buzz."""
    current = tone(seconds, curve(count(seconds), pitch) * (1 + 0.04 * noise(seconds, 10, 60)), BUZZ)
    sparks = noise(seconds, 1500, 6000) * np.maximum(current, 0) ** 2
    return flicker(mix(at(0, band(current, 1100, 0.7)), at(0, sparks, -5)), 35, 0.5)


def flame(seconds, brightness):
    return mix(at(0, flicker(band(noise(seconds, 60, 5000), brightness, 0.8), 24, 0.35)),
               at(0, flicker(noise(seconds, 50, 220), 14, 0.3), -3))


def boom(seconds, brightness=2200):
    blast = band(noise(seconds, 40, 6000), (brightness, brightness / 4, brightness / 8, brightness / 12), 0.7)
    return lowpass(drive(mix(at(0, ring(flicker(blast, 30, 0.3), 0.004)), at(0, thud(60, seconds / 2), -2)), 2), 5000)


def twang(seconds, pitch, rate):
    """A plucked spring or cord."""
    wire = tone(seconds, vibrato(seconds, pitch, rate, (0.14, 0.08, 0.03)), BUZZ)
    return swell(band(wire, vibrato(seconds, (700, 1500, 1000, 700), rate, 0.35), 3), 1, 0.55, 0.25, 0.08, 0)


def creak(seconds, rate, body):
    """Rope or a hinge, sticking and slipping `rate` times a second."""
    slips = np.diff(np.floor(np.cumsum(curve(count(seconds), rate) * (1 + 0.15 * noise(seconds, 5, 40))) / count(1)))
    return swell(band(band(slips, body, 9) + band(slips, body * 2.3, 12), body * 1.5, 0.7), 0.2, 1, 0.8, 0)
