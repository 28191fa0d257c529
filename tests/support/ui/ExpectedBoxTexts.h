#pragma once
// The expected message texts of tests/support/core/ExpectedTexts.h in the form the boxes show
// them: an error box ends the core's message with a full stop, a notice box shows its text
// as it is. The UI tests take every message from here, never from a literal of their own.
#include "support/core/ExpectedTexts.h"

#include <QString>

#include <string_view>

namespace gibomer::test {

inline QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The error box's text for a core message ending in a letter.
inline QString ErrorBoxText(std::string_view message)
{
    return FromUtf8(message) + u'.';
}

// The error box's text for a field text that does not read as a number.
inline QString ConversionErrorText(const QString& text)
{
    return u'\'' + text + FromUtf8(NotANumberTail) + u'.';
}

inline const QString RatioNoticeText = FromUtf8(RatioNotice);
inline const QString NegativeArcNoticeText = FromUtf8(NegativeArcNotice);
inline const QString IdleButtonNoticeText = FromUtf8(IdleButtonNotice);

} // namespace gibomer::test
