#pragma once
// The development page's sub-pages, in the order of their tabs: the tab's caption, the part
// as a screen reader names it, the drawing, and where the sub-page calculates, its button,
// the fields in the order the button's handler reads them and the caption it writes. The
// page builder makes the sub-pages from it; the screen-reader names, the probe, the render
// tool and the tests read it too. R and S of the bend panel are read before every sub-page's
// own fields.
#include <array>
#include <cstddef>

namespace gibomer {

struct SubPage {
    const char* page;                  // object name of the sub-page
    const char* tab;                   // its tab's caption, UTF-8 (two sub-pages share "2 Гиба")
    const char* part;                  // the part, UTF-8, as a screen reader says it: unique
    const char* image;                 // object name of the picture box
    int drawing;                       // the drawing shown there, 1..9
    const char* button;                // object name of the calculating button; nullptr where there is none
    std::array<const char*, 4> fields; // the fields in reading order, then nullptr
    const char* result;                // object name of the result caption; nullptr where there is none

    constexpr std::size_t FieldCount() const
    {
        std::size_t count = 0;
        while (count < fields.size() && fields[count])
            ++count;
        return count;
    }
};

// clang-format off
inline constexpr std::array<SubPage, 9> SubPages{{
    {"TabSheet3", "1 Гиб", "1 Гиб", "Image1", 1, "Button7", {"Edit18", "Edit19"}, "Label34"},
    {"TabSheet4", "2 Гиба", "2 Гиба П-образная", "Image2", 2, "Button8", {"Edit20", "Edit21"}, "Label43"},
    {"TabSheet5", "2 Гиба", "2 Гиба Z-образная", "Image3", 3, "Button9", {"Edit22", "Edit23", "Edit24"}, "Label48"},
    {"TabSheet6", "3 Гиба", "3 Гиба", "Image4", 4, "Button10", {"Edit25", "Edit26", "Edit27", "Edit28"}, "Label30"},
    {"TabSheet7", "4 Гиба", "4 Гиба", "Image5", 5, "Button11", {"Edit29", "Edit30", "Edit31"}, "Label44"},
    {"TabSheet8", "Короб 1", "Короб 1", "Image6", 6, "Button12", {"Edit32", "Edit33"}, "Label56"},
    {"TabSheet9", "Короб 2", "Короб 2", "Image7", 7, "Button13", {"Edit34", "Edit35", "Edit36"}, "Label39"},
    {"TabSheet10", "Петля", "Петля", "Image8", 8, nullptr, {}, nullptr},
    {"TabSheet11", "Кольцо", "Кольцо", "Image9", 9, "Button14", {"Edit37", "Edit38"}, "Label62"},
}};
// clang-format on

} // namespace gibomer
