#pragma once
// The modes one change of the processor's settings leaves a calculation in: the x87
// precision lowered to 24 or 53 bits, or the rounding direction of both units changed.
// The search for the inputs whose digits depend on the mode tries each, and the tests of
// the held mode start their calculations in each.
#include "Extended.h"

namespace gibomer::harness {

struct DisturbedMode {
    const char* name;
    ArithmeticMode mode;
};

// clang-format off
inline constexpr DisturbedMode DisturbedModes[] = {
    {"Precision24Bits", {0x007F, 0x1F80}},
    {"Precision53Bits", {0x027F, 0x1F80}},
    {"RoundingDownward", {0x077F, 0x3F80}},
    {"RoundingUpward", {0x0B7F, 0x5F80}},
    {"RoundingTowardZero", {0x0F7F, 0x7F80}},
};
// clang-format on

} // namespace gibomer::harness
