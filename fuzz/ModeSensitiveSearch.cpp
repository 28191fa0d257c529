// Not a fuzz target: a search for shop-like inputs whose result digits change when the
// arithmetic runs in another mode than the calculation mode (x87 precision at 24 or 53
// bits, or another rounding direction). It evaluates the test harness's model of the
// calculations, which is plain extended arithmetic and so follows whatever mode the
// processor is in, as the core did before it held its mode. The inputs it prints are the
// rows of tests/core/ArithmeticModeTest.cpp.
//
// Usage: mode_sensitive_search [SAMPLES [SEED]]   (defaults 200000 and 1)
//        mode_sensitive_search CALCULATION FIELD...  (one case, e.g. Pipe 3231 452 440,4 9 884)
#include "support/core/CalculationModel.h"
#include "support/core/Calculations.h"
#include "support/core/DisturbedModes.h"
#include "Extended.h"
#include "support/core/NumberModel.h"
#include "support/core/Outcome.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using gibomer::harness::Calculation;
using gibomer::harness::Outcome;
using gibomer::model::CalculationInput;

// Each disturbs one thing: the x87 precision, or the rounding direction of both units.
const auto& OtherModes = gibomer::harness::DisturbedModes;

// A shop-like number: up to four integer digits and up to two decimals.
std::string ShopNumber(std::mt19937_64& random, int largest, int decimals)
{
    std::uniform_int_distribution<int> whole(1, largest);
    std::uniform_int_distribution<int> places(0, decimals);
    std::string text = std::to_string(whole(random));
    const int count = places(random);
    if (count > 0) {
        std::uniform_int_distribution<int> digit(0, 9);
        text += ',';
        for (int i = 0; i < count; ++i)
            text += static_cast<char>('0' + digit(random));
    }
    return text;
}

std::vector<std::string> Fields(Calculation calculation, std::mt19937_64& random)
{
    static const char* const Densities[] = {"7,85", "2,67", "2,73", "2,8", "8,4",  "9",   "8,3",
                                            "8,5",  "4,6",  "1,15", "1,8", "1,75", "1,9", "2"};
    std::uniform_int_distribution<std::size_t> density(0, std::size(Densities) - 1);
    std::vector<std::string> fields;
    for (const std::string_view name : gibomer::harness::Info(calculation).fields) {
        if (name == "rho")
            fields.emplace_back(Densities[density(random)]);
        else if (name == "N")
            fields.push_back(ShopNumber(random, 1000, 0));
        else if (name == "R" || name == "S" || name == "T")
            fields.push_back(ShopNumber(random, 20, 1));
        else
            fields.push_back(ShopNumber(random, 4000, 2));
    }
    return fields;
}

// The result text of the model, evaluated in the given mode and rendered in the
// calculation mode; empty when the calculation ends in an error.
std::string ModelText(const CalculationInput& input, gibomer::ArithmeticMode mode)
{
    gibomer::SetArithmeticMode(mode);
    const gibomer::model::Expectation expected = gibomer::model::Expect(input);
    gibomer::EstablishArithmeticMode();
    if (expected.outcome != Outcome::Result)
        return {};
    return gibomer::model::RenderNumber(expected.value, input.separator);
}

// One case in every mode, one line each.
int ShowOneCase(std::string_view name, std::vector<std::string> fields)
{
    const auto& all = gibomer::harness::Calculations();
    const auto found = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.name == name; });
    if (found == all.end() || found->fields.size() != fields.size()) {
        std::fprintf(stderr, "no such calculation, or not its number of fields\n");
        return 2;
    }
    CalculationInput input;
    input.calculation = static_cast<Calculation>(found - all.begin());
    input.fields = std::move(fields);
    std::printf("calculation mode: \"%s\"\n", ModelText(input, gibomer::CalculationMode).c_str());
    for (const auto& other : OtherModes)
        std::printf("%s: \"%s\"\n", other.name, ModelText(input, other.mode).c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    gibomer::EstablishArithmeticMode();
    if (argc > 1 && (argv[1][0] < '0' || argv[1][0] > '9'))
        return ShowOneCase(argv[1], std::vector<std::string>(argv + 2, argv + argc));
    const long samples = argc > 1 ? std::atol(argv[1]) : 200000;
    std::mt19937_64 random(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const std::size_t calculations = gibomer::harness::Calculations().size();
    std::vector<long> changed(calculations * std::size(OtherModes));
    for (long i = 0; i < samples; ++i) {
        CalculationInput input;
        input.calculation = static_cast<Calculation>(static_cast<std::size_t>(i) % calculations);
        input.fields = Fields(input.calculation, random);
        const std::string right = ModelText(input, gibomer::CalculationMode);
        if (right.empty())
            continue;
        std::string line;
        for (std::size_t m = 0; m < std::size(OtherModes); ++m) {
            const std::string other = ModelText(input, OtherModes[m].mode);
            if (other != right) {
                ++changed[static_cast<std::size_t>(input.calculation) * std::size(OtherModes) + m];
                line += std::string("  ") + OtherModes[m].name + ": " + other;
            }
        }
        // Only what the shop would notice: a change at 53 bits or in the rounding.
        if (line.find("Precision53Bits") == std::string::npos && line.find("Rounding") == std::string::npos)
            continue;
        std::printf("%s", std::string(gibomer::harness::Info(input.calculation).name).c_str());
        for (const std::string& field : input.fields)
            std::printf(" \"%s\"", field.c_str());
        std::printf("  -> \"%s\"%s\n", right.c_str(), line.c_str());
    }
    std::printf("\nchanged results per calculation and mode, of %ld samples:\n", samples);
    for (std::size_t c = 0; c < calculations; ++c) {
        std::printf("%-10s", std::string(gibomer::harness::Calculations()[c].name).c_str());
        for (std::size_t m = 0; m < std::size(OtherModes); ++m)
            std::printf("  %s %ld", OtherModes[m].name, changed[c * std::size(OtherModes) + m]);
        std::printf("\n");
    }
    return 0;
}
