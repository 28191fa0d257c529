#pragma once
// What a screen reader says for each control: one table, by the controls' object names,
// applied to a window once it is built.
//
// - An edit field is named by its panel (or part) and its caption, with the unit:
//   "Лист, толщина, мм". On the development page a field also has a description of the
//   dimension on the drawing ("от свободного края горизонтальной полки …").
// - A push button has its caption, with what it computes where several buttons share the
//   caption: "Труба, расчет".
// - A radio button has its material, as the density table names it.
// - A result caption has what it gives, with the unit ("Лист, результат, кг"); its accessible
//   name is that followed by the result shown ("Лист, результат, кг: 31,4"), see ResultCaption.
// - A sub-page whose tab caption is shared ("2 Гиба" twice) names its tab after its part.
#include <span>
#include <string_view>

class QWidget;

namespace gibomer {

struct AccessibleName {
    std::string_view object; // the control's object name
    std::string_view name;   // UTF-8
    const char* description; // UTF-8, or nullptr for none
};

// The whole table, for both windows.
std::span<const AccessibleName> AccessibleNames();

// Names every control of the table that is `window` or lies inside it. A result caption takes
// its name as its purpose; a page of a tab control gives its name to its tab as well.
void ApplyAccessibleNames(QWidget* window);

} // namespace gibomer
