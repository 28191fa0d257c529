#include "support/core/NeutralLayerModel.h"

#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace gibomer::model {

namespace {

// A row as the rules give it: decimal bounds (each held as the nearest extended value),
// K as the nearest double.
struct Row {
    long double lower;
    long double upper;
    double k;
};

const std::vector<Row>& Table()
{
    // clang-format off
    static const std::vector<Row> rows = [] {
        const char* const text[20][3] = {
            {"0", "0.15", "0.323"},    {"0.151", "0.25", "0.34"},  {"0.251", "0.35", "0.356"},
            {"0.351", "0.45", "0.367"}, {"0.451", "0.55", "0.379"}, {"0.551", "0.65", "0.389"},
            {"0.651", "0.75", "0.4"},   {"0.751", "0.85", "0.413"}, {"0.851", "1.1", "0.421"},
            {"1.11", "1.35", "0.426"},  {"1.36", "1.75", "0.441"},  {"1.75", "2.5", "0.455"},
            {"2.51", "3.5", "0.463"},   {"3.51", "4.5", "0.469"},   {"4.51", "5.5", "0.477"},
            {"5.51", "6.5", "0.48"},    {"6.51", "7.5", "0.485"},   {"7.51", "8.5", "0.49"},
            {"8.51", "9.5", "0.495"},   {"9.51", "inf", "0.5"},
        };
        std::vector<Row> out;
        for (const auto& row : text)
            out.push_back({std::strtold(row[0], nullptr), std::strtold(row[1], nullptr),
                           std::strtod(row[2], nullptr)});
        return out;
    }();
    // clang-format on
    return rows;
}

} // namespace

std::vector<double> CandidateFactors(double ratio)
{
    const std::vector<Row>& rows = Table();
    const long double r = ratio;
    std::vector<double> found;
    for (const Row& row : rows) {
        if (row.lower <= r && r <= row.upper)
            found = {row.k};
    }
    if (!found.empty())
        return found;
    if (r < 0)
        return {rows.front().k};
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (r > rows[i].upper && r < rows[i + 1].lower)
            return {rows[i].k, rows[i + 1].k};
    }
    throw std::logic_error("the model's table has no place for the ratio " + std::to_string(ratio));
}

} // namespace gibomer::model
