#pragma once
// The stock the cut list knows the mass of: the kinds and sizes of "Сортамент", each size
// with the mass of its metre as its standard's table gives it. The one place the cut list
// reads the profile tables.
#include "ProfileTables.h"

#include <QString>

#include <vector>

namespace gibomer {

struct CuttingStockKind {
    QString name;                   // "Уголок равнополочный"
    std::vector<ProfileSize> sizes; // with their designation and metre's mass
};

std::vector<CuttingStockKind> CuttingStockKinds();

} // namespace gibomer
