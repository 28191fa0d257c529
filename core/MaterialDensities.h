#pragma once
// The fifteen materials of the weight page, in their order on screen, and the density
// each writes into the density field.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace gibomer {

struct MaterialDensity {
    std::string_view option;  // the radio button that stands for the material
    std::string_view caption; // the material's name beside it
    long double density;      // g/cm³, the extended value nearest to the decimal
};

// Note the options' numbering skips 15: the fifteenth material is RadioButton16.
// clang-format off
inline constexpr std::array<MaterialDensity, 15> MaterialDensities{{
    {"RadioButton1", "Сталь", 7.85L},
    {"RadioButton2", "АМг6", 2.67L},
    {"RadioButton3", "АМц", 2.73L},
    {"RadioButton4", "Д16", 2.8L},
    {"RadioButton5", "БрКМц", 8.4L},
    {"RadioButton6", "Медь", 9.0L},
    {"RadioButton7", "Л63", 8.3L},
    {"RadioButton8", "ЛС 59-1", 8.5L},
    {"RadioButton9", "Титан", 4.6L},
    {"RadioButton10", "Капралон", 1.15L},
    {"RadioButton11", "Фторопласт", 1.8L},
    {"RadioButton12", "СТЭФ", 1.75L},
    {"RadioButton13", "КАСТ", 1.8L},
    {"RadioButton14", "СТЭТ", 1.9L},
    {"RadioButton16", "Резина", 2.0L},
}};
// clang-format on

// The density field's text when the window opens: steel's density (the material checked at
// start), written exactly as checking steel writes it, with the user's decimal separator:
// "7,85" under a comma, "7.85" under a point. A fixed "7,85" would be unreadable under a
// point, and every weight button would fail on a density the user never typed.
std::string DefaultDensityText(char32_t separator);

// The row of the given option, or nullptr for a name that is no material option.
const MaterialDensity* FindMaterial(std::string_view option);

// The text that selecting the material writes into the density field.
std::string DensityText(const MaterialDensity& material, char32_t separator);

// The materials whose selection writes exactly this text into the density field, in their
// order on screen (two share 1.8).
std::vector<const MaterialDensity*> MaterialsWrittenAs(std::string_view text, char32_t separator);

} // namespace gibomer
