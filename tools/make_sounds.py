#!/usr/bin/env python3
"""Writes the game's placeholder sounds into assets/Sounds/ (22050 Hz, mono, 16-bit WAV).

Run once from the repository root: python3 tools/make_sounds.py
Only the standard library is used, and the random seeds are fixed, so the files come out the same each run.
Loops are mixed on a ring buffer: a note that rings past the end carries on at the start, so they loop
without a click.
"""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sounds")


def write(name, samples, peak=0.9, tail=0.0):
    """tail: seconds of fade-out at the end, for one-shots that would otherwise stop with a click."""
    fade = int(tail * RATE)
    for i in range(min(fade, len(samples))):
        samples[len(samples) - 1 - i] *= i / fade
    top = max(1e-9, max(abs(s) for s in samples))
    gain = peak / top
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s * gain)) * 32767)) for s in samples))
    print(f"{name}: {len(samples) / RATE:.2f} s, {os.path.getsize(path) // 1024} KB")


def buffer(seconds):
    return [0.0] * int(seconds * RATE)


def hz(note):
    """MIDI note number to frequency."""
    return 440.0 * 2 ** ((note - 69) / 12)


def add_tone(buf, start, length, freq, amp, attack=0.005, decay=None, harmonics=(1.0,), wrap=False, bend=0.0):
    """A tone with a short attack and an exponential decay (decay = time to fall to 1/e), or a flat hold."""
    n0 = int(start * RATE)
    n = int(length * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) if attack > 0 else 1.0
        env *= math.exp(-t / decay) if decay else max(0.0, min(1.0, (length - t) / 0.05))
        f = freq * (1.0 + bend * t / length)
        phase += 2 * math.pi * f / RATE
        v = sum(h * math.sin(phase * (k + 1)) for k, h in enumerate(harmonics))
        j = n0 + i
        if wrap:
            j %= len(buf)
        elif j >= len(buf):
            break
        buf[j] += amp * env * v


def add_noise(buf, start, length, amp, decay, smooth=0.0, seed=1):
    rnd = random.Random(seed)
    n0 = int(start * RATE)
    last = 0.0
    for i in range(int(length * RATE)):
        if n0 + i >= len(buf):
            break
        x = rnd.uniform(-1, 1)
        last = smooth * last + (1 - smooth) * x
        buf[n0 + i] += amp * last * math.exp(-(i / RATE) / decay)


# ---- interface and item effects ----

def effects():
    b = buffer(0.06)
    add_tone(b, 0, 0.06, 1400, 1.0, attack=0.001, decay=0.012, harmonics=(1.0, 0.3))
    add_noise(b, 0, 0.01, 0.3, 0.003, seed=2)
    write("ui_click_00.wav", b, 0.7, tail=0.005)

    b = buffer(0.16)
    add_tone(b, 0, 0.07, hz(81), 1.0, attack=0.002, decay=0.03, harmonics=(1.0, 0.25))
    add_tone(b, 0.06, 0.1, hz(88), 1.0, attack=0.002, decay=0.04, harmonics=(1.0, 0.25))
    write("ui_click_01.wav", b, 0.7, tail=0.005)

    b = buffer(0.2)
    add_tone(b, 0, 0.2, 900, 1.0, attack=0.003, decay=0.07, harmonics=(1.0, 0.2), bend=-0.55)
    write("ui_close.wav", b, 0.6, tail=0.005)

    b = buffer(0.4)
    add_tone(b, 0, 0.4, hz(93), 1.0, attack=0.001, decay=0.12, harmonics=(1.0, 0.0, 0.35, 0.0, 0.12))
    write("ui_prompt.wav", b, 0.6, tail=0.005)

    b = buffer(0.42)
    n = len(b)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 260 + 320 * t / 0.42 + 90 * math.sin(2 * math.pi * 14 * t) * math.exp(-t / 0.15)
        phase += 2 * math.pi * f / RATE
        b[i] = math.sin(phase) * min(1.0, t / 0.004) * math.exp(-t / 0.14)
    write("ui_spring.wav", b, 0.6, tail=0.005)

    b = buffer(0.1)
    add_tone(b, 0, 0.1, 320, 1.0, attack=0.001, decay=0.025, harmonics=(1.0, 0.5, 0.2))
    add_noise(b, 0, 0.03, 0.6, 0.008, smooth=0.5, seed=3)
    write("item_click.wav", b, 0.7, tail=0.005)

    b = buffer(0.9)
    for k, note in enumerate((84, 88, 91, 96)):
        add_tone(b, k * 0.07, 0.9 - k * 0.07, hz(note), 1.0, attack=0.002, decay=0.22, harmonics=(1.0, 0.0, 0.2))
    write("get_chime.wav", b, 0.7, tail=0.005)

    b = buffer(0.035)
    add_noise(b, 0, 0.035, 1.0, 0.006, seed=4)
    add_tone(b, 0, 0.035, 2600, 0.5, attack=0.0005, decay=0.006)
    write("empty_tap.wav", b, 0.45, tail=0.005)


# ---- music loops ----

def pluck(buf, beat, start_beats, note, amp, length_beats=2.0, decay=0.35, harmonics=(1.0, 0.35, 0.12)):
    add_tone(buf, start_beats * beat, length_beats * beat, hz(note), amp, attack=0.004, decay=decay,
             harmonics=harmonics, wrap=True)


def pad(buf, beat, start_beats, notes, length_beats, amp):
    for note in notes:
        add_tone(buf, start_beats * beat, length_beats * beat, hz(note), amp, attack=0.25, decay=None,
                 harmonics=(1.0, 0.15), wrap=True)


def song(name, bpm, chords, melody, bass_pattern, pad_amp=0.08, lead=(1.0, 0.35, 0.12), lead_decay=0.35):
    """chords: one (root, third, fifth) per bar of four beats; melody: (beat, note, length) over the loop."""
    beat = 60.0 / bpm
    bars = len(chords)
    buf = buffer(bars * 4 * beat)
    for bar, chord in enumerate(chords):
        pad(buf, beat, bar * 4, [n + 12 for n in chord], 4, pad_amp)
        for offset, which in bass_pattern:
            pluck(buf, beat, bar * 4 + offset, chord[which] - 12, 0.22, 1.0, decay=0.25, harmonics=(1.0, 0.5))
    for at, note, length in melody:
        pluck(buf, beat, at, note, 0.3, length, decay=lead_decay, harmonics=lead)
    write(name, buf, 0.55)


def music():
    # Title: bright C major, I vi IV V twice, 120 bpm, 16 s.
    chords = [(48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50)] * 2
    tune = [72, 76, 79, 76, 74, 72, 69, 72, 77, 76, 74, 72, 71, 74, 79, 77]
    melody = [(i * 2, n, 2) for i, n in enumerate(tune)]
    song("music_title.wav", 120, chords, melody, [(0, 0), (2, 2)])

    # Stage 0, harbour at dusk: slow A minor, Am F C G, 84 bpm, six bars and a bit over 17 s.
    chords = [(45, 48, 52), (41, 45, 48), (48, 52, 55), (43, 47, 50), (45, 48, 52), (40, 44, 47)]
    tune = [(0, 76, 3), (3, 74, 1), (4, 72, 4), (8, 72, 3), (11, 71, 1), (12, 69, 4), (16, 67, 2), (18, 72, 2),
            (20, 71, 4), (24, 69, 3), (27, 71, 1), (28, 72, 2), (30, 71, 2), (32, 68, 4)]
    melody = [(a, n, l) for a, n, l in tune]
    song("music_stage00.wav", 84, chords, melody, [(0, 0)], pad_amp=0.11, lead=(1.0, 0.1), lead_decay=0.6)

    # Stage 1, village market: bouncy F major, F Bb C F / Dm Bb C F, 126 bpm, about 15 s.
    chords = [(41, 45, 48), (46, 50, 53), (48, 52, 55), (41, 45, 48),
              (50, 53, 57), (46, 50, 53), (48, 52, 55), (41, 45, 48)]
    tune = [77, 81, 84, 81, 82, 81, 79, 77, 76, 79, 84, 79, 77, 76, 77, 0,
            74, 77, 81, 77, 82, 79, 77, 74, 76, 79, 82, 79, 77, 0, 72, 0]
    melody = [(i, n, 1) for i, n in enumerate(tune) if n]
    song("music_stage01.wav", 126, chords, [(a * 1.0, n, l) for a, n, l in melody],
         [(0, 0), (1, 2), (2, 0), (3, 2)], pad_amp=0.05, lead=(1.0, 0.0, 0.4, 0.0, 0.15), lead_decay=0.18)


def about_music():
    # About page: a gentle lullaby in G major, G Em C D, 96 bpm, 10 s, soft lead and wide pad.
    chords = [(43, 47, 50), (40, 43, 47), (36, 40, 43), (38, 42, 45)]
    tune = [(0, 74, 2), (2, 79, 2), (4, 78, 3), (7, 76, 1), (8, 76, 2), (10, 72, 2), (12, 74, 4)]
    song("music_about.wav", 96, chords, tune, [(0, 0)], pad_amp=0.12, lead=(1.0, 0.2), lead_decay=0.8)


# ---- ambience loops ----

def crossfade_loop(samples, fade):
    """Folds the last `fade` samples over the start, so the loop's end leads into its start."""
    body = samples[:-fade]
    for i in range(fade):
        w = i / fade
        body[i] = body[i] * w + samples[len(samples) - fade + i] * (1 - w)
    return body


def waves():
    seconds, fade = 12.0, int(1.0 * RATE)
    n = int(seconds * RATE) + fade
    rnd = random.Random(10)
    out, low, lower = [], 0.0, 0.0
    for i in range(n):
        t = (i % int(seconds * RATE)) / RATE
        low = 0.97 * low + 0.03 * rnd.uniform(-1, 1)
        lower = 0.995 * lower + 0.005 * low
        swell = 0.35 + 0.65 * (0.5 - 0.5 * math.cos(2 * math.pi * t / 4.0)) ** 2
        out.append((low * 1.8 + lower * 6.0) * swell)
    write("amb_stage00_waves.wav", crossfade_loop(out, fade), 0.5)


def crowd():
    seconds, fade = 12.0, int(1.0 * RATE)
    n = int(seconds * RATE) + fade
    rnd = random.Random(20)
    voices = []
    for v in range(6):
        voices.append({"f": rnd.uniform(300, 900), "rate": rnd.uniform(2.5, 5.0), "ph": rnd.uniform(0, 6.28),
                       "state": 0.0, "gate": rnd.uniform(0, 6.28)})
    out, hum = [], 0.0
    for i in range(n):
        t = i / RATE
        hum = 0.92 * hum + 0.08 * rnd.uniform(-1, 1)
        s = hum * 0.6
        for v in voices:
            v["state"] = 0.85 * v["state"] + 0.15 * rnd.uniform(-1, 1)
            syll = max(0.0, math.sin(2 * math.pi * v["rate"] * t + v["ph"]))
            phrase = 0.5 + 0.5 * math.sin(2 * math.pi * 0.13 * t + v["gate"])
            s += v["state"] * syll * phrase * 0.5
        out.append(s)
    for at in (1.3, 4.9, 8.2, 10.7):  # a cup set down, a coin dropped
        add_tone(out, at, 0.3, rnd.uniform(2000, 3200), 0.25, attack=0.001, decay=0.05, harmonics=(1.0, 0.4))
    write("amb_stage01_crowd.wav", crossfade_loop(out, fade), 0.45)


# ---- stages 2, 4 and 6 ----

def puzzle_stage_music():
    # Stage 2, attic toy room: a music-box waltz feel in G major, G Em C D, 96 bpm, 20 s.
    chords = [(43, 47, 50), (40, 43, 47), (48, 52, 55), (50, 54, 57)] * 2
    tune = [(0, 79, 2), (2, 83, 2), (4, 81, 4), (8, 79, 2), (10, 76, 2), (12, 74, 4), (16, 72, 2), (18, 76, 2),
            (20, 79, 4), (24, 78, 2), (26, 81, 2), (28, 79, 4)]
    song("music_stage02.wav", 96, chords, tune, [(0, 0), (2, 2)], pad_amp=0.07, lead=(1.0, 0.0, 0.3), lead_decay=0.5)
    # The radio's rock style: the same chords driven hard, 140 bpm.
    tune = [(i, n, 1) for i, n in enumerate([67, 70, 72, 70, 67, 0, 74, 72] * 4) if n]
    song("music_stage02_rock.wav", 140, chords, tune, [(0, 0), (0.5, 0), (1, 2), (1.5, 0), (2, 0), (2.5, 0), (3, 2),
         (3.5, 1)], pad_amp=0.04, lead=(1.0, 0.6, 0.5, 0.4, 0.3), lead_decay=0.12)
    # Stage 4, clock tower: D minor, Dm Bb Gm A, 100 bpm, ticking bass.
    chords = [(50, 53, 57), (46, 50, 53), (43, 46, 50), (45, 49, 52)] * 2
    tune = [(0, 74, 2), (2, 77, 2), (4, 76, 2), (6, 74, 2), (8, 70, 4), (12, 69, 4), (16, 67, 2), (18, 70, 2),
            (20, 74, 4), (24, 73, 2), (26, 76, 2), (28, 74, 4)]
    song("music_stage04.wav", 100, chords, tune, [(0, 0), (1, 2), (2, 0), (3, 2)], pad_amp=0.06,
         lead=(1.0, 0.2, 0.2), lead_decay=0.4)
    # Stage 6, night garden: slow E-flat major, Eb Cm Ab Bb, 76 bpm.
    chords = [(51, 55, 58), (48, 51, 55), (44, 48, 51), (46, 50, 53)]
    tune = [(0, 75, 3), (3, 79, 1), (4, 82, 4), (8, 80, 3), (11, 79, 1), (12, 77, 4)]
    song("music_stage06.wav", 76, chords, tune, [(0, 0)], pad_amp=0.1, lead=(1.0, 0.1), lead_decay=0.7)


def ticking():
    """Clockwork: a tick and a tock each second over a low hum, 12 s loop."""
    seconds = 12.0
    buf = buffer(seconds)
    for i in range(int(seconds * 2)):
        add_tone(buf, i * 0.5, 0.06, 2400 if i % 2 else 1800, 0.3, attack=0.001, decay=0.015, harmonics=(1.0, 0.5))
    add_tone(buf, 0, seconds, 55, 0.05, attack=0.5, decay=None, harmonics=(1.0, 0.3), wrap=True)
    write("amb_stage04_clock.wav", buf, 0.4)


def night():
    """Crickets and a soft breeze, 12 s loop."""
    seconds, fade = 12.0, int(1.0 * RATE)
    n = int(seconds * RATE) + fade
    rnd = random.Random(30)
    out, wind = [], 0.0
    for i in range(n):
        t = i / RATE
        wind = 0.995 * wind + 0.005 * rnd.uniform(-1, 1)
        chirp = math.sin(2 * math.pi * 4200 * t) * max(0.0, math.sin(2 * math.pi * 30 * t)) ** 4
        gate = max(0.0, math.sin(2 * math.pi * 0.7 * t)) ** 2
        out.append(wind * 4.0 + chirp * gate * 0.25)
    write("amb_stage06_night.wav", crossfade_loop(out, fade), 0.4)


def attic():
    """A quiet attic: rain on the roof and a creak now and then, 12 s loop."""
    seconds, fade = 12.0, int(1.0 * RATE)
    n = int(seconds * RATE) + fade
    rnd = random.Random(40)
    out, rain = [], 0.0
    for i in range(n):
        rain = 0.6 * rain + 0.4 * rnd.uniform(-1, 1)
        drop = rnd.uniform(-1, 1) if rnd.random() < 0.002 else 0.0
        out.append(rain * 0.25 + drop)
    for at in (2.1, 7.6):
        add_tone(out, at, 0.6, 180, 0.2, attack=0.1, decay=0.3, harmonics=(1.0, 0.5, 0.3), bend=-40)
    write("amb_stage02_attic.wav", crossfade_loop(out, fade), 0.4)


# ---- stage 10, the dog party ----

def stage10():
    # The field: a jaunty G major romp, G C D G / Em C D G, 132 bpm, about 14.5 s.
    chords = [(43, 47, 50), (48, 52, 55), (50, 54, 57), (43, 47, 50),
              (40, 43, 47), (48, 52, 55), (50, 54, 57), (43, 47, 50)]
    tune = [79, 0, 83, 81, 79, 76, 74, 0, 76, 79, 81, 0, 83, 81, 79, 0,
            76, 0, 79, 76, 72, 74, 76, 0, 74, 78, 81, 78, 79, 0, 0, 0]
    melody = [(i, n, 1) for i, n in enumerate(tune) if n]
    song("music_stage10.wav", 132, chords, melody, [(0, 0), (1, 2), (2, 0), (3, 2)],
         pad_amp=0.05, lead=(1.0, 0.0, 0.3), lead_decay=0.2)
    # Party time: the same tune an octave up and twice as busy, 160 bpm.
    fast = [(i * 0.5, n + 12, 0.5) for i, n in enumerate(tune) if n] + \
           [(16 + i * 0.5, n + 12, 0.5) for i, n in enumerate(tune) if n]
    song("music_stage10_party.wav", 160, chords, fast, [(0, 0), (0.5, 2), (1, 1), (1.5, 2), (2, 0), (2.5, 2), (3, 1), (3.5, 2)],
         pad_amp=0.07, lead=(1.0, 0.5, 0.25, 0.12), lead_decay=0.12)
    # The radio's other style: a slow swing in E minor, and its party version.
    chords = [(40, 43, 47), (45, 48, 52), (47, 51, 54), (40, 43, 47)]
    tune = [(0, 76, 1.5), (1.5, 79, 0.5), (2, 78, 2), (4, 76, 1), (5, 74, 1), (6, 72, 2), (8, 71, 1.5),
            (9.5, 74, 0.5), (10, 76, 2), (12, 75, 3)]
    song("music_stage10_alt.wav", 96, chords, tune, [(0, 0), (2, 2)], pad_amp=0.1, lead=(1.0, 0.2), lead_decay=0.5)
    song("music_stage10_alt_party.wav", 144, chords, [(a, n + 12, l) for a, n, l in tune],
         [(0, 0), (1, 2), (2, 0), (3, 2)], pad_amp=0.1, lead=(1.0, 0.4, 0.2), lead_decay=0.25)

    b = buffer(0.22)  # a small woof: a falling tone with a breathy edge
    add_tone(b, 0.0, 0.2, 420, 0.6, attack=0.004, decay=0.07, harmonics=(1.0, 0.6, 0.3, 0.15), bend=-0.45)
    add_noise(b, 0.0, 0.08, 0.12, 0.03, smooth=0.6, seed=31)
    write("dog_woof.wav", b, 0.75, tail=0.01)
    b = buffer(0.45)  # the gold dog: a bright rising sparkle
    for k, n in enumerate((84, 88, 91, 96)):
        add_tone(b, k * 0.06, 0.3, hz(n), 0.35, attack=0.002, decay=0.12, harmonics=(1.0, 0.3))
    write("dog_gold.wav", b, 0.7, tail=0.01)
    b = buffer(0.4)  # the metal dog: a clank with a long ring
    add_tone(b, 0.0, 0.38, 620, 0.5, attack=0.001, decay=0.15, harmonics=(1.0, 0.0, 0.7, 0.0, 0.45, 0.3))
    add_noise(b, 0.0, 0.03, 0.4, 0.01, seed=32)
    write("dog_metal.wav", b, 0.7, tail=0.01)


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    effects()
    music()
    about_music()
    waves()
    crowd()
    puzzle_stage_music()
    ticking()
    night()
    attic()
    stage10()
