// gibomer-render OUTDIR: draws the main window offscreen, once per page, into PNG files
// (Form1-TabSheet1.png, ...), and the weight page once more with results in every caption,
// one of them too long for its panel (Form1-TabSheet1-results.png), the profile page once for
// each kind with a size chosen and weighed (Form1-TabSheet13-kind1.png, ...), and the terms
// window (Form2.png).
#include "RenderSupport.h"
#include "pages/DecimalSeparator.h"
#include "pages/ProfilePage.h"
#include "pages/WeightPage.h"
#include "windows/Teh.h"
#include "windows/Unit2.h"

#include <QApplication>

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    const QString directory = gibomer::render::StartRendering(argc, argv, "gibomer-render OUTDIR");
    if (directory.isEmpty())
        return 2;

    TForm1 form(gibomer::DecimalSeparator(U','));
    form.show();
    bool ok = true;
    for (int index = 0; index < form.PageControl1->count(); ++index) {
        form.PageControl1->setCurrentIndex(index);
        ok &= gibomer::render::SavePng(form, directory,
                                       QStringLiteral("Form1-") + form.PageControl1->widget(index)->objectName());
    }

    // The weight page in use: results in all four captions (the pipe's too long to fit at
    // full size), another material checked, the pointer over the second tab.
    form.PageControl1->setCurrentIndex(0);
    gibomer::WeightPage& page = *form.TabSheet1;
    page.RadioButton6->setChecked(true);
    page.Edit1->setText(QStringLiteral("2"));
    page.Edit2->setText(QStringLiteral("1000"));
    page.Edit3->setText(QStringLiteral("2000"));
    page.Button1->click();
    page.Edit5->setText(QStringLiteral("1000"));
    page.Edit4->setText(QStringLiteral("20"));
    page.Button3->click();
    page.Edit6->setText(QStringLiteral("10"));
    page.Edit7->setText(QStringLiteral("1000"));
    page.Button4->click();
    page.Edit14->setText(QStringLiteral("1234567890123456"));
    page.Edit12->setText(QStringLiteral("-1000000"));
    page.Edit13->setText(QStringLiteral("1"));
    page.Button5->click();
    page.Edit8->setFocus();
    ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-TabSheet1-results"));

    // The profile page with each kind chosen, an entry a little down its size list, a length
    // weighed at a price and the length of 100 kg worked out.
    form.PageControl1->setCurrentWidget(form.TabSheet13);
    gibomer::ProfilePage& profiles = *form.TabSheet13;
    profiles.lengthField->setText(QStringLiteral("6000"));
    profiles.countField->setText(QStringLiteral("2"));
    profiles.weightField->setText(QStringLiteral("100"));
    profiles.priceField->setText(QStringLiteral("85000"));
    // Sides for the kinds typed only, whose standards' tables no copy was found of.
    profiles.sideAField->setText(QStringLiteral("40"));
    profiles.sideBField->setText(QStringLiteral("30"));
    profiles.wallField->setText(QStringLiteral("3"));
    for (std::size_t kind = 0; kind < gibomer::KindDescriptions().size(); ++kind) {
        profiles.SelectKind(kind);
        profiles.sizeList->setCurrentIndex(3);
        profiles.weighButton->click();
        profiles.lengthButton->click();
        ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-TabSheet13-kind%1").arg(kind + 1));
    }

    TForm2 form2(&form);
    form2.show();
    ok &= gibomer::render::SavePng(form2, directory, QStringLiteral("Form2"));
    return ok ? 0 : 1;
}
