// The cut list's texts: whole millimetres and counts read with the window's separator, the
// rows of a spreadsheet paste, and errors that name their row.
#include "CalcErrors.h"
#include "CutListText.h"

#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <vector>

namespace gibomer {
namespace {

constexpr char32_t Comma = U',';

std::string ErrorOf(const std::function<void()>& run)
{
    try {
        run();
    } catch (const CalcError& error) {
        return error.message();
    } catch (const CuttingJobError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CutListText, PartsReadAsWholeMillimetresAndSkipEmptyRows)
{
    const std::vector<PartRequest> parts =
        ReadParts({{"1230", "14"}, {"", ""}, {" 870 ", "9"}, {"4,15E2", "22"}}, Comma);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].length, 1230);
    EXPECT_EQ(parts[0].count, 14);
    EXPECT_EQ(parts[1].length, 870);
    EXPECT_EQ(parts[2].length, 415);
    EXPECT_EQ(parts[2].count, 22);
}

TEST(CutListText, StockWithoutACountIsAsManyAsNeeded)
{
    const std::vector<StockBar> stock = ReadStock({{"6000", ""}, {"2500", "3"}, {"1200", "0"}}, Comma);
    ASSERT_EQ(stock.size(), 3u);
    EXPECT_FALSE(stock[0].onHand.has_value());
    EXPECT_EQ(stock[1].onHand, 3);
    EXPECT_EQ(stock[2].onHand, 0);
}

struct ErrorCase {
    std::string name;
    std::vector<RowTexts> parts;
    std::string message;
};

void PrintTo(const ErrorCase& c, std::ostream* out)
{
    *out << c.name;
}

class PartErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(PartErrors, NameTheRow)
{
    EXPECT_EQ(ErrorOf([] { ReadParts(GetParam().parts, Comma); }), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PartErrors, testing::Values(
    ErrorCase{"LetterInLength", {{"100", "1"}, {"", ""}, {"12x", "1"}}, "Строка 3: '12x' is not a valid floating point value"},
    ErrorCase{"PointUnderComma", {{"1.5", "1"}}, "Строка 1: '1.5' is not a valid floating point value"},
    ErrorCase{"EmptyCount", {{"100", ""}}, "Строка 1: '' is not a valid floating point value"},
    ErrorCase{"FractionOfAMillimetre", {{"100", "1"}, {"99,5", "2"}},
              "Строка 2: длина детали в мм должна быть целым числом от 1 до 1000000"},
    ErrorCase{"ZeroCount", {{"100", "0"}}, "Строка 1: количество деталей должно быть целым числом от 1 до 100000"},
    ErrorCase{"NegativeLength", {{"-5", "1"}}, "Строка 1: длина детали в мм должна быть целым числом от 1 до 1000000"}
), [](const testing::TestParamInfo<ErrorCase>& param) { return param.param.name; });
// clang-format on

TEST(CutListText, StockErrorsNameTheirRow)
{
    EXPECT_EQ(ErrorOf([] {
                  ReadStock({{"6000", ""}, {"6 000", ""}}, Comma);
              }),
              "Заготовка, строка 2: '6 000' is not a valid floating point value");
    EXPECT_EQ(ErrorOf([] {
                  ReadStock({{"6000", "-1"}}, Comma);
              }),
              "Заготовка, строка 1: число на складе должно быть целым числом от 0 до 100000");
}

TEST(CutListText, PasteSplitsRowsAtLineBreaksAndColumnsAtTheTab)
{
    const std::vector<RowTexts> rows = PastedRows("1230\t14\r\n870\t9\r\n\r\n415\t22\r\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].length, "1230");
    EXPECT_EQ(rows[0].count, "14");
    EXPECT_EQ(rows[2].length, "415");
    EXPECT_EQ(rows[2].count, "22");
}

TEST(CutListText, PasteWithoutTwoColumnsNamesTheLine)
{
    EXPECT_EQ(ErrorOf([] { PastedRows("1230\t14\n870 9\n"); }),
              "Строка 2 вставки: нужны два столбца, длина и количество, через табуляцию");
    EXPECT_EQ(ErrorOf([] { PastedRows("1230\t14\t3\n"); }),
              "Строка 1 вставки: нужны два столбца, длина и количество, через табуляцию");
}

} // namespace
} // namespace gibomer
