// gibomer-render-development OUTDIR: draws the main window offscreen with the development
// page open, once per sub-page in three states, into PNG files for looking at:
//
//   Form1-TabSheet2-TabSheetN.png          the sub-page as it is at start
//   Form1-TabSheet2-TabSheetN-results.png  after the shop's example (R = 2, S = 2) was run
//   Form1-TabSheet2-TabSheetN-long.png     with results far too long for their place
//
// Run it with QT_SCALE_FACTOR=2 to see the drawings on a screen of twice the density.
#include "RenderSupport.h"
#include "support/ui/UserActions.h"
#include "messages/Messages.h"
#include "pages/DecimalSeparator.h"
#include "pages/DevelopmentPage.h"
#include "pages/SubPages.h"
#include "windows/Teh.h"

#include <QApplication>

#include <cstdio>

namespace {

// The notices of the bend step are not shown while drawing.
class SilentBoxes : public gibomer::MessageBoxes {
public:
    void Notice(const QString&) override {}
    void Error(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
};

// The texts typed into a sub-page's fields, in reading order.
struct Example {
    QStringList usual;
    QStringList huge;
};

} // namespace

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    const QString directory = gibomer::render::StartRendering(argc, argv, "gibomer-render-development OUTDIR");
    if (directory.isEmpty())
        return 2;
    SilentBoxes boxes;
    gibomer::SetMessageBoxes(&boxes);

    TForm1 form(gibomer::DecimalSeparator(U','));
    form.show();
    gibomer::DevelopmentPage& page = *form.TabSheet2;
    form.PageControl1->setCurrentWidget(&page);

    // One example for each sub-page, in the order of the page's table.
    // clang-format off
    const QList<Example> examples{
        {{"50", "30"}, {"1234567890123456", "1"}},
        {{"40", "20"}, {"-98765432109876", "5"}},
        {{"100", "40", "30"}, {"1E-300", "1", "1"}},
        {{"100", "40", "30", "20"}, {"1E300", "1", "1", "1"}},
        {{"100", "40", "30"}, {"333,333333", "1", "0,0001"}},
        {{"100", "60"}, {"123456,789", "0,001"}},
        {{"100", "60", "20"}, {"-1E15", "7", "0,3"}},
        {{}, {}},
        {{"100", "2"}, {"1234567890123456", "0,5"}},
    };
    // clang-format on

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
        gibomer::test::RunSubPage(form, gibomer::SubPages[std::size_t(index)], examples[index].usual);
    });

    page.Edit16->setText(QStringLiteral("123456789012345"));
    page.Edit17->setText(QStringLiteral("1"));
    page.Button6->click();
    page.Edit16->setText(QStringLiteral("2"));
    page.Edit17->setText(QStringLiteral("2"));
    each(QStringLiteral("-long"), [&](int index) {
        gibomer::test::RunSubPage(form, gibomer::SubPages[std::size_t(index)], examples[index].huge);
    });

    gibomer::SetMessageBoxes(nullptr);
    return ok ? 0 : 1;
}
