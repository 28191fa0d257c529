// The size at which the development page shows each drawing: its picture box,
// the drawing fitted into it keeping its proportions (drawings 4 and 5 at their
// own size). The letters and lines of the drawings are sized for these scales.
#pragma once

#include <array>

namespace gibomer::test {

struct ShownSize {
    int width;
    int height;
};

inline constexpr std::array<ShownSize, 9> kShownSizes{{
    {360, 241}, {561, 173}, {601, 183}, {730, 203}, {661, 219},
    {385, 261}, {361, 273}, {417, 254}, {411, 265},
}};

}  // namespace gibomer::test
