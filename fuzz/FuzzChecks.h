#pragma once
// Properties both fuzz targets hold the core to, with what they print when one breaks.
#include "CalcErrors.h"
#include "FuzzReport.h"
#include "support/core/NumberModel.h"
#include "NumberText.h"

#include <cmath>
#include <string>
#include <string_view>

namespace gibomer::fuzz {

// The same value to the last bit, the sign of a zero included.
inline bool SameValue(long double a, long double b)
{
    return a == b && std::signbit(a) == std::signbit(b);
}

// A result text must read back (under the same separator) to a value that renders to the
// same text. The one exemption is the smallest-normal text, which by the rendering rules
// reads back below the normal range and so renders as "0". `context()` says where the text
// came from; it is only built when the property breaks.
template <typename Context>
void CheckReadsBack(const std::string& text, char32_t separator, std::string_view separatorUtf8, const Context& context)
{
    long double back = 0;
    try {
        back = TextToNumber(text, separator);
    } catch (const CalcError& e) {
        Fail("a result text does not read back",
             context() + "\nresult " + Escaped(text) + "\nerror " + Escaped(e.message()));
    }
    const std::string again = NumberToText(back, separator);
    if (again != text && !(model::IsSmallestNormalText(text, separatorUtf8) && again == "0"))
        Fail("a result text reads back to a value with another text",
             context() + "\nresult " + Escaped(text) + "\nread back and rendered " + Escaped(again));
}

} // namespace gibomer::fuzz
