"""Renders the named sounds (all by default) to Ogg Vorbis, then checks the whole set. Run by sound/make."""

import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import checks
from effects import EFFECTS
from music import TUNES
from synth.core import RATE, seed

OUTPUT = Path(__file__).resolve().parent.parent / "assets" / "sounds"
SOUNDS = {**EFFECTS, **TUNES}
WORKERS = 3


def path_of(name):
    return OUTPUT / f"{name}.ogg"


def render(name):
    seed(name)
    sound = SOUNDS[name]
    samples = sound.render()
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1",
         f"--quality={sound.quality}", f"--output={path_of(name)}", "-"],
        input=(samples * 32767).round().astype("<i2").tobytes(), check=True)


def main(names):
    if unknown := [name for name in names if name not in SOUNDS]:
        sys.exit(f"no such sound: {', '.join(unknown)}")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(WORKERS) as pool:
        list(pool.map(render, names or SOUNDS))
    if faults := checks.inspect({path_of(name): sound for name, sound in SOUNDS.items()}, OUTPUT):
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main(sys.argv[1:])
