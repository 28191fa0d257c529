#!/usr/bin/env python3
"""Writes the seed corpus of the chain's fuzz target into fuzz/corpus/chain/ (it removes and
rewrites that folder). Byte 0 the settings (lengths: value mod 3; angles: value // 3 mod 2;
bit 7 the point), byte 1 the bends less one, a byte of flags per bend (1 side, 2 own R, 4 own
K), then the field texts at line feeds in reading order (see ChainFuzzer.cpp)."""
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent
OUTER, INNER, STRAIGHT = 0, 1, 2
TURNED = 3
POINT = 0x80

# name: (settings, flags per bend, fields)
SEEDS = {
    "one-bend-example": (OUTER, [0], ["2", "2", "50", "90", "30", "1000", "7,85", "1"]),
    "inner-same-part": (INNER, [0], ["2", "2", "48", "90", "28", "1000", "7,85", "1"]),
    "straight-hem": (STRAIGHT + TURNED, [0], ["2", "2", "30", "180", "20", "100", "7,85", "1"]),
    "open-bend-own-k": (OUTER, [4, 1], ["1,5", "3", "40", "135", "0,44", "25", "90", "60", "500", "2,7", "2"]),
    "own-radius-point": (INNER + TURNED + POINT, [2, 3], ["1.2", "1", "30", "45", "8", "50", "60", "4", "30",
                                                          "250", "7.85", "10"]),
    "short-flange": (OUTER, [0, 0, 0], ["1,1", "1", "10", "90", "10", "90", "4", "90", "10", "100", "7,85", "1"]),
    "angle-past-limit": (OUTER, [0], ["2", "2", "10", "180", "10", "100", "7,85", "1"]),
    "unreadable-width": (OUTER, [0], ["2", "2", "50", "90", "30", "1 000", "7,85", "1"]),
    "ratio-warning": (STRAIGHT, [0, 0], ["2", "0,5", "10", "90", "10", "90", "10", "100", "7,85", "1"]),
    "twenty-one-bends": (OUTER, [0] * 21, ["2", "2"] + ["50", "90"] * 21 + ["50", "100", "7,85", "1"]),
    "twenty-bends": (STRAIGHT, [0, 1] * 10, ["2", "2"] + ["50", "90"] * 20 + ["50", "100", "7,85", "1"]),
    "huge-lengths": (STRAIGHT, [0], ["2", "2", "1E4000", "90", "1E4000", "1E4000", "7,85", "1"]),
}


def main():
    folder = HERE / "corpus" / "chain"
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, (settings, flags, fields) in SEEDS.items():
        data = bytes([settings, len(flags) - 1] + flags) + "\n".join(fields).encode("utf-8")
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
