#pragma once
// Developed (flat-pattern) lengths of bent sheet parts. Each runs the bend step first,
// then reads its own dimensions in order (each held as a double), then evaluates its
// formula in extended precision. The result stays extended until it is rendered.
#include "BendAllowance.h"
#include "NumberReader.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace gibomer {

// One straight part of a blank, between a free end and a bend or between two bends: what
// it is on the drawing, how it is worked out from the drawing's dimensions, its length.
struct StraightPart {
    std::string_view name;
    std::string_view formula;
    long double length = 0;
};

// The most straight parts a blank of the development page has.
inline constexpr std::size_t MostStraightParts = 5;

// A developed length with the bend step it was built on, how many bends of that arc its
// formula adds (the ring adds none), and the straight parts it adds, in the order of the
// strip from one free end (none for the ring). The length is worked out by its formula on
// its own; the straight parts are for a person to check it by hand.
struct DevelopmentOutcome {
    long double length;
    BendOutcome bend;
    int bends;
    std::array<StraightPart, MostStraightParts> straights{};
    std::size_t straightCount = 0;
    long double arcs = 0; // all the bends' arcs together
};

DevelopmentOutcome OneBendDevelopment(const BendFields& bend, const NumberReader& l, const NumberReader& l1);
DevelopmentOutcome ChannelDevelopment(const BendFields& bend, const NumberReader& l1, const NumberReader& h);
DevelopmentOutcome OffsetDevelopment(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                                     const NumberReader& h);
DevelopmentOutcome ThreeBendDevelopment(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                                        const NumberReader& h, const NumberReader& h1);
DevelopmentOutcome HatDevelopment(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                                  const NumberReader& h);
DevelopmentOutcome Box1Development(const BendFields& bend, const NumberReader& l, const NumberReader& l1);
DevelopmentOutcome Box2Development(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                                   const NumberReader& l2);
// The ring's length needs no bend, but the button runs the bend step all the same.
DevelopmentOutcome RingDevelopment(const BendFields& bend, const NumberReader& d, const NumberReader& second);

// The lengths alone.
long double OneBendLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1);
long double ChannelLength(const BendFields& bend, const NumberReader& l1, const NumberReader& h);
long double OffsetLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& h);
long double ThreeBendLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1,
                            const NumberReader& h, const NumberReader& h1);
long double HatLength(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& h);
long double Box1Length(const BendFields& bend, const NumberReader& l, const NumberReader& l1);
long double Box2Length(const BendFields& bend, const NumberReader& l, const NumberReader& l1, const NumberReader& l2);
long double RingLength(const BendFields& bend, const NumberReader& d, const NumberReader& second);

} // namespace gibomer
