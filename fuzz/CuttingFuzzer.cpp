// Fuzz target: the cut list on small jobs, checked against trying every way.
//
// Input: byte 0 the kerf (modulo 8), byte 1 the trim (modulo 10), byte 2 the number of stock
// lengths (1 to 3); then per stock length two bytes, its length (40 + byte) and how many are
// on hand (a byte below 128 is as many as needed, otherwise 0 to 3); the rest in pairs, a
// part's length (1 + byte) and count (1 to 4), up to ten pieces in all.
//
// Every run must end in a plan or in a job error, and:
//  - the plan cuts every part exactly as often as asked, every bar's pieces, kerfs and trims
//    fit it, no more bars are taken than there are, the waste adds up;
//  - the plan is no shorter than the least stock found by trying every way, and its bound
//    no longer; where it says optimal, it takes exactly that least stock;
//  - a job error for want of stock comes only where trying every way finds no plan either.
#include "support/core/CuttingChecks.h"
#include "CuttingStock.h"
#include "FuzzReport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using namespace gibomer;

CuttingJob JobOf(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 0;
    const auto next = [&]() -> unsigned { return at < size ? data[at++] : 0u; };
    CuttingJob job;
    job.kerf = next() % 8;
    job.trim = next() % 10;
    const unsigned lengths = 1 + next() % 3;
    for (unsigned k = 0; k < lengths; ++k) {
        const Millimetres length = 40 + next();
        const unsigned onHand = next();
        job.stock.push_back({length, onHand < 128 ? std::nullopt : std::optional<int>(static_cast<int>(onHand % 4))});
    }
    int pieces = 0;
    while (at + 1 < size && pieces < 10) {
        const Millimetres length = 1 + next();
        const int count = std::min(1 + static_cast<int>(next() % 4), 10 - pieces);
        job.parts.push_back({length, count});
        pieces += count;
    }
    return job;
}

std::string Describe(const CuttingJob& job)
{
    std::string out = "kerf " + std::to_string(job.kerf) + ", trim " + std::to_string(job.trim) + "\n";
    for (const StockBar& bar : job.stock)
        out += "  stock " + std::to_string(bar.length) +
               (bar.onHand ? " × " + std::to_string(*bar.onHand) : std::string(" unlimited")) + "\n";
    for (const PartRequest& part : job.parts)
        out += "  part " + std::to_string(part.length) + " × " + std::to_string(part.count) + "\n";
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CuttingJob job = JobOf(data, size);
    try {
        CheckCuttingJob(job);
    } catch (const CuttingJobError&) {
        return 0; // a job the checks refuse before any search; the core tests hold their words
    }
    const std::optional<Millimetres> least = test::LeastStockByTrying(job);
    CuttingPlan plan;
    try {
        plan = PlanCutting(job);
    } catch (const CuttingJobError& error) {
        if (least)
            fuzz::Fail("a job error where a plan exists",
                       Describe(job) + "error " + error.what() + "\nleast stock " + std::to_string(*least));
        return 0;
    }
    if (!least)
        fuzz::Fail("a plan where trying every way finds none", Describe(job));
    const std::string fault = test::PlanFault(job, plan);
    if (!fault.empty())
        fuzz::Fail(fault, Describe(job));
    const std::string numbers = "plan " + std::to_string(plan.stockUsed) + ", bound " + std::to_string(plan.bound) +
                                ", least " + std::to_string(*least);
    if (plan.stockUsed < *least)
        fuzz::Fail("a plan shorter than the least stock", Describe(job) + numbers);
    if (plan.bound > *least)
        fuzz::Fail("a bound above the least stock", Describe(job) + numbers);
    if (plan.Optimal() && plan.stockUsed != *least)
        fuzz::Fail("optimal claimed for a plan longer than the least stock", Describe(job) + numbers);
    return 0;
}
