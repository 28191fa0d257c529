// One whole sheet-weight click without the window: five field texts converted, the
// formula, and the result text.
#include "NumberText.h"
#include "StockWeights.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr char32_t Comma = U','; // the decimal comma the fields are typed with

void SheetWeightFromTexts(benchmark::State& state)
{
    const std::string thickness = "0,8", width = "1500", length = "1000", density = "7,85", count = "1";
    for (auto _ : state) {
        using gibomer::TextReader;
        const long double weight =
            gibomer::SheetWeight(TextReader(thickness, Comma), TextReader(width, Comma), TextReader(length, Comma),
                                 TextReader(density, Comma), TextReader(count, Comma));
        std::string text = gibomer::NumberToText(weight, Comma);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SheetWeightFromTexts);

} // namespace

BENCHMARK_MAIN();
