#pragma once
// Names of table rows for GoogleTest, which allows only letters, digits and underscores:
// a field text or a purpose spelled out in those, the same in every build, so that a
// failure says which row failed.
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace gibomer::test {

// A byte as two hexadecimal digits, "A5": how every name and report of the tests shows a
// byte it does not spell out (here after an x, in the fuzz targets' reports after \x).
inline void AppendHex(std::string& out, unsigned char byte)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    out += Hex[byte >> 4];
    out += Hex[byte & 0xF];
}

// A field text with every other character spelled out: "7,85" → "7Comma85",
// "-1E5" → "Minus1E5", "" → "Empty"; any other byte as x and its hexadecimal value.
inline std::string TextName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case ',':
            name += "Comma";
            break;
        case '.':
            name += "Point";
            break;
        case '-':
            name += "Minus";
            break;
        case '+':
            name += "Plus";
            break;
        case ' ':
            name += "Blank";
            break;
        default:
            if (byte < 0x80 && std::isalnum(byte)) {
                name += c;
            } else {
                name += 'x';
                AppendHex(name, byte);
            }
        }
    }
    return name;
}

// A purpose in words as one word of capitalised parts: "blanks only" → "BlanksOnly".
// Anything but Latin letters and digits only separates the parts.
inline std::string PurposeName(std::string_view purpose)
{
    std::string name;
    bool startOfWord = true;
    for (const char c : purpose) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80 && std::isalnum(byte)) {
            name += startOfWord ? static_cast<char>(std::toupper(byte)) : c;
            startOfWord = false;
        } else {
            startOfWord = true;
        }
    }
    return name.empty() ? "Unnamed" : name;
}

// GoogleTest's name of a table row's case: the row's own name.
inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

// A row of a table is printed by its name, not by its bytes. A test file that names its rows
// brings this in with `using test::PrintTo;` beside its row types.
template <typename Row>
requires requires(const Row& row)
{
    row.name;
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace gibomer::test
