#pragma once
// A value written to a fixed number of decimals (kilograms to the gram, metres to the
// millimetre, roubles to the kopeck), rounded once, half away from zero, from the exact
// value the extended format holds. The rounding is done on the value's own bits with
// integers alone (its 64-bit significand times 10^decimals, shifted by its binary exponent,
// the bits shifted out compared with one half): no floating-point operation and no C library
// conversion takes part, so every platform writes the same digits for the same value.
#include <string>

namespace gibomer {

// Decimals from 0 to 4; the decimal separator given; trailing zeros kept ("12,200"); no sign
// where the rounded value is zero. A magnitude of 2^63 (about 9.2 × 10^18) or more has no
// fraction to round and is written as every result is (NumberToText).
std::string RoundedText(long double value, int decimals, char32_t separator);

} // namespace gibomer
