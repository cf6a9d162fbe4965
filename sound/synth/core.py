"""Oscillators, envelopes, filters and the layer mixer.

Wherever a pitch, cutoff or rate is asked for, a tuple is a smooth glide through its values over the whole signal.
"""

import math
import zlib

import numpy as np
from scipy import interpolate, ndimage, signal

RATE = 44100
HIGHEST_PARTIAL = 9000

# Timbres, as the strength of each harmonic.
SINE = (1,)
WARM = (1, 0.4, 0.18, 0.07)
HOLLOW = (1, 0, 0.3, 0, 0.13, 0, 0.06)
BUZZ = tuple(1 / harmonic for harmonic in range(1, 41))

chance = np.random.RandomState()


def seed(name):
    """Gives each sound a random sequence of its own, so that editing one never changes another."""
    chance.seed(zlib.crc32(name.encode()))


def count(seconds):
    return round(seconds * RATE)


def gain(level):
    return 10 ** (level / 20)


def decibels(amplitude):
    return 20 * np.log10(np.maximum(amplitude, 1e-9))


def note(name):
    """The pitch of a note such as "C5" or "F#4"."""
    semitone = "C D EF G A B".index(name[0]) + name.count("#") + 12 * int(name[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def curve(length, values):
    """`length` samples of a constant, of a glide through a tuple, or of an array that is already so."""
    if isinstance(values, tuple):
        return interpolate.pchip_interpolate(np.linspace(0, 1, len(values)), values, np.linspace(0, 1, length))
    return np.broadcast_to(values, length)


def phase(length, pitch):
    return 2 * np.pi * np.cumsum(curve(length, pitch)) / RATE


def tone(seconds, pitch, timbre=SINE):
    pitch = curve(count(seconds), pitch)
    angle = phase(len(pitch), pitch)
    return sum(strength * np.sin(harmonic * angle) * np.clip(4 - 4 * harmonic * pitch / HIGHEST_PARTIAL, 0, 1)
               for harmonic, strength in enumerate(timbre, 1) if strength)


def fm(seconds, pitch, ratio, index):
    angle = phase(count(seconds), pitch)
    return np.sin(angle + curve(len(angle), index) * np.sin(ratio * angle))


def vibrato(seconds, pitch, rate, depth):
    """A pitch curve that wavers by the fraction `depth`."""
    length = count(seconds)
    return curve(length, pitch) * (1 + curve(length, depth) * np.sin(phase(length, rate)))


def noise(seconds, low=20, high=9000):
    """Pink noise between two frequencies, of unit power. Its end joins its start."""
    length = count(seconds)
    hertz = np.maximum(np.fft.rfftfreq(length, 1 / RATE), 1e-3)
    slope = (hertz * (1 + (low / hertz) ** 6) * (1 + (hertz / high) ** 6)) ** -0.5
    samples = np.fft.irfft(np.fft.rfft(chance.randn(length)) * slope, length)
    return samples / samples.std()


def fade(samples, attack, release):
    time = np.arange(len(samples)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return (samples.T * np.sin(ramp * np.pi / 2) ** 2).T


def ring(samples, attack=0.002):
    """The envelope of something struck: dies away over the signal's length."""
    return fade(samples * gain(np.linspace(0, -45, len(samples))), attack, len(samples) / RATE / 5)


def swell(samples, *levels):
    """An envelope through evenly spaced amplitudes."""
    return fade(samples * curve(len(samples), levels), 0.005, 0.02)


def tremolo(samples, rate, depth=1.0):
    return samples * (1 - depth * (0.5 + 0.5 * np.cos(phase(len(samples), rate))))


def flicker(samples, rate, depth=0.7):
    """An irregular tremolo, for flames, arcs and rustling."""
    return samples * np.exp(depth * np.clip(noise(len(samples) / RATE, rate / 3, rate), -2, 1.5))


def drive(samples, amount):
    return np.tanh(amount * samples / np.abs(samples).max())


def lowpass(samples, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "low", fs=RATE, output="sos"), samples, axis=0)


def highpass(samples, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "high", fs=RATE, output="sos"), samples, axis=0)


def band(samples, centre, sharpness=2.0):
    """A state-variable band-pass filter, whose centre may glide."""
    result, middle, low = [], 0.0, 0.0
    for sample, hertz in zip(samples.tolist(), curve(len(samples), centre).tolist()):
        step = math.tan(math.pi * hertz / RATE)
        passed = (middle + step * (sample - low)) / (1 + step * (step + 1 / sharpness))
        middle, low = 2 * passed - middle, low + 2 * step * passed
        result.append(passed)
    return np.array(result) / sharpness


def at(start, samples, level=0):
    """A layer for `mix`. `level` sets its loudest 20 ms, so layers balance however they were made."""
    loudest = np.sqrt(ndimage.uniform_filter1d(samples ** 2, count(0.02), mode="constant").max())
    return count(start), samples * gain(level) / loudest


def mix(*layers):
    result = np.zeros(max(start + len(samples) for start, samples in layers))
    for start, samples in layers:
        result[start:start + len(samples)] += samples
    return result
