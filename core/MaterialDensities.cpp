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
    return DensityText(MaterialDensities.front(), separator);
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
