#pragma once
// Names of table rows for GoogleTest, which allows only letters, digits and underscores:
// a field text or a purpose spelled out in those, the same in every build, so that a
// failure says which row failed.
#include <cctype>
#include <ostream>
#include <string>
#include <string_view>

namespace gibomer::test {

// A field text with every other character spelled out: "7,85" → "7Comma85",
// "-1E5" → "Minus1E5", "" → "Empty"; any other byte as x and its hexadecimal value.
inline std::string TextName(std::string_view text)
{
    if (text.empty())
        return "Empty";
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case ',': name += "Comma"; break;
        case '.': name += "Point"; break;
        case '-': name += "Minus"; break;
        case '+': name += "Plus"; break;
        case ' ': name += "Blank"; break;
        default:
            if (byte < 0x80 && std::isalnum(byte)) {
                name += c;
            } else {
                name += 'x';
                name += Hex[byte >> 4];
                name += Hex[byte & 0xF];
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
    requires requires(const Row& row) { row.name; }
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace gibomer::test
