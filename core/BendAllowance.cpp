#include "BendAllowance.h"

#include "Extended.h"

#include <limits>

namespace gibomer {

namespace {
constexpr long double None = std::numeric_limits<long double>::infinity();
} // namespace

// The neutral layer's position K (as a share of S) by the ratio R/S. Both bounds belong
// to a row. Decimal bounds are the nearest extended values: no double lies between
// such a bound and its decimal, so the double ratio compares as against the decimal.
// Shop rule for a ratio in no row: a ratio in a gap between two rows takes the
// coefficient of the row below the gap, and a negative ratio takes row 1's.
// clang-format off
const std::array<NeutralLayerRow, 20> NeutralLayerTable{{
    {0.0L, 0.15L, 0.323},   //  1
    {0.151L, 0.25L, 0.34},  //  2
    {0.251L, 0.35L, 0.356}, //  3
    {0.351L, 0.45L, 0.367}, //  4
    {0.451L, 0.55L, 0.379}, //  5
    {0.551L, 0.65L, 0.389}, //  6
    {0.651L, 0.75L, 0.4},   //  7
    {0.751L, 0.85L, 0.413}, //  8
    {0.851L, 1.1L, 0.421},  //  9
    {1.11L, 1.35L, 0.426},  // 10
    {1.36L, 1.75L, 0.441},  // 11
    {1.75L, 2.5L, 0.455},   // 12: 1.75 is in rows 11 and 12, and the later row wins
    {2.51L, 3.5L, 0.463},   // 13
    {3.51L, 4.5L, 0.469},   // 14
    {4.51L, 5.5L, 0.477},   // 15
    {5.51L, 6.5L, 0.48},    // 16
    {6.51L, 7.5L, 0.485},   // 17
    {7.51L, 8.5L, 0.49},    // 18
    {8.51L, 9.5L, 0.495},   // 19
    {9.51L, None, 0.5},     // 20
}};
// clang-format on

NeutralLayerPick PickNeutralLayerRow(double ratio)
{
    const long double r = ratio;
    NeutralLayerPick pick{1, RatioPlace::BelowTable, 0, NeutralLayerTable.front().k};
    for (std::size_t i = 0; i < NeutralLayerTable.size(); ++i) {
        const NeutralLayerRow& row = NeutralLayerTable[i];
        const bool inRow = row.lower <= r && r <= row.upper;
        const bool inGapAbove = r > row.upper; // until a later row claims it
        if (inRow) {
            const std::size_t earlier = pick.place == RatioPlace::InRow ? pick.row : 0;
            pick = {i + 1, RatioPlace::InRow, earlier, row.k};
        } else if (inGapAbove) {
            pick = {i + 1, RatioPlace::InGap, 0, row.k};
        }
    }
    return pick;
}

double NeutralLayerFactor(double ratio)
{
    return PickNeutralLayerRow(ratio).k;
}

// (S × K + R) × 1.57, rounded to a double.
double BendArc(double r, double s, double k)
{
    const Extended arc = (Extended(s) * k + r) * 1.57L;
    return StoreDouble(arc.value());
}

BendOutcome BendStepOutcome(double r, double s, const MessageDisplay& show)
{
    const double ratio = StoreDouble((Extended(r) / s).value());
    if (!(ratio > 0.5))
        show(RatioWarning);
    const NeutralLayerPick pick = PickNeutralLayerRow(ratio);
    const double arc = BendArc(r, s, pick.k);
    if (!(arc > 0))
        show(NegativeArcWarning);
    return {r, s, arc, ratio, pick};
}

double BendStep(double r, double s, const MessageDisplay& show)
{
    return BendStepOutcome(r, s, show).arc;
}

BendOutcome BendStep(const BendFields& bend)
{
    const double r = StoreDouble(bend.radius());
    const double s = StoreDouble(bend.thickness());
    return BendStepOutcome(r, s, bend.show);
}

} // namespace gibomer
