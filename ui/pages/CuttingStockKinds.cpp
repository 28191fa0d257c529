#include "pages/CuttingStockKinds.h"

#include "pages/ProfilePage.h"

namespace gibomer {

std::vector<CuttingStockKind> CuttingStockKinds()
{
    std::vector<CuttingStockKind> kinds;
    for (const ProfileKindChoice& choice : ProfileKindChoices)
        kinds.push_back({QString::fromUtf8(choice.name), ProfileSizes(choice.kind)});
    return kinds;
}

} // namespace gibomer
