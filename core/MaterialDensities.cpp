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

} // namespace gibomer
