#pragma once
// Texts the tests expect, written here once and built without the core's own code, so that
// a check against them stays a check. The independent models, the core tests, the fuzz
// checks and (through tests/support/ui/ExpectedBoxTexts.h, in the boxes' form) the UI tests all
// read them from here; the program's own copies are core/CalcErrors.cpp, core/BendAllowance.h and ui/pages/MiscPage.cpp.
#include <string>
#include <string_view>

namespace gibomer::test {

// The decimal comma of the Russian locale, the separator most tests type with.
inline constexpr char32_t Comma = U',';

// What follows the quoted field text in the conversion error's message.
inline constexpr std::string_view NotANumberTail = "' is not a valid floating point value";

// The conversion error's message for a field text: the whole text quoted byte for byte.
inline std::string ConversionMessage(std::string_view text)
{
    return "'" + std::string(text) + std::string(NotANumberTail);
}

// The arithmetic's errors.
inline constexpr std::string_view DivisionByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view OverflowMessage = "Floating point overflow";
inline constexpr std::string_view InvalidOperationMessage = "Invalid floating point operation";

// The bend's two notices, shown before its result (the blanks are the program's own).
inline constexpr std::string_view RatioNotice = "И чё - такое бывает???      :)";
inline constexpr std::string_view NegativeArcNotice = "Отрицательный результат! ";

// The notice of the miscellany page's button that does nothing else.
inline constexpr std::string_view IdleButtonNotice = "И нафига Вы ткнули на эту пимпочку?";

} // namespace gibomer::test
