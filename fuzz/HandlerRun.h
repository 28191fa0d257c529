#pragma once
// One calculation of the handler fuzz target run as its button runs it, with a record of
// what it did: the fields it read and in what order, the warnings it showed and after how
// many reads, and how it ended.
#include "CalcErrors.h"
#include "support/core/CalculationModel.h"
#include "support/core/Calculations.h"
#include "FuzzReport.h"
#include "NumberText.h"
#include "support/core/Outcome.h"

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer::fuzz {

struct Notice {
    std::string text;
    std::size_t readsBefore; // how many fields had been read when it was shown
};

struct Run {
    model::CalculationInput input;  // the field texts and the separator as typed
    char32_t separator = U',';      // the same separator, as the readers take it
    std::vector<std::size_t> reads; // field indices in the order they were read
    std::size_t readsReturned = 0;  // the reads that returned a value
    bool readThrew = false;
    std::vector<Notice> notices;
    harness::Outcome outcome = harness::Outcome::Result;
    long double value = 0; // the result's value, before rendering
    std::string result;    // the result text, or the error's message

    std::string Describe() const
    {
        const auto& info = harness::Info(input.calculation);
        std::string out = "calculation " + std::string(info.name) + ", separator " + Escaped(input.separator) + "\n";
        for (std::size_t i = 0; i < input.fields.size(); ++i)
            out += "  " + std::string(info.fields[i]) + " = " + Escaped(input.fields[i]) + "\n";
        out += "read:";
        for (const std::size_t r : reads)
            out += " " + std::string(info.fields[r]);
        out += "\nnotices:";
        for (const Notice& n : notices)
            out += " [" + Escaped(n.text) + " after " + std::to_string(n.readsBefore) + " reads]";
        out += "\noutcome: " + std::string(harness::OutcomeName(outcome)) + " " + Escaped(result);
        if (outcome == harness::Outcome::Result)
            out += " (" + Bits(value) + ")";
        return out;
    }
};

inline void Check(bool condition, const char* what, const Run& run)
{
    if (!condition)
        Fail(what, run.Describe());
}

// Runs the calculation on readers that record each read, and a display that records each
// warning. Only the four calculation errors may end it.
inline void Execute(Run& run)
{
    std::vector<NumberReader> readers;
    for (std::size_t i = 0; i < run.input.fields.size(); ++i) {
        readers.push_back([&run, i] {
            run.reads.push_back(i);
            try {
                const long double value = TextToNumber(run.input.fields[i], run.separator);
                ++run.readsReturned;
                return value;
            } catch (...) {
                run.readThrew = true;
                throw;
            }
        });
    }
    const MessageDisplay show = [&run](std::string_view text) {
        run.notices.push_back({std::string(text), run.reads.size()});
    };
    try {
        const harness::Ending end = harness::RunToEnd(run.input.calculation, readers, show, run.separator);
        run.outcome = end.outcome;
        run.value = end.value;
        run.result = end.text;
    } catch (const CalcError& e) {
        run.result = e.message();
        Check(false, "a calculation error of no known kind", run);
    } catch (const std::exception& e) {
        run.result = e.what();
        Check(false, "an exception that is no calculation error", run);
    } catch (...) {
        Check(false, "something thrown that is no exception at all", run);
    }
}

} // namespace gibomer::fuzz
