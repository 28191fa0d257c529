// gibomer-render-development OUTDIR: draws the main window offscreen with the development
// page open, once per sub-page in three states, into PNG files for looking at:
//
//   Form1-TabSheet2-TabSheetN.png          the sub-page as it is at start
//   Form1-TabSheet2-TabSheetN-results.png  after the shop's example (R = 2, S = 2) was run
//   Form1-TabSheet2-TabSheetN-long.png     with results far too long for their place
//
// Run it with QT_SCALE_FACTOR=2 to see the drawings on a screen of twice the density.
#include "DecimalSeparator.h"
#include "DevelopmentPage.h"
#include "Messages.h"
#include "RenderSupport.h"
#include "Teh.h"

#include <QApplication>

#include <cstdio>

namespace {

// The notices of the bend step are not shown while drawing.
class SilentBoxes : public gibomer::MessageBoxes {
public:
    void Notice(const QString&) override {}
    void Error(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

struct Example {
    QStringList fields; // the sub-page's fields, in reading order
    QStringList usual;
    QStringList huge;
    gibomer::PushButton* button;
};

void Run(TForm1& form, const QStringList& fields, const QStringList& texts, gibomer::PushButton* button)
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        form.findChild<QLineEdit*>(fields[i])->setText(texts.value(i));
    if (button)
        button->click();
}

} // namespace

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    const QString directory = gibomer::render::StartUp(argc, argv, "gibomer-render-development OUTDIR");
    if (directory.isEmpty())
        return 2;
    SilentBoxes boxes;
    gibomer::SetMessageBoxes(&boxes);

    TForm1 form(gibomer::DecimalSeparator(U','));
    form.show();
    gibomer::DevelopmentPage& page = *form.TabSheet2;
    form.PageControl1->setCurrentWidget(&page);

    const QList<Example> examples{
        {{"Edit18", "Edit19"}, {"50", "30"}, {"1234567890123456", "1"}, page.Button7},
        {{"Edit20", "Edit21"}, {"40", "20"}, {"-98765432109876", "5"}, page.Button8},
        {{"Edit22", "Edit23", "Edit24"}, {"100", "40", "30"}, {"1E-300", "1", "1"}, page.Button9},
        {{"Edit25", "Edit26", "Edit27", "Edit28"}, {"100", "40", "30", "20"}, {"1E300", "1", "1", "1"}, page.Button10},
        {{"Edit29", "Edit30", "Edit31"}, {"100", "40", "30"}, {"333,333333", "1", "0,0001"}, page.Button11},
        {{"Edit32", "Edit33"}, {"100", "60"}, {"123456,789", "0,001"}, page.Button12},
        {{"Edit34", "Edit35", "Edit36"}, {"100", "60", "20"}, {"-1E15", "7", "0,3"}, page.Button13},
        {{}, {}, {}, nullptr},
        {{"Edit37", "Edit38"}, {"100", "2"}, {"1234567890123456", "0,5"}, page.Button14},
    };

    bool ok = true;
    const auto each = [&](const QString& suffix, auto&& prepare) {
        for (int index = 0; index < page.PageControl2->count(); ++index) {
            page.PageControl2->setCurrentIndex(index);
            prepare(index);
            const QString name = page.PageControl2->widget(index)->objectName();
            ok &= gibomer::render::SavePng(form, directory, QStringLiteral("Form1-TabSheet2-") + name + suffix);
        }
    };

    each(QString(), [](int) {});

    page.Edit16->setText(QStringLiteral("2"));
    page.Edit17->setText(QStringLiteral("2"));
    page.Button6->click();
    each(QStringLiteral("-results"), [&](int index) {
        const Example& example = examples[index];
        Run(form, example.fields, example.usual, example.button);
    });

    page.Edit16->setText(QStringLiteral("123456789012345"));
    page.Edit17->setText(QStringLiteral("1"));
    page.Button6->click();
    page.Edit16->setText(QStringLiteral("2"));
    page.Edit17->setText(QStringLiteral("2"));
    each(QStringLiteral("-long"), [&](int index) {
        const Example& example = examples[index];
        Run(form, example.fields, example.huge, example.button);
    });

    gibomer::SetMessageBoxes(nullptr);
    return ok ? 0 : 1;
}
