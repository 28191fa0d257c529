#include "StockCost.h"

#include "Extended.h"

namespace gibomer {

TonneFigures FiguresOfATonne(const ProfileWeighing& weighing, const NumberReader* price)
{
    TonneFigures figures;
    if (price) {
        figures.priced = true;
        figures.price = (*price)();
        Extended cost = weighing.weight;
        cost = cost * figures.price;
        figures.cost = (cost / 1000).value();
    }
    const Extended tonne = 1000;
    if (weighing.perMetre != 0) {
        figures.perMetre = true;
        figures.metres = (tonne / weighing.perMetre).value();
    }
    if (weighing.onePiece != 0) {
        figures.perPiece = true;
        figures.pieces = (tonne / weighing.onePiece).value();
    }
    return figures;
}

} // namespace gibomer
