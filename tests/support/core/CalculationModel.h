#pragma once
// The thirteen calculations evaluated a second time, from the written rules and sharing no
// code with the core: the fields read with the number model where they enter the formula,
// every extended step checked (an infinity is the overflow error, a NaN the invalid
// operation), R, S, the ratio, the arc and the dimensions stored as doubles and checked, K
// from the model's own table, the warnings collected, the result rendered by the number
// model. Plain extended arithmetic, so it follows whatever mode the processor is in.
#include "support/core/Calculations.h"
#include "support/core/Outcome.h"

#include <cstddef>
#include <string>
#include <vector>

namespace gibomer::model {

// What a calculation is given: its field texts in reading order and the separator they are
// typed with.
struct CalculationInput {
    harness::Calculation calculation{};
    std::string separator = ",";
    std::vector<std::string> fields;
};

// How the calculation must end by the rules.
struct Expectation {
    harness::Outcome outcome = harness::Outcome::Result;
    std::size_t reads = 0;            // the fields read, the unreadable one included
    std::vector<std::string> notices; // the bend warnings in the order they are shown
    long double value = 0;            // the result to the last bit
    std::string text;                 // the result text, or the error's message
    bool twoFactors = false;          // the ratio lay between two rows of the table
};

// The calculation by the rules. A ratio between two rows of the table may take either
// row's coefficient: `factor` 0 takes the lower row's, 1 the upper row's (the expectation
// then says twoFactors); for any other ratio both give the same.
Expectation Expect(const CalculationInput& input, std::size_t factor = 0);

} // namespace gibomer::model
