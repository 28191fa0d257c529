#pragma once
// The developed length of one 90° bend: K from the neutral-layer table by R/S, then
// arc = (S × K + R) × 1.57.
#include "NumberReader.h"

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

namespace gibomer {

// Shows a text and returns when the user has dismissed it.
using MessageDisplay = std::function<void(std::string_view)>;

inline constexpr std::string_view RatioWarning = "И чё - такое бывает???      :)";
inline constexpr std::string_view NegativeArcWarning = "Отрицательный результат! ";

struct NeutralLayerRow {
    long double lower; // inclusive; decimal bounds as the nearest extended value
    long double upper; // inclusive; the last row has none (infinity)
    double k;
};

extern const std::array<NeutralLayerRow, 20> NeutralLayerTable;

// Where a ratio stands in NeutralLayerTable.
enum class RatioPlace {
    InRow,      // between a row's bounds, both included
    InGap,      // above a row's upper bound and below the next row's lower bound
    BelowTable, // below row 1's lower bound: a negative ratio
};

// The row whose K a ratio takes, and why.
struct NeutralLayerPick {
    std::size_t row = 1; // 1 to 20, the table's own numbering
    RatioPlace place = RatioPlace::InRow;
    std::size_t alsoInRow = 0; // an earlier row that holds the ratio too (1.75: row 11), or 0
    double k = 0;
};

// The row NeutralLayerFactor takes its K from.
NeutralLayerPick PickNeutralLayerRow(double ratio);
double NeutralLayerFactor(double ratio);
double BendArc(double r, double s, double k);
double BendStep(double r, double s, const MessageDisplay& show);

// The bend panel's inputs: R and S, read in that order, and where warnings go.
struct BendFields {
    NumberReader radius;
    NumberReader thickness;
    MessageDisplay show;
};

struct BendOutcome {
    double r;
    double s;
    double arc;
    double ratio{};                  // R / S as a double, as the step computed it
    NeutralLayerPick neutralLayer{}; // the row and K the arc was computed with
};

// The whole bend step on R and S, with the ratio and the row it took K from.
BendOutcome BendStepOutcome(double r, double s, const MessageDisplay& show);

// Reads R, then S (each held as a double), then runs the bend step.
BendOutcome BendStep(const BendFields& bend);

} // namespace gibomer
