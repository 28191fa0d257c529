#pragma once
// The reading order of every calculation, as the core tests and the window tests check it:
// each field starts with a text of its own that is no number, and the fields are repaired
// one at a time in reading order. Each click before the last must then end in the
// conversion error quoting the next field's text, and the last one in a result. Two fields
// read the other way round show at once, even where their values commute and every value
// example passes.
#include "support/core/Calculations.h"

#include <string>
#include <string_view>
#include <vector>

namespace gibomer::test {

struct ReadingOrderPlan {
    harness::Calculation calculation;
    // A readable text per field in reading order: whole numbers, read alike under either
    // separator, and R = S = 2 for the developments, which shows no warning.
    std::vector<std::string> readable;
    // The first fields' texts with which a step overflows before the field after them is
    // read; that field and all after it hold their unreadable texts, and the overflow wins.
    std::vector<std::string> overflowing;
};

// The unreadable text of a field, naming the field so that a wrong quote says whose it is.
inline std::string UnreadableText(std::string_view field)
{
    return "no " + std::string(field);
}

inline const std::vector<ReadingOrderPlan>& ReadingOrderPlans()
{
    using harness::Calculation;
    // 1E2500 times 1E2500 is past the extended range; 1E400 is past the double range in
    // which R, S and the dimensions of a development are held.
    // clang-format off
    static const std::vector<ReadingOrderPlan> plans{
        {Calculation::Sheet, {"2", "1000", "2000", "8", "3"}, {"1E2500", "1E2500"}},  // T × 0,1 × W
        {Calculation::Bar, {"1000", "20", "8", "2"}, {"1E2500", "1E2500"}},          // L × 0,1 × 3,14 × D
        {Calculation::HexBar, {"20", "1000", "8", "2"}, {"1E2500"}},                 // S × … × S
        {Calculation::Pipe, {"1000", "100", "90", "8", "2"}, {"1000", "1E2500"}},    // D × … × D
        {Calculation::Arc, {"2", "2"}, {"1E400"}},                                   // R as a double
        {Calculation::OneBend, {"2", "2", "50", "30"}, {"2", "2", "1E400"}},         // each dimension
        {Calculation::Channel, {"2", "2", "40", "20"}, {"2", "2", "1E400"}},         // as a double
        {Calculation::Offset, {"2", "2", "100", "40", "30"}, {"2", "2", "100", "1E400"}},
        {Calculation::ThreeBend, {"2", "2", "100", "40", "30", "20"}, {"2", "2", "100", "40", "1E400"}},
        {Calculation::Hat, {"2", "2", "100", "40", "30"}, {"2", "2", "1E400"}},
        {Calculation::Box1, {"2", "2", "100", "60"}, {"2", "2", "1E400"}},
        {Calculation::Box2, {"2", "2", "100", "60", "20"}, {"2", "2", "100", "1E400"}},
        {Calculation::Ring, {"2", "2", "100", "2"}, {"2", "2", "1E400"}},
    };
    // clang-format on
    return plans;
}

} // namespace gibomer::test
