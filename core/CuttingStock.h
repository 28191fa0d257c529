#pragma once
// The cut list: which bars to take and how to cut each so that a list of parts is cut with
// the least stock. Every length is in whole millimetres, so that a plan's arithmetic is exact.
//
// A bar of length L loses the trim t at each end (the cut that squares the end included);
// its pieces are cut one after another, a kerf k between two of them. Pieces p1 … pn fit
// when t + p1 + k + p2 + … + k + pn + t ≤ L; what is left, L − 2t − Σp − (n − 1)k, is the
// bar's leftover (it carries the kerf of the cut that frees the last piece).
//
// The plan takes the least stock by length: with one stock length that is the fewest bars.
// It is found by column generation (the linear bound of the cutting-stock problem, with an
// exact integer knapsack for the cutting patterns) and a dive through the linear solutions;
// the bound it is measured against is certified in integer arithmetic from the linear
// problem's dual values (a Lagrangian bound), so "optimal" is a proof, not an estimate.
// Every decision depends only on the job: the same job gives the same plan everywhere.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace gibomer {

using Millimetres = std::int64_t;

// The largest length and count the cut list takes, so that every sum stays far inside 64 bits.
inline constexpr Millimetres LongestCutLength = 1'000'000; // 1 km
inline constexpr int LargestCutCount = 100'000;
inline constexpr std::size_t MostCutPieces = 1'000'000;

struct StockBar {
    Millimetres length = 0;
    std::optional<int> onHand; // how many there are; none: as many as needed
};

struct PartRequest {
    Millimetres length = 0;
    int count = 0;
};

struct CuttingJob {
    std::vector<StockBar> stock;
    std::vector<PartRequest> parts;
    Millimetres kerf = 0;
    Millimetres trim = 0; // at each end of every bar
};

// A job the cut list cannot take: the message says what and where, in the user's words.
class CuttingJobError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One way of cutting a bar, and how many bars are cut that way.
struct CuttingPattern {
    std::size_t stock = 0;           // index into the job's stock
    std::vector<Millimetres> pieces; // the parts' lengths, longest first
    int bars = 0;                    // bars cut this way
    Millimetres leftover = 0;        // of each of these bars
};

struct CuttingPlan {
    std::vector<CuttingPattern> patterns; // by stock, then by pieces, longest first
    Millimetres stockUsed = 0;            // total length of the bars taken
    Millimetres partsLength = 0;          // total length of the parts
    // No plan takes less stock than this, by length; a total that bars of the stock can make.
    Millimetres bound = 0;

    bool Optimal() const { return stockUsed <= bound; }
    Millimetres Waste() const { return stockUsed - partsLength; }
    int Bars() const;
    int Bars(std::size_t stock) const;
};

// What a long search reports, and how it is stopped. Both may be left empty.
struct CuttingControl {
    const std::atomic<bool>* cancel = nullptr;        // polled; set: the best plan so far is returned
    std::function<void(const CuttingPlan&)> progress; // each better plan or bound, as found
};

// The plan for a job. Throws CuttingJobError for a job it cannot take (a length that is not
// positive, a part that fits no bar, stock on hand that is not enough for the parts).
CuttingPlan PlanCutting(const CuttingJob& job, const CuttingControl& control = {});

// First fit decreasing, the usual hand method: the longest part first, into the first bar it
// fits, a new bar (the longest there is) when it fits none; then each bar is moved to the
// shortest stock length that holds its pieces. Its bound is the length bound alone (the
// parts' widths against the bars' capacities); it is the yardstick the search is measured by.
CuttingPlan FirstFitDecreasing(const CuttingJob& job);

// The job's own checks, as PlanCutting makes them.
void CheckCuttingJob(const CuttingJob& job);

} // namespace gibomer
