#pragma once
// The neutral-layer table as the shop's rules write it, held apart from the core's own
// table so that the calculation model checks the core's look-up rather than repeating it.
#include <vector>

namespace gibomer::model {

// The coefficients K a ratio R / S may take: K of the last row whose decimal bounds hold
// the ratio; for a ratio in the gap between two rows, K of the rows on either side; for a
// negative ratio, K of the first row.
std::vector<double> CandidateFactors(double ratio);

} // namespace gibomer::model
