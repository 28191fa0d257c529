#pragma once
// The decimal separator of the user's regional settings: the one character that field
// texts are read with and results are written with. Read at start-up and again when the
// system announces a change of the regional settings; the new value holds from the next
// conversion on (texts already on screen are not rewritten).
#include <QString>

namespace gibomer {

class DecimalSeparator {
public:
    explicit DecimalSeparator(char32_t character = U'.') : character_(character) {}

    // The separator of the system's regional settings.
    static DecimalSeparator FromSystem();

    // The separator for a regional setting's decimal symbol: that character when the text
    // is exactly one character (one code point), the point otherwise.
    static char32_t FromSymbol(const QString& symbol);

    void ReadSystem() { character_ = FromSystem().character_; }
    void Set(char32_t character) { character_ = character; }
    char32_t Get() const { return character_; }

private:
    char32_t character_;
};

} // namespace gibomer
