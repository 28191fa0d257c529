// The pictures compiled into the program (library gibomer_assets): the nine
// part drawings of the development page, the twelve section drawings of the
// profile page and the program icon.
//
// Link gibomer_assets to the target that shows them; the resource is then
// registered before main() and the paths below open with QFile, QSvgRenderer,
// QIcon or QPixmap. The drawings are SVG: render them with QSvgRenderer at
// the size the page wants (their nominal size below is that of the sketches the
// page's layout was drawn for; fit and centre them by that size). The sizes come
// from drawings/drawings.csv, which the drawings' generator reads as well.
#pragma once

#include <array>

namespace gibomer {

struct DrawingAsset {
    int number;           // 1..9: the sub-page's place among the development page's tabs
    const char* resource; // Qt resource path of the SVG file
    int width;            // nominal size in pixels: the SVG's width, height and viewBox
    int height;
    int shownWidth; // the size the development page shows it at (its picture box)
    int shownHeight;
};

// In the order of the development page's sub-pages: one bend, U channel,
// Z offset, three bends, hat, closed box, slotted box, curl, ring. The rows are
// those of drawings/drawings.csv.
inline constexpr DrawingAsset kDrawingRows[] = {
#include "DrawingTable.inc"
};
inline constexpr std::array kDrawings = std::to_array(kDrawingRows);
static_assert(kDrawings.size() == 9, "one drawing for each of the nine sub-pages");

// Drawing `number` (1..9).
constexpr const DrawingAsset& drawingAsset(int number)
{
    return kDrawings.at(static_cast<std::size_t>(number - 1));
}

// The profile page's section drawings, the rows of drawings/sections.csv; a kind of stock
// names its drawing by `number`, 1..12 (core/ProfileKinds.cpp).
inline constexpr DrawingAsset kSectionRows[] = {
#include "SectionTable.inc"
};
inline constexpr std::array kSections = std::to_array(kSectionRows);
static_assert(kSections.size() == 12, "the section drawings of sections.csv");

// Section drawing `number` (1..12).
constexpr const DrawingAsset& sectionAsset(int number)
{
    return kSections.at(static_cast<std::size_t>(number - 1));
}

// The program icon: a black chip with yellow pins, transparent background.
inline constexpr const char* kIconSvg = ":/icon/gibomer.svg";    // scalable, for QIcon
inline constexpr const char* kIconPng = ":/icon/gibomer-32.png"; // the same, rendered at 32 x 32
inline constexpr int kIconSize = 32;                             // the SVG's nominal size
// Where the program has no SVG renderer (Windows), the icon drawn at the build at the other
// sizes a desktop asks for, as ":/icon/gibomer-<size>.png".
inline constexpr int kIconDrawnSizes[] = {16, 24, 48, 64, 128, 256};

} // namespace gibomer
