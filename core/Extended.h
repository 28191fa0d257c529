#pragma once
// The shop's arithmetic: 80-bit extended numbers, every operation rounded to nearest
// (ties to even) and checked on its own, so that the first failing operation of a
// formula decides the error and nothing after it runs. Underflow is silent.
#include <limits>

namespace gibomer {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<long double>::is_iec559);

// A checked extended value. Operators evaluate like the hand formula: left to right,
// ordinary precedence, one rounded operation at a time.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {} // NOLINT: reads like a number
    constexpr long double value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b);

private:
    // Operands are always finite, so an infinite result can only be an overflow.
    static Extended Checked(long double result);
    long double value_ = 0;
};

// Stores an extended value into a double-format quantity: rounds to 53 bits, and a
// magnitude beyond the double range is the overflow error.
double StoreDouble(long double value);

// Puts the floating-point unit into the calculation mode (round to nearest, status
// flags cleared). Called once at start-up and after an arithmetic error.
void EstablishArithmeticMode();

} // namespace gibomer
