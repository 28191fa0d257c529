#pragma once
// The kinds of rolled stock the page "Сортамент" weighs, one description each: the word its
// table files give as their kind, its name, its standards, the columns its tables may have,
// how a size's designation is written, its area, the sides it may be typed by and its section
// drawing. The table reader, the areas, the page and the tests all ask this one table; a new
// kind is a new row here, a table file and, where its area is new, an area function.
//
// For a program that needs the mass of stock (a cut list, an order), the whole path is:
//   for (const ProfileSize& size : ProfileSizes(ProfileKind::EqualAngle))   // its sizes
//       MetreMass(size, 7.85L);                                             // kg in 1 m
// with the designation, the source and the dimensions in each ProfileSize (ProfileTables.h).
#include "NumberReader.h"
#include "ProfileTables.h"

#include <span>
#include <string_view>
#include <vector>

namespace gibomer {

// A side or wall that a size may be typed by: its letter, as the drawing and the standard
// name it, and the field's caption words for an explanation or a screen reader.
struct TypedDimension {
    std::string_view letter; // "a"
    std::string_view name;   // "сторона a"
};

struct KindDescription {
    ProfileKind kind;
    std::string_view word;    // the kind line of its tables: "equal-angle"
    std::string_view family;  // the group the page lists it in: "Фасонный прокат"
    std::string_view name;    // "Уголок равнополочный"
    std::string_view option;  // its entry in the page's list of kinds, short enough for it
    std::string_view objects; // the part of its controls' object names: "EqualAngle"
    // The standards its sizes come from, as the standards write their names; a table's source
    // line begins with one of them.
    std::vector<std::string_view> standards;
    // The column sets its tables may have, the mass last ("name" is a designation written
    // out). The dimensions keep the letters the standard gives them.
    std::vector<std::vector<std::string_view>> columns;
    // The designation from the columns' texts: the columns named, joined by "×" ("b×b×t"); an
    // empty form takes the "name" column as it stands.
    std::string_view designation;
    bool flanges; // its tables give the slope of the flanges' inner faces
    // The area in mm² of a size of its tables.
    long double (*area)(const ProfileSize& size);
    // The sides it may be typed by, in the order they are read, and the area from them; no
    // sides where only the standard's sizes are weighed.
    std::vector<TypedDimension> typed;
    NumberReader (*typedArea)(std::span<const NumberReader> sides);
    std::string_view typedRule; // what a typed size takes beside its sides, for an explanation
    int drawing;                // its section drawing, sectionN.svg of assets/drawings
    // The sides typed beside a standard size (a sheet's width beside its standard thickness),
    // and the area from the size and them; none for most kinds.
    std::vector<TypedDimension> beside;
    NumberReader (*besideArea)(const ProfileSize& size, std::span<const NumberReader> sides);
    std::string_view piecesPerTonne; // the caption of the pieces a tonne makes: "Штук в 1 т"
};

// Every kind, in the order the page offers them.
std::span<const KindDescription> KindDescriptions();
// A kind's row; every kind has one.
const KindDescription& Describe(ProfileKind kind);

// The mass in kg of one metre of a size in a material of the density in g/cm³: its area
// × ρ ÷ 1000, each step rounded once in the extended format. A sheet's "metre" is a strip
// 1000 mm wide, so that its mass is that of a square metre.
long double MetreMass(const ProfileSize& size, long double density);

} // namespace gibomer
