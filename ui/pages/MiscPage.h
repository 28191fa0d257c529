#pragma once
// The "Всякое" page: a joke button that shows a notice, the button that opens the terms
// window, and an empty framed panel below them.
#include "pages/TabPage.h"
#include "widgets/Controls.h"

namespace gibomer {

class MiscPage : public TabPage {
    Q_OBJECT
public:
    explicit MiscPage(QWidget* parent = nullptr);

    QList<QWidget*> TabOrder() const override;

    PushButton* Button15{};
    PushButton* Button16{};
    BevelPanel* Panel7{};

signals:
    // "Лицензионное соглашение" was clicked: whoever owns the terms window shows it, modally
    // (a page knows no window; the main window's owner connects this once the terms window
    // exists, and until then the button does nothing).
    void TermsRequested();

public slots:
    void Button15Click();
    void Button16Click();

protected:
    void BuildControls() override;
};

} // namespace gibomer
