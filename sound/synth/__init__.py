"""A small synthesis toolkit. Signals are numpy arrays; times are seconds, pitches hertz, levels decibels."""
