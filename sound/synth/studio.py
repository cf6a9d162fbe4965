"""Finishing: reverberation, looping, loudness and peak control. Stereo signals have one column a channel."""

import numpy as np
from scipy import ndimage, signal

from .core import RATE, count, decibels, fade, gain, noise

# The "K" weighting of ITU-R BS.1770 at 44.1 kHz, as second-order sections.
EAR = [[1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260], [1, -2, 1, 1, -1.98917, 0.98920]]
HALL_LOSS = 3.5  # makes an echo about as loud as its source in the middle register


def pad(samples, length):
    """Cuts a signal, or extends it with silence, to `length` samples."""
    result = np.zeros((length, *samples.shape[1:]))
    result[:len(samples)] = samples[:length]
    return result


def reverb(samples, seconds):
    """The echo alone of a mono signal, in a hall whose treble dies first. Each call builds another hall."""
    time = np.arange(count(seconds)) / RATE
    bands = ((200, 900, 1.0), (900, 3000, 0.8), (3000, 7000, 0.5))
    hall = sum(noise(seconds, low, high) * gain(-60 * time / (seconds * life)) for low, high, life in bands)
    hall = fade(hall, 0.03, 0.05)
    hall /= np.sqrt(np.sum(hall ** 2)) * HALL_LOSS
    return pad(signal.fftconvolve(samples, hall), len(samples))


def wrap(samples, length):
    """Makes a loop of `length` samples: whatever rings on past its end sounds under its start."""
    turns = -(-len(samples) // length)
    return pad(samples, turns * length).reshape(turns, length, *samples.shape[1:]).sum(axis=0)


def trim(samples):
    """Drops the inaudible end of a signal."""
    last = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * gain(-52))[-1]
    return fade(samples[:last], 0.0005, 0.03)


def running_loudness(samples, window):
    power = (signal.sosfilt(EAR, samples, axis=0) ** 2).reshape(len(samples), -1).sum(axis=1)
    mean = ndimage.uniform_filter1d(power, count(window), mode="constant")
    return decibels(np.sqrt(np.abs(mean))) - 0.691


def loudest_moment(samples):
    """The loudness of an effect in LUFS: its loudest 150 ms."""
    return running_loudness(samples, 0.15).max()


def overall_loudness(samples):
    """The loudness of music in LUFS: its average while it plays."""
    levels = running_loudness(samples, 0.4)
    return decibels(np.sqrt(np.mean(gain(levels[levels > levels.max() - 20]) ** 2)))


def limit(samples, ceiling):
    """Turns the level down smoothly round each peak above `ceiling` dBFS. A loop stays a loop."""
    reach = count(0.004)
    peaks = np.abs(samples).reshape(len(samples), -1).max(axis=1)
    allowed = ndimage.minimum_filter1d(gain(ceiling) / np.maximum(peaks, gain(ceiling)), 2 * reach + 1, mode="wrap")
    return (samples.T * ndimage.uniform_filter1d(allowed, reach, mode="wrap")).T


def master(samples, measure, loudness, ceiling):
    return limit(samples * gain(loudness - measure(samples)), ceiling)
