#include "Extended.h"

#include "CalcErrors.h"

#include <cfenv>
#include <cmath>

namespace gibomer {

Extended Extended::Checked(long double result)
{
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result))
        throw OverflowError();
    return Extended(result);
}

Extended operator/(Extended a, Extended b)
{
    if (b.value_ == 0) {
        if (a.value_ == 0)
            throw InvalidOperationError(); // 0 / 0 has no defined result
        throw DivisionByZeroError();
    }
    return Extended::Checked(a.value_ / b.value_);
}

double StoreDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value))
        throw OverflowError();
    return stored;
}

void EstablishArithmeticMode()
{
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace gibomer
