#!/usr/bin/env python3
"""Writes the music and ambience of stages 3, 5, 7 and 11 into assets/Sounds/, with the instruments and the
loop mixing of make_sounds.py. Run from the repository root: python3 tools/make_mood_sounds.py"""
import math
import random

from make_sounds import RATE, add_tone, crossfade_loop, song, write


def music():
    # Stage 3 in the rain: slow D minor, Dm Bb F C, 76 bpm, four bars, about 12.6 s.
    chords = [(50, 53, 57), (46, 50, 53), (41, 45, 48), (48, 52, 55)]
    tune = [(0, 74, 2), (2, 72, 2), (4, 69, 4), (8, 70, 2), (10, 69, 2), (12, 65, 4)]
    song("music_stage03_rain.wav", 76, chords, tune, [(0, 0)], pad_amp=0.12, lead=(1.0, 0.1), lead_decay=0.7)
    # Stage 3 once the sun is out: the same chords turned major and bright, 112 bpm, about 8.6 s.
    chords = [(50, 54, 57), (43, 47, 50), (45, 49, 52), (50, 54, 57)]
    tune = [74, 78, 81, 78, 79, 78, 76, 74, 73, 76, 81, 76, 74, 0, 74, 0]
    song("music_stage03_sun.wav", 112, chords, [(i, n, 1) for i, n in enumerate(tune) if n],
         [(0, 0), (1, 2), (2, 0), (3, 2)], pad_amp=0.05, lead=(1.0, 0.0, 0.4), lead_decay=0.2)
    # Stage 5 in the dark: sparse E minor with long notes, 66 bpm, about 14.5 s.
    chords = [(40, 43, 47), (36, 40, 43), (38, 42, 45), (40, 43, 47)]
    tune = [(0, 71, 3), (4, 67, 3), (8, 69, 2), (10, 66, 2), (12, 64, 4)]
    song("music_stage05.wav", 66, chords, tune, [(0, 0)], pad_amp=0.13, lead=(1.0, 0.05), lead_decay=0.9)
    # Stage 7, the inventor's garage: a ticking G major, 100 bpm, about 9.6 s.
    chords = [(43, 47, 50), (48, 52, 55), (50, 54, 57), (43, 47, 50)]
    tune = [79, 0, 83, 0, 81, 79, 78, 0, 76, 0, 79, 0, 78, 76, 74, 0]
    song("music_stage07.wav", 100, chords, [(i, n, 1) for i, n in enumerate(tune) if n],
         [(0, 0), (1, 2), (2, 1), (3, 2)], pad_amp=0.06, lead=(1.0, 0.0, 0.3, 0.0, 0.1), lead_decay=0.15)
    # Stage 11, the hill of the sun and the moon: dreamy A major, 80 bpm, about 12 s.
    chords = [(45, 49, 52), (42, 45, 49), (38, 42, 45), (40, 44, 47)]
    tune = [(0, 76, 2), (2, 81, 2), (4, 80, 4), (8, 78, 2), (10, 76, 2), (12, 73, 4)]
    song("music_stage11.wav", 80, chords, tune, [(0, 0), (2, 2)], pad_amp=0.1, lead=(1.0, 0.2, 0.05), lead_decay=0.8)


def noise_loop(name, seconds, seed, shape, peak):
    """`shape(i, t, rnd, state)` gives one sample; the state dict carries filters along."""
    fade = int(1.0 * RATE)
    n = int(seconds * RATE) + fade
    rnd, state, out = random.Random(seed), {}, []
    for i in range(n):
        out.append(shape(i, (i % int(seconds * RATE)) / RATE, rnd, state))
    return write(name, crossfade_loop(out, fade), peak)


def rain(i, t, rnd, st):
    st["hiss"] = 0.6 * st.get("hiss", 0.0) + 0.4 * rnd.uniform(-1, 1)
    st["drip"] = st.get("drip", 0.0) * 0.995
    if rnd.random() < 0.0009:
        st["drip"] = rnd.uniform(0.4, 1.0)
    return st["hiss"] * 0.5 + st["drip"] * math.sin(i * 0.9) * 0.6


def night(i, t, rnd, st):
    st["air"] = 0.995 * st.get("air", 0.0) + 0.005 * rnd.uniform(-1, 1)
    chirp = max(0.0, math.sin(2 * math.pi * 0.7 * t)) ** 8 * (0.5 + 0.5 * math.sin(2 * math.pi * 28 * t))
    return st["air"] * 8 + chirp * math.sin(2 * math.pi * 4200 * t) * 0.25


def workshop(i, t, rnd, st):
    st["hum"] = 0.98 * st.get("hum", 0.0) + 0.02 * rnd.uniform(-1, 1)
    tick = math.exp(-((t % 0.5) * 80)) * math.sin(2 * math.pi * (2400 if int(t * 2) % 2 else 1800) * t)
    return st["hum"] * 2 + tick * 0.6


def wind(i, t, rnd, st):
    st["w"] = 0.998 * st.get("w", 0.0) + 0.002 * rnd.uniform(-1, 1)
    swell = 0.5 + 0.5 * math.sin(2 * math.pi * t / 6.0)
    return st["w"] * 20 * (0.3 + 0.7 * swell)


if __name__ == "__main__":
    music()
    noise_loop("amb_stage03_rain.wav", 10.0, 31, rain, 0.45)
    noise_loop("amb_stage05_night.wav", 10.0, 51, night, 0.4)
    noise_loop("amb_stage07_workshop.wav", 8.0, 71, workshop, 0.4)
    noise_loop("amb_stage11_wind.wav", 12.0, 111, wind, 0.4)
