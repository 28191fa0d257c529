// One whole sheet-weight click without the window: five field texts converted, the
// formula, and the result text.
#include "NumberText.h"
#include "StockWeights.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void SheetWeightFromTexts(benchmark::State& state)
{
    const std::string thickness = "0,8", width = "1500", length = "1000", density = "7,85",
                      count = "1";
    for (auto _ : state) {
        using gibomer::TextReader;
        const long double weight = gibomer::SheetWeight(
            TextReader(thickness, U','), TextReader(width, U','), TextReader(length, U','),
            TextReader(density, U','), TextReader(count, U','));
        std::string text = gibomer::NumberToText(weight, U',');
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(SheetWeightFromTexts);

} // namespace

BENCHMARK_MAIN();
