#pragma once
// What the handler fuzz target holds a recorded run to: the order of reading, where a
// conversion error may come from, a result text that reads back, and the calculation
// model's outcome, warnings, value and text.
#include "support/core/CalculationModel.h"
#include "FuzzChecks.h"
#include "FuzzReport.h"
#include "HandlerRun.h"
#include "support/core/NumberModel.h"
#include "support/core/Outcome.h"

#include <algorithm>
#include <string>

namespace gibomer::fuzz {

// Order of reading, and where a conversion error may come from.
inline void CheckReads(const Run& run)
{
    using harness::Outcome;
    for (std::size_t i = 0; i < run.reads.size(); ++i)
        Check(run.reads[i] == i, "fields not read in reading order, or read twice", run);
    if (run.outcome == Outcome::Conversion) {
        Check(run.readThrew && !run.reads.empty(), "a conversion error with no unreadable field", run);
        const std::string& text = run.input.fields[run.reads.back()];
        Check(run.result == model::ConversionMessage(text), "the conversion error does not quote the last field read",
              run);
        Check(!model::ReadNumber(text, run.input.separator).accepted, "a conversion error for a field the rules accept",
              run);
    } else {
        Check(!run.readThrew, "an unreadable field that ended in no conversion error", run);
    }
    if (run.outcome == Outcome::Result)
        Check(run.reads.size() == run.input.fields.size(), "a result without reading every field", run);
    Check(run.readsReturned == run.reads.size() - (run.readThrew ? 1 : 0), "a read that neither returned nor threw",
          run);
}

// The result text must read back to a value that renders to the same text.
inline void CheckResultText(const Run& run)
{
    if (run.outcome == harness::Outcome::Result)
        CheckReadsBack(run.result, run.separator, run.input.separator, [&run] { return run.Describe(); });
}

inline bool Matches(const Run& run, const model::Expectation& expected)
{
    const bool sameValue = run.outcome != harness::Outcome::Result || SameValue(run.value, expected.value);
    return run.outcome == expected.outcome && run.reads.size() == expected.reads && run.result == expected.text &&
           sameValue &&
           std::equal(run.notices.begin(), run.notices.end(), expected.notices.begin(), expected.notices.end(),
                      [](const Notice& shown, const std::string& text) { return shown.text == text; });
}

inline std::string Describe(const model::Expectation& expected)
{
    const bool result = expected.outcome == harness::Outcome::Result;
    std::string out = std::string(harness::OutcomeName(expected.outcome)) + " " + Escaped(expected.text) +
                      (result ? " (" + Bits(expected.value) + ")" : "") + " after " + std::to_string(expected.reads) +
                      " reads, notices:";
    for (const std::string& notice : expected.notices)
        out += " [" + Escaped(notice) + "]";
    return out;
}

// The run must be what the model expects, for one of the coefficients the ratio may take;
// the bend warnings come after S is read and before any dimension.
inline void CheckAgainstModel(const Run& run)
{
    for (const Notice& notice : run.notices)
        Check(notice.readsBefore == 2, "a bend warning not between reading S and the dimensions", run);
    const model::Expectation expected = model::Expect(run.input, 0);
    if (Matches(run, expected))
        return;
    std::string details = run.Describe() + "\nexpected: " + Describe(expected);
    if (expected.twoFactors) {
        const model::Expectation other = model::Expect(run.input, 1);
        if (Matches(run, other))
            return;
        details += "\n      or: " + Describe(other);
    }
    Fail("the calculation differs from the rules", details);
}

} // namespace gibomer::fuzz
