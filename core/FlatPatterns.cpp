#include "FlatPatterns.h"

#include "Extended.h"

// Each length: the bend step first, then the part's own dimensions read in order and held
// as doubles, then the formula in extended precision. Sums run left to right; a bracket,
// a product or a quotient is one term where it stands.
namespace gibomer {

namespace {
// A dimension field's value, held as a double (a value past the double range overflows).
Extended Dimension(const NumberReader& field)
{
    return StoreDouble(field());
}

// R, S and the arc of the bend step, as the formulas use them.
struct Bend {
    Extended r, s, arc;
};

Bend RunBendStep(const BendFields& fields)
{
    const BendOutcome bend = BendStep(fields);
    return {bend.r, bend.s, bend.arc};
}
} // namespace

long double OneBendLength(const BendFields& fields, const NumberReader& lField,
                          const NumberReader& l1Field)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    return (L - S - R + L1 - R - S + arc).value();
}

long double ChannelLength(const BendFields& fields, const NumberReader& l1Field,
                          const NumberReader& hField)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    return ((L1 - 2 * R) + (H - R - S) * 2 + arc * 2).value();
}

long double OffsetLength(const BendFields& fields, const NumberReader& lField,
                         const NumberReader& l1Field, const NumberReader& hField)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    return (L - L1 - R + L1 - R - S + H - 2 * R - 2 * S + 2 * arc).value();
}

long double ThreeBendLength(const BendFields& fields, const NumberReader& lField,
                            const NumberReader& l1Field, const NumberReader& hField,
                            const NumberReader& h1Field)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    const Extended H1 = Dimension(h1Field);
    return (L - L1 - R - S + H - R - S + H1 - R - S + L1 - 2 * R + 3 * arc).value();
}

long double HatLength(const BendFields& fields, const NumberReader& lField,
                      const NumberReader& l1Field, const NumberReader& hField)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended H = Dimension(hField);
    return (((L - L1) / 2 - (R + S)) * 2 + L1 - 2 * R + (H - 2 * (R + S)) * 2 + 4 * arc).value();
}

long double Box1Length(const BendFields& fields, const NumberReader& lField,
                       const NumberReader& l1Field)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    return ((L - 2 * S - R) + (L - 2 * R - 2 * S) + (L1 - 2 * S - R) + (L1 - 2 * R - 2 * S)
            + 3 * arc)
        .value();
}

long double Box2Length(const BendFields& fields, const NumberReader& lField,
                       const NumberReader& l1Field, const NumberReader& l2Field)
{
    const auto [R, S, arc] = RunBendStep(fields);
    const Extended L = Dimension(lField);
    const Extended L1 = Dimension(l1Field);
    const Extended L2 = Dimension(l2Field);
    return ((L - 2 * S - 2 * R) + (L1 - 2 * R - 2 * S) * 2 + ((L - L2) / 2 - R - S) * 2 + 4 * arc)
        .value();
}

long double RingLength(const BendFields& fields, const NumberReader& dField,
                       const NumberReader& secondField)
{
    RunBendStep(fields); // R and S must be readable and S non-zero; the ring ignores the arc
    const Extended D = Dimension(dField);
    const Extended second = Dimension(secondField);
    return ((D + second) * 3.14L).value();
}

} // namespace gibomer
