#include "ProfileKinds.h"

#include "Extended.h"
#include "ProfileSections.h"

#include <stdexcept>

namespace gibomer {

namespace {

NumberReader TypedSquareBar(std::span<const NumberReader> sides)
{
    return TypedSquareBarArea(sides[0]);
}

NumberReader TypedSquareTube(std::span<const NumberReader> sides)
{
    return TypedSquareTubeArea(sides[0], sides[1]);
}

NumberReader TypedRectangularTube(std::span<const NumberReader> sides)
{
    return TypedRectangularTubeArea(sides[0], sides[1], sides[2]);
}

NumberReader TypedRoundPipe(std::span<const NumberReader> sides)
{
    return TypedRoundPipeArea(sides[0], sides[1]);
}

NumberReader TypedFlatBar(std::span<const NumberReader> sides)
{
    return TypedFlatBarArea(sides[0], sides[1]);
}

NumberReader TypedRoundBar(std::span<const NumberReader> sides)
{
    return TypedRoundBarArea(sides[0]);
}

NumberReader TypedHexagonBar(std::span<const NumberReader> sides)
{
    return TypedHexagonBarArea(sides[0]);
}

NumberReader TypedSheet(std::span<const NumberReader> sides)
{
    return TypedSheetArea(sides[0], sides[1]);
}

NumberReader StandardSheet(const ProfileSize& size, std::span<const NumberReader> sides)
{
    return StandardSheetArea(size, sides[0]);
}

// A tube typed by its sides takes the standards' corners.
constexpr std::string_view TubeCorners = "углы R = 1,5 s, r = 0,5 s";

using Columns = std::vector<std::vector<std::string_view>>;

// The flanged profiles' tables: both radii, or (ГОСТ Р 57837) the root radius alone, which
// that standard calls r.
const Columns FlangedColumns{{"name", "h", "b", "s", "t", "R", "r", "mass"}};

// clang-format off
const std::vector<KindDescription> Kinds{
    {ProfileKind::RoundBar, "round-bar", "Сортовой прокат", "Круг", "Круг", "RoundBar",
     {"ГОСТ 2590-2006"}, {{"d", "mass"}, {"d"}}, "d", false, RoundBarArea,
     {{"d", "диаметр d"}}, TypedRoundBar, "", 10, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::SquareBar, "square-bar", "Сортовой прокат", "Квадрат", "Квадрат", "SquareBar",
     {"ГОСТ 2591-2006"}, {{"a", "mass"}}, "a", false, SquareBarArea,
     {{"a", "сторона a"}}, TypedSquareBar, "", 1, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::HexagonBar, "hexagon-bar", "Сортовой прокат", "Шестигранник", "Шестигранник", "HexagonBar",
     {"ГОСТ 2879-2006"}, {{"s", "mass"}, {"s"}}, "s", false, HexagonBarArea,
     {{"s", "размер под ключ s"}}, TypedHexagonBar, "острые углы", 11, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::FlatBar, "flat-bar", "Сортовой прокат", "Полоса", "Полоса", "FlatBar",
     {"ГОСТ 103-2006"}, {{"b", "t", "mass"}, {"b", "t"}}, "b×t", false, FlatBarArea,
     {{"b", "ширина b"}, {"t", "толщина t"}}, TypedFlatBar, "", 9, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::Sheet, "sheet", "Лист", "Лист", "Лист", "Sheet",
     {"ГОСТ 19903-2015"}, {{"t"}}, "t", false, SheetStripArea,
     {{"t", "толщина листа t"}, {"b", "ширина листа b"}}, TypedSheet, "длина листа в поле длины", 9,
     {{"b", "ширина листа b"}}, StandardSheet, "Листов в 1 т"},
    {ProfileKind::Rebar, "rebar", "Арматура", "Арматура", "Арматура", "Rebar",
     {"ГОСТ 34028-2016", "ГОСТ 5781-82"}, {{"d", "mass"}}, "d", false, RebarArea, {}, nullptr, "", 12, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::RoundPipe, "round-pipe", "Трубы круглые", "Труба круглая", "Труба круглая", "RoundPipe",
     {"ГОСТ 8732-78", "ГОСТ 8734-75", "ГОСТ 10704-91"}, {{"D", "s", "mass"}, {"D", "s"}}, "D×s", false,
     PipeSectionArea, {{"D", "наружный диаметр D"}, {"s", "стенка s"}}, TypedRoundPipe, "", 8, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::WaterGasPipe, "water-gas-pipe", "Трубы круглые", "Труба водогазопроводная", "Труба ВГП",
     "WaterGasPipe", {"ГОСТ 3262-75"}, {{"Dn", "D", "series", "s", "mass"}}, "Dn×s", false, PipeSectionArea,
     {}, nullptr, "", 8, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::SquareTube, "square-tube", "Трубы профильные", "Труба квадратная", "Труба квадратная", "SquareTube",
     {"ГОСТ 8639-82"}, {{"a", "s", "mass"}}, "a×a×s", false, TubeSectionArea,
     {{"a", "сторона a"}, {"s", "стенка s"}}, TypedSquareTube, TubeCorners, 2, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::RectangularTube, "rectangular-tube", "Трубы профильные", "Труба прямоугольная", "Труба прямоугольная", "RectangularTube",
     {"ГОСТ 8645-68"}, {{"a", "b", "s", "mass"}}, "a×b×s", false, TubeSectionArea,
     {{"a", "сторона a"}, {"b", "сторона b"}, {"s", "стенка s"}}, TypedRectangularTube, TubeCorners, 3, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::EqualAngle, "equal-angle", "Фасонный прокат", "Уголок равнополочный", "Уголок равнополочный", "EqualAngle",
     {"ГОСТ 8509-93"}, {{"b", "t", "R", "r", "mass"}}, "b×b×t", false, AngleSectionArea, {}, nullptr, "", 4, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::UnequalAngle, "unequal-angle", "Фасонный прокат", "Уголок неравнополочный", "Уголок неравнополочный", "UnequalAngle",
     {"ГОСТ 8510-86"}, {{"B", "b", "t", "R", "r", "mass"}}, "B×b×t", false, AngleSectionArea, {}, nullptr, "", 5, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::Channel, "channel", "Фасонный прокат", "Швеллер", "Швеллер", "Channel",
     {"ГОСТ 8240-97"}, FlangedColumns, "", true, ChannelSectionArea, {}, nullptr, "", 6, {}, nullptr, "Штук в 1 т"},
    {ProfileKind::IBeam, "i-beam", "Фасонный прокат", "Двутавр", "Двутавр", "IBeam",
     {"ГОСТ 8239-89", "ГОСТ Р 57837-2017"},
     {FlangedColumns[0], {"name", "h", "b", "s", "t", "r", "mass"}}, "", true, BeamSectionArea, {}, nullptr, "", 7, {}, nullptr, "Штук в 1 т"},
};
// clang-format on

} // namespace

std::span<const KindDescription> KindDescriptions()
{
    return Kinds;
}

const KindDescription& Describe(ProfileKind kind)
{
    for (const KindDescription& description : Kinds)
        if (description.kind == kind)
            return description;
    throw std::invalid_argument("a kind of profile without its description");
}

long double MetreMass(const ProfileSize& size, long double density)
{
    Extended mass = SectionArea(size);
    mass = mass * density;
    return (mass / 1000).value();
}

} // namespace gibomer
