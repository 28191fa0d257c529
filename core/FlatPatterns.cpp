#include "FlatPatterns.h"

#include "Extended.h"

#include <initializer_list>

// Each length: the bend step first, then the part's own dimensions read in order and held
// as doubles, then the formula in extended precision. Sums run left to right; a bracket,
// a product or a quotient is one term where it stands. The number of bends each formula
// reports is the factor its arc is added with.
namespace gibomer {

namespace {
// A dimension field's value, held as a double (a value past the double range overflows).
Extended Dimension(const NumberReader& field)
{
    return StoreDouble(field());
}

// The bend step's outcome, with R, S and the arc as the formulas use them.
struct Bend {
    BendOutcome outcome;
    Extended r, s, arc;
};

Bend RunBendStep(const BendFields& fields)
{
    const BendOutcome bend = BendStep(fields);
    return {bend, bend.r, bend.s, bend.arc};
}

// A straight part of the blank as the explanation names it.
struct Straight {
    std::string_view name;
    std::string_view formula;
    Extended length;
};

// The development with its straight parts, in the order of the strip.
DevelopmentOutcome WithStraights(DevelopmentOutcome development, std::initializer_list<Straight> straights)
{
    development.arcs = (development.bends * Extended(development.bend.arc)).value();
    for (const Straight& straight : straights)
        development.straights.at(development.straightCount++) = {straight.name, straight.formula,
                                                                 straight.length.value()};
    return development;
}
} // namespace

DevelopmentOutcome OneBendDevelopment(const BendFields& fields, const NumberReader& lField, const NumberReader& l1Field)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    DevelopmentOutcome development{(L - S - R + L1 - R - S + arc).value(), bend, 1};
    return WithStraights(development, {{"Горизонтальная полка", "L - S - R", L - S - R},
                                       {"Вертикальная полка", "L1 - R - S", L1 - R - S}});
}

DevelopmentOutcome ChannelDevelopment(const BendFields& fields, const NumberReader& l1Field, const NumberReader& hField)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    constexpr int Bends = 2;
    DevelopmentOutcome development{((L1 - 2 * R) + (H - R - S) * 2 + arc * Bends).value(), bend, Bends};
    return WithStraights(development, {{"Левая стенка", "H - R - S", H - R - S},
                                       {"Верх", "L1 - 2 × R", L1 - 2 * R},
                                       {"Правая стенка", "H - R - S", H - R - S}});
}

DevelopmentOutcome OffsetDevelopment(const BendFields& fields, const NumberReader& lField, const NumberReader& l1Field,
                                     const NumberReader& hField)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    constexpr int Bends = 2;
    DevelopmentOutcome development{(L - L1 - R + L1 - R - S + H - 2 * R - 2 * S + Bends * arc).value(), bend, Bends};
    return WithStraights(development, {{"Верхняя полка", "L1 - R - S", L1 - R - S},
                                       {"Стенка", "H - 2 × R - 2 × S", H - 2 * R - 2 * S},
                                       {"Нижняя полка", "L - L1 - R", L - L1 - R}});
}

DevelopmentOutcome ThreeBendDevelopment(const BendFields& fields, const NumberReader& lField,
                                        const NumberReader& l1Field, const NumberReader& hField,
                                        const NumberReader& h1Field)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    const Extended H1 = Dimension(h1Field);
    constexpr int Bends = 3;
    // The drawing takes L and H over the outer faces: L from the left leg's outer face to the
    // lower flange's end, H from the lower flange's lower face to the top web's upper face; L1
    // is the width under the top web, between inner faces. So the right web's left face stands
    // S + L1 from where L starts and its right face 2 × S + L1, and the lower flange starts R
    // beyond the right face, where its bend's inner radius ends: L - L1 - R - 2 × S. The right
    // web runs between two bends and loses a setback (R + S) at each: H - 2 × R - 2 × S. The
    // left leg loses one setback (H1 - R - S), the top web an inner radius at each end
    // (L1 - 2 × R).
    DevelopmentOutcome development{
        (L - L1 - R - 2 * S + H - 2 * R - 2 * S + H1 - R - S + L1 - 2 * R + Bends * arc).value(), bend, Bends};
    return WithStraights(development, {{"Левая полка", "H1 - R - S", H1 - R - S},
                                       {"Верх", "L1 - 2 × R", L1 - 2 * R},
                                       {"Правая стенка", "H - 2 × R - 2 × S", H - 2 * R - 2 * S},
                                       {"Нижняя полка", "L - L1 - R - 2 × S", L - L1 - R - 2 * S}});
}

DevelopmentOutcome HatDevelopment(const BendFields& fields, const NumberReader& lField, const NumberReader& l1Field,
                                  const NumberReader& hField)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    constexpr int Bends = 4;
    DevelopmentOutcome development{
        (((L - L1) / 2 - (R + S)) * 2 + L1 - 2 * R + (H - 2 * (R + S)) * 2 + Bends * arc).value(), bend, Bends};
    const Extended flange = (L - L1) / 2 - (R + S);
    const Extended web = H - 2 * (R + S);
    return WithStraights(development, {{"Левая полка", "(L - L1) / 2 - (R + S)", flange},
                                       {"Левая стенка", "H - 2 × (R + S)", web},
                                       {"Верх", "L1 - 2 × R", L1 - 2 * R},
                                       {"Правая стенка", "H - 2 × (R + S)", web},
                                       {"Правая полка", "(L - L1) / 2 - (R + S)", flange}});
}

DevelopmentOutcome Box1Development(const BendFields& fields, const NumberReader& lField, const NumberReader& l1Field)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    constexpr int Bends = 3; // the fourth corner is where the strip's ends meet
    DevelopmentOutcome development{
        ((L - 2 * S - R) + (L - 2 * R - 2 * S) + (L1 - 2 * S - R) + (L1 - 2 * R - 2 * S) + Bends * arc).value(), bend,
        Bends};
    // From the end at the square corner round the box: the bottom, the far side, the top and
    // the side that comes down onto the bottom.
    return WithStraights(development, {{"Низ", "L - 2 × S - R", L - 2 * S - R},
                                       {"Правая сторона", "L1 - 2 × R - 2 × S", L1 - 2 * R - 2 * S},
                                       {"Верх", "L - 2 × R - 2 × S", L - 2 * R - 2 * S},
                                       {"Левая сторона", "L1 - 2 × S - R", L1 - 2 * S - R}});
}

DevelopmentOutcome Box2Development(const BendFields& fields, const NumberReader& lField, const NumberReader& l1Field,
                                   const NumberReader& l2Field)
{
    const auto [bend, R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended L2 = Dimension(l2Field);
    constexpr int Bends = 4;
    DevelopmentOutcome development{
        ((L - 2 * S - 2 * R) + (L1 - 2 * R - 2 * S) * 2 + ((L - L2) / 2 - R - S) * 2 + Bends * arc).value(), bend,
        Bends};
    // From one edge of the slot round the box to the other.
    const Extended bottom = (L - L2) / 2 - R - S;
    const Extended side = L1 - 2 * R - 2 * S;
    return WithStraights(development, {{"Низ слева", "(L - L2) / 2 - R - S", bottom},
                                       {"Левая сторона", "L1 - 2 × R - 2 × S", side},
                                       {"Верх", "L - 2 × S - 2 × R", L - 2 * S - 2 * R},
                                       {"Правая сторона", "L1 - 2 × R - 2 × S", side},
                                       {"Низ справа", "(L - L2) / 2 - R - S", bottom}});
}

DevelopmentOutcome RingDevelopment(const BendFields& fields, const NumberReader& dField,
                                   const NumberReader& secondField)
{
    // R and S must be readable and S non-zero; the ring's length takes no arc.
    const BendOutcome bend = RunBendStep(fields).outcome;
    const Extended D = Dimension(dField);
    const Extended second = Dimension(secondField);
    return {((D + second) * 3.14L).value(), bend, 0};
}

long double OneBendLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1)
{
    return OneBendDevelopment(bend, l, l1).length;
}

long double ChannelLength(const BendFields& bend, const NumberReader& l1, const NumberReader& h)
{
    return ChannelDevelopment(bend, l1, h).length;
}

long double OffsetLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& h)
{
    return OffsetDevelopment(bend, l, l1, h).length;
}

long double ThreeBendLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                            const NumberReader& h, const NumberReader& h1)
{
    return ThreeBendDevelopment(bend, l, l1, h, h1).length;
}

long double HatLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& h)
{
    return HatDevelopment(bend, l, l1, h).length;
}

long double Box1Length(const BendFields& bend, const NumberReader& l, const NumberReader& l1)
{
    return Box1Development(bend, l, l1).length;
}

long double Box2Length(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& l2)
{
    return Box2Development(bend, l, l1, l2).length;
}

long double RingLength(const BendFields& bend, const NumberReader& d, const NumberReader& second)
{
    return RingDevelopment(bend, d, second).length;
}

} // namespace gibomer
