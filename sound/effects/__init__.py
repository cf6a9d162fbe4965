"""The sound effects, by subject. Importing a subject enters its effects in EFFECTS."""

from . import creatures, energy, flight, machines, props, rewards, zorvo
from .effect import EFFECTS
