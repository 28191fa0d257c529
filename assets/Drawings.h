// The pictures compiled into the program (library gibomer_assets): the nine
// part drawings of the development page and the program icon.
//
// Link gibomer_assets to the target that shows them; the resource is then
// registered before main() and the paths below open with QFile, QSvgRenderer,
// QIcon or QPixmap. The drawings are SVG: render them with QSvgRenderer at
// the size the page wants (their nominal size below is that of the sketches the
// page's layout was drawn for; fit and centre them by that size).
#pragma once

#include <array>

namespace gibomer {

struct DrawingAsset {
    int number;            // 1..9: the sub-page's place among the development page's tabs
    const char* resource;  // Qt resource path of the SVG file
    int width;             // nominal size in pixels: the SVG's width, height and viewBox
    int height;
};

// In the order of the development page's sub-pages: one bend, U channel,
// Z offset, three bends, hat, closed box, slotted box, curl, ring.
inline constexpr std::array<DrawingAsset, 9> kDrawings{{
    {1, ":/drawings/drawing1.svg", 858, 574},
    {2, ":/drawings/drawing2.svg", 1023, 316},
    {3, ":/drawings/drawing3.svg", 942, 288},
    {4, ":/drawings/drawing4.svg", 730, 203},
    {5, ":/drawings/drawing5.svg", 661, 219},
    {6, ":/drawings/drawing6.svg", 839, 569},
    {7, ":/drawings/drawing7.svg", 837, 632},
    {8, ":/drawings/drawing8.svg", 687, 419},
    {9, ":/drawings/drawing9.svg", 860, 554},
}};

// Drawing `number` (1..9).
constexpr const DrawingAsset& drawingAsset(int number) { return kDrawings.at(static_cast<std::size_t>(number - 1)); }

// The program icon: a black chip with yellow pins, transparent background.
inline constexpr const char* kIconSvg = ":/icon/gibomer.svg";        // scalable, for QIcon
inline constexpr const char* kIconPng = ":/icon/gibomer-32.png";     // the same, rendered at 32 x 32
inline constexpr int kIconSize = 32;                                 // the SVG's nominal size

}  // namespace gibomer
