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

// A tube typed by its sides takes the standards' corners.
constexpr std::string_view TubeCorners = "углы R = 1,5 s, r = 0,5 s";

using Columns = std::vector<std::vector<std::string_view>>;

// The flanged profiles' tables: both radii, or (ГОСТ Р 57837) the root radius alone, which
// that standard calls r.
const Columns FlangedColumns{{"name", "h", "b", "s", "t", "R", "r", "mass"}};

// clang-format off
const std::vector<KindDescription> Kinds{
    {ProfileKind::SquareBar, "square-bar", "Сортовой прокат", "Квадрат", "&Квадрат", "SquareBar",
     {"ГОСТ 2591-2006"}, {{"a", "mass"}}, "a", false, SquareBarArea,
     {{"a", "сторона a"}}, TypedSquareBar, "", 1},
    {ProfileKind::SquareTube, "square-tube", "Трубы профильные", "Труба квадратная", "Труба к&вадратная", "SquareTube",
     {"ГОСТ 8639-82"}, {{"a", "s", "mass"}}, "a×a×s", false, TubeSectionArea,
     {{"a", "сторона a"}, {"s", "стенка s"}}, TypedSquareTube, TubeCorners, 2},
    {ProfileKind::RectangularTube, "rectangular-tube", "Трубы профильные", "Труба прямоугольная", "Труба &прямоугольная", "RectangularTube",
     {"ГОСТ 8645-68"}, {{"a", "b", "s", "mass"}}, "a×b×s", false, TubeSectionArea,
     {{"a", "сторона a"}, {"b", "сторона b"}, {"s", "стенка s"}}, TypedRectangularTube, TubeCorners, 3},
    {ProfileKind::EqualAngle, "equal-angle", "Фасонный прокат", "Уголок равнополочный", "&Уголок равнополочный", "EqualAngle",
     {"ГОСТ 8509-93"}, {{"b", "t", "R", "r", "mass"}}, "b×b×t", false, AngleSectionArea, {}, nullptr, "", 4},
    {ProfileKind::UnequalAngle, "unequal-angle", "Фасонный прокат", "Уголок неравнополочный", "Уголок &неравнополочный", "UnequalAngle",
     {"ГОСТ 8510-86"}, {{"B", "b", "t", "R", "r", "mass"}}, "B×b×t", false, AngleSectionArea, {}, nullptr, "", 5},
    {ProfileKind::Channel, "channel", "Фасонный прокат", "Швеллер", "&Швеллер", "Channel",
     {"ГОСТ 8240-97"}, FlangedColumns, "", true, ChannelSectionArea, {}, nullptr, "", 6},
    {ProfileKind::IBeam, "i-beam", "Фасонный прокат", "Двутавр", "&Двутавр", "IBeam",
     {"ГОСТ 8239-89", "ГОСТ Р 57837-2017"},
     {FlangedColumns[0], {"name", "h", "b", "s", "t", "r", "mass"}}, "", true, BeamSectionArea, {}, nullptr, "", 7},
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
