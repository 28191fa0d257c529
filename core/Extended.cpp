#include "Extended.h"

#include "CalcErrors.h"

#include <cmath>

namespace gibomer {

void SetArithmeticMode(ArithmeticMode mode)
{
    // The flags go first: loading a control word that unmasks an exception whose flag is
    // still set would raise it at the next instruction.
    const std::uint32_t sse = mode.sse & ~SseStatusFlags;
    asm volatile("fnclex\n\tfldcw %0" : : "m"(mode.x87));
    asm volatile("ldmxcsr %0" : : "m"(sse));
}

void EstablishArithmeticMode()
{
    SetArithmeticMode(CalculationMode);
}

namespace {

// After an arithmetic error the next calculation starts from a clean unit in the
// calculation mode.
template <typename Error> [[noreturn]] void Raise()
{
    EstablishArithmeticMode();
    throw Error();
}

// The operand passes through an empty volatile asm placed after the mode check, so the
// compiler cannot move the operation ahead of the check.
long double Checkpoint(long double operand)
{
    HoldArithmeticMode();
    asm volatile("" : "+t"(operand));
    return operand;
}

} // namespace

Extended Extended::Checked(long double result)
{
    if (std::isnan(result))
        Raise<InvalidOperationError>();
    if (std::isinf(result))
        Raise<OverflowError>();
    return Extended(result);
}

Extended operator+(Extended a, Extended b)
{
    return Extended::Checked(Checkpoint(a.value_) + b.value_);
}

Extended operator-(Extended a, Extended b)
{
    return Extended::Checked(Checkpoint(a.value_) - b.value_);
}

Extended operator*(Extended a, Extended b)
{
    return Extended::Checked(Checkpoint(a.value_) * b.value_);
}

Extended operator/(Extended a, Extended b)
{
    if (b.value_ == 0) {
        if (a.value_ == 0)
            Raise<InvalidOperationError>(); // 0 / 0 has no defined result
        Raise<DivisionByZeroError>();
    }
    return Extended::Checked(Checkpoint(a.value_) / b.value_);
}

double StoreDouble(long double value)
{
    const double stored = static_cast<double>(Checkpoint(value));
    if (std::isinf(stored) && !std::isinf(value))
        Raise<OverflowError>();
    return stored;
}

} // namespace gibomer
