#pragma once
// Field texts as a button reads them (TextToNumber with the decimal comma), each read
// recorded by the field's name: the tests of a calculation's reading order use it.
#include "support/core/ExpectedTexts.h"
#include "NumberReader.h"
#include "NumberText.h"

#include <string>
#include <utility>
#include <vector>

namespace gibomer::test {

class Fields {
public:
    NumberReader operator()(std::string name, std::string text)
    {
        return [this, name = std::move(name), text = std::move(text)] {
            read.push_back(name);
            return TextToNumber(text, Comma);
        };
    }
    std::vector<std::string> read;
};

} // namespace gibomer::test
