#!/usr/bin/env python3
"""Synthesises the demo's sound effects and music tracks as WAV files.

    make_sounds.py OUT_DIR

Effects are short one-shot sounds; each music track is a few seconds long
and loops without a seam: notes that ring past the end are folded back onto
the start, so the last beat leads into the first."""

import math
import random
import struct
import sys
import wave

RATE = 44100  # the mixer's own rate: no resampling while playing
TAU = math.tau


def note(name):
    """Frequency of a note such as "A4", "C#5" or "Bb3"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    semis += (int(rest) - 4) * 12
    return 440.0 * 2 ** (semis / 12)


def envelope(t, length, attack, release):
    if t < 0 or t >= length:
        return 0.0
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def add_tone(buf, start, length, freq, volume, partials=((1, 1.0),), attack=0.005,
             decay=None, release=0.05, sweep=0.0, wrap=False):
    """Adds a tone to buf (a list of floats). decay: exponential time
    constant in seconds; sweep: frequency change per second (relative);
    wrap: samples past the end continue at the start (looping music)."""
    n = int(length * RATE)
    s0 = int(start * RATE)
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + sweep * t)
        phase += TAU * f / RATE
        amp = envelope(t, length, attack, release) * volume
        if decay:
            amp *= math.exp(-t / decay)
        v = 0.0
        for k, a in partials:
            v += a * math.sin(phase * k)
        j = s0 + i
        if j >= len(buf):
            if not wrap:
                break
            j %= len(buf)
        buf[j] += amp * v


def add_noise(buf, start, length, volume, seed, decay=0.01):
    rng = random.Random(seed)
    s0 = int(start * RATE)
    prev = 0.0
    for i in range(int(length * RATE)):
        t = i / RATE
        white = rng.uniform(-1.0, 1.0)
        prev = prev * 0.6 + white * 0.4  # a little darker than white noise
        if s0 + i < len(buf):
            buf[s0 + i] += prev * volume * math.exp(-t / decay)


def write(path, buf, peak=0.8):
    top = max(1e-9, max(abs(v) for v in buf))
    scale = peak / top
    frames = b"".join(struct.pack("<h", int(round(v * scale * 32767))) for v in buf)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


BELL = ((1, 1.0), (2.01, 0.45), (3.02, 0.2), (4.2, 0.1))
WARM = ((1, 1.0), (2, 0.3), (3, 0.12))
PLUCK = ((1, 1.0), (2, 0.5), (3, 0.25), (4, 0.12), (5, 0.06))


def sfx_click():
    buf = silence(0.08)
    add_noise(buf, 0, 0.02, 0.5, seed=1, decay=0.003)
    add_tone(buf, 0, 0.07, 1250, 0.6, partials=((1, 1.0), (2.7, 0.3)), attack=0.001,
             decay=0.012, release=0.01)
    return buf


def sfx_rollover():
    buf = silence(0.07)
    add_tone(buf, 0, 0.06, 1900, 0.4, attack=0.004, decay=0.025, release=0.015, sweep=4.0)
    return buf


def sfx_found():
    buf = silence(0.75)
    for i, n in enumerate(["C6", "E6", "G6", "C7"]):
        add_tone(buf, i * 0.07, 0.75 - i * 0.07, note(n), 0.35, partials=BELL, attack=0.002,
                 decay=0.18, release=0.1)
    return buf


def sfx_wrong():
    buf = silence(0.3)
    odd = tuple((k, 1.0 / k) for k in (1, 3, 5, 7))  # square-like
    add_tone(buf, 0, 0.28, 190, 0.5, partials=odd, attack=0.004, decay=0.12, release=0.06,
             sweep=-1.2)
    add_tone(buf, 0, 0.28, 143, 0.3, partials=odd, attack=0.004, decay=0.12, release=0.06,
             sweep=-1.2)
    return buf


def sfx_hint():
    buf = silence(0.9)
    for i in range(10):
        f = note("E6") * 2 ** (i * 2 / 12)
        add_tone(buf, i * 0.045, 0.4, f, 0.25, partials=BELL, attack=0.002, decay=0.1,
                 release=0.08)
    add_noise(buf, 0, 0.5, 0.04, seed=2, decay=0.2)
    return buf


def track(bpm, beats, chords, melody, bass_octave, seed, pad_volume=0.16):
    """A loop of chords (one per bar of beats/len(chords) beats) with a soft
    pad, an arpeggio, a plucked bass and a melody of (beat, note, beats)."""
    beat = 60.0 / bpm
    buf = silence(beats * beat)
    per_chord = beats // len(chords)
    rng = random.Random(seed)
    for c, chord in enumerate(chords):
        start = c * per_chord * beat
        span = per_chord * beat
        for n in chord:
            add_tone(buf, start, span, note(n), pad_volume, partials=WARM, attack=0.25,
                     release=0.35, wrap=True)
        root = chord[0][:-1] + str(bass_octave)
        for b in range(per_chord):
            add_tone(buf, start + b * beat, beat * 0.9, note(root), 0.3, partials=PLUCK,
                     attack=0.004, decay=0.25, release=0.08, wrap=True)
        arp = [n[:-1] + str(int(n[-1]) + 1) for n in chord]
        for k in range(per_chord * 2):
            n = arp[(k + rng.randint(0, 1)) % len(arp)] if k % 4 == 3 else arp[k % len(arp)]
            add_tone(buf, start + k * beat / 2, beat * 0.8, note(n), 0.12, partials=BELL,
                     attack=0.003, decay=0.2, release=0.1, wrap=True)
    for at, n, length in melody:
        add_tone(buf, at * beat, length * beat, note(n), 0.22, partials=WARM, attack=0.02,
                 decay=length * beat * 1.5, release=0.12, wrap=True)
    return buf


def music_mainmenu():
    """Calm and warm: a major loop for the menus."""
    chords = [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]]
    melody = [(0, "E5", 1.5), (1.5, "D5", 0.5), (2, "C5", 2), (4, "E5", 1), (5, "G5", 1),
              (6, "A5", 2), (8, "F5", 1.5), (9.5, "E5", 0.5), (10, "C5", 2), (12, "D5", 2),
              (14, "B4", 2)]
    return track(104, 16, chords, melody, 2, seed=21)


def music_eyespy1():
    """Curious and light: a minor loop for the search scenes."""
    chords = [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["D3", "F3", "A3"], ["E3", "G#3", "B3"]]
    melody = [(0, "A4", 1), (1, "C5", 1), (2, "E5", 1), (3, "D5", 1), (4, "C5", 2),
              (6, "A4", 2), (8, "D5", 1), (9, "F5", 1), (10, "E5", 2), (12, "B4", 1.5),
              (13.5, "C5", 0.5), (14, "B4", 1), (15, "G#4", 1)]
    return track(96, 16, chords, melody, 2, seed=33, pad_volume=0.13)


SOUNDS = {
    "sfx_click.wav": sfx_click,
    "sfx_rollover.wav": sfx_rollover,
    "sfx_found.wav": sfx_found,
    "sfx_wrong.wav": sfx_wrong,
    "sfx_hint.wav": sfx_hint,
    "music_mainmenu.wav": music_mainmenu,
    "music_eyespy1.wav": music_eyespy1,
}


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    for name, make in SOUNDS.items():
        write(f"{argv[1]}/{name}", make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
