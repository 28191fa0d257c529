#include "pages/CuttingStockKinds.h"

#include "MaterialDensities.h"
#include "ProfileKinds.h"

namespace gibomer {

std::vector<CuttingStockKind> CuttingStockKinds()
{
    std::vector<CuttingStockKind> kinds;
    for (const KindDescription& kind : KindDescriptions()) {
        if (kind.kind == ProfileKind::Sheet) // a sheet is not cut into lengths
            continue;
        std::vector<ProfileSize> sizes = ProfileSizes(kind.kind);
        if (!sizes.empty())
            kinds.push_back(
                {QString::fromUtf8(kind.name.data(), static_cast<qsizetype>(kind.name.size())), std::move(sizes)});
    }
    return kinds;
}

long double CuttingMetreMass(const ProfileSize& size)
{
    return MetreMass(size, MaterialDensities[0].density); // steel, the first material
}

} // namespace gibomer
