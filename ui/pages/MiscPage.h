#pragma once
// The "Всякое" page: a joke button that shows a notice, the button that opens the terms
// window, and an empty framed panel below them.
#include "pages/TabPage.h"
#include "widgets/Controls.h"

class TForm2;

namespace gibomer {

class MiscPage : public TabPage {
    Q_OBJECT
public:
    explicit MiscPage(QWidget* parent = nullptr);

    // The terms window that "Лицензионное соглашение" shows; it is created after the main
    // window, so it is handed in afterwards.
    void SetTermsWindow(TForm2* form2) { form2_ = form2; }

    QList<QWidget*> TabOrder() const override;

    PushButton* Button15{};
    PushButton* Button16{};
    BevelPanel* Panel7{};

public slots:
    void Button15Click();
    void Button16Click();

protected:
    void BuildControls() override;

private:
    TForm2* form2_ = nullptr;
};

} // namespace gibomer
