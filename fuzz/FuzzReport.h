#pragma once
// What a fuzz target prints when a property breaks, before it aborts (libFuzzer then keeps
// the input as a crash file). Texts are shown with every byte outside printable ASCII
// escaped, so that NUL, control characters and UTF-8 sequences are visible.
#include "support/core/CaseNames.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace gibomer::fuzz {

inline std::string Escaped(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"') {
            out += c;
        } else {
            out += "\\x";
            test::AppendHex(out, byte);
        }
    }
    return out + "\"";
}

// The ten bytes of an extended value, most significant first.
inline std::string Bits(long double value)
{
    unsigned char bytes[10];
    std::memcpy(bytes, &value, sizeof bytes);
    std::string out;
    for (int i = 9; i >= 0; --i)
        test::AppendHex(out, bytes[i]);
    return out;
}

[[noreturn]] inline void Fail(std::string_view what, std::string_view details)
{
    std::fprintf(stderr, "\n=== PROPERTY BROKEN: %.*s\n%.*s\n", static_cast<int>(what.size()), what.data(),
                 static_cast<int>(details.size()), details.data());
    std::fflush(stderr);
    std::abort();
}

} // namespace gibomer::fuzz
