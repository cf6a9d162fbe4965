"""Plays the ABC scores in tunes/ on the sound font, one voice at a time, and mixes the voices."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from score import Score
from synth.core import RATE, count, fade, gain, highpass, lowpass
from synth.studio import master, overall_loudness, pad, reverb, wrap

SCORES = Path(__file__).parent / "tunes"
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
CEILING = -4  # dBFS
HALL_SECONDS = 2.4
TAIL_SECONDS = 7
CLOSING_FADE = 0.9


def perform(abc):
    """One voice's music as dry mono samples. A miscounted bar or any other complaint is an error."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        source.write_text(abc)
        report = subprocess.run(["abc2midi", source, "-o", midi], capture_output=True, text=True, check=True).stdout
        if re.search("Warning|Error", report):
            raise ValueError(f"{report}\n{abc}")
        subprocess.run(["fluidsynth", "-qni", "-R0", "-C0", f"-r{RATE}", "-o", "synth.dynamic-sample-loading=1",
                        "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi], capture_output=True, check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


@dataclass(frozen=True)
class Tune:
    file: str
    loop: bool
    loudness: float  # LUFS

    measure = staticmethod(overall_loudness)
    quality = 5  # of the Vorbis encoding

    def render(self):
        score = Score(SCORES / self.file)
        length = count(score.seconds)
        stereo, send = 0, 0
        for name, voice in score.voices.items():
            stem = pad(perform(score.solo(name)), length + count(TAIL_SECONDS))
            stem *= gain(voice.level - overall_loudness(stem))
            angle = (voice.pan + 1) * np.pi / 4
            stereo = stereo + np.outer(stem, (np.cos(angle), np.sin(angle)))
            send = send + stem * voice.echo
        stereo += np.column_stack([reverb(send, HALL_SECONDS) for _ in ("left", "right")])
        stereo = lowpass(highpass(stereo, 38), 11000)
        whole = wrap(stereo, length) if self.loop else fade(stereo[:length], 0.002, CLOSING_FADE)
        return master(whole, self.measure, self.loudness, CEILING)


TUNES = {
    "MusicGame": Tune("game.abc", loop=True, loudness=-20),
    "MusicIntro": Tune("intro.abc", loop=False, loudness=-19),
    "MusicFinal": Tune("final.abc", loop=True, loudness=-18),
}
