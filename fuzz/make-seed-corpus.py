#!/usr/bin/env python3
"""Writes the seed corpus of the two fuzz targets into fuzz/corpus/.

The seeds are kept in the repository; run this again only after changing the lists below
(it removes and rewrites both corpus folders).

  corpus/number_text/  one field text per file, the bytes exactly as a user could type or
                       paste them (NumberTextFuzzer reads each under every separator).
  corpus/handler/      byte 0 the calculation ('A' to 'M'), byte 1 the separator, then the
                       field texts in reading order, one per line (HandlerFuzzer).
  corpus/profile/      byte 0 the kind and button, byte 1 the separator, byte 2 the size (0
                       the typed sides), then the field texts in reading order (ProfileFuzzer).
"""
import pathlib
import shutil

HERE = pathlib.Path(__file__).resolve().parent

LARGEST = "1,18973149535723176502E4932"      # the largest finite extended magnitude
SMALLEST_NORMAL = "3,36210314311209350626E-4932"
SMALLEST_SUBNORMAL = "3,64519953188247460253E-4951"
DOUBLE_MAX = "1,7976931348623157E308"
BEYOND_DOUBLE = "1,7976931348623159E308"    # rounds past the largest double

NUMBER_TEXTS = {
    # ordinary entries, both separators
    "comma-7.85": "7,85",
    "point-7.85": "7.85",
    "blanks-sign": "  -12,5  ",
    "plus-separator-only": "+,5",
    "exponent-upper": "1,5E3",
    "exponent-lower-plus": "1,5e+3",
    "leading-zeros": "00012",
    "trailing-separator": "5,",
    "separator-alone-comma": ",",
    "separator-alone-point": ".",
    "minus-separator": "-,",
    "exponent-no-digits": "5E",
    "exponent-sign-no-digits": "5e-",
    "negative-zero": "-0",
    "tenth": "0,1",
    "third": "0,3333333333333333333333",
    # the exponent reading stops at 500
    "exponent-499": "1E499",
    "exponent-500": "1E500",
    "exponent-501": "1E501",
    "exponent-5000": "1E5000",
    "exponent-minus-5000": "1E-5000",
    "exponent-minus-4999": "1E-4999",
    "exponent-leading-zeros": "1E0000000000003",
    "exponent-4999": "1E4999",
    "exponent-4932": "1E4932",
    "exponent-4933": "1E4933",
    "exponent-minus-4932": "1E-4932",
    "exponent-minus-4951": "1E-4951",
    "exponent-minus-5119-digits": "0,1E-5100",
    "decimal-exponent-minus-5119": "0," + "0" * 119 + "1E-4999",
    "decimal-exponent-minus-5120": "0," + "0" * 120 + "1E-4999",
    "zero-huge-exponent": "0E4999",
    "digits-huge-exponent": "123456789E-4999",
    # the bounds of the extended and double formats
    "largest": LARGEST,
    "largest-15-digits": "1,18973149535723E4932",
    "largest-rounded-up": "1,18973149535724E4932",
    "beyond-largest": "1,2E4932",
    "negative-largest": "-" + LARGEST,
    "smallest-normal": SMALLEST_NORMAL,
    "smallest-normal-15-digits": "3,36210314311209E-4932",
    "smallest-normal-16-digits": "3,362103143112094E-4932",
    "smallest-subnormal": SMALLEST_SUBNORMAL,
    "half-smallest-subnormal": "1,8225997659412373E-4951",
    "double-max": DOUBLE_MAX,
    "double-max-rounding-edge": "1,797693134862315807E308",
    "beyond-double": BEYOND_DOUBLE,
    "double-min-normal": "2,2250738585072014E-308",
    "double-min-subnormal": "4,9406564584124654E-324",
    # 19 and 20 digits, and the rounding of the result text
    "digits-19-nines": "9999999999999999999",
    "digits-19": "1234567890123456789",
    "digits-20-two-to-64-less-one": "18446744073709551615",
    "digits-20-two-to-64": "18446744073709551616",
    "digits-20-nines": "99999999999999999999",
    "digits-20-fraction": "1234567890,1234567890",
    "digits-19-fraction-exponent": "1,234567890123456789E-27",
    "digits-18-tie": "1000000000000004995",
    "digits-18-below-tie": "1000000000000004994",
    "fifteen-nines-half": "999999999999999,5",
    "sixteen-digits": "1000000000000005",
    "fixed-notation-edge": "0,0001",
    "scientific-notation-edge": "0,00001",
    "digits-4940": "0," + "1" * 4940,
    "digits-4933-nines": "9" * 4933,
    "zeros-then-seven": "0" * 5000 + "7",
    # blanks
    "empty": "",
    "one-blank": " ",
    "blanks-only": "   ",
    "tab": "\t5",
    "no-break-space": "\u00a05",
    "trailing-no-break-space": "5\u00a0",
    "inner-blank": "1 000",
    "blank-after-sign": "- 5",
    "blank-in-exponent": "1E 5",
    # signs
    "minus-alone": "-",
    "plus-alone": "+",
    "two-signs": "+-5",
    "double-minus": "--5",
    "trailing-minus": "5-",
    "exponent-two-signs": "1E+-5",
    # separators
    "two-separators": "1,2,3",
    "mixed-separators": "1,2.3",
    "thousands-apostrophe": "1'000",
    "arabic-separator": "2\u066b5",
    # NUL and control characters
    "nul-alone": "\0",
    "nul-inside": "5\x001",
    "nul-after": "5\0",
    "escape-sequence": "\x01\x1b[2J",
    "format-characters": "%s%n%d",
    # Cyrillic letters
    "cyrillic-exponent": "1,5\u04153",
    "cyrillic-lower-exponent": "1,5\u04353",
    "cyrillic-word": "пять",
    "unit-after": "5 мм",
    "full-width-digit": "\uff15",
    "exponent-second": "1e1e1",
    "letter-after-blank": " 5x",
}

SHEET, BAR, HEX, PIPE, ARC, ONE, CHANNEL, OFFSET, THREE, HAT, BOX1, BOX2, RING = "ABCDEFGHIJKLM"

HANDLERS = {
    # the worked examples, comma and point
    "sheet": (SHEET, ",", ["1", "1000", "1000", "7,85", "1"]),
    "sheet-point": (SHEET, ".", ["0.8", "1500", "1000", "7.85", "1"]),
    "sheet-overflow-before-empty": (SHEET, ",", ["1E3000", "1E3000", "", "7,85", "1"]),
    "sheet-largest": (SHEET, ",", [LARGEST, "10", "10", "10", "1"]),
    "sheet-tiny": (SHEET, ",", [SMALLEST_SUBNORMAL, "1", "1", "1", "1"]),
    "bar": (BAR, ",", ["1000", "20", "7,85", "1"]),
    "bar-abc-first": (BAR, ",", ["abc", "", "7,85", "1"]),
    "bar-diameter-2500": (BAR, ",", ["1", "1E2466", "1", "1"]),
    "hex": (HEX, ",", ["10", "1000", "7,85", "1"]),
    "hex-negative-count": (HEX, ",", ["-10", "1000", "7,85", "-0"]),
    "pipe": (PIPE, ",", ["1000", "20", "10", "7,85", "1"]),
    "pipe-swapped": (PIPE, ",", ["1000", "10", "20", "7,85", "1"]),
    "pipe-huge-equal": (PIPE, ",", ["1", "1E2466", "1E2466", "1", "1"]),
    "pipe-empty": (PIPE, ".", ["", "", "", "", ""]),
    "arc": (ARC, ",", ["2", "2"]),
    "arc-ratio-half": (ARC, ",", ["1", "2"]),
    "arc-ratio-1.75-two-rows": (ARC, ",", ["7", "4"]),
    "arc-ratio-0.25": (ARC, ",", ["1", "4"]),
    "arc-ratio-2.5": (ARC, ",", ["5", "2"]),
    "arc-ratio-9.5": (ARC, ",", ["19", "2"]),
    "arc-ratio-zero": (ARC, ",", ["0", "2"]),
    "arc-ratio-0.151": (ARC, ".", ["0.151", "1"]),
    "arc-ratio-0.35": (ARC, ".", ["0.35", "1"]),
    # a ratio inside each row of the neutral-layer table not reached above
    **{f"arc-row-{ratio}": (ARC, ".", [ratio, "1"])
       for ratio in ["0.4", "0.6", "0.7", "0.8", "1", "1.2", "1.5", "3", "4", "5", "6", "7", "8", "9", "10"]},
    "arc-gap-1.1": (ARC, ",", ["1,1", "1"]),
    "arc-gap-9.51": (ARC, ",", ["9,51", "1"]),
    "arc-negative": (ARC, ",", ["-2", "-2"]),
    "arc-negative-ratio": (ARC, ",", ["-1", "2"]),
    "arc-zero-thickness": (ARC, ",", ["5", "0"]),
    "arc-zero-zero": (ARC, ",", ["0", "0"]),
    "arc-subnormal-thickness": (ARC, ",", ["1", "1E-4000"]),
    "arc-ratio-overflow": (ARC, ",", ["1E300", "1E-300"]),
    "arc-overflow": (ARC, ",", [DOUBLE_MAX, "1"]),
    "arc-radius-beyond-double": (ARC, ",", [BEYOND_DOUBLE, ""]),
    "arc-both-unreadable": (ARC, ".", ["x", "y"]),
    "one-bend": (ONE, ",", ["2", "2", "50", "30"]),
    "one-bend-warning-then-unreadable": (ONE, ",", ["1", "2", "L", "30"]),
    "one-bend-dimension-beyond-double": (ONE, ",", ["2", "2", "1E309", "30"]),
    "channel": (CHANNEL, ",", ["2", "2", "40", "20"]),
    "offset": (OFFSET, ",", ["2", "2", "100", "40", "30"]),
    "three-bend": (THREE, ",", ["2", "2", "100", "40", "30", "20"]),
    # R apart from S, so that a setback or a thickness missing from the web or the flange shows.
    "three-bend-radius-apart-from-thickness": (THREE, ",", ["1", "3", "250", "70", "45", "25"]),
    "three-bend-mode-sensitive": (THREE, ",", ["4,9", "4,0", "416,4", "3215", "19,1", "483,7"]),
    "hat": (HAT, ",", ["2", "2", "100", "40", "30"]),
    "box1": (BOX1, ",", ["2", "2", "100", "60"]),
    "box2": (BOX2, ",", ["2", "2", "100", "60", "20"]),
    "box2-double-max": (BOX2, ",", ["2", "2", DOUBLE_MAX, "-" + DOUBLE_MAX, DOUBLE_MAX]),
    "ring": (RING, ",", ["2", "2", "100", "2"]),
    "ring-empty-radius": (RING, ",", ["", "2", "100", "2"]),
    "ring-nul": (RING, ",", ["2", "2", "1\x00", "2"]),
}


# The profile page: byte 0 the kind, its row of KindDescriptions() in core/ProfileKinds.cpp
# (0 round bar … 13 I-beam), plus the number of kinds for the length by weight; byte 2 the
# size, 0 the typed sides of a kind that may be typed. The weight's fields end with the price
# per tonne.
(ROUND_BAR, BAR, HEXAGON, FLAT, SHEET, REBAR, ROUND_PIPE, WATER_GAS_PIPE, SQUARE_TUBE,
 RECTANGULAR_TUBE, EQUAL_ANGLE, UNEQUAL_ANGLE, CHANNEL_PROFILE, BEAM) = range(14)
LENGTH_BY_WEIGHT = 14
PROFILES = {
    "bar-typed": (BAR, ",", 0, ["10", "6000", "7,85", "2"]),
    "bar-typed-length-by-weight": (BAR + LENGTH_BY_WEIGHT, ",", 0, ["10", "7,85", "7,85"]),
    "bar-typed-overflow-before-unreadable-length": (BAR, ",", 0, ["1E3000", "abc", "7,85", "1"]),
    "bar-standard": (BAR, ".", 5, ["1000", "7.85", "1"]),
    "square-tube-typed": (SQUARE_TUBE, ",", 0, ["40", "2", "1000", "7,85", "1"]),
    "square-tube-typed-empty-wall": (SQUARE_TUBE, ",", 0, ["40", "", "1000", "7,85", "1"]),
    "rectangular-tube-typed": (RECTANGULAR_TUBE, ",", 0, ["60", "40", "2,5", "6000", "7,85", "3"]),
    "rectangular-tube-typed-point-under-comma": (RECTANGULAR_TUBE, ",", 0, ["60", "40.5", "2", "1", "1", "1"]),
    "rectangular-tube-standard": (RECTANGULAR_TUBE, ",", 30, ["1000", "7,85", "1"]),
    "equal-angle": (EQUAL_ANGLE, ",", 17, ["6000", "7,85", "1"]),
    "equal-angle-zero-density-length-by-weight": (EQUAL_ANGLE + LENGTH_BY_WEIGHT, ",", 17, ["0", "10"]),
    "unequal-angle": (UNEQUAL_ANGLE, ".", 9, ["12000", "2.67", "4"]),
    "channel": (CHANNEL_PROFILE, ",", 4, ["6000", "7,85", "1"]),
    "channel-huge-length": (CHANNEL_PROFILE, ",", 20, [LARGEST, LARGEST, "1"]),
    "beam": (BEAM, ",", 30, ["12000", "7,85", "1"]),
    "beam-empty-count": (BEAM, ",", 1, ["1000", "7,85", ""]),
    "beam-length-by-weight": (BEAM + LENGTH_BY_WEIGHT, ",", 40, ["7,85", "1000"]),
    "round-bar-typed-priced": (ROUND_BAR, ",", 0, ["20", "6000", "7,85", "3", "85000"]),
    "hexagon-typed-negative": (HEXAGON, ",", 0, ["-10", "6000", "7,85", "1", ""]),
    "flat-standard-priced": (FLAT, ",", 40, ["6000", "7,85", "1", "72500,50"]),
    "flat-typed-unreadable-price": (FLAT, ",", 0, ["40", "4", "6000", "7,85", "1", "85 000"]),
    "sheet-typed": (SHEET, ",", 0, ["2", "1250", "2500", "7,85", "4", "95000"]),
    "sheet-standard-strip": (SHEET, ",", 30, ["1000", "7,85", "1", ""]),
    "rebar-standard": (REBAR, ".", 3, ["11700", "7.85", "10", "61000"]),
    "round-pipe-typed-thick-wall": (ROUND_PIPE, ",", 0, ["20", "11", "6000", "7,85", "1", ""]),
    "round-pipe-standard-huge-price": (ROUND_PIPE, ",", 200, ["6000", "7,85", "1", LARGEST]),
    "water-gas-pipe-length-by-weight": (WATER_GAS_PIPE + LENGTH_BY_WEIGHT, ",", 10, ["7,85", "1000"]),
    "water-gas-pipe-priced": (WATER_GAS_PIPE, ",", 12, ["6000", "7,85", "2", "90000"]),
}


def main():
    number_dir = HERE / "corpus" / "number_text"
    handler_dir = HERE / "corpus" / "handler"
    profile_dir = HERE / "corpus" / "profile"
    for folder in (number_dir, handler_dir, profile_dir):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
    for name, text in NUMBER_TEXTS.items():
        (number_dir / name).write_bytes(text.encode("utf-8"))
    for name, (calculation, separator, fields) in HANDLERS.items():
        data = (calculation + separator + "\n".join(fields)).encode("utf-8")
        (handler_dir / name).write_bytes(data)
    for name, (kind, separator, size, fields) in PROFILES.items():
        data = bytes([kind]) + separator.encode() + bytes([size]) + "\n".join(fields).encode("utf-8")
        (profile_dir / name).write_bytes(data)


if __name__ == "__main__":
    main()
