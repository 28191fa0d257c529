#pragma once
// The shop's arithmetic: 80-bit extended numbers, every operation rounded to nearest
// (ties to even) and checked on its own, so that the first failing operation of a
// formula decides the error and nothing after it runs. Underflow is silent.
#include <cstdint>
#include <limits>

namespace gibomer {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the calculations need the x87 80-bit extended format (64-bit significand)");
static_assert(std::numeric_limits<long double>::is_iec559);
#if !defined(__x86_64__)
#error "the arithmetic mode is kept in the x87 and SSE control registers of x86-64"
#endif

// The arithmetic mode as the two control registers hold it.
struct ArithmeticMode {
    std::uint16_t x87 = 0; // the x87 control word
    std::uint32_t sse = 0; // MXCSR without its status flags

    friend bool operator==(const ArithmeticMode&, const ArithmeticMode&) = default;
};

// The calculation mode. x87: every operation rounded to the 64-bit significand
// (precision control 11), to nearest (rounding control 00), every exception masked, so
// that the check after each operation, not a trap, decides the error. SSE: to nearest,
// every exception masked, subnormals kept (neither flush-to-zero nor denormals-are-zero).
inline constexpr ArithmeticMode CalculationMode{0x037F, 0x1F80};

// The status-flag bits of MXCSR, which are no part of the mode.
inline constexpr std::uint32_t SseStatusFlags = 0x3F;

inline ArithmeticMode CurrentArithmeticMode()
{
    ArithmeticMode mode;
    asm volatile("fnstcw %0" : "=m"(mode.x87));
    asm volatile("stmxcsr %0" : "=m"(mode.sse));
    mode.sse &= ~SseStatusFlags;
    return mode;
}

// Loads a mode with every status flag of both units cleared.
void SetArithmeticMode(ArithmeticMode mode);

// Puts the floating-point unit into the calculation mode, status flags cleared. Called at
// start-up and after an arithmetic error.
void EstablishArithmeticMode();

// A library loaded into the process (a printer or graphics driver on Windows, say) may set
// the x87 precision to 53 bits or change the rounding; every operation would then round
// differently, silently. Each operation of a calculation therefore starts here: when
// nothing changed the mode, this is one read of each control register and a comparison.
inline void HoldArithmeticMode()
{
    if (CurrentArithmeticMode() != CalculationMode) [[unlikely]]
        EstablishArithmeticMode();
}

// Runs a stretch of work in the calculation mode and gives the caller's mode back, with
// the status flags cleared, however the stretch ends.
class CalculationModeScope {
public:
    CalculationModeScope() : callers_(CurrentArithmeticMode()) { EstablishArithmeticMode(); }
    ~CalculationModeScope() { SetArithmeticMode(callers_); }
    CalculationModeScope(const CalculationModeScope&) = delete;
    CalculationModeScope& operator=(const CalculationModeScope&) = delete;

private:
    ArithmeticMode callers_;
};

// A checked extended value. Operators evaluate like the hand formula: left to right,
// ordinary precedence, one rounded operation at a time, each in the calculation mode.
class Extended {
public:
    constexpr Extended() = default;
    constexpr Extended(long double value) : value_(value) {} // NOLINT: reads like a number
    constexpr long double value() const { return value_; }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

private:
    // Operands are always finite, so an infinite result can only be an overflow.
    static Extended Checked(long double result);
    long double value_ = 0;
};

// Stores an extended value into a double-format quantity: rounds to 53 bits, and a
// magnitude beyond the double range is the overflow error.
double StoreDouble(long double value);

} // namespace gibomer
