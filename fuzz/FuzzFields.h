#pragma once
// A fuzz input's field texts as a handler reads them: each read recorded by the field's
// index, and whether the last read threw, so that a target can hold the reading order and
// the error to what the page promises.
#include "FuzzReport.h"
#include "NumberReader.h"
#include "NumberText.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gibomer::fuzz {

struct Fields {
    std::vector<std::string> texts;
    char32_t separator = U',';
    std::vector<std::size_t> reads; // indices in the order read
    bool lastReadThrew = false;

    NumberReader Reader(std::size_t index)
    {
        return [this, index] {
            reads.push_back(index);
            lastReadThrew = true;
            const long double value = TextToNumber(texts[index], separator);
            lastReadThrew = false;
            return value;
        };
    }

    // Each field's text and the order the fields were read in, for a report.
    std::string Described() const
    {
        std::string out;
        for (const std::string& text : texts)
            out += "  field " + Escaped(text) + "\n";
        out += "read:";
        for (const std::size_t r : reads)
            out += " " + std::to_string(r);
        return out;
    }
};

} // namespace gibomer::fuzz
