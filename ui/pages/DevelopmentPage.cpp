#include "pages/DevelopmentPage.h"

#include "BendAllowance.h"
#include "FlatPatterns.h"
#include "look/Fonts.h"
#include "look/RaisedTabStyle.h"
#include "look/Red.h"
#include "messages/Handlers.h"
#include "messages/Messages.h"
#include "messages/ResultExplanation.h"
#include "pages/SubPages.h"
#include "widgets/DrawingBox.h"
#include "widgets/PageSwitchFocus.h"

#include <QTabBar>

namespace gibomer {

namespace {

// The page's type: the dimension captions, the sub-pages' results and buttons.
QFont DimensionFont()
{
    return UiFont(SansSerifFamily, 19);
}

QFont SubPageResultFont()
{
    return UiFont(SansSerifFamily, 24, FontStyle::Bold | FontStyle::Underline);
}

QFont SubPageButtonFont()
{
    return UiFont(SansSerifFamily, 19, FontStyle::Bold | FontStyle::Underline);
}

QLabel* Dimension(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    return MakeCaption(parent, name, text, left, top, DimensionFont());
}

// A dimension field of a sub-page, 121 px wide, in the window's font.
LineEdit* SubPageField(QWidget* page, const char* name, int left, int top, int height = 21,
                       const QFont& font = WindowFont())
{
    return MakeField(page, name, QString(), QRect(left, top, 121, height), font);
}

PushButton* SubPageButton(QWidget* page, const char* name, const QString& text, int top)
{
    PushButton* button = MakeButton(page, name, text, QRect(348, top, 141, 57));
    button->setFont(SubPageButtonFont());
    return button;
}

// A sub-page's result: red, right of its button, growing to the right. One that does not fit
// there moves into the free room under the button, from the button's left edge to the
// page's edge, at the largest size that fits, 16 px at least: shrunk in its own place, a
// typical development would be drawn at half its size.
ResultCaption* SubPageResult(QWidget* page, const char* name, int top, const QWidget* button)
{
    const QFont font = SubPageResultFont();
    const ResultPlaces places{{500, top}, font.pixelSize(), {button->x(), button->geometry().bottom() + 5}, 16};
    return new ResultCaption(page, name, QStringLiteral("0"), places, font, Red);
}

// The sub-page's drawing in the box at `box`.
DrawingBox* Picture(QWidget* page, const SubPage& part, const QRect& box, DrawingBox::Placement placement)
{
    return new DrawingBox(page, part.image, part.drawing, box, placement);
}

} // namespace

DevelopmentPage::DevelopmentPage(const DecimalSeparator& separator, QWidget* parent)
    : CalculatorPage("TabSheet2", separator, parent)
{
    // The window's font, here already so that the captions size themselves with it.
    setFont(WindowFont());
    // The page area of the main window, which the layout is drawn for; the main window
    // sets the real size when the page is added.
    resize(582, 447);
}

void DevelopmentPage::BuildControls()
{
    PageControl2 = new QTabWidget(this);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    UseTabButtons(PageControl2, new RaisedTabStyle());
    QTabBar* tabs = PageControl2->tabBar();
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    PageControl2->setGeometry(rect());

    BuildSubPages();
    BuildBendPanel();
    PageControl2->setCurrentWidget(TabSheet3);
    FocusStraightToTheNewPage(PageControl2);

    OnClick(Button6, this, &DevelopmentPage::Button6Click);
    OnClick(Button7, this, &DevelopmentPage::Button7Click);
    OnClick(Button8, this, &DevelopmentPage::Button8Click);
    OnClick(Button9, this, &DevelopmentPage::Button9Click);
    OnClick(Button10, this, &DevelopmentPage::Button10Click);
    OnClick(Button11, this, &DevelopmentPage::Button11Click);
    OnClick(Button12, this, &DevelopmentPage::Button12Click);
    OnClick(Button13, this, &DevelopmentPage::Button13Click);
    OnClick(Button14, this, &DevelopmentPage::Button14Click);
}

QWidget* DevelopmentPage::AddSubPage(const SubPage& part)
{
    auto* page = new QWidget();
    page->setObjectName(QString::fromLatin1(part.page));
    page->setFont(WindowFont());
    PageControl2->addTab(page, QString::fromUtf8(part.tab));
    return page;
}

void DevelopmentPage::BuildSubPages()
{
    using Placement = DrawingBox::Placement;

    TabSheet3 = AddSubPage(SubPages[0]);
    Image1 = Picture(TabSheet3, SubPages[0], QRect(-16, -4, 453, 241), Placement::FitCentred);
    Label28 = Dimension(TabSheet3, "Label28", QStringLiteral("L"), 200, 280);
    Label29 = Dimension(TabSheet3, "Label29", QStringLiteral("L1"), 200, 304);
    Edit18 = SubPageField(TabSheet3, SubPages[0].fields[0], 224, 280, 24, UiFont(SansSerifFamily, 13));
    Edit19 = SubPageField(TabSheet3, SubPages[0].fields[1], 224, 304, 24, UiFont(SansSerifFamily, 13));
    Button7 = SubPageButton(TabSheet3, SubPages[0].button, QStringLiteral("Развертка"), 280);
    SetTextColour(Button7, Red); // the one red button among the sub-pages'
    Label34 = SubPageResult(TabSheet3, SubPages[0].result, 300, Button7);
    partOrder_ += {Edit18, Edit19, Button7};

    TabSheet4 = AddSubPage(SubPages[1]);
    Image2 = Picture(TabSheet4, SubPages[1], QRect(0, 4, 561, 181), Placement::FitCentred);
    Label41 = Dimension(TabSheet4, "Label41", QStringLiteral("L1"), 200, 280);
    Label42 = Dimension(TabSheet4, "Label42", QStringLiteral("H"), 200, 308);
    Edit20 = SubPageField(TabSheet4, SubPages[1].fields[0], 224, 284);
    Edit21 = SubPageField(TabSheet4, SubPages[1].fields[1], 224, 308);
    Button8 = SubPageButton(TabSheet4, SubPages[1].button, QStringLiteral("Развертка"), 284);
    Label43 = SubPageResult(TabSheet4, SubPages[1].result, 300, Button8);
    partOrder_ += {Edit20, Edit21, Button8};

    TabSheet5 = AddSubPage(SubPages[2]);
    Image3 = Picture(TabSheet5, SubPages[2], QRect(0, 8, 601, 193), Placement::FitCentred);
    Label45 = Dimension(TabSheet5, "Label45", QStringLiteral("L"), 200, 280);
    Label46 = Dimension(TabSheet5, "Label46", QStringLiteral("L1"), 200, 304);
    Label47 = Dimension(TabSheet5, "Label47", QStringLiteral("H"), 200, 328);
    Edit22 = SubPageField(TabSheet5, SubPages[2].fields[0], 224, 280);
    Edit23 = SubPageField(TabSheet5, SubPages[2].fields[1], 224, 304);
    Edit24 = SubPageField(TabSheet5, SubPages[2].fields[2], 224, 328);
    Button9 = SubPageButton(TabSheet5, SubPages[2].button, QStringLiteral("Расчет"), 280);
    Label48 = SubPageResult(TabSheet5, SubPages[2].result, 301, Button9);
    partOrder_ += {Edit22, Edit23, Edit24, Button9};

    TabSheet6 = AddSubPage(SubPages[3]);
    Image4 = Picture(TabSheet6, SubPages[3], QRect(QPoint(-24, 19), QSize()), Placement::FollowDrawing);
    Label49 = Dimension(TabSheet6, "Label49", QStringLiteral("L"), 200, 280);
    Label50 = Dimension(TabSheet6, "Label50", QStringLiteral("L1"), 199, 300);
    Label51 = Dimension(TabSheet6, "Label51", QStringLiteral("H"), 199, 324);
    Label52 = Dimension(TabSheet6, "Label52", QStringLiteral("H1"), 198, 348);
    Edit25 = SubPageField(TabSheet6, SubPages[3].fields[0], 224, 280);
    Edit26 = SubPageField(TabSheet6, SubPages[3].fields[1], 224, 304);
    Edit27 = SubPageField(TabSheet6, SubPages[3].fields[2], 224, 328);
    Edit28 = SubPageField(TabSheet6, SubPages[3].fields[3], 224, 352);
    Button10 = SubPageButton(TabSheet6, SubPages[3].button, QStringLiteral("Расчет"), 280);
    Label30 = SubPageResult(TabSheet6, SubPages[3].result, 300, Button10);
    partOrder_ += {Edit25, Edit26, Edit27, Edit28, Button10};

    TabSheet7 = AddSubPage(SubPages[4]);
    Image5 = Picture(TabSheet7, SubPages[4], QRect(QPoint(-40, 4), QSize()), Placement::FollowDrawing);
    Label53 = Dimension(TabSheet7, "Label53", QStringLiteral("L"), 200, 280);
    Label54 = Dimension(TabSheet7, "Label54", QStringLiteral("L1"), 200, 304);
    Label55 = Dimension(TabSheet7, "Label55", QStringLiteral("H"), 200, 328);
    Edit29 = SubPageField(TabSheet7, SubPages[4].fields[0], 224, 280);
    Edit30 = SubPageField(TabSheet7, SubPages[4].fields[1], 224, 304);
    Edit31 = SubPageField(TabSheet7, SubPages[4].fields[2], 224, 328);
    Button11 = SubPageButton(TabSheet7, SubPages[4].button, QStringLiteral("Расчет"), 280);
    Label44 = SubPageResult(TabSheet7, SubPages[4].result, 300, Button11);
    partOrder_ += {Edit29, Edit30, Edit31, Button11};

    TabSheet8 = AddSubPage(SubPages[5]);
    Image6 = Picture(TabSheet8, SubPages[5], QRect(24, -8, 385, 265), Placement::FitCentred);
    Label57 = Dimension(TabSheet8, "Label57", QStringLiteral("L"), 200, 280);
    Label58 = Dimension(TabSheet8, "Label58", QStringLiteral("L1"), 200, 304);
    Edit32 = SubPageField(TabSheet8, SubPages[5].fields[0], 224, 280);
    Edit33 = SubPageField(TabSheet8, SubPages[5].fields[1], 224, 304);
    Button12 = SubPageButton(TabSheet8, SubPages[5].button, QStringLiteral("Расчет"), 280);
    Label56 = SubPageResult(TabSheet8, SubPages[5].result, 300, Button12);
    partOrder_ += {Edit32, Edit33, Button12};

    TabSheet9 = AddSubPage(SubPages[6]);
    Image7 = Picture(TabSheet9, SubPages[6], QRect(-28, -8, 369, 273), Placement::FitTopLeft);
    Label59 = Dimension(TabSheet9, "Label59", QStringLiteral("L"), 200, 280);
    Label60 = Dimension(TabSheet9, "Label60", QStringLiteral("L1"), 200, 304);
    Label61 = Dimension(TabSheet9, "Label61", QStringLiteral("L2"), 200, 328);
    Edit34 = SubPageField(TabSheet9, SubPages[6].fields[0], 224, 280);
    Edit35 = SubPageField(TabSheet9, SubPages[6].fields[1], 224, 304);
    Edit36 = SubPageField(TabSheet9, SubPages[6].fields[2], 224, 328);
    Button13 = SubPageButton(TabSheet9, SubPages[6].button, QStringLiteral("Расчет"), 280);
    Label39 = SubPageResult(TabSheet9, SubPages[6].result, 300, Button13);
    partOrder_ += {Edit34, Edit35, Edit36, Button13};

    TabSheet10 = AddSubPage(SubPages[7]);
    Image8 = Picture(TabSheet10, SubPages[7], QRect(8, 8, 417, 257), Placement::FitTopLeft);

    TabSheet11 = AddSubPage(SubPages[8]);
    Image9 = Picture(TabSheet11, SubPages[8], QRect(4, 0, 429, 265), Placement::FitTopLeft);
    Label63 = Dimension(TabSheet11, "Label63", QStringLiteral("D"), 200, 280);
    Edit37 = SubPageField(TabSheet11, SubPages[8].fields[0], 224, 280);
    Button14 = SubPageButton(TabSheet11, SubPages[8].button, QStringLiteral("Расчет"), 280);
    // The second field has no caption: what it holds is added to D (on the drawing it is
    // the ring's thickness S). Its tooltip names it, as the captions name the others.
    Edit38 = SubPageField(TabSheet11, SubPages[8].fields[1], 224, 304);
    Edit38->setToolTip(QStringLiteral("S — толщина кольца"));
    Label62 = SubPageResult(TabSheet11, SubPages[8].result, 300, Button14);
    partOrder_ += {Edit37, Button14, Edit38};
}

void DevelopmentPage::BuildBendPanel()
{
    // Over the sub-pages, at their lower left, whichever part is shown.
    Panel6 = MakePanel(this, "Panel6", QRect(0, 296, 189, 149), BevelPanel::Bevel::Lowered, BevelPanel::Bevel::Raised);
    Panel6->raise();
    Label31 = Dimension(Panel6, "Label31", QStringLiteral("R"), 28, 40);
    Label32 = Dimension(Panel6, "Label32", QStringLiteral("S"), 28, 68);
    Label33 = Dimension(Panel6, "Label33", QStringLiteral("Дуга"), 12, 96);
    // The arc: shrinks in its place down to 12 px; an arc even longer takes the panel's whole
    // row, over "Дуга", at 12 px or more.
    const ResultPlaces arcPlaces{{64, 96}, 12, {Panel6->contentsRect().left(), 96}, 12};
    Label40 = new ResultCaption(Panel6, "Label40", QStringLiteral("0"), arcPlaces,
                                UiFont(SansSerifFamily, 19, FontStyle::Bold), Red);
    Edit16 = MakeField(Panel6, "Edit16", QString(), QRect(64, 40, 45, 21), WindowFont());
    Edit17 = MakeField(Panel6, "Edit17", QString(), QRect(64, 72, 45, 21), WindowFont());
    Button6 = MakeButton(Panel6, "Button6", QStringLiteral("Расчет дуги"), QRect(6, 120, 177, 25));
}

QList<QWidget*> DevelopmentPage::TabOrder() const
{
    return QList<QWidget*>{Edit16, Edit17, Button6, PageControl2} + partOrder_;
}

void DevelopmentPage::resizeEvent(QResizeEvent* event)
{
    // The part control takes the whole page area, so that everything on a sub-page is in
    // sight; the bend panel keeps its place over it.
    if (PageControl2)
        PageControl2->setGeometry(rect());
    CalculatorPage::resizeEvent(event);
}

BendFields DevelopmentPage::Bend() const
{
    return BendFields{Reader(Edit16), Reader(Edit17), [](std::string_view text) { ShowNotice(text); }};
}

// "Расчет дуги": the arc of one bend on its own. The only handler that writes Label40.
void DevelopmentPage::Button6Click()
{
    const BendOutcome bend = BendStep(Bend());
    const QString explanation = ArcExplanation(bend, separator_.Get());
    Label40->setText(ResultText(bend.arc));
    Label40->ShowExplanation(explanation);
}

void DevelopmentPage::ShowDevelopment(ResultCaption* caption, const DevelopmentOutcome& development)
{
    const QString explanation = DevelopmentExplanation(development, separator_.Get());
    caption->setText(ResultText(development.length));
    caption->ShowExplanation(explanation);
}

// Each development runs the bend step with R and S of the bend panel (its warnings shown
// and the calculation going on after them), then reads its own fields in order, and writes
// only its own result.
void DevelopmentPage::Button7Click()
{
    ShowDevelopment(Label34, OneBendDevelopment(Bend(), Reader(Edit18), Reader(Edit19)));
}

void DevelopmentPage::Button8Click()
{
    ShowDevelopment(Label43, ChannelDevelopment(Bend(), Reader(Edit20), Reader(Edit21)));
}

void DevelopmentPage::Button9Click()
{
    ShowDevelopment(Label48, OffsetDevelopment(Bend(), Reader(Edit22), Reader(Edit23), Reader(Edit24)));
}

void DevelopmentPage::Button10Click()
{
    ShowDevelopment(Label30,
                    ThreeBendDevelopment(Bend(), Reader(Edit25), Reader(Edit26), Reader(Edit27), Reader(Edit28)));
}

void DevelopmentPage::Button11Click()
{
    ShowDevelopment(Label44, HatDevelopment(Bend(), Reader(Edit29), Reader(Edit30), Reader(Edit31)));
}

void DevelopmentPage::Button12Click()
{
    ShowDevelopment(Label56, Box1Development(Bend(), Reader(Edit32), Reader(Edit33)));
}

void DevelopmentPage::Button13Click()
{
    ShowDevelopment(Label39, Box2Development(Bend(), Reader(Edit34), Reader(Edit35), Reader(Edit36)));
}

// The ring needs no bend, but R and S must be readable all the same.
void DevelopmentPage::Button14Click()
{
    ShowDevelopment(Label62, RingDevelopment(Bend(), Reader(Edit37), Reader(Edit38)));
}

} // namespace gibomer
