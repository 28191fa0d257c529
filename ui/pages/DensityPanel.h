#pragma once
// The density panel of a page that weighs: the fifteen materials as one group of radio
// buttons, the caption "Плотность" and the density field the materials fill. The weight page
// and the profile page each have one, made by this one class with their own object names.
//
// The material rule: when an option turns from unchecked to checked, by the mouse or by the
// keyboard, its material's density, written as results are written, replaces the field's
// text. The field's text is all a weighing reads; steel is checked at start and the field
// holds steel's density in the separator in force. Tab reaches the field and the checked
// option; on an option the arrow keys walk the panel's controls in its tab order, checking
// the option they reach.
#include "NumberReader.h"
#include "pages/DecimalSeparator.h"
#include "widgets/Controls.h"

#include <QList>

#include <array>
#include <functional>

namespace gibomer {

inline constexpr std::size_t MaterialCount = 15;

// The object names of a density panel's controls; the options in the density table's order.
struct DensityPanelNames {
    const char* panel;
    const char* caption;
    const char* field;
    std::array<const char*, MaterialCount> options;
};

class DensityPanel : public BevelPanel {
public:
    DensityPanel(QWidget* page, const DensityPanelNames& names, const DecimalSeparator& separator);

    const std::array<QRadioButton*, MaterialCount>& Options() const { return options_; }
    QLabel* Caption() const { return caption_; }
    LineEdit* Field() const { return field_; }

    // The handler each option runs, under the error display, when it turns checked: by
    // default the material rule for its option; a page whose options have handlers of their
    // own names gives them here, in the density table's order.
    template <class Page> void SetHandlers(Page* page, const std::array<void (Page::*)(), MaterialCount>& handlers)
    {
        for (std::size_t row = 0; row < MaterialCount; ++row)
            handlers_[row] = [page, handler = handlers[row]] { (page->*handler)(); };
    }
    // The material rule for an option of the panel.
    void ChooseMaterial(QRadioButton* option);

    // The panel's controls in their tab order: the density field second, the options in the
    // order the shop's window has always had them.
    const QList<QWidget*>& TabOrder() const { return order_; }

    // The field's number, read when the formula first needs it, keeping the text it read.
    NumberReader Reader(QString& read) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Walk(QWidget* from, bool forward);

    const DecimalSeparator& separator_;
    std::array<QRadioButton*, MaterialCount> options_{};
    std::array<std::function<void()>, MaterialCount> handlers_;
    QLabel* caption_{};
    LineEdit* field_{};
    QList<QWidget*> order_;
};

} // namespace gibomer
