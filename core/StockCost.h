#pragma once
// What a weighing of stock costs at a price per tonne, and how much of the stock makes a
// tonne. Every step is one rounded extended operation; the page writes the results rounded
// once (RoundedDecimals.h), the explanation in full.
#include "NumberReader.h"
#include "ProfileSections.h"

namespace gibomer {

struct TonneFigures {
    bool priced = false;    // a price was given
    long double price = 0;  // руб./т, as read
    long double cost = 0;   // руб., the pieces' weight × price ÷ 1000
    bool perMetre = false;  // a metre weighs something
    long double metres = 0; // metres in a tonne: 1000 ÷ the metre's mass
    bool perPiece = false;  // a piece weighs something
    long double pieces = 0; // pieces of the length in a tonne: 1000 ÷ one piece's mass
};

// After a weighing: reads the price, where one is given (nullptr: none), and works out the
// cost, then the metres and the pieces a tonne makes where a metre and a piece weigh
// anything (a zero length or density makes no tonne).
TonneFigures FiguresOfATonne(const ProfileWeighing& weighing, const NumberReader* price);

} // namespace gibomer
