#include "Trigonometry.h"

#include "Extended.h"

// The angle is reduced exactly in degrees (every subtraction below is exact, as each takes two
// numbers within a factor of two of each other), turned into radians in twice the working
// precision, and sine and cosine are summed from their series in that precision: a pair of
// extended numbers whose sum holds about 128 bits. Only the final quotient is rounded to one
// extended number, which puts it within half a unit of the true value and a hair.
namespace gibomer {

namespace {

// hi + lo, |lo| at most half a unit in the last place of hi.
struct Wide {
    long double hi;
    long double lo;
};

// a + b exactly, as a rounded sum and its error (any order of magnitudes).
Wide TwoSum(long double a, long double b)
{
    const long double s = a + b;
    const long double bb = s - a;
    const long double err = (a - (s - bb)) + (b - bb);
    return {s, err};
}

// a + b with |a| ≥ |b|.
Wide FastTwoSum(long double a, long double b)
{
    const long double s = a + b;
    return {s, b - (s - a)};
}

// A 64-bit significand split into two halves of 32 bits (Dekker), so that products of halves
// are exact.
Wide Split(long double a)
{
    constexpr long double Splitter = 4294967297.0L; // 2^32 + 1
    const long double t = Splitter * a;
    const long double hi = t - (t - a);
    return {hi, a - hi};
}

// a × b exactly, as a rounded product and its error.
Wide TwoProduct(long double a, long double b)
{
    const long double p = a * b;
    const Wide x = Split(a);
    const Wide y = Split(b);
    const long double err = ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo;
    return {p, err};
}

Wide Add(Wide a, Wide b)
{
    const Wide s = TwoSum(a.hi, b.hi);
    return FastTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

Wide Negate(Wide a)
{
    return {-a.hi, -a.lo};
}

Wide Multiply(Wide a, Wide b)
{
    const Wide p = TwoProduct(a.hi, b.hi);
    return FastTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

// a ÷ b: a first quotient, then the quotient of what it leaves, twice.
Wide Divide(Wide a, Wide b)
{
    const long double q1 = a.hi / b.hi;
    Wide r = Add(a, Negate(Multiply(b, {q1, 0})));
    const long double q2 = r.hi / b.hi;
    r = Add(r, Negate(Multiply(b, {q2, 0})));
    const long double q3 = r.hi / b.hi;
    const Wide q = FastTwoSum(q1, q2);
    return Add(q, {q3, 0});
}

// π/360 as hi + lo: one degree of the half angle in radians, to about 2^-136 of itself.
constexpr Wide HalfDegree{0x8EFA351294E9C8AEp-70L, 0xEC5F66E9485C4D90p-138L};

// The series of sine and cosine for 0 ≤ y ≤ π/4: the terms y^n/n! fall below 2^-140 of the
// sum by n = 36, so eighteen terms of each are summed, smallest first.
constexpr int SeriesTerms = 18;

struct SineCosine {
    Wide sine;
    Wide cosine;
};

SineCosine SeriesSineCosine(Wide y)
{
    const Wide y2 = Multiply(y, y);
    // Horner's scheme from the last term: each step divides by the next two factors of the
    // factorial (small whole numbers, exact) and flips the sign.
    Wide sine{0, 0};
    Wide cosine{0, 0};
    for (int k = SeriesTerms - 1; k >= 1; --k) {
        const auto sineFactors = static_cast<long double>((2 * k) * (2 * k + 1));
        const auto cosineFactors = static_cast<long double>((2 * k - 1) * (2 * k));
        sine = Negate(Divide(Multiply(y2, Add({1, 0}, sine)), {sineFactors, 0}));
        cosine = Negate(Divide(Multiply(y2, Add({1, 0}, cosine)), {cosineFactors, 0}));
    }
    return {Multiply(y, Add({1, 0}, sine)), Add({1, 0}, cosine)};
}

// 0 ≤ q ≤ 90 degrees of the half angle, in radians.
Wide HalfDegreesToRadians(long double q)
{
    const Wide p = TwoProduct(q, HalfDegree.hi);
    return FastTwoSum(p.hi, p.lo + q * HalfDegree.lo);
}

} // namespace

long double TanOfHalfDegrees(long double degrees)
{
    HoldArithmeticMode();
    // tan(φ/2) is odd in φ and repeats every 360°.
    const bool negative = degrees < 0;
    long double r = negative ? -degrees : degrees;
    constexpr long double Turn = 360;
    if (r >= Turn) {
        long double step = Turn;
        while (step <= r / 2)
            step *= 2;
        for (; step >= Turn; step /= 2)
            if (r >= step)
                r -= step; // step ≤ r < 2·step: exact
    }
    // 0 ≤ r < 360. Past 180° the half angle lies in the second quadrant: tan(r/2) = −tan((360 − r)/2).
    bool flip = negative;
    if (r > 180) {
        r = Turn - r; // exact
        flip = !flip;
    }
    // 0 ≤ r ≤ 180. Past 90° the tangent is the cotangent of what is left to 180°.
    const bool cotangent = r > 90;
    if (cotangent)
        r = 180 - r; // exact
    const SineCosine sc = SeriesSineCosine(HalfDegreesToRadians(r));
    if (cotangent && sc.sine.hi == 0)
        return (Extended(1) / 0).value(); // tan 90°: the division by zero error
    const Wide tan = cotangent ? Divide(sc.cosine, sc.sine) : Divide(sc.sine, sc.cosine);
    const long double value = tan.hi + tan.lo;
    return flip ? -value : value;
}

} // namespace gibomer
