/*
 * Turns field text into a deferred parse.
 */
#include "NumberReader.h"

#include "NumberText.h"

#include <utility>

namespace gibomer {

NumberReader TextReader(std::string text, char32_t separator)
{
    // The closure owns its text; each call parses anew and may throw.
    return [text = std::move(text), separator] { return TextToNumber(text, separator); };
}

} // namespace gibomer
