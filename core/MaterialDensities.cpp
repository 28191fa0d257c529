#include "MaterialDensities.h"

#include "NumberText.h"

namespace gibomer {

const MaterialDensity* FindMaterial(std::string_view option)
{
    for (const MaterialDensity& row : MaterialDensities)
        if (row.option == option)
            return &row;
    return nullptr;
}

std::string DensityText(const MaterialDensity& material, char32_t separator)
{
    return NumberToText(material.density, separator);
}

std::string DefaultDensityText(char32_t separator)
{
    // Steel's 7.85 as NumberToText writes it, spelled out: working out its digits exactly costs
    // more than the whole density panel does at start-up. The tests hold the two equal under
    // every separator.
    return "7" + Utf8(separator) + "85";
}

std::vector<const MaterialDensity*> MaterialsWrittenAs(std::string_view text, char32_t separator)
{
    std::vector<const MaterialDensity*> materials;
    for (const MaterialDensity& row : MaterialDensities)
        if (DensityText(row, separator) == text)
            materials.push_back(&row);
    return materials;
}

} // namespace gibomer
