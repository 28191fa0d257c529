// The standard profile sizes: every row of every table against its own tabulated mass, a
// written-out case per kind, the reader's errors, and the weighing's reading order and errors.
#include "CalcErrors.h"
#include "support/core/CaseNames.h"
#include "support/core/ExpectedTexts.h"
#include "support/core/RecordedFields.h"
#include "Extended.h"
#include "NumberText.h"
#include "ProfileKinds.h"
#include "ProfileSections.h"
#include "ProfileTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {
namespace {

using test::Comma;
using test::PrintTo;

constexpr long double Steel = 7.85L;

// One unit of a tabulated figure's last digit: "3.77" → 0.01, "108" → 1.
long double LastDigit(std::string_view mass)
{
    const std::size_t point = mass.find('.');
    const std::size_t decimals = point == std::string_view::npos ? 0 : mass.size() - point - 1;
    return std::pow(10.0L, -static_cast<long double>(decimals));
}

// A steel metre's mass from the size's geometry, in kg.
long double SteelMetre(const ProfileSize& size)
{
    return SectionArea(size) * Steel / 1000;
}

bool AgreesWithTable(const ProfileSize& size)
{
    if (size.mass.empty())
        return false;
    const long double tabulated = TextToNumber(size.mass, PointSeparator);
    // A hair over one unit, so that a difference of exactly one unit in the decimal text is
    // not lost to the binary rounding of both sides.
    return std::fabs(SteelMetre(size) - tabulated) <= LastDigit(size.mass) * 1.000001L;
}

// ---- every row of every table ------------------------------------------------------------

struct TableCase {
    std::string name;
    ProfileTableText table;
};

std::vector<TableCase> Tables()
{
    std::vector<TableCase> cases;
    for (const ProfileTableText& table : ProfileTableTexts())
        cases.push_back({test::PurposeName(table.file), table});
    return cases;
}

class EveryTable : public testing::TestWithParam<TableCase> {};

// The areas come from the dimensions and radii alone; a dimension or radius mistyped, or a
// mass, shows as a row whose steel metre misses the mass the standard tabulates by more than
// 1 %. Within 1 % the row stands as the standard gives it: a mass differing from its geometry
// by the table's rounding is no reason to leave out a size. A row without a tabulated mass
// has nothing to be held to.
//
// Misprints of the standards' own tables (or of the only copy), more than 1 % off their
// geometry, are kept with the tabulated mass; their files' comments name both values. The
// list is checked both ways: each is off by more than 1 %, and its file names it and its mass.
struct Misprint {
    std::string_view file;
    std::string_view designation;
    std::string_view named; // as the file's comment names it
};
constexpr Misprint Misprints[] = {
    {"unequal-angles.txt", "40×30×4", "40×30×4"},
    {"unequal-angles.txt", "40×30×5", "40×30×5"},
    {"round-pipes-10704.txt", "159×8", "159 × 8"},
    {"rectangular-tubes.txt", "50×35×2,5", "50×35×2,5"},
};

const Misprint* MisprintOf(std::string_view file, const ProfileSize& size)
{
    for (const Misprint& misprint : Misprints)
        if (misprint.file == file && misprint.designation == size.designation)
            return &misprint;
    return nullptr;
}

TEST_P(EveryTable, EachRowsSteelMetreIsWithinOnePercentOfItsTabulatedMass)
{
    const ProfileTableText& table = GetParam().table;
    const std::vector<ProfileSize> sizes = ReadProfileTable(table.text);
    for (const ProfileSize& size : sizes) {
        if (size.mass.empty())
            continue;
        const long double tabulated = TextToNumber(size.mass, PointSeparator);
        // Within 1 %, or within the table's own rounding where a small size's last digit is
        // more than 1 % of its mass (a water-gas pipe's 0.40 kg).
        const bool withinOnePercent =
            std::fabs(SteelMetre(size) - tabulated) <= tabulated / 100 || AgreesWithTable(size);
        if (const Misprint* misprint = MisprintOf(table.file, size)) {
            // Off by more than 1 %, and its file's comment names it and its tabulated mass.
            EXPECT_FALSE(withinOnePercent) << size.designation << " is no misprint";
            const std::size_t named = table.text.find(misprint->named);
            ASSERT_NE(named, std::string_view::npos) << table.file << ": " << misprint->named;
            EXPECT_NE(table.text.substr(named, 300).find(size.mass), std::string_view::npos)
                << table.file << ": " << misprint->named << " " << size.mass;
            continue;
        }
        EXPECT_TRUE(withinOnePercent) << table.file << ":" << size.line << " " << size.designation << " ("
                                      << size.source << "): the table gives " << size.mass << " kg/m, its geometry "
                                      << NumberToText(SteelMetre(size), U'.');
    }
}

TEST_P(EveryTable, NamesItsStandardAndGivesEverySizeADistinctDesignation)
{
    const std::vector<ProfileSize> sizes = ReadProfileTable(GetParam().table.text);
    std::map<std::string, std::size_t> seen;
    for (const ProfileSize& size : sizes) {
        EXPECT_EQ(size.source.rfind("ГОСТ ", 0), 0U) << size.line << ": " << size.source;
        EXPECT_FALSE(size.designation.empty()) << size.line;
        const auto [at, fresh] = seen.emplace(size.designation, size.line);
        EXPECT_TRUE(fresh) << size.designation << " on lines " << at->second << " and " << size.line;
    }
}

INSTANTIATE_TEST_SUITE_P(Profiles, EveryTable, testing::ValuesIn(Tables()), test::RowName);

// Not a check: how many sizes each kind and standard holds and how many agree, for the record.
TEST(ProfileKinds, ReportHowManySizesEachHoldsAndHowManyAgree)
{
    for (const KindDescription& kind : KindDescriptions()) {
        const std::vector<ProfileSize> sizes = ProfileSizes(kind.kind);
        for (const std::string_view standard : kind.standards) {
            std::size_t held = 0;
            std::size_t agreeing = 0;
            for (const ProfileSize& size : sizes) {
                if (size.source.rfind(standard, 0) != 0)
                    continue;
                ++held;
                agreeing += AgreesWithTable(size) ? 1 : 0;
            }
            std::cout << kind.name << ", " << standard << ": " << held << " sizes, " << agreeing
                      << " agree with the standard's mass\n";
        }
        // A kind with no standard size held (no published copy of its table was found) can
        // at least be typed.
        EXPECT_TRUE(!sizes.empty() || !kind.typed.empty()) << kind.name;
    }
}

// Every kind has its one description, its word is its own, and every size of its tables
// comes from one of its standards and has the dimensions its area and drawing need.
TEST(ProfileKinds, EachKindIsDescribedOnceAndItsTablesAgreeWithIt)
{
    std::map<std::string_view, int> words;
    for (const KindDescription& kind : KindDescriptions()) {
        EXPECT_EQ(&Describe(kind.kind), &kind);
        EXPECT_EQ(++words[kind.word], 1) << kind.word;
        EXPECT_FALSE(kind.standards.empty()) << kind.word;
        EXPECT_EQ(kind.typed.empty(), kind.typedArea == nullptr) << kind.word;
        for (const ProfileSize& size : ProfileSizes(kind.kind)) {
            bool fromItsStandard = false;
            for (const std::string_view standard : kind.standards)
                fromItsStandard |= size.source.rfind(standard, 0) == 0;
            EXPECT_TRUE(fromItsStandard) << size.designation << ": " << size.source;
            EXPECT_GT(SectionArea(size), 0) << size.designation;
            EXPECT_EQ(MetreMass(size, Steel), SectionArea(size) * Steel / 1000) << size.designation;
        }
    }
}

// ---- a written-out case per kind ----------------------------------------------------------

struct StandardCase {
    const char* name;
    ProfileKind kind;
    const char* designation;
    const char* mass; // kg per metre as the standard tabulates it, written out here on purpose
};

class StandardSizes : public testing::TestWithParam<StandardCase> {};

// The standards' masses, written out here (the newer kinds' from the published copies their
// files name), apart from the reader of core/profiles/: the size is offered
// under the designation the shop orders it by, and a steel metre of it, weighed as the page
// weighs it, agrees with the standard's mass within its last digit.
TEST_P(StandardSizes, WeighAsTheStandardTabulates)
{
    const StandardCase& c = GetParam();
    const ProfileSize* found = nullptr;
    const std::vector<ProfileSize> sizes = ProfileSizes(c.kind);
    for (const ProfileSize& size : sizes)
        if (size.designation == c.designation)
            found = &size;
    ASSERT_NE(found, nullptr) << c.designation;
    const ProfileWeighing metre =
        WeighProfile(TableArea(*found), TextReader("1000", Comma), TextReader("7,85", Comma), TextReader("1", Comma));
    const long double tabulated = TextToNumber(c.mass, PointSeparator);
    EXPECT_LE(std::fabs(metre.weight - tabulated), LastDigit(c.mass) * 1.000001L)
        << NumberToText(metre.weight, U'.') << " against " << c.mass;
    EXPECT_EQ(metre.weight, metre.perMetre);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OnePerKindAndSeries, StandardSizes, testing::Values(
    StandardCase{"SquareBar10", ProfileKind::SquareBar, "10", "0.785"},
    StandardCase{"SquareBar50", ProfileKind::SquareBar, "50", "19.6"},
    StandardCase{"SquareTube40x40x2", ProfileKind::SquareTube, "40×40×2", "2.33"},
    StandardCase{"SquareTube40x40x6", ProfileKind::SquareTube, "40×40×6", "5.92"},
    StandardCase{"SquareTube15x15x1Comma5", ProfileKind::SquareTube, "15×15×1,5", "0.606"},
    StandardCase{"RectangularTube15x10x1", ProfileKind::RectangularTube, "15×10×1", "0.348"},
    StandardCase{"RectangularTube60x40x3", ProfileKind::RectangularTube, "60×40×3", "4.31"},
    StandardCase{"EqualAngle50x50x5", ProfileKind::EqualAngle, "50×50×5", "3.77"},
    StandardCase{"EqualAngle100x100x10", ProfileKind::EqualAngle, "100×100×10", "15.1"},
    StandardCase{"UnequalAngle63x40x5", ProfileKind::UnequalAngle, "63×40×5", "3.91"},
    StandardCase{"UnequalAngle160x100x10", ProfileKind::UnequalAngle, "160×100×10", "19.85"},
    StandardCase{"Channel12U", ProfileKind::Channel, "12У", "10.4"},
    StandardCase{"Channel20U", ProfileKind::Channel, "20У", "18.4"},
    StandardCase{"Channel10P", ProfileKind::Channel, "10П", "8.59"},
    StandardCase{"Channel16aP", ProfileKind::Channel, "16аП", "15.3"},
    StandardCase{"IBeam20", ProfileKind::IBeam, "20", "21.0"},
    StandardCase{"IBeam20B1", ProfileKind::IBeam, "20Б1", "21.3"},
    StandardCase{"IBeam30Sh1", ProfileKind::IBeam, "30Ш1", "56.8"},
    StandardCase{"IBeam30K1", ProfileKind::IBeam, "30К1", "87.0"},
    StandardCase{"RoundPipe57x3Comma5", ProfileKind::RoundPipe, "57×3,5", "4.62"},
    StandardCase{"RoundPipe108x4", ProfileKind::RoundPipe, "108×4", "10.26"},
    StandardCase{"WaterGasPipe20Ordinary", ProfileKind::WaterGasPipe, "20×2,8", "1.66"},
    StandardCase{"WaterGasPipe20Reinforced", ProfileKind::WaterGasPipe, "20×3,2", "1.86"},
    StandardCase{"Rebar12", ProfileKind::Rebar, "12", "0.888"},
    StandardCase{"Rebar32", ProfileKind::Rebar, "32", "6.313"}
), test::RowName);
// clang-format on

// ---- typed sizes and the weighing ---------------------------------------------------------

using test::Fields;

TEST(TypedSizes, WeighExactlyAsTheirWrittenOutArithmetic)
{
    Fields f;
    // 10 × 10 = 100 mm²; × 7.85 ÷ 1000 = 0.785 kg/m; × 2000 ÷ 1000 × 3.
    const ProfileWeighing bar =
        WeighProfile(TypedSquareBarArea(f("a", "10")), f("L", "2000"), f("rho", "7,85"), f("N", "3"));
    EXPECT_EQ(NumberToText(bar.area, Comma), "100");
    EXPECT_EQ(NumberToText(bar.perMetre, Comma), "0,785");
    EXPECT_EQ(NumberToText(bar.onePiece, Comma), "1,57");
    EXPECT_EQ(NumberToText(bar.weight, Comma), "4,71");
    // A 40 × 40 × 2 tube: 2·2·80 − 4·4 − (4 − π)(3² − 1²) = 297.132741228718 mm².
    const ProfileWeighing tube =
        WeighProfile(TypedSquareTubeArea(f("a", "40"), f("s", "2")), f("L", "1000"), f("rho", "1"), f("N", "1"));
    EXPECT_EQ(NumberToText(tube.area, Comma), "297,132741228718");
    // The same tube typed as a rectangle of equal sides has the same area, to the last bit.
    const ProfileWeighing rectangle = WeighProfile(TypedRectangularTubeArea(f("a", "40"), f("b", "40"), f("s", "2")),
                                                   f("L", "1000"), f("rho", "1"), f("N", "1"));
    EXPECT_EQ(rectangle.area, tube.area);
}

TEST(TypedSizes, NewKindsWeighAsTheirGeometry)
{
    Fields f;
    const auto metre = [&f](NumberReader area) {
        return NumberToText(WeighProfile(area, f("L", "1000"), f("rho", "1"), f("N", "1")).area, Comma);
    };
    // A flat bar 40 × 4: 160 mm².
    EXPECT_EQ(metre(TypedFlatBarArea(f("b", "40"), f("t", "4"))), "160");
    // A round bar 20: π × 100 = 314.159265358979 mm².
    EXPECT_EQ(metre(TypedRoundBarArea(f("d", "20"))), "314,159265358979");
    // A hexagon 10 across flats: √3 ÷ 2 × 100 = 86.6025403784439 mm².
    EXPECT_EQ(metre(TypedHexagonBarArea(f("s", "10"))), "86,6025403784439");
    // A round pipe 57 × 3.5: π × 3.5 × 53.5 = 588.263224384689 mm².
    EXPECT_EQ(metre(TypedRoundPipeArea(f("D", "57"), f("s", "3,5"))), "588,263224384689");
    // Its standard size shows the inner diameter beside D and s.
    for (const ProfileSize& size : ProfileSizes(ProfileKind::RoundPipe)) {
        if (size.designation != "57×3,5")
            continue;
        ASSERT_EQ(size.dimensions.size(), 3U);
        EXPECT_EQ(size.dimensions[2].first, "d");
        EXPECT_EQ(size.dimensions[2].second, 50.0L);
    }
}

TEST(TypedSizes, ASheetIsItsThicknessTimesItsWidth)
{
    Fields f;
    // A standard sheet's metre is a square metre: 2 mm of steel weigh 15.7 kg.
    for (const ProfileSize& size : ProfileSizes(ProfileKind::Sheet)) {
        if (size.designation == "2") {
            EXPECT_EQ(NumberToText(MetreMass(size, Steel), Comma), "15,7");
        }
    }
    // Typed, or of a standard thickness with the width beside it: 2 × 1250 = 2500 mm².
    EXPECT_EQ(TypedSheetArea(f("t", "2"), f("b", "1250"))(), 2500.0L);
    ProfileSize two;
    two.t = 2;
    EXPECT_EQ(StandardSheetArea(two, f("b", "1250"))(), 2500.0L);
    EXPECT_THROW(StandardSheetArea(two, f("b", "-1"))(), SizeError);
}

TEST(TypedSizes, APipeWallOfHalfTheDiameterIsTheThickest)
{
    Fields f;
    EXPECT_THROW(TypedRoundPipeArea(f("D", "20"), f("s", "10,5"))(), SizeError);
    EXPECT_GT(TypedRoundPipeArea(f("D", "20"), f("s", "10"))(), 0);
    EXPECT_THROW(TypedFlatBarArea(f("b", "40"), f("t", "-4"))(), SizeError);
    EXPECT_THROW(TypedHexagonBarArea(f("s", "0"))(), SizeError);
}

TEST(TypedSizes, ReadTheSidesThenLengthDensityAndCountInThisOrder)
{
    Fields f;
    WeighProfile(TypedRectangularTubeArea(f("a", "60"), f("b", "40"), f("s", "3")), f("L", "6000"), f("rho", "7,85"),
                 f("N", "2"));
    EXPECT_EQ(f.read, (std::vector<std::string>{"a", "b", "s", "L", "rho", "N"}));
}

struct FieldErrorCase {
    const char* name;
    const char* a;
    const char* b;
    const char* s;
    const char* length;
    const char* density;
    const char* count;
    const char* quoted; // the text the conversion error quotes
};

class FieldErrors : public testing::TestWithParam<FieldErrorCase> {};

// As on the weight page: the first field in reading order that cannot be read ends the
// weighing with the conversion error quoting its whole text; later fields are not read.
TEST_P(FieldErrors, QuoteTheFirstUnreadableFieldInReadingOrder)
{
    const FieldErrorCase& c = GetParam();
    Fields f;
    try {
        WeighProfile(TypedRectangularTubeArea(f("a", c.a), f("b", c.b), f("s", c.s)), f("L", c.length),
                     f("rho", c.density), f("N", c.count));
        FAIL() << "no error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.message(), test::ConversionMessage(c.quoted));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TubeFields, FieldErrors, testing::Values(
    FieldErrorCase{"EmptySideBeforeEverythingElse", "", "", "", "", "", "", ""},
    FieldErrorCase{"SecondSide", "60", "4O", "3", "", "7,85", "1", "4O"},
    FieldErrorCase{"PointUnderAComma", "60", "40", "2.5", "1000", "7,85", "1", "2.5"},
    FieldErrorCase{"LengthWithBlanksKept", "60", "40", "3", " 1 000 ", "x", "1", " 1 000 "},
    FieldErrorCase{"DensityBeforeCount", "60", "40", "3", "1000", "7.85", "", "7.85"},
    FieldErrorCase{"EmptyCount", "60", "40", "3", "1000", "7,85", "", ""}
), test::RowName);
// clang-format on

TEST(TypedSizes, AnOverflowInTheSidesWinsOverAnUnreadableLength)
{
    Fields f;
    EXPECT_THROW(WeighProfile(TypedSquareBarArea(f("a", "1E3000")), f("L", "abc"), f("rho", "7,85"), f("N", "1")),
                 OverflowError);
    EXPECT_EQ(f.read, (std::vector<std::string>{"a"}));
}

struct ImpossibleSizeCase {
    const char* name;
    const char* a;
    const char* b; // nullptr: a square tube; "": a square bar
    const char* s;
    const char* message;
    std::vector<std::string> read; // the fields read before the refusal
};

class ImpossibleSizes : public testing::TestWithParam<ImpossibleSizeCase> {};

// A side or wall not above zero is refused as soon as it is read, before the next field; a
// wall too thick for its sides once the wall is read. Nothing is weighed.
TEST_P(ImpossibleSizes, AreRefusedNamingTheFieldInReadingOrder)
{
    const ImpossibleSizeCase& c = GetParam();
    Fields f;
    const NumberReader area = c.b == nullptr ? TypedSquareTubeArea(f("a", c.a), f("s", c.s))
                              : *c.b == '\0' ? TypedSquareBarArea(f("a", c.a))
                                             : TypedRectangularTubeArea(f("a", c.a), f("b", c.b), f("s", c.s));
    try {
        WeighProfile(area, f("L", "1000"), f("rho", "7,85"), f("N", "1"));
        FAIL() << "weighed";
    } catch (const SizeError& error) {
        EXPECT_EQ(error.message(), c.message);
    }
    EXPECT_EQ(f.read, c.read);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(TypedSizes, ImpossibleSizes, testing::Values(
    ImpossibleSizeCase{"SquareTube10x10Wall20", "10", nullptr, "20", "Стенка s должна быть не больше трети стороны a", {"a", "s"}},
    ImpossibleSizeCase{"SquareTubeWallOfAThirdFits", "9", nullptr, "3,0000000001", "Стенка s должна быть не больше трети стороны a", {"a", "s"}},
    ImpossibleSizeCase{"NegativeSideBeforeTheWall", "-10", nullptr, "x", "Сторона a должна быть больше нуля", {"a"}},
    ImpossibleSizeCase{"SquareBarOfNoSide", "0", "", "", "Сторона a должна быть больше нуля", {"a"}},
    ImpossibleSizeCase{"SquareBarNegativeZero", "-0", "", "", "Сторона a должна быть больше нуля", {"a"}},
    ImpossibleSizeCase{"RectangularTubeNegativeB", "60", "-40", "2", "Сторона b должна быть больше нуля", {"a", "b"}},
    ImpossibleSizeCase{"RectangularTubeNoWall", "60", "40", "0", "Стенка s должна быть больше нуля", {"a", "b", "s"}},
    ImpossibleSizeCase{"RectangularTubeWallAgainstTheSmallerSide", "60", "40", "13,5", "Стенка s должна быть не больше трети меньшей стороны", {"a", "b", "s"}},
    ImpossibleSizeCase{"RectangularTubeSmallerSideFirst", "40", "60", "13,5", "Стенка s должна быть не больше трети меньшей стороны", {"a", "b", "s"}}
), test::RowName);
// clang-format on

TEST(TypedSizes, AWallOfAThirdOfTheSideIsTheThickestThatFits)
{
    Fields f;
    const ProfileWeighing tube =
        WeighProfile(TypedSquareTubeArea(f("a", "9"), f("s", "3")), f("L", "1000"), f("rho", "1"), f("N", "1"));
    EXPECT_GT(tube.area, 0);
}

TEST(LengthOfWeight, GivesTheMetresThatWeighTheWeight)
{
    Fields f;
    // 0.785 kg/m: 7.85 kg are 10 m.
    const ProfileLength length = LengthOfWeight(TypedSquareBarArea(f("a", "10")), f("rho", "7,85"), f("W", "7,85"));
    EXPECT_EQ(NumberToText(length.metres, Comma), "10");
    EXPECT_EQ(f.read, (std::vector<std::string>{"a", "rho", "W"}));
    // No metre weighs nothing: a zero density divides by zero.
    EXPECT_THROW(LengthOfWeight(TypedSquareBarArea(f("a", "10")), f("rho", "0"), f("W", "1")), DivisionByZeroError);
}

// ---- the reader ---------------------------------------------------------------------------

TEST(ProfileTableReader, MakesDesignationsAsTheShopWritesThem)
{
    const std::vector<ProfileSize> sizes = ReadProfileTable("source ГОСТ 8645-68, таблица\n"
                                                            "kind rectangular-tube\n"
                                                            "# a comment\n"
                                                            "\n"
                                                            "columns a b s mass\n"
                                                            "60 40 2.5 3.70\n");
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_EQ(sizes[0].designation, "60×40×2,5");
    EXPECT_EQ(sizes[0].source, "ГОСТ 8645-68, таблица");
    EXPECT_EQ(sizes[0].line, 6U);
    EXPECT_EQ(sizes[0].s, 2.5L);
}

TEST(ProfileTableReader, MarksTheSizesGivenByAgreementAndKeepsTheDimensionsAsNamed)
{
    const std::vector<ProfileSize> sizes = ReadProfileTable("source ГОСТ 8509-93, таблица 1\n"
                                                            "kind equal-angle\ncolumns b t R r mass\n"
                                                            "50 5 5.5 1.8 3.77\n"
                                                            "50 7 5.5 1.8 5.15 agreement\n");
    ASSERT_EQ(sizes.size(), 2U);
    EXPECT_FALSE(sizes[0].agreement);
    EXPECT_TRUE(sizes[1].agreement);
    EXPECT_EQ(sizes[1].designation, "50×50×7");
    using Dimensions = std::vector<std::pair<std::string, long double>>;
    EXPECT_EQ(sizes[0].dimensions, (Dimensions{{"b", 50.0L}, {"t", 5.0L}, {"R", 5.5L}, {"r", 1.8L}}));
}

TEST(ProfileTableReader, FollowsTheBlackWaterGasPipesWithTheGalvanizedOnes)
{
    const std::vector<ProfileSize> sizes = ReadProfileTable("source ГОСТ 3262-75, таблица 1\n"
                                                            "kind water-gas-pipe\ngalvanized 1.03\n"
                                                            "columns Dn D series s mass\n"
                                                            "20 26.8 ordinary 2.8 1.66\n"
                                                            "25 33.5 reinforced 4 2.91\n");
    ASSERT_EQ(sizes.size(), 4U);
    EXPECT_EQ(sizes[0].designation, "20×2,8");
    EXPECT_EQ(sizes[0].series, "обыкновенная");
    EXPECT_EQ(sizes[1].designation, "25×4");
    EXPECT_EQ(sizes[2].designation, "20×2,8 оцинк.");
    EXPECT_EQ(sizes[2].series, "обыкновенная, оцинкованная");
    EXPECT_EQ(sizes[2].mass, "");
    EXPECT_EQ(sizes[0].dimensions.back().first, "d"); // the inner diameter, D − 2 s
    EXPECT_EQ(NumberToText(sizes[0].dimensions.back().second, U','), "21,2");
    // 3 % heavier than the black pipe of its size, and nothing else differs.
    EXPECT_EQ(SectionArea(sizes[2]), (Extended(SectionArea(sizes[0])) * 1.03L).value());
}

TEST(ProfileTableReader, TakesTheOnlyRadiusOfAParallelFlangedBeamAsItsRoot)
{
    const std::vector<ProfileSize> sizes = ReadProfileTable("source ГОСТ Р 57837-2017, таблица 1\n"
                                                            "kind i-beam\nslope 0\ncolumns name h b s t r mass\n"
                                                            "20Б1 200 100 5.5 8 11 21.3\n");
    ASSERT_EQ(sizes.size(), 1U);
    EXPECT_EQ(sizes[0].designation, "20Б1");
    EXPECT_EQ(sizes[0].R, 11.0L);
    EXPECT_EQ(sizes[0].r, 0.0L);
}

struct BrokenTable {
    const char* name;
    const char* text;
    const char* message;
};

class BrokenTables : public testing::TestWithParam<BrokenTable> {};

TEST_P(BrokenTables, AreRefusedNamingTheLine)
{
    try {
        ReadProfileTable(GetParam().text);
        FAIL() << "read";
    } catch (const ProfileTableError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Reader, BrokenTables, testing::Values(
    BrokenTable{"UnknownKind", "source ГОСТ 1\nkind hexagonal\n", "line 2: unknown kind 'hexagonal'"},
    BrokenTable{"ColumnsOfAnotherKind", "source ГОСТ 1\nkind equal-angle\ncolumns a s mass\n", "line 3: these are not the columns of its kind"},
    BrokenTable{"SizeBeforeColumns", "source ГОСТ 1\nkind square-bar\n10 0.785\n", "line 3: a size before the columns"},
    BrokenTable{"SizeWithoutSource", "kind square-bar\ncolumns a mass\n10 0.785\n", "line 3: a size before the source"},
    BrokenTable{"ValueMissing", "source ГОСТ 8639-82\nkind square-tube\ncolumns a s mass\n40 3\n", "line 4: a size with 2 values for 3 columns"},
    BrokenTable{"ChannelWithoutSlope", "source ГОСТ 8240-97, таблица 1\nkind channel\ncolumns name h b s t R r mass\n5У 50 32 4.4 7 6 2.5 4.84\n", "line 4: a size before the slope of its flanges"},
    BrokenTable{"BeamWithoutSlope", "source ГОСТ Р 57837-2017, таблица 1\nkind i-beam\ncolumns name h b s t r mass\n20Б1 200 100 5.5 8 11 21.3\n", "line 4: a size before the slope of its flanges"},
    BrokenTable{"SlopeWithoutFillets", "source ГОСТ 1\nkind channel\nslope 0.1\n", "line 3: no fillets are known for the slope 0.1"},
    BrokenTable{"SlopeOfAnAngle", "source ГОСТ 1\nkind equal-angle\nslope 0\n", "line 3: a slope for a kind without flanges"},
    BrokenTable{"SourceOfAnotherStandard", "source ГОСТ 8639-82, таблица 1\nkind square-bar\ncolumns a mass\n10 0.785\n", "line 4: the source is no standard of its kind"},
    BrokenTable{"SourceOfAStandardWithALongerName", "source ГОСТ 2591-20066\nkind square-bar\ncolumns a mass\n10 0.785\n", "line 4: the source is no standard of its kind"},
    BrokenTable{"GalvanizedAngle", "source ГОСТ 8509-93\nkind equal-angle\ngalvanized 1.03\n", "line 3: a galvanized rule for a kind that is not galvanized"},
    BrokenTable{"UnknownSeries", "source ГОСТ 3262-75\nkind water-gas-pipe\ncolumns Dn D series s mass\n20 26.8 thin 2 1\n", "line 4: no series 'thin'"},
    BrokenTable{"DecimalComma", "source ГОСТ 8639-82\nkind square-tube\ncolumns a s mass\n40 1,5 1.72\n", "line 4: '1,5' is no number"}
), test::RowName);
// clang-format on

} // namespace
} // namespace gibomer
