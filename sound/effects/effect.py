"""What every effect shares: its entry in the catalogue and its finishing."""

from dataclasses import dataclass
from typing import Callable

from synth.core import count, highpass, lowpass, mix
from synth.studio import loudest_moment, master, pad, reverb, trim, wrap

LOUDNESS = -18  # LUFS
CEILING = -4.5  # dBFS; the game plays some effects at 1.5 times their level
ROOM_SECONDS = 1.0

EFFECTS = {}


@dataclass(frozen=True)
class Effect:
    layers: Callable
    loudness: float
    echo: float
    loop: float

    measure = staticmethod(loudest_moment)

    @property
    def quality(self):
        """Of the Vorbis encoding. A loop needs the best, or the codec's own error ticks at the seam."""
        return 10 if self.loop else 5

    def render(self):
        dry = mix(*self.layers())
        dry = lowpass(highpass(pad(dry, len(dry) + count(ROOM_SECONDS)), 55), 9000)
        wet = dry + self.echo * reverb(dry, ROOM_SECONDS)
        return master(wrap(wet, count(self.loop)) if self.loop else trim(wet), self.measure, self.loudness, CEILING)


def effect(name, level=0, echo=0.15, loop=0):
    """Declares a function that returns layers as the source of NAME.ogg.

    `level` lowers sounds that are heard often or for long; `loop` is the length in seconds of one that repeats.
    """
    def enter(layers):
        EFFECTS[name] = Effect(layers, LOUDNESS + level, echo, loop)
        return layers
    return enter
