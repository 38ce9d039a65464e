#!/usr/bin/env python3
"""Writes the garden's music and its day and night ambience into assets/Sounds/, with the instruments and
loops of make_sounds.py and make_mood_sounds.py. Run from the repository root: python3 tools/make_garden_sounds.py"""
import math

from make_mood_sounds import night, noise_loop
from make_sounds import song


def birds(i, t, rnd, st):
    """Leaves in a breeze and a bird that calls now and then."""
    st["leaves"] = 0.97 * st.get("leaves", 0.0) + 0.03 * rnd.uniform(-1, 1)
    call = 0.0
    phase = t % 3.7
    if phase < 0.45:
        pitch = 2600 + 900 * math.sin(2 * math.pi * 9 * phase)
        call = math.sin(2 * math.pi * pitch * t) * math.exp(-phase * 6) * 0.35
    return st["leaves"] * 3 + call


if __name__ == "__main__":
    # The garden: an easy F major at 92 bpm, F C Dm Bb, four bars, about 10.4 s.
    chords = [(41, 45, 48), (48, 52, 55), (50, 53, 57), (46, 50, 53)]
    tune = [(0, 72, 2), (2, 77, 2), (4, 76, 2), (6, 72, 2), (8, 74, 3), (11, 72, 1), (12, 70, 4)]
    song("music_stage12.wav", 92, chords, tune, [(0, 0), (2, 2)], pad_amp=0.09, lead=(1.0, 0.3, 0.1), lead_decay=0.5)
    noise_loop("amb_stage12_day.wav", 11.1, 121, birds, 0.4)
    noise_loop("amb_stage12_night.wav", 10.0, 122, night, 0.35)
