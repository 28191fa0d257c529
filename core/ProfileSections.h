#pragma once
// The areas of the profiles' sections from the standards' own geometry, fillets included,
// and the weight of a length of profile. Areas are in mm², lengths in mm, the density in
// g/cm³, weights in kg. Every step is one rounded extended operation, checked as the
// weight page's are, so that the same input gives the same digits everywhere.
#include "CalcErrors.h"
#include "NumberReader.h"
#include "ProfileTables.h"

namespace gibomer {

// Whether the fillets of flanges with this slope of their inner faces are known (0 and 8 %):
// a table of flanged sizes may name no other.
bool FilletsKnownFor(long double slope);

// The area of a standard size, from its dimensions and radii: its kind's area function.
long double SectionArea(const ProfileSize& size);

// The kinds' area functions (ProfileKinds.cpp gives each kind its own):
long double SquareBarArea(const ProfileSize& size);      // a × b
long double TubeSectionArea(const ProfileSize& size);    // a square or rectangular tube's ring
long double AngleSectionArea(const ProfileSize& size);   // an angle's two flanges and fillets
long double ChannelSectionArea(const ProfileSize& size); // web, two flanges, two corners
long double BeamSectionArea(const ProfileSize& size);    // web, four flanges, four corners
long double PipeSectionArea(const ProfileSize& size);    // π s (D − s), a round pipe's ring
long double FlatBarArea(const ProfileSize& size);        // b × t
long double RoundBarArea(const ProfileSize& size);       // π d² ÷ 4
long double HexagonBarArea(const ProfileSize& size);     // √3 ÷ 2 × s², the sharp hexagon
// A rebar's nominal area: the one that gives the mass the standard tabulates for a metre of
// steel, mass × 1000 ÷ 7.85 (its ribs make its geometry no plain circle).
long double RebarArea(const ProfileSize& size);
// A sheet of standard thickness t as a strip 1000 mm wide: t × 1000 (its metre is a square
// metre).
long double SheetStripArea(const ProfileSize& size);

// A typed size that no stock can have: a side or wall not above zero, a wall too thick for
// its sides. The message names the field, in the words of the page.
class SizeError : public CalcError {
public:
    using CalcError::CalcError;
};

// A size's area as a weighing takes it. A table's size reads no field.
NumberReader TableArea(const ProfileSize& size);
// Sides typed in, read in this order: a square bar's side a; a square tube's side a and
// wall s; a rectangular tube's sides a and b and wall s. The tubes' corners follow the
// standards' rule: rounded outside with R = 1.5 s and inside with r = 0.5 s. Each side and
// wall must be above zero, checked as soon as it is read; a wall must leave room for both
// roundings, 3 s ≤ the smaller side, checked once the wall is read (SizeError).
NumberReader TypedSquareBarArea(const NumberReader& a);
NumberReader TypedSquareTubeArea(const NumberReader& a, const NumberReader& s);
NumberReader TypedRectangularTubeArea(const NumberReader& a, const NumberReader& b, const NumberReader& s);
// A round pipe's outer diameter D and wall s (2 s ≤ D); a flat bar's width b and thickness t;
// a round bar's diameter d; a hexagon's size s across flats. Each above zero.
NumberReader TypedRoundPipeArea(const NumberReader& D, const NumberReader& s);
NumberReader TypedFlatBarArea(const NumberReader& b, const NumberReader& t);
NumberReader TypedRoundBarArea(const NumberReader& d);
NumberReader TypedHexagonBarArea(const NumberReader& s);
// A sheet: its thickness t and width b typed, t × b; or its standard thickness and the width
// b typed. The length of the sheet is the weighing's length.
NumberReader TypedSheetArea(const NumberReader& t, const NumberReader& b);
NumberReader StandardSheetArea(const ProfileSize& size, const NumberReader& b);

// A weight of profile with the values it was reached by.
struct ProfileWeighing {
    long double area;     // mm², the section
    long double density;  // g/cm³, as read from the density field
    long double perMetre; // kg, one metre
    long double onePiece; // kg, one piece of the length
    long double count;    // as read from the count field
    long double weight;   // kg, all pieces
};

// Reads the section (its typed sides, if any), the length, the density and the count, in
// this order, and works out A × ρ ÷ 1000 (one metre) × L ÷ 1000 (one piece) × N.
ProfileWeighing WeighProfile(const NumberReader& area, const NumberReader& length, const NumberReader& density,
                             const NumberReader& count);

// How many metres of the profile a weight makes.
struct ProfileLength {
    long double area;     // mm²
    long double density;  // g/cm³
    long double perMetre; // kg
    long double weight;   // kg, as read
    long double metres;
};

// Reads the section, the density and the weight, in this order, and works out
// W ÷ (A × ρ ÷ 1000).
ProfileLength LengthOfWeight(const NumberReader& area, const NumberReader& density, const NumberReader& weight);

} // namespace gibomer
