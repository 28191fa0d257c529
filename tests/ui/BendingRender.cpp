// gibomer-render-bending OUTDIR: the page "Гибка" with a five-bend part typed in and worked
// out (Form1-bending-five-bends.png), the same part with its third flange too short
// (Form1-bending-short-flange.png) and the page as first shown (Form1-bending.png). Run it
// with QT_SCALE_FACTOR=2 or 1.5 to see it at other scales.
#include "RenderSupport.h"
#include "pages/BendingPage.h"
#include "pages/DecimalSeparator.h"
#include "pages/FlangeRows.h"
#include "windows/Teh.h"

#include <QApplication>

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    const QString directory = gibomer::render::StartRendering(argc, argv, "gibomer-render-bending OUTDIR");
    if (directory.isEmpty())
        return 2;

    TForm1 form(gibomer::DecimalSeparator(U','));
    form.show();
    form.PageControl1->setCurrentWidget(form.bendingPage);
    bool ok = gibomer::render::SavePng(form, directory, QStringLiteral("Form1-bending"));

    // A hat with a drip edge: five bends, one of 135°, one to the other side, one of its own R.
    gibomer::BendingPage& page = *form.bendingPage;
    page.thicknessField->setText(QStringLiteral("1,5"));
    page.radiusField->setText(QStringLiteral("2"));
    page.widthField->setText(QStringLiteral("1250"));
    page.blankCountField->setText(QStringLiteral("4"));
    while (page.flangeRows->BendCount() < 5)
        page.flangeRows->AddBend();
    const QStringList lengths{QStringLiteral("20"), QStringLiteral("40"), QStringLiteral("60"),
                              QStringLiteral("40"), QStringLiteral("25"), QStringLiteral("15")};
    const QStringList angles{QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("90"), QStringLiteral("90"),
                             QStringLiteral("135")};
    for (std::size_t i = 0; i < 6; ++i)
        page.flangeRows->Flanges()[i].lengthField->setText(lengths[qsizetype(i)]);
    for (std::size_t i = 0; i < 5; ++i)
        page.flangeRows->Bends()[i].angleField->setText(angles[qsizetype(i)]);
    page.flangeRows->Bends()[0].sideChoice->setCurrentIndex(1);
    page.flangeRows->Bends()[3].sideChoice->setCurrentIndex(1);
    page.flangeRows->Bends()[2].radiusField->setText(QStringLiteral("4"));
    page.calculateButton->click();
    ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-bending-five-bends"));

    page.flangeRows->Flanges()[2].lengthField->setText(QStringLiteral("5"));
    ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-bending-short-flange"));

    // Twenty bends: a zigzag of open bends, its rows scrolled to the last, its marks in full.
    while (page.flangeRows->AddBend()) {
    }
    for (std::size_t i = 0; i < page.flangeRows->Flanges().size(); ++i)
        page.flangeRows->Flanges()[i].lengthField->setText(QStringLiteral("123,45"));
    for (std::size_t i = 0; i < page.flangeRows->Bends().size(); ++i) {
        page.flangeRows->Bends()[i].angleField->setText(QStringLiteral("120"));
        page.flangeRows->Bends()[i].sideChoice->setCurrentIndex(int(i % 2));
    }
    page.calculateButton->click();
    page.flangeRows->Flanges().back().lengthField->setFocus();
    ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-bending-twenty-bends"));
    return ok ? 0 : 1;
}
