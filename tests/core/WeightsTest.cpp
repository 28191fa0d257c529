// Material densities and the four stock weights: results, reading order, first error.
#include "CalcErrors.h"
#include "support/core/Calculations.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "support/core/RecordedFields.h"
#include "MaterialDensities.h"
#include "NumberText.h"
#include "StockWeights.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {
namespace {

using test::PrintTo;

using harness::Calculation;
using test::Comma;

using test::Fields;

struct DensityCase {
    const char* option;
    const char* caption;
    const char* commaText;
    const char* pointText;
};

void PrintTo(const DensityCase& c, std::ostream* out)
{
    *out << c.option;
}

class DensityRows : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityRows, RenderTheirDecimalUnderBothSeparators)
{
    const MaterialDensity* row = FindMaterial(GetParam().option);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->caption, GetParam().caption);
    EXPECT_EQ(DensityText(*row, Comma), GetParam().commaText);
    EXPECT_EQ(DensityText(*row, PointSeparator), GetParam().pointText);
    // The rendered text reads back as the very same extended value.
    EXPECT_EQ(TextToNumber(GetParam().commaText, Comma), row->density);
}

// Written out here on purpose rather than read from MaterialDensities: an independent
// transcription of the shop's density list, so that a slip in the table is caught.
// clang-format off
INSTANTIATE_TEST_SUITE_P(AllFifteen, DensityRows, testing::Values(
    DensityCase{"RadioButton1", "Сталь", "7,85", "7.85"},
    DensityCase{"RadioButton2", "АМг6", "2,67", "2.67"},
    DensityCase{"RadioButton3", "АМц", "2,73", "2.73"},
    DensityCase{"RadioButton4", "Д16", "2,8", "2.8"},
    DensityCase{"RadioButton5", "БрКМц", "8,4", "8.4"},
    DensityCase{"RadioButton6", "Медь", "9", "9"},
    DensityCase{"RadioButton7", "Л63", "8,3", "8.3"},
    DensityCase{"RadioButton8", "ЛС 59-1", "8,5", "8.5"},
    DensityCase{"RadioButton9", "Титан", "4,6", "4.6"},
    DensityCase{"RadioButton10", "Капралон", "1,15", "1.15"},
    DensityCase{"RadioButton11", "Фторопласт", "1,8", "1.8"},
    DensityCase{"RadioButton12", "СТЭФ", "1,75", "1.75"},
    DensityCase{"RadioButton13", "КАСТ", "1,8", "1.8"},
    DensityCase{"RadioButton14", "СТЭТ", "1,9", "1.9"},
    DensityCase{"RadioButton16", "Резина", "2", "2"}),
    [](const auto& row) { return std::string(row.param.option); });
// clang-format on

TEST(MaterialDensities, OrderDefaultAndUnknownOptions)
{
    EXPECT_EQ(MaterialDensities.front().option, "RadioButton1");
    EXPECT_EQ(MaterialDensities.back().option, "RadioButton16");
    EXPECT_EQ(FindMaterial("RadioButton15"), nullptr); // the numbering skips 15
    // Steel's density, in the separator in force: readable under either.
    EXPECT_EQ(DefaultDensityText(Comma), "7,85");
    EXPECT_EQ(DefaultDensityText(PointSeparator), "7.85");
    // Exactly what checking steel writes, under any separator (the Arabic one is two bytes).
    for (const char32_t separator : {Comma, PointSeparator, U'\u066B'})
        EXPECT_EQ(DefaultDensityText(separator), DensityText(MaterialDensities.front(), separator));
}

// One weight calculation from field texts, in the calculation's reading order.
struct WeightCase {
    const char* name;
    Calculation stock;
    std::vector<std::string> texts;
    const char* result;
};

// The weight as its button calculates it, each field recorded by its name when it is read.
long double Weigh(Calculation stock, Fields& f, const std::vector<std::string>& t)
{
    const std::vector<std::string_view>& names = harness::Info(stock).fields;
    std::vector<NumberReader> readers;
    for (std::size_t i = 0; i < names.size(); ++i)
        readers.push_back(f(std::string(names[i]), t.at(i)));
    return harness::CalculateValue(stock, readers, MessageDisplay());
}

class Weights : public testing::TestWithParam<WeightCase> {};

TEST_P(Weights, RenderExactly)
{
    Fields fields;
    EXPECT_EQ(NumberToText(Weigh(GetParam().stock, fields, GetParam().texts), Comma), GetParam().result);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, Weights, testing::Values(
    WeightCase{"Sheet", Calculation::Sheet, {"1", "1000", "1000", "7,85", "1"}, "7,85"},
    WeightCase{"SheetFractionalCount", Calculation::Sheet, {"1", "1000", "1000", "7,85", "2,5"}, "19,625"},
    // In double arithmetic this sheet gives 9,42000000000001.
    WeightCase{"SheetNeedsExtended", Calculation::Sheet, {"0,8", "1500", "1000", "7,85", "1"}, "9,42"},
    WeightCase{"SheetTypedDensity", Calculation::Sheet, {"10", "100", "100", "1", "1"}, "0,1"},
    WeightCase{"BarWithShopPi", Calculation::Bar, {"1000", "20", "7,85", "1"}, "2,4649"},
    WeightCase{"HexBar", Calculation::HexBar, {"10", "1000", "7,85", "1"}, "0,67981"},
    WeightCase{"Pipe", Calculation::Pipe, {"1000", "20", "10", "7,85", "1"}, "1,848675"},
    WeightCase{"PipeDiametersSwapped", Calculation::Pipe, {"1000", "10", "20", "7,85", "1"}, "-1,848675"},
    WeightCase{"PipeEqualDiameters", Calculation::Pipe, {"1000", "20", "20", "7,85", "1"}, "0"},
    WeightCase{"ZeroCountNegativeSize", Calculation::Sheet, {"-1", "1000", "1000", "7,85", "0"}, "0"},
    WeightCase{"ZeroCountBar", Calculation::Bar, {"-5", "20", "7,85", "0"}, "0"},
    WeightCase{"TinyUnderflowsToZero", Calculation::Sheet, {"1E-4000", "1E-4000", "1", "1", "1"}, "0"}),
    test::RowName);
// clang-format on

TEST(Weights, PointSeparator)
{
    constexpr char32_t Point = PointSeparator;
    EXPECT_EQ(NumberToText(SheetWeight(TextReader("0.8", Point), TextReader("1500", Point), TextReader("1000", Point),
                                       TextReader("7.85", Point), TextReader("1", Point)),
                           Point),
              "9.42");
    // The initial "7,85" is no number under the point.
    EXPECT_THROW(SheetWeight(TextReader("1", Point), TextReader("1", Point), TextReader("1", Point),
                             TextReader("7,85", Point), TextReader("1", Point)),
                 ConversionError);
}

// The first failure in reading order ends the calculation; later fields are never read.
struct FailureCase {
    const char* name;
    Calculation stock;
    std::vector<std::string> texts;
    std::string message;
    std::vector<std::string> read;
};

class WeightFailures : public testing::TestWithParam<FailureCase> {};

TEST_P(WeightFailures, StopAtTheFirstFailingStep)
{
    Fields fields;
    try {
        Weigh(GetParam().stock, fields, GetParam().texts);
        ADD_FAILURE() << "no error";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.message(), GetParam().message);
    }
    EXPECT_EQ(fields.read, GetParam().read);
}

const std::string EmptyText = test::ConversionMessage("");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Order, WeightFailures, testing::Values(
    FailureCase{"BarAllEmptyReadsLengthFirst", Calculation::Bar, {"", "", "7,85", "1"}, EmptyText, {"L"}},
    FailureCase{"BarLengthBeforeDiameter", Calculation::Bar, {"abc", "", "7,85", "1"},
                test::ConversionMessage("abc"), {"L"}},
    FailureCase{"PipeLengthFirst", Calculation::Pipe, {"x", "", "", "7,85", "1"},
                test::ConversionMessage("x"), {"L"}},
    FailureCase{"SheetEmptyThickness", Calculation::Sheet, {"", "1000", "1000", "7,85", "1"}, EmptyText, {"T"}},
    FailureCase{"SheetEmptyCount", Calculation::Sheet, {"1", "1", "1", "7,85", ""}, EmptyText,
                {"T", "W", "L", "rho", "N"}},
    // The overflow of T × 0.1 × W happens before the length is read.
    FailureCase{"SheetOverflowBeforeEmptyLength", Calculation::Sheet, {"1E3000", "1E3000", "", "7,85", "1"},
                std::string(test::OverflowMessage), {"T", "W"}},
    FailureCase{"HexOverflowBeforeLength", Calculation::HexBar, {"1E2500", "", "7,85", "1"},
                std::string(test::OverflowMessage), {"S"}},
    FailureCase{"PipeOuterOverflowBeforeInner", Calculation::Pipe, {"1", "1E2500", "", "7,85", "1"},
                std::string(test::OverflowMessage), {"L", "D"}}),
    test::RowName);
// clang-format on

} // namespace
} // namespace gibomer
