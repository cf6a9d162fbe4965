"""Measures the encoded files as the game will decode them."""

import io
import subprocess

import numpy as np
from scipy.io import wavfile

from synth.core import RATE, count, decibels, highpass

PEAK_LIMIT = -1.0  # dBFS
LOUDNESS_TOLERANCE = 3.0  # LU either side of the sound's target
SEAM_LIMIT = 3.0  # dB above the sharpest moments elsewhere in the loop
END_LIMIT = -50.0  # dBFS in the last millisecond of a one-shot
SIZE_LIMIT = 8_000_000  # bytes


def decode(path):
    wave = subprocess.run(["oggdec", "--quiet", "--output=-", path], stdout=subprocess.PIPE, check=True).stdout
    return wavfile.read(io.BytesIO(wave))[1] / 32768


def seam(samples):
    """How far the treble at a loop's join stands above its 99th percentile, in dB. A click is all treble."""
    middle, block = len(samples) // 2, count(0.002)
    treble = np.abs(highpass(np.roll(samples, middle, axis=0), 8000, order=6))
    peaks = [treble[start:start + block].max() for start in range(block, len(treble), block)]
    return decibels(treble[middle - block // 2:middle + block // 2].max() / np.percentile(peaks, 99))


def inspect(sounds, folder):
    """Prints a line of measurements for each file in `sounds` (path: sound) and returns the faults found."""
    present = set(folder.iterdir())
    faults = [f"{path.name}: has no source" for path in sorted(present - sounds.keys())]
    print(f"{'':42}{'seconds':>8}{'peak':>7}{'LUFS':>7}{'seam':>7}")
    for path, sound in sounds.items():
        if path not in present:
            faults.append(f"{path.name}: is missing")
            continue
        samples = decode(path)
        peak, loudness = decibels(np.abs(samples).max()), sound.measure(samples)
        join = seam(samples) if sound.loop else None
        print(f"{path.stem:42}{len(samples) / RATE:8.2f}{peak:7.1f}{loudness:7.1f}"
              + (f"{join:7.1f}" if sound.loop else ""))
        found = {
            "peaks too high": peak > PEAK_LIMIT,
            "misses its loudness": abs(loudness - sound.loudness) > LOUDNESS_TOLERANCE,
            "clicks at the seam": sound.loop and join > SEAM_LIMIT,
            "is cut off": not sound.loop and decibels(np.abs(samples[-count(0.001):]).max()) > END_LIMIT,
        }
        faults += [f"{path.name}: {fault}" for fault, is_so in found.items() if is_so]
    size = sum(path.stat().st_size for path in present)
    print(f"{len(present)} files, {size / 1e6:.2f} MB")
    if size > SIZE_LIMIT:
        faults.append("the set is too large")
    return faults
