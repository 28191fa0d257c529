#pragma once
// The standard sizes of rolled stock. Each standard's table is a text file of core/profiles/,
// compiled into the program as it stands and read here by one reader; nothing is read from
// disk. A table names its source (standard and table), its kind, for flanged profiles the
// slope of their flanges' inner faces, and its columns, then holds one size a line: the
// dimensions in millimetres as the standard names them and the mass of one metre in steel as
// the standard tabulates it; a size the standard gives only by agreement between maker and
// buyer ends with the word "agreement". What each kind's tables hold is its description's
// (ProfileKinds.h); the format is described in docs/profile-tables.md.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gibomer {

// The kinds, each described once in ProfileKinds.h.
enum class ProfileKind {
    SquareBar,
    SquareTube,
    RectangularTube,
    EqualAngle,
    UnequalAngle,
    Channel,
    IBeam,
    RoundPipe,
    WaterGasPipe,
    FlatBar,
    RoundBar,
    HexagonBar,
    Rebar,
    Sheet,
};

// One size of a table. Every dimension a kind does not have is zero: an angle's or a tube's
// h, a table without toe radii's r. A square's second side is its first.
struct ProfileSize {
    std::string designation; // as the shop orders it: "50×50×5", "10П", "20Б1"
    std::string source;      // the standard and table it comes from
    std::string series;      // the standard's series within its table ("Б" of "20Б1"), or none
    ProfileKind kind{};
    long double slope = 0; // of the flanges' inner faces, 0.08 for 8 %; 0 where they are parallel
    // The dimensions in mm as the standard names them; for a tube a, b and s, for an angle b
    // (the long flange B of an unequal angle in a, its short one in b) and t.
    long double a = 0, b = 0, h = 0, s = 0, t = 0, R = 0, r = 0;
    // A pipe's outer diameter D and a bar's diameter d (a rebar's nominal one).
    long double D = 0, d = 0;
    // Every dimension in the table's order, with the letter its standard gives it.
    std::vector<std::pair<std::string, long double>> dimensions;
    std::string mass;       // kg per metre in steel, as the table writes it ("3.77")
    bool agreement = false; // listed by the standard only by agreement
    // A galvanized pipe's mass against the black one's, as its standard gives it (1.03); 1 for
    // everything else.
    long double galvanized = 1;
    std::size_t line{}; // its line in the table text, for a report
};

// A table's text that the reader cannot take: the message names the line and what is wrong.
class ProfileTableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one reader: every size of a table's text, in its order. Throws ProfileTableError.
std::vector<ProfileSize> ReadProfileTable(std::string_view text);

// The compiled-in table texts, each with the name of its file.
struct ProfileTableText {
    std::string_view file;
    std::string_view text;
};
std::span<const ProfileTableText> ProfileTableTexts();

// Every size of a kind, from all its tables, in the tables' order.
std::vector<ProfileSize> ProfileSizes(ProfileKind kind);

} // namespace gibomer
