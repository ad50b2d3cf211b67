#!/usr/bin/env python3
"""Synthesises the two music tracks the screens need beyond the shared ones:
the second scene track and the bonus-game track, as looping WAV files.

    flow_sounds.py OUT_DIR"""

import sys

import make_sounds as ms


def music_eyespy2():
    """Searching, a little brighter than the first scene track: dorian."""
    chords = [["D3", "F3", "A3"], ["G3", "B3", "D4"], ["C3", "E3", "G3"], ["A3", "C4", "E4"]]
    melody = [(0, "D5", 1), (1, "F5", 1), (2, "A5", 1.5), (3.5, "G5", 0.5), (4, "B4", 2),
              (6, "D5", 2), (8, "E5", 1), (9, "G5", 1), (10, "E5", 2), (12, "C5", 1),
              (13, "E5", 1), (14, "A4", 2)]
    return ms.track(100, 16, chords, melody, 2, seed=47, pad_volume=0.13)


def music_bonusgame():
    """Quick and playful for the match game, the jigsaw and the finale."""
    chords = [["F3", "A3", "C4"], ["D3", "F3", "A3"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"]]
    melody = [(0, "C5", 0.5), (0.5, "F5", 0.5), (1, "A5", 1), (2, "G5", 0.5), (2.5, "F5", 0.5),
              (3, "D5", 1), (4, "F5", 1), (5, "A5", 1), (6, "Bb5", 1), (7, "A5", 1),
              (8, "G5", 1.5), (9.5, "E5", 0.5), (10, "C5", 2), (12, "F5", 1), (13, "E5", 1),
              (14, "F5", 2)]
    return ms.track(126, 16, chords, melody, 2, seed=59)


SOUNDS = {
    "music_eyespy2.wav": music_eyespy2,
    "music_bonusgame.wav": music_bonusgame,
}


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    for name, make in SOUNDS.items():
        ms.write(f"{argv[1]}/{name}", make())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
