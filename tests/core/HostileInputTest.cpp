// Hostile field texts: whatever a user types or pastes ends in a result text or in one of
// the four calculation errors, never in a crash, a hang or a wrong digit. The tables keep
// the awkward texts and every case the fuzz targets (fuzz/) have turned up; the last tests
// hold a field text of 10 MB to a second and to memory proportional to the text.
#include "CalcErrors.h"
#include "support/core/Calculations.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "NumberText.h"
#include "support/core/Outcome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Counting allocator for the whole test program: every operator new records its size in a
// header in front of the block, so that the bytes in use and their peak are known exactly.
namespace {

std::atomic<std::size_t> bytesInUse{0};
std::atomic<std::size_t> peakBytesInUse{0};

constexpr std::size_t Header = alignof(std::max_align_t);

void* CountedAllocate(std::size_t size) noexcept
{
    auto* block = static_cast<unsigned char*>(std::malloc(size + Header));
    if (block == nullptr)
        return nullptr;
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = bytesInUse.fetch_add(size) + size;
    std::size_t peak = peakBytesInUse.load();
    while (now > peak && !peakBytesInUse.compare_exchange_weak(peak, now)) {
    }
    return block + Header;
}

void CountedFree(void* pointer) noexcept
{
    if (pointer == nullptr)
        return;
    auto* block = static_cast<unsigned char*>(pointer) - Header;
    bytesInUse.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

void* CountedAllocateOrThrow(std::size_t size)
{
    if (void* pointer = CountedAllocate(size))
        return pointer;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size)
{
    return CountedAllocateOrThrow(size);
}
void* operator new[](std::size_t size)
{
    return CountedAllocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return CountedAllocate(size);
}
void operator delete(void* pointer) noexcept
{
    CountedFree(pointer);
}
void operator delete[](void* pointer) noexcept
{
    CountedFree(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept
{
    CountedFree(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept
{
    CountedFree(pointer);
}
void operator delete(void* pointer, const std::nothrow_t&) noexcept
{
    CountedFree(pointer);
}
void operator delete[](void* pointer, const std::nothrow_t&) noexcept
{
    CountedFree(pointer);
}

namespace gibomer {

namespace harness {
// How a click ended, by name in the test's report.
void PrintTo(Outcome outcome, std::ostream* out)
{
    *out << OutcomeName(outcome);
}
} // namespace harness

namespace {

using harness::Calculation;
using harness::Outcome;
using test::Comma;
using test::ConversionMessage;
using test::PrintTo;

constexpr char32_t Point = PointSeparator;
constexpr char32_t Arabic = U'\u066B'; // the Arabic decimal separator, two bytes in UTF-8

// The same comparison as with ConversionMessage, without building the expected message,
// for the huge texts whose memory is being counted.
bool QuotesExactly(std::string_view message, std::string_view text)
{
    constexpr std::string_view After = test::NotANumberTail;
    return message.size() == text.size() + 1 + After.size() && message.front() == '\'' &&
           message.substr(1, text.size()) == text && message.substr(1 + text.size()) == After;
}

// ---------------------------------------------------------------------------------------
// Field texts on their own: rejected with the text quoted byte for byte, or read to a value
// whose result text is given and which reads back to the text given.

struct TextCase {
    const char* name;
    std::string text;
    char32_t separator;
    const char* rendered;  // nullptr: the conversion error
    const char* readsBack; // the rendered text read and rendered again
};

class HostileTexts : public testing::TestWithParam<TextCase> {};

TEST_P(HostileTexts, EndInTheirValueOrTheConversionError)
{
    const TextCase& c = GetParam();
    if (c.rendered == nullptr) {
        try {
            const long double value = TextToNumber(c.text, c.separator);
            ADD_FAILURE() << "accepted as " << NumberToText(value, Point);
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.message(), ConversionMessage(c.text));
        }
        return;
    }
    const long double value = TextToNumber(c.text, c.separator);
    ASSERT_TRUE(std::isfinite(value));
    const std::string text = NumberToText(value, c.separator);
    EXPECT_EQ(text, c.rendered);
    EXPECT_EQ(NumberToText(TextToNumber(text, c.separator), c.separator), c.readsBack);
}

std::string Repeat(const std::string& piece, std::size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HostileTexts, testing::Values(
    // NUL and control characters are ordinary bytes of the text and are quoted as such.
    TextCase{"NulAlone", std::string(1, '\0'), Comma, nullptr, nullptr},
    TextCase{"NulInsideNumber", std::string("5\0" "1", 3), Comma, nullptr, nullptr},
    TextCase{"NulAfterBlank", std::string("5 \0", 3), Comma, nullptr, nullptr},
    TextCase{"NulAfterExponent", std::string("1E5\0", 4), Point, nullptr, nullptr},
    TextCase{"EscapeSequence", "\x1b[2J5", Comma, nullptr, nullptr},
    // Cyrillic letters are no exponent, no digits and no unit.
    TextCase{"CyrillicCapitalIe", "1,5\xD0\x95" "3", Comma, nullptr, nullptr},
    TextCase{"CyrillicSmallIe", "1,5\xD0\xB5" "3", Comma, nullptr, nullptr},
    TextCase{"CyrillicWord", "\xD0\xBF\xD1\x8F\xD1\x82\xD1\x8C", Comma, nullptr, nullptr},
    TextCase{"UnitAfterNumber", "5 \xD0\xBC\xD0\xBC", Comma, nullptr, nullptr},
    TextCase{"ArabicSeparatorUnderComma", "2\xD9\xAB" "5", Comma, nullptr, nullptr},
    TextCase{"HalfOfArabicSeparator", "2\xD9" "5", Arabic, nullptr, nullptr},
    TextCase{"ArabicSeparator", "2\xD9\xAB" "5", Arabic, "2\xD9\xAB" "5", "2\xD9\xAB" "5"},
    // Blanks and signs.
    TextCase{"BlankOnly", " ", Comma, nullptr, nullptr},
    TextCase{"SignAfterBlanks", "   -", Point, nullptr, nullptr},
    TextCase{"SeparatorAfterSignAndBlanks", "  -,  ", Comma, "0", "0"},
    TextCase{"ExponentSignWithoutDigits", "-5E+ ", Point, "-5", "-5"},
    TextCase{"SecondSeparatorAfterExponent", "1,5E3,", Comma, nullptr, nullptr},
    // The exponent is read while it is below 500.
    TextCase{"Exponent499", "1E499", Comma, "1E499", "1E499"},
    TextCase{"Exponent500", "1E500", Comma, "1E500", "1E500"},
    TextCase{"Exponent5000LeavesADigit", "1E5000", Comma, nullptr, nullptr},
    TextCase{"Exponent4999BeyondRange", "1E4999", Comma, nullptr, nullptr},
    TextCase{"ZeroTimesHugeExponent", "0E4999", Comma, "0", "0"},
    TextCase{"LongZeroExponent", "1E" + std::string(3000, '0') + "3", Point, "1000", "1000"},
    // Near the ends of the extended range.
    TextCase{"Largest", "1,18973149535723176502E4932", Comma, "1,18973149535723E4932",
             "1,18973149535723E4932"},
    TextCase{"NegativeLargest", "-1.18973149535723176502E4932", Point, "-1.18973149535723E4932",
             "-1.18973149535723E4932"},
    TextCase{"LargestFifteenDigitsRoundedUp", "1,18973149535724E4932", Comma, nullptr, nullptr},
    TextCase{"SmallestSubnormal", "3,64519953188247460253E-4951", Comma, "0", "0"},
    TextCase{"UnderflowsToZero", "1E-4951", Comma, "0", "0"},
    // The smallest normal magnitude renders, cut to 15 digits, as a decimal just below the
    // normal range, which reads back as a subnormal: the one result text that does not
    // read back to itself.
    TextCase{"SmallestNormal", "3,36210314311209350626E-4932", Comma, "3,36210314311209E-4932", "0"},
    TextCase{"SmallestNormalNegative", "-3.3621031431120935063E-4932", Point,
             "-3.36210314311209E-4932", "0"},
    TextCase{"AboveSmallestNormalBand", "3,362103143112095E-4932", Comma, "3,3621031431121E-4932",
             "3,3621031431121E-4932"},
    // The running integer of the digits: 10^4932 fits, 10^4933 overflows; trailing zeros of
    // the fraction count; leading zeros do not.
    TextCase{"TenToThe4932AsDigits", "1" + std::string(4932, '0'), Comma, "1E4932", "1E4932"},
    TextCase{"TenToThe4933AsDigits", "1" + std::string(4933, '0'), Comma, nullptr, nullptr},
    TextCase{"TrailingFractionZerosOverflow", "0,1" + std::string(5200, '0'), Comma, nullptr, nullptr},
    TextCase{"LeadingFractionZerosVanish", "0," + std::string(5200, '0') + "1", Comma, "0", "0"},
    TextCase{"ManyDigitsSmallValue", "0," + std::string(4940, '1'), Comma, nullptr, nullptr},
    // A decimal exponent of −5120 or below gives zero; −5119 is computed (and underflows).
    TextCase{"DecimalExponentMinus5120", "0," + std::string(120, '0') + "1E-4999", Comma, "0", "0"},
    TextCase{"DecimalExponentMinus5119", "0," + std::string(119, '0') + "1E-4999", Comma, "0", "0"},
    // 19 and 20 digits, and the rounding of the result text by its 16th digit.
    TextCase{"NineteenNines", "9999999999999999999", Comma, "1E19", "1E19"},
    TextCase{"TwoToThe64LessOne", "18446744073709551615", Comma, "1,84467440737096E19",
             "1,84467440737096E19"},
    TextCase{"TwentyNines", "99999999999999999999", Point, "1E20", "1E20"},
    TextCase{"SixteenthDigitFive", "1000000000000004995", Comma, "1,00000000000001E18",
             "1,00000000000001E18"},
    TextCase{"FifteenNinesAndAHalf", "999999999999999,5", Comma, "1E15", "1E15"},
    TextCase{"DoubleRangeEdge", "1,7976931348623159E308", Comma, "1,79769313486232E308",
             "1,79769313486232E308"},
    // Repetition: long runs of blanks, separators and signs.
    TextCase{"ManySeparators", Repeat(",", 1000), Comma, nullptr, nullptr},
    TextCase{"ManySigns", Repeat("-", 1000) + "5", Comma, nullptr, nullptr},
    TextCase{"BlanksAroundNumber", std::string(100000, ' ') + "2,5" + std::string(100000, ' '), Comma,
             "2,5", "2,5"}),
    test::RowName);
// clang-format on

// ---------------------------------------------------------------------------------------
// Whole calculations, as their buttons run them: the field texts, the outcome, and the
// warnings shown on the way.

struct HandlerCase {
    const char* name;
    Calculation calculation;
    char32_t separator;
    std::vector<std::string> fields;
    Outcome ends;
    std::string text; // the result text, or for the conversion error the field text it quotes
    std::vector<std::string> notices;
};

class HostileCalculations : public testing::TestWithParam<HandlerCase> {};

TEST_P(HostileCalculations, EndInAResultOrTheRightError)
{
    const HandlerCase& c = GetParam();
    std::vector<std::string> notices;
    const MessageDisplay show = [&notices](std::string_view text) { notices.emplace_back(text); };
    const harness::Ending end =
        harness::RunToEnd(c.calculation, harness::TextReaders(c.fields, c.separator), show, c.separator);
    const Outcome ends = end.outcome;
    const std::string& text = end.text;
    EXPECT_EQ(ends, c.ends) << text;
    switch (c.ends) {
    case Outcome::Result:
        EXPECT_EQ(text, c.text);
        break;
    case Outcome::Conversion:
        EXPECT_EQ(text, ConversionMessage(c.text));
        break;
    case Outcome::DivisionByZero:
        EXPECT_EQ(text, test::DivisionByZeroMessage);
        break;
    case Outcome::InvalidOperation:
        EXPECT_EQ(text, test::InvalidOperationMessage);
        break;
    case Outcome::Overflow:
        EXPECT_EQ(text, test::OverflowMessage);
        break;
    }
    EXPECT_EQ(notices, c.notices);
    if (ends == Outcome::Result) { // the result text always reads back to itself
        EXPECT_EQ(NumberToText(TextToNumber(text, c.separator), c.separator), text);
    }
}

const std::string RatioNotice(test::RatioNotice);
const std::string ArcNotice(test::NegativeArcNotice);
const std::string Largest = "1,18973149535723176502E4932";
const std::string DoubleMax = "1,7976931348623157E308";
const std::string BeyondDouble = "1,7976931348623159E308"; // rounds past the largest double

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, HostileCalculations, testing::Values(
    // Weights: an overflow ends the click before a later unreadable field is read.
    HandlerCase{"SheetOverflowBeforeEmptyLength", Calculation::Sheet, Comma,
                {Largest, "100", "", "7,85", "1"}, Outcome::Overflow, "", {}},
    HandlerCase{"SheetSubnormalGivesZero", Calculation::Sheet, Comma,
                {"3,64519953188247460253E-4951", "1", "1", "1", "1"}, Outcome::Result, "0", {}},
    HandlerCase{"SheetNegativeZeroCount", Calculation::Sheet, Comma,
                {"-1", "1000", "1000", "7,85", "-0"}, Outcome::Result, "0", {}},
    HandlerCase{"SheetNulInWidth", Calculation::Sheet, Comma,
                {"1", std::string("10\0" "00", 5), "1000", "7,85", "1"}, Outcome::Conversion,
                std::string("10\0" "00", 5), {}},
    HandlerCase{"BarPointRejectsCommaDensity", Calculation::Bar, Point,
                {"1000", "20", "7,85", "1"}, Outcome::Conversion, "7,85", {}},
    HandlerCase{"BarDiameterSquaredOverflows", Calculation::Bar, Comma,
                {"1", "1E2467", "", "1"}, Outcome::Overflow, "", {}},
    HandlerCase{"PipeHugeEqualDiametersGiveZero", Calculation::Pipe, Comma,
                {"1", "1E2466", "1E2466", "1", "1"}, Outcome::Result, "0", {}},
    HandlerCase{"HexCyrillicCount", Calculation::HexBar, Comma,
                {"10", "1000", "7,85", "\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD"}, Outcome::Conversion,
                "\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD", {}},
    // The bend step: R and S are doubles, so a value below the double range is zero there.
    HandlerCase{"ArcSubnormalThicknessDividesByZero", Calculation::Arc, Comma,
                {"1", "1E-4000"}, Outcome::DivisionByZero, "", {}},
    HandlerCase{"ArcBothBelowDoubleRangeInvalid", Calculation::Arc, Comma,
                {"1E-400", "1E-400"}, Outcome::InvalidOperation, "", {}},
    HandlerCase{"ArcRadiusBeyondDoubleBeforeEmptyThickness", Calculation::Arc, Comma,
                {BeyondDouble, ""}, Outcome::Overflow, "", {}},
    HandlerCase{"ArcThicknessBeyondDouble", Calculation::Arc, Comma,
                {"1", BeyondDouble}, Outcome::Overflow, "", {}},
    HandlerCase{"ArcRatioBeyondDouble", Calculation::Arc, Comma,
                {"1E300", "1E-300"}, Outcome::Overflow, "", {}},
    HandlerCase{"ArcBeyondDouble", Calculation::Arc, Comma,
                {DoubleMax, "1"}, Outcome::Overflow, "", {}},
    HandlerCase{"NegativeArcBeyondDoubleAfterRatioWarning", Calculation::Arc, Comma,
                {"-" + DoubleMax, "1"}, Outcome::Overflow, "", {RatioNotice}},
    HandlerCase{"ArcDoubleSubnormalRadius", Calculation::Arc, Comma,
                {"1E-320", "1"}, Outcome::Result, "0,50711", {RatioNotice}},
    HandlerCase{"ArcBlanksAndSigns", Calculation::Arc, Point,
                {"  +2.  ", " -2E0"}, Outcome::Result, "2.12578", {RatioNotice}},
    // The developments: a dimension past the double range overflows where it is stored,
    // before the next field is read; the length itself may pass the double range.
    HandlerCase{"OneBendDimensionBeyondDouble", Calculation::OneBend, Comma,
                {"2", "2", BeyondDouble, "x"}, Outcome::Overflow, "", {}},
    HandlerCase{"OneBendRatioWarningThenUnreadable", Calculation::OneBend, Comma,
                {"1", "2", "\xD0\x95", "30"}, Outcome::Conversion, "\xD0\x95", {RatioNotice}},
    HandlerCase{"RingLengthPastDoubleRange", Calculation::Ring, Comma,
                {"2", "2", DoubleMax, DoubleMax}, Outcome::Result, "1,12895128869353E309", {}},
    HandlerCase{"RingEmptyRadius", Calculation::Ring, Comma,
                {"", "2", "100", "2"}, Outcome::Conversion, "", {}},
    HandlerCase{"RingZeroThickness", Calculation::Ring, Comma,
                {"2", "0", "100", "2"}, Outcome::DivisionByZero, "", {}},
    HandlerCase{"Box2OppositeHugeSides", Calculation::Box2, Comma,
                {"2", "2", DoubleMax, "-" + DoubleMax, DoubleMax}, Outcome::Result,
                "-1,79769313486232E308", {}}),
    test::RowName);
// clang-format on

// ---------------------------------------------------------------------------------------
// A field text of 10 MB: handled in under a second, with memory proportional to the text.

constexpr std::size_t TenMegabytes = 10u << 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// A second for the ordinary build (it takes well under a tenth). Unoptimised code under the
// sanitizers pays for every byte several times over (about half a second here), so there
// the bound is looser, still far below what work growing faster than the text would take.
constexpr double SecondsAllowed = Sanitized ? 3.0 : 1.0;

// The text itself is copied into its reader and, when it is rejected, into the message
// that quotes it: at most three copies' worth may be in use at once.
constexpr std::size_t CopiesAllowed = 3;

// A huge text: a prefix, a piece repeated to make up the 10 MB, a suffix. The text is built
// by the test that uses it, so that only one is held at a time.
struct HugeCase {
    const char* name;
    const char* prefix;
    std::string piece;
    const char* suffix;
    const char* rendered; // nullptr: the conversion error quoting the whole text
    const char* weight;   // the text as the thickness of a 1000 × 1000 steel sheet

    std::string Text() const { return prefix + Repeat(piece, TenMegabytes / piece.size()) + suffix; }
};

// clang-format off
const HugeCase HugeCases[] = {
    {"Digits", "", "7", "", nullptr, nullptr},
    {"BlanksAroundNumber", "", " ", "5     ", "5", "39,25"},
    {"LeadingZeros", "", "0", "1,5", "1,5", "11,775"},
    {"LongFractionOfZeros", "0,", "0", "1", "0", "0"},
    {"LongExponentOfZeros", "1E", "0", "5", "100000", "785000"},
    {"CyrillicLetters", "", "\xD0\x95", "", nullptr, nullptr},
    {"Nuls", "", std::string(1, '\0'), "", nullptr, nullptr},
    {"JunkAfterBlanks", "5", " ", "x", nullptr, nullptr},
    {"Separators", "", ",", "", nullptr, nullptr},
    {"NumberAfterBlanksAndSign", "", " ", "-12,5E-1", "-1,25", "-9,8125"},
};
// clang-format on

class HugeFieldText : public testing::TestWithParam<HugeCase> {};

// Runs the body and returns the seconds it took and the peak of heap bytes in use above
// what was in use before.
template <typename Body> std::pair<double, std::size_t> Measure(const Body& body)
{
    const std::size_t before = bytesInUse.load();
    peakBytesInUse.store(before);
    const auto start = std::chrono::steady_clock::now();
    body();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), peakBytesInUse.load() - before};
}

TEST_P(HugeFieldText, ReadAloneQuicklyInProportionalMemory)
{
    const HugeCase& c = GetParam();
    const std::string text = c.Text();
    ASSERT_GE(text.size(), TenMegabytes);
    std::string outcome;
    const auto [seconds, bytes] = Measure([&] {
        try {
            outcome = NumberToText(TextToNumber(text, Comma), Comma);
        } catch (const ConversionError& e) {
            outcome = QuotesExactly(e.message(), text) ? "quoted" : "misquoted";
        }
    });
    EXPECT_EQ(outcome, c.rendered == nullptr ? "quoted" : c.rendered);
    EXPECT_LT(seconds, SecondsAllowed);
    EXPECT_LE(bytes, CopiesAllowed * text.size());
}

TEST_P(HugeFieldText, InAWeightQuicklyInProportionalMemory)
{
    const HugeCase& c = GetParam();
    // The huge text is the sheet's thickness; the rest are a plain 1000 × 1000 sheet of steel.
    const std::vector<std::string> fields{c.Text(), "1000", "1000", "7,85", "1"};
    const std::string& text = fields.front();
    std::string outcome;
    const auto [seconds, bytes] = Measure([&] {
        try {
            outcome = harness::RunCalculation(Calculation::Sheet, fields, MessageDisplay(), Comma);
        } catch (const ConversionError& e) {
            outcome = QuotesExactly(e.message(), text) ? "quoted" : "misquoted";
        }
    });
    EXPECT_EQ(outcome, c.weight == nullptr ? "quoted" : c.weight);
    EXPECT_LT(seconds, SecondsAllowed);
    EXPECT_LE(bytes, CopiesAllowed * text.size());
}

INSTANTIATE_TEST_SUITE_P(TenMegabytes, HugeFieldText, testing::ValuesIn(HugeCases), test::RowName);

// The allocator above must see the core's own allocations, or the memory bounds would pass
// vacuously: the message that quotes a rejected 10 MB text holds the whole text.
TEST(HugeFieldTextMeasure, SeesTheMessageQuotingTheText)
{
    const std::string text(TenMegabytes, 'x');
    std::size_t messageSize = 0;
    const std::size_t bytes = Measure([&] {
                                  try {
                                      TextToNumber(text, Comma);
                                  } catch (const ConversionError& e) {
                                      messageSize = e.message().size();
                                  }
                              }).second;
    EXPECT_EQ(messageSize, ConversionMessage("").size() + text.size());
    EXPECT_GE(bytes, text.size());
}

} // namespace
} // namespace gibomer
