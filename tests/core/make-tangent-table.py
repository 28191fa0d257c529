#!/usr/bin/env python3
# Writes TangentTable.inc: tan(φ/2) for a dense set of angles φ in degrees, each as the
# extended number (64-bit significand) nearest to the true value, worked out with mpmath at
# 300 bits and shown to 40 digits beside it. The angles: every whole degree from -360 to 720
# (but the 180° + k·360° that have no tangent), every eighth of a degree between 0 and 180,
# and 256 angles with full 64-bit significands drawn from a fixed seed, some far beyond a
# turn. Run it again (python3 make-tangent-table.py > TangentTable.inc) to rewrite the table.
import random

import mpmath

mpmath.mp.prec = 300


def extended_literal(v):
    """The extended number nearest to v, as a C++ hexadecimal long double literal."""
    if v == 0:
        return "0.0L"
    m, e = mpmath.frexp(v)  # v = m·2^e, 1/2 ≤ |m| < 1
    mant = int(mpmath.nint(abs(m) * mpmath.mpf(2) ** 64))
    if mant == 2**64:  # rounded up to the next power of two
        mant, e = 2**63, e + 1
    return f"{'-' if v < 0 else ''}0x{mant:016X}p{e - 64}L"


def angles():
    for d in range(-360, 721):
        if (d - 180) % 360 != 0:
            yield mpmath.mpf(d), str(d)
    for eighth in range(1, 180 * 8):
        if eighth % 8:
            yield mpmath.mpf(eighth) / 8, f"{eighth}/8"
    rng = random.Random(36)
    for i in range(256):
        top = [180, 360, 1e4, 1e9][i % 4]
        x = rng.uniform(-top / 4, top)
        mant, exp = mpmath.frexp(mpmath.mpf(x))
        a = mpmath.ldexp(mpmath.nint(mant * 2**64), exp - 64)  # a 64-bit significand
        yield a, f"drawn, {mpmath.nstr(a, 25)}"


print("// Written by make-tangent-table.py: {φ in degrees, tan(φ/2) nearest extended}, with")
print("// the true value to 40 digits (mpmath, 300 bits) and where the angle comes from.")
for a, origin in angles():
    # Whole turns have the tangent 0 exactly (mpmath's π would leave a remainder).
    t = mpmath.mpf(0) if a % 360 == 0 else mpmath.tan(a * mpmath.pi / 360)
    print(f"{{{extended_literal(a)}, {extended_literal(t)}}}, // {origin}: {mpmath.nstr(t, 40)}")
