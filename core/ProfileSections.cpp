#include "ProfileSections.h"

#include "Extended.h"
#include "NumberText.h"
#include "ProfileKinds.h"

#include <stdexcept>

namespace gibomer {

namespace {

// A fillet of radius ρ in the corner between two faces takes or adds the area between the
// faces and its arc: ρ² (cot(φ/2) − (π − φ)/2), φ the angle between the faces. In a square
// corner that is (1 − π/4) ρ². Where the flanges' inner faces slope, the root fillet sits in
// a corner wider than square and the toe rounding in a narrower one. The factors are written
// to more digits than the extended format holds, so that no library function's last bits
// enter a result.
struct FilletFactors {
    long double slope;
    long double root; // φ = 90° + atan(slope)
    long double toe;  // φ = 90° − atan(slope)
};

// clang-format off
constexpr FilletFactors Fillets[] = {
    {0.0L, 0.2146018366025516903843391541801242789508L, 0.2146018366025516903843391541801242789508L},
    {0.08L, 0.1777117257774265473747129433791284241578L, 0.2578817400651892314817587518117960672425L},
};
// clang-format on

// π, and √3 ÷ 2, to more digits than the extended format holds.
const Extended Pi = 3.1415926535897932384626433832795028841972L;
const Extended HalfRootThree = 0.8660254037844386467637231707529361834714L;

// 4 − π: four square corners rounded with radius ρ lose (4 − π) ρ².
const Extended FourMinusPi = 0.8584073464102067615373566167204971158029L;
const Extended OuterCorner = 1.5L; // a tube's outer corner radius, in walls
const Extended InnerCorner = 0.5L; // its inner corner radius, in walls

const FilletFactors& FilletsOf(long double slope)
{
    for (const FilletFactors& fillets : Fillets)
        if (fillets.slope == slope)
            return fillets;
    throw std::invalid_argument("no fillet factors for this slope of the flanges");
}

Extended Squared(Extended value)
{
    return value * value;
}

// 2 s (a + b) − 4 s² − (4 − π) (R² − r²) with R = 1.5 s, r = 0.5 s: the ring between two
// rectangles, less the corners the outer rounding cuts off, plus those the inner one leaves.
Extended TubeArea(Extended a, Extended b, Extended s)
{
    Extended area = a + b;
    area = area * s;
    area = area * 2;
    const Extended square = Squared(s);
    const Extended inner = square * 4;
    area = area - inner;
    const Extended outerRadius = s * OuterCorner;
    const Extended innerRadius = s * InnerCorner;
    const Extended outerCorners = Squared(outerRadius);
    const Extended innerCorners = Squared(innerRadius);
    Extended corners = outerCorners - innerCorners;
    corners = corners * FourMinusPi;
    return area - corners;
}

// t (a + b − t) + (1 − π/4) (R² − 2 r²): two flanges overlapping in a t × t square, the
// root fillet added, the two toe roundings taken off.
Extended AngleArea(const ProfileSize& size)
{
    Extended area = Extended(size.a) + size.b;
    area = area - size.t;
    area = area * size.t;
    const Extended root = Squared(size.R);
    const Extended toes = Squared(size.r) * 2;
    Extended fillets = root - toes;
    fillets = fillets * FilletsOf(0).root;
    return area + fillets;
}

// h s + 2 t (b − s) + corners × (k_root R² − k_toe r²): the web, the flanges beside it at
// their mean thickness, and the fillets of two corners (a channel) or four (a beam).
Extended FlangedArea(const ProfileSize& size, int corners)
{
    const FilletFactors& factors = FilletsOf(size.slope);
    Extended area = Extended(size.h) * size.s;
    Extended flanges = Extended(size.b) - size.s;
    flanges = flanges * size.t;
    flanges = flanges * 2;
    area = area + flanges;
    const Extended root = Squared(size.R) * factors.root;
    const Extended toe = Squared(size.r) * factors.toe;
    Extended fillets = root - toe;
    fillets = fillets * corners;
    return area + fillets;
}

// A typed side or wall, refused where it is not above zero with the message that names it.
Extended Positive(const NumberReader& field, const char* refusal)
{
    const Extended value = field();
    if (!(value.value() > 0))
        throw SizeError(refusal);
    return value;
}

// A wall that leaves room for the outer rounding (1.5 s at each of two corners) and the inner
// one (0.5 s at each corner of the hollow a − 2 s) across the smaller side: 3 s ≤ side.
void WallFits(Extended side, Extended wall, const char* sideName)
{
    const Extended across = wall * 3;
    if (across.value() > side.value())
        throw SizeError(std::string("Стенка s должна быть не больше трети ") + sideName);
}

// π s (D − s): the ring between the circles of D and D − 2 s.
Extended PipeArea(Extended D, Extended s)
{
    Extended area = D - s;
    area = area * s;
    return area * Pi;
}

// π d² ÷ 4.
Extended CircleArea(Extended d)
{
    Extended area = d * d;
    area = area * Pi;
    return area / 4;
}

// √3 ÷ 2 × s²: six equilateral triangles of height s ÷ 2.
Extended HexagonArea(Extended s)
{
    return Squared(s) * HalfRootThree;
}

} // namespace

bool FilletsKnownFor(long double slope)
{
    for (const FilletFactors& fillets : Fillets)
        if (fillets.slope == slope)
            return true;
    return false;
}

long double SectionArea(const ProfileSize& size)
{
    return Describe(size.kind).area(size);
}

long double SquareBarArea(const ProfileSize& size)
{
    return (Extended(size.a) * size.b).value();
}

long double TubeSectionArea(const ProfileSize& size)
{
    return TubeArea(size.a, size.b, size.s).value();
}

long double AngleSectionArea(const ProfileSize& size)
{
    return AngleArea(size).value();
}

long double ChannelSectionArea(const ProfileSize& size)
{
    return FlangedArea(size, 2).value();
}

long double BeamSectionArea(const ProfileSize& size)
{
    return FlangedArea(size, 4).value();
}

long double PipeSectionArea(const ProfileSize& size)
{
    // A galvanized pipe weighs as a black one of its area times the standard's factor.
    return (PipeArea(size.D, size.s) * size.galvanized).value();
}

long double FlatBarArea(const ProfileSize& size)
{
    return (Extended(size.b) * size.t).value();
}

long double RoundBarArea(const ProfileSize& size)
{
    return CircleArea(size.d).value();
}

long double HexagonBarArea(const ProfileSize& size)
{
    return HexagonArea(size.s).value();
}

long double RebarArea(const ProfileSize& size)
{
    const Extended mass = TextToNumber(size.mass, PointSeparator);
    return (mass * 1000 / 7.85L).value();
}

long double SheetStripArea(const ProfileSize& size)
{
    return (Extended(size.t) * 1000).value();
}

NumberReader TableArea(const ProfileSize& size)
{
    return [size] { return SectionArea(size); };
}

NumberReader TypedSquareBarArea(const NumberReader& a)
{
    return [a] {
        const Extended side = Positive(a, "Сторона a должна быть больше нуля");
        return (side * side).value();
    };
}

NumberReader TypedSquareTubeArea(const NumberReader& a, const NumberReader& s)
{
    return [a, s] {
        const Extended side = Positive(a, "Сторона a должна быть больше нуля");
        const Extended wall = Positive(s, "Стенка s должна быть больше нуля");
        WallFits(side, wall, "стороны a");
        return TubeArea(side, side, wall).value();
    };
}

NumberReader TypedRectangularTubeArea(const NumberReader& a, const NumberReader& b, const NumberReader& s)
{
    return [a, b, s] {
        const Extended first = Positive(a, "Сторона a должна быть больше нуля");
        const Extended second = Positive(b, "Сторона b должна быть больше нуля");
        const Extended wall = Positive(s, "Стенка s должна быть больше нуля");
        WallFits(first.value() < second.value() ? first : second, wall, "меньшей стороны");
        return TubeArea(first, second, wall).value();
    };
}

NumberReader TypedRoundPipeArea(const NumberReader& D, const NumberReader& s)
{
    return [D, s] {
        const Extended diameter = Positive(D, "Диаметр D должен быть больше нуля");
        const Extended wall = Positive(s, "Стенка s должна быть больше нуля");
        if ((wall * 2).value() > diameter.value())
            throw SizeError("Стенка s должна быть не больше половины диаметра D");
        return PipeArea(diameter, wall).value();
    };
}

NumberReader TypedFlatBarArea(const NumberReader& b, const NumberReader& t)
{
    return [b, t] {
        const Extended width = Positive(b, "Ширина b должна быть больше нуля");
        const Extended thickness = Positive(t, "Толщина t должна быть больше нуля");
        return (width * thickness).value();
    };
}

NumberReader TypedRoundBarArea(const NumberReader& d)
{
    return [d] { return CircleArea(Positive(d, "Диаметр d должен быть больше нуля")).value(); };
}

NumberReader TypedHexagonBarArea(const NumberReader& s)
{
    return [s] { return HexagonArea(Positive(s, "Размер s должен быть больше нуля")).value(); };
}

NumberReader TypedSheetArea(const NumberReader& t, const NumberReader& b)
{
    return [t, b] {
        const Extended thickness = Positive(t, "Толщина t должна быть больше нуля");
        const Extended width = Positive(b, "Ширина b должна быть больше нуля");
        return (thickness * width).value();
    };
}

NumberReader StandardSheetArea(const ProfileSize& size, const NumberReader& b)
{
    return [thickness = size.t, b] {
        const Extended width = Positive(b, "Ширина b должна быть больше нуля");
        return (Extended(thickness) * width).value();
    };
}

ProfileWeighing WeighProfile(const NumberReader& area, const NumberReader& length, const NumberReader& density,
                             const NumberReader& count)
{
    ProfileWeighing weighing{};
    weighing.area = area();
    const long double millimetres = length();
    weighing.density = density();
    // mm² × g/cm³ ÷ 1000 is kg in one metre.
    Extended w = weighing.area;
    w = w * weighing.density;
    w = w / 1000;
    weighing.perMetre = w.value();
    w = w * millimetres;
    w = w / 1000;
    weighing.onePiece = w.value();
    weighing.count = count();
    w = w * weighing.count;
    weighing.weight = w.value();
    return weighing;
}

ProfileLength LengthOfWeight(const NumberReader& area, const NumberReader& density, const NumberReader& weight)
{
    ProfileLength length{};
    length.area = area();
    length.density = density();
    Extended perMetre = length.area;
    perMetre = perMetre * length.density;
    perMetre = perMetre / 1000;
    length.perMetre = perMetre.value();
    length.weight = weight();
    length.metres = (Extended(length.weight) / perMetre).value();
    return length;
}

} // namespace gibomer
