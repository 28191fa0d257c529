#pragma once
// The leading decimal digits of an extended value, worked out with integers alone: no C
// library conversion and no floating-point operation takes part, so the digits are the
// same under any C runtime (glibc, mingw-w64's, Microsoft's) and any arithmetic mode.
#include <string>

namespace gibomer {

struct DecimalDigits {
    std::string digits; // 18 significant digits, the first non-zero
    int exponent = 0;   // of the first digit: the magnitude is d.ddd… × 10^exponent
};

// The magnitude, which must be finite and at least the smallest normal extended value,
// rounded to 18 significant digits to nearest, ties to even.
DecimalDigits EighteenDigits(long double magnitude);

} // namespace gibomer
