#pragma once
// The development page "Расчет развертки": the developed (flat-pattern) length of eight
// kinds of bent sheet part, one sub-page each with its dimensioned drawing, and the bend
// panel over all of them, where R and S are typed in for every part and where the arc of a
// single bend is given on its own.
#include "pages/CalculatorPage.h"
#include "widgets/Controls.h"
#include "widgets/ResultCaption.h"

#include <QTabWidget>

namespace gibomer {

class DrawingBox;
struct BendFields;
struct DevelopmentOutcome;
struct SubPage;

class DevelopmentPage : public CalculatorPage {
    Q_OBJECT
public:
    explicit DevelopmentPage(const DecimalSeparator& separator, QWidget* parent = nullptr);

    // The bend panel first, then the row of part tabs, then every sub-page's controls in
    // their own order (only those of the sub-page shown take the focus).
    QList<QWidget*> TabOrder() const override;

    // The parts, one sub-page each.
    QTabWidget* PageControl2{};

    // The bend panel, over the sub-pages: R, S and the arc of one bend.
    BevelPanel* Panel6{};
    QLabel *Label31{}, *Label32{}, *Label33{};
    ResultCaption* Label40{};
    LineEdit *Edit16{}, *Edit17{};
    PushButton* Button6{};

    // "1 Гиб": one bend.
    QWidget* TabSheet3{};
    DrawingBox* Image1{};
    QLabel *Label28{}, *Label29{};
    LineEdit *Edit18{}, *Edit19{};
    PushButton* Button7{};
    ResultCaption* Label34{};

    // "2 Гиба": a U channel.
    QWidget* TabSheet4{};
    DrawingBox* Image2{};
    QLabel *Label41{}, *Label42{};
    LineEdit *Edit20{}, *Edit21{};
    PushButton* Button8{};
    ResultCaption* Label43{};

    // "2 Гиба": a Z offset.
    QWidget* TabSheet5{};
    DrawingBox* Image3{};
    QLabel *Label45{}, *Label46{}, *Label47{};
    LineEdit *Edit22{}, *Edit23{}, *Edit24{};
    PushButton* Button9{};
    ResultCaption* Label48{};

    // "3 Гиба".
    QWidget* TabSheet6{};
    DrawingBox* Image4{};
    QLabel *Label49{}, *Label50{}, *Label51{}, *Label52{};
    LineEdit *Edit25{}, *Edit26{}, *Edit27{}, *Edit28{};
    PushButton* Button10{};
    ResultCaption* Label30{};

    // "4 Гиба": a hat.
    QWidget* TabSheet7{};
    DrawingBox* Image5{};
    QLabel *Label53{}, *Label54{}, *Label55{};
    LineEdit *Edit29{}, *Edit30{}, *Edit31{};
    PushButton* Button11{};
    ResultCaption* Label44{};

    // "Короб 1": a closed box.
    QWidget* TabSheet8{};
    DrawingBox* Image6{};
    QLabel *Label57{}, *Label58{};
    LineEdit *Edit32{}, *Edit33{};
    PushButton* Button12{};
    ResultCaption* Label56{};

    // "Короб 2": a box with a slot.
    QWidget* TabSheet9{};
    DrawingBox* Image7{};
    QLabel *Label59{}, *Label60{}, *Label61{};
    LineEdit *Edit34{}, *Edit35{}, *Edit36{};
    PushButton* Button13{};
    ResultCaption* Label39{};

    // "Петля": a curl, drawing only.
    QWidget* TabSheet10{};
    DrawingBox* Image8{};

    // "Кольцо": a rolled ring.
    QWidget* TabSheet11{};
    DrawingBox* Image9{};
    QLabel* Label63{};
    LineEdit *Edit37{}, *Edit38{};
    PushButton* Button14{};
    ResultCaption* Label62{};

public slots:
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void Button9Click();
    void Button10Click();
    void Button11Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();

protected:
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildSubPages();
    void BuildBendPanel();
    QWidget* AddSubPage(const SubPage& part);

    // R and S of the bend panel, and the notice box for the bend's warnings.
    BendFields Bend() const;
    // Writes the length into its caption, explained by how it was reached.
    void ShowDevelopment(ResultCaption* caption, const DevelopmentOutcome& development);

    QList<QWidget*> partOrder_; // the sub-pages' controls in their tab order
};

} // namespace gibomer
