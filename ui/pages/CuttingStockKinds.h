#pragma once
// The stock the cut list knows the mass of: the kinds of "Сортамент" that come in bars and
// lengths (all but sheet), each size with the mass of its metre in steel as the profile page
// weighs it, from the section's geometry. The one place the cut list reads the profile tables.
#include "ProfileTables.h"

#include <QString>

#include <vector>

namespace gibomer {

struct CuttingStockKind {
    QString name;                   // "Уголок равнополочный"
    std::vector<ProfileSize> sizes; // with their designation
};

std::vector<CuttingStockKind> CuttingStockKinds();

// The mass in kg of one metre of a size in steel, as the page "Сортамент" weighs it.
long double CuttingMetreMass(const ProfileSize& size);

} // namespace gibomer
