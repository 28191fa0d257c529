// Material densities and the four stock weights: results, reading order, first error.
#include "CalcErrors.h"
#include "MaterialDensities.h"
#include "NumberText.h"
#include "StockWeights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gibomer {
namespace {

constexpr char32_t Comma = U',';

// Field texts read through TextReader, with every read recorded by the field's name.
class Fields {
public:
    NumberReader operator()(std::string name, std::string text)
    {
        return [this, name = std::move(name), text = std::move(text)] {
            read.push_back(name);
            return TextToNumber(text, Comma);
        };
    }
    std::vector<std::string> read;
};

struct DensityCase {
    const char* option;
    const char* caption;
    const char* commaText;
    const char* pointText;
};

class DensityRows : public testing::TestWithParam<DensityCase> {};

TEST_P(DensityRows, RenderTheirDecimalUnderBothSeparators)
{
    const MaterialDensity* row = FindMaterial(GetParam().option);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->caption, GetParam().caption);
    EXPECT_EQ(DensityText(*row, U','), GetParam().commaText);
    EXPECT_EQ(DensityText(*row, U'.'), GetParam().pointText);
    // The rendered text reads back as the very same extended value.
    EXPECT_EQ(TextToNumber(GetParam().commaText, U','), row->density);
}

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
    DensityCase{"RadioButton16", "Резина", "2", "2"}));

TEST(MaterialDensities, OrderDefaultAndUnknownOptions)
{
    EXPECT_EQ(MaterialDensities.front().option, "RadioButton1");
    EXPECT_EQ(MaterialDensities.back().option, "RadioButton16");
    EXPECT_EQ(FindMaterial("RadioButton15"), nullptr); // the numbering skips 15
    EXPECT_EQ(DefaultDensityText, "7,85");
    EXPECT_EQ(DensityText(MaterialDensities.front(), U','), DefaultDensityText);
}

enum class Stock { Sheet, Bar, HexBar, Pipe };

// One weight calculation from field texts, in the calculation's reading order.
struct WeightCase {
    const char* name;
    Stock stock;
    std::vector<std::string> texts;
    const char* result;
};

long double Weigh(Stock stock, Fields& f, const std::vector<std::string>& t)
{
    switch (stock) {
    case Stock::Sheet:
        return SheetWeight(f("T", t[0]), f("W", t[1]), f("L", t[2]), f("rho", t[3]), f("N", t[4]));
    case Stock::Bar:
        return BarWeight(f("L", t[0]), f("D", t[1]), f("rho", t[2]), f("N", t[3]));
    case Stock::HexBar:
        return HexBarWeight(f("S", t[0]), f("L", t[1]), f("rho", t[2]), f("N", t[3]));
    case Stock::Pipe:
        return PipeWeight(f("L", t[0]), f("D", t[1]), f("d", t[2]), f("rho", t[3]), f("N", t[4]));
    }
    return 0;
}

class Weights : public testing::TestWithParam<WeightCase> {};

TEST_P(Weights, RenderExactly)
{
    Fields fields;
    EXPECT_EQ(NumberToText(Weigh(GetParam().stock, fields, GetParam().texts), Comma),
              GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Examples, Weights, testing::Values(
    WeightCase{"Sheet", Stock::Sheet, {"1", "1000", "1000", "7,85", "1"}, "7,85"},
    WeightCase{"SheetFractionalCount", Stock::Sheet, {"1", "1000", "1000", "7,85", "2,5"}, "19,625"},
    // In double arithmetic this sheet gives 9,42000000000001.
    WeightCase{"SheetNeedsExtended", Stock::Sheet, {"0,8", "1500", "1000", "7,85", "1"}, "9,42"},
    WeightCase{"SheetTypedDensity", Stock::Sheet, {"10", "100", "100", "1", "1"}, "0,1"},
    WeightCase{"BarWithShopPi", Stock::Bar, {"1000", "20", "7,85", "1"}, "2,4649"},
    WeightCase{"HexBar", Stock::HexBar, {"10", "1000", "7,85", "1"}, "0,67981"},
    WeightCase{"Pipe", Stock::Pipe, {"1000", "20", "10", "7,85", "1"}, "1,848675"},
    WeightCase{"PipeDiametersSwapped", Stock::Pipe, {"1000", "10", "20", "7,85", "1"}, "-1,848675"},
    WeightCase{"PipeEqualDiameters", Stock::Pipe, {"1000", "20", "20", "7,85", "1"}, "0"},
    WeightCase{"ZeroCountNegativeSize", Stock::Sheet, {"-1", "1000", "1000", "7,85", "0"}, "0"},
    WeightCase{"ZeroCountBar", Stock::Bar, {"-5", "20", "7,85", "0"}, "0"},
    WeightCase{"TinyUnderflowsToZero", Stock::Sheet, {"1E-4000", "1E-4000", "1", "1", "1"}, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Weights, PointSeparator)
{
    EXPECT_EQ(NumberToText(SheetWeight(TextReader("0.8", U'.'), TextReader("1500", U'.'),
                                       TextReader("1000", U'.'), TextReader("7.85", U'.'),
                                       TextReader("1", U'.')),
                           U'.'),
              "9.42");
    // The initial "7,85" is no number under the point.
    EXPECT_THROW(SheetWeight(TextReader("1", U'.'), TextReader("1", U'.'), TextReader("1", U'.'),
                             TextReader("7,85", U'.'), TextReader("1", U'.')),
                 ConversionError);
}

// The first failure in reading order ends the calculation; later fields are never read.
struct FailureCase {
    const char* name;
    Stock stock;
    std::vector<std::string> texts;
    const char* message;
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

const char* const EmptyText = "'' is not a valid floating point value";

INSTANTIATE_TEST_SUITE_P(Order, WeightFailures, testing::Values(
    FailureCase{"BarAllEmptyReadsLengthFirst", Stock::Bar, {"", "", "7,85", "1"}, EmptyText, {"L"}},
    FailureCase{"BarLengthBeforeDiameter", Stock::Bar, {"abc", "", "7,85", "1"},
                "'abc' is not a valid floating point value", {"L"}},
    FailureCase{"PipeLengthFirst", Stock::Pipe, {"x", "", "", "7,85", "1"},
                "'x' is not a valid floating point value", {"L"}},
    FailureCase{"SheetEmptyThickness", Stock::Sheet, {"", "1000", "1000", "7,85", "1"}, EmptyText, {"T"}},
    FailureCase{"SheetEmptyCount", Stock::Sheet, {"1", "1", "1", "7,85", ""}, EmptyText,
                {"T", "W", "L", "rho", "N"}},
    // The overflow of T × 0.1 × W happens before the length is read.
    FailureCase{"SheetOverflowBeforeEmptyLength", Stock::Sheet, {"1E3000", "1E3000", "", "7,85", "1"},
                "Floating point overflow", {"T", "W"}},
    FailureCase{"HexOverflowBeforeLength", Stock::HexBar, {"1E2500", "", "7,85", "1"},
                "Floating point overflow", {"S"}},
    FailureCase{"PipeOuterOverflowBeforeInner", Stock::Pipe, {"1", "1E2500", "", "7,85", "1"},
                "Floating point overflow", {"L", "D"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace gibomer
