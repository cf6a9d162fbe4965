"""Reads an ABC score laid out as docs/sound.md describes, and writes out each voice on its own."""

import re
from collections import defaultdict
from dataclasses import dataclass

BEATS_IN_BAR = 4
DRUM_CHANNEL = 10
# Note letters of the percussion voices: bass drum, side stick, snare, two wood blocks, cabasa, triangle, cymbal.
DRUMS = {"F": 36, "B": 37, "c": 38, "d": 77, "e": 76, "g": 69, "a": 81, "b": 49}
# How hard each dynamic mark is played. abc2midi's own accents are so steep that a tune's off-beat notes get lost.
VELOCITIES = {"p": 66, "mp": 77, "mf": 88, "f": 102}


@dataclass(frozen=True)
class Voice:
    program: float = 0  # General MIDI instrument, counted from 0
    drums: float = 0  # 1 for a percussion voice
    octave: float = 0
    level: float = 0  # loudness while it plays, in dB against the other voices
    pan: float = 0  # -1 is left, 1 right
    echo: float = 0.4


def with_gentle_accents(music):
    for mark, velocity in VELOCITIES.items():
        music = music.replace(f"!{mark}!", f"[I:MIDI=beat {velocity} {velocity - 4} {velocity - 9} 2]")
    return music


class Score:
    def __init__(self, path):
        header, body = re.split(r"^K:C\n", path.read_text(), flags=re.M)
        self.order = re.search(r"^P:(\w+)", header, re.M)[1]
        self.tempo = int(re.search(r"^Q:1/4=(\d+)", header, re.M)[1])
        self.voices = {name: Voice(**{key: float(value) for key, value in re.findall(r"(\w+)=(\S+)", settings)})
                       for name, settings in re.findall(r"^%%mix (\w+)(.*)", header, re.M)}
        self.sections, self.bars = {}, {}
        for letter, text in re.findall(r"^P:(\w)(.*?)(?=^P:|\Z)", body, re.M | re.S):
            lines = self.sections[letter] = defaultdict(str)
            for name, notes in re.findall(r"^\[V:(\w+)\](.*)", text, re.M):
                lines[name] += notes + "\n"
            lengths = {notes.count("|") for notes in lines.values()}
            if len(lengths) != 1 or lines.keys() - self.voices.keys():
                raise ValueError(f"{path.name}: section {letter} has an unknown voice, or voices of unequal length")
            self.bars[letter] = lengths.pop()

    @property
    def seconds(self):
        return sum(self.bars[letter] for letter in self.order) * BEATS_IN_BAR * 60 / self.tempo

    def solo(self, name):
        """The whole piece for one voice, with a last bar of rest in which it can ring out."""
        voice = self.voices[name]
        if voice.drums:
            setup = [f"channel {DRUM_CHANNEL}", *(f"drummap {letter} {key}" for letter, key in DRUMS.items())]
        else:
            setup = [f"program {voice.program:.0f}", f"transpose {12 * voice.octave:.0f}"]
        music = (self.sections[letter].get(name, "z8|" * self.bars[letter] + "\n") for letter in self.order)
        return (f"X:1\nT:{name}\nM:4/4\nL:1/8\nQ:1/4={self.tempo}\nK:C\n%%propagate-accidentals octave\n"
                + "".join(f"%%MIDI {line}\n" for line in (*setup, "chordattack 0"))
                + with_gentle_accents("!mf!" + "".join(music)) + "z8|\n")
