// Fuzz target: any bytes as the text of a field, read under the comma, the point and a
// separator of another script (U+066B, two bytes in UTF-8).
//
// For every text and separator:
//  - TextToNumber returns a finite value or throws the conversion error, nothing else;
//  - the error's message quotes the whole text byte for byte;
//  - accepting or rejecting, and the value to the last bit, agree with the plain model of
//    the reading rules (NumberModel.h); for up to 19 significant digits and a decimal
//    exponent within ±27 the value is also the C library's correctly rounded one;
//  - NumberToText of the value agrees with the model's rendering, and that text reads back
//    (under the same separator) to a value that renders to the same text — except for the
//    smallest-normal text, which by the rendering rules reads back below the normal range.
// Inputs of at least ten bytes are also taken as an 80-bit extended value (the first ten
// bytes, little-endian), so that NumberToText meets values no short text produces.
#include "CalcErrors.h"
#include "FuzzChecks.h"
#include "FuzzReport.h"
#include "support/core/NumberModel.h"
#include "NumberText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>

namespace {

using gibomer::fuzz::Bits;
using gibomer::fuzz::Escaped;
using gibomer::fuzz::Fail;
using gibomer::fuzz::SameValue;

struct Separator {
    char32_t character;
    const char* utf8;
};

constexpr Separator Separators[] = {{U',', ","}, {U'.', "."}, {U'\u066B', "\xD9\xAB"}};

std::string Context(std::string_view text, const Separator& separator)
{
    return "separator " + Escaped(separator.utf8) + ", text " + Escaped(text);
}

// NumberToText of the value must match the model, and the text must read back to a value
// that renders to the same text.
void CheckRendering(long double value, const Separator& separator, std::string_view origin)
{
    const std::string text = gibomer::NumberToText(value, separator.character);
    const std::string expected = gibomer::model::RenderNumber(value, separator.utf8);
    if (text != expected)
        Fail("NumberToText differs from the model", std::string(origin) + "\nvalue bits " + Bits(value) + "\ncore  " +
                                                        Escaped(text) + "\nmodel " + Escaped(expected));
    gibomer::fuzz::CheckReadsBack(text, separator.character, separator.utf8, [origin] { return std::string(origin); });
}

void CheckText(std::string_view text, const Separator& separator)
{
    const gibomer::model::Reading model = gibomer::model::ReadNumber(text, separator.utf8);
    long double value = 0;
    try {
        value = gibomer::TextToNumber(text, separator.character);
    } catch (const gibomer::ConversionError& e) {
        if (e.message() != gibomer::model::ConversionMessage(text))
            Fail("the conversion error does not quote the text exactly",
                 Context(text, separator) + "\nmessage " + Escaped(e.message()));
        if (model.accepted)
            Fail("a text the rules accept is rejected",
                 Context(text, separator) + "\nmodel value bits " + Bits(model.value));
        return;
    } catch (const gibomer::CalcError& e) {
        Fail("TextToNumber threw an arithmetic error instead of the conversion error",
             Context(text, separator) + "\nmessage " + Escaped(e.message()));
    } catch (const std::exception& e) {
        Fail("TextToNumber threw something other than the conversion error",
             Context(text, separator) + "\nwhat " + Escaped(e.what()));
    }
    if (!model.accepted)
        Fail("a text the rules reject is accepted", Context(text, separator) + "\nvalue bits " + Bits(value));
    if (!std::isfinite(value))
        Fail("TextToNumber returned a value that is not finite", Context(text, separator));
    if (!SameValue(value, model.value))
        Fail("TextToNumber's value differs from the model",
             Context(text, separator) + "\ncore  " + Bits(value) + "\nmodel " + Bits(model.value));

    // Short decimals: every step but the one power-of-ten step is exact, so the value is the
    // correctly rounded one.
    const std::size_t leadingZeros = model.digits.find_first_not_of('0');
    const std::size_t significant = leadingZeros == std::string::npos ? 0 : model.digits.size() - leadingZeros;
    if (significant > 0 && significant <= 19 && model.decimalExponent >= -27 && model.decimalExponent <= 27) {
        const std::string decimal = model.digits + "e" + std::to_string(model.decimalExponent);
        const long double nearest = std::strtold(decimal.c_str(), nullptr);
        if (std::fabs(value) != nearest)
            Fail("a short decimal is not read as its nearest extended value",
                 Context(text, separator) + "\ncore    " + Bits(value) + "\nnearest " + Bits(nearest));
    }

    CheckRendering(value, separator, Context(text, separator));
}

// The first ten bytes as an extended value, if they encode a finite number in the
// canonical form (the explicit integer bit set exactly for normal numbers).
bool ExtendedFromBytes(const std::uint8_t* data, long double& value)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, data, 8);
    const unsigned exponent = (data[8] | (data[9] << 8)) & 0x7FFF;
    const bool integerBit = (significand >> 63) != 0;
    if (exponent == 0x7FFF || integerBit != (exponent != 0))
        return false;
    std::memset(&value, 0, sizeof value);
    std::memcpy(&value, data, 10);
    return std::isfinite(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const Separator& separator : Separators)
        CheckText(text, separator);

    long double value = 0;
    if (size >= 10 && ExtendedFromBytes(data, value)) {
        for (const Separator& separator : Separators)
            CheckRendering(value, separator, "value bits " + Bits(value));
    }
    return 0;
}
