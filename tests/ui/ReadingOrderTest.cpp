// The reading order of every calculating button of the real window: the four weights, the
// arc and the eight developments. The plan and the texts are the core tests' own
// (ReadingOrderPlan.h); here they go into the fields by name and the button is clicked, so
// that a handler passing its fields to the core in the wrong order fails as well.
#include "support/ui/ExpectedBoxTexts.h"
#include "support/core/ReadingOrderPlan.h"
#include "support/ui/UiTest.h"
#include "pages/DevelopmentPage.h"
#include "widgets/ResultCaption.h"

#include <QApplication>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

using harness::Calculation;

// Where a calculation's button is, the fields it reads in reading order and its result
// caption. Written out here on purpose, apart from the pages' own lists, so that a slip in
// a handler cannot hide behind the same slip in a shared table.
struct Handler {
    Calculation calculation;
    const char* subPage; // the development page's sub-page; "" the bend panel; nullptr the weight page
    const char* button;
    const char* result;
    QStringList fields;
};

// clang-format off
const QList<Handler> Handlers{
    {Calculation::Sheet, nullptr, "Button1", "Label6", {"Edit1", "Edit2", "Edit3", "Edit11", "Edit8"}},
    {Calculation::Bar, nullptr, "Button3", "Label11", {"Edit5", "Edit4", "Edit11", "Edit9"}},
    {Calculation::HexBar, nullptr, "Button4", "Label17", {"Edit6", "Edit7", "Edit11", "Edit10"}},
    {Calculation::Pipe, nullptr, "Button5", "Label27", {"Edit14", "Edit12", "Edit13", "Edit11", "Edit15"}},
    {Calculation::Arc, "", "Button6", "Label40", {"Edit16", "Edit17"}},
    {Calculation::OneBend, "TabSheet3", "Button7", "Label34", {"Edit16", "Edit17", "Edit18", "Edit19"}},
    {Calculation::Channel, "TabSheet4", "Button8", "Label43", {"Edit16", "Edit17", "Edit20", "Edit21"}},
    {Calculation::Offset, "TabSheet5", "Button9", "Label48", {"Edit16", "Edit17", "Edit22", "Edit23", "Edit24"}},
    {Calculation::ThreeBend, "TabSheet6", "Button10", "Label30",
     {"Edit16", "Edit17", "Edit25", "Edit26", "Edit27", "Edit28"}},
    {Calculation::Hat, "TabSheet7", "Button11", "Label44", {"Edit16", "Edit17", "Edit29", "Edit30", "Edit31"}},
    {Calculation::Box1, "TabSheet8", "Button12", "Label56", {"Edit16", "Edit17", "Edit32", "Edit33"}},
    {Calculation::Box2, "TabSheet9", "Button13", "Label39", {"Edit16", "Edit17", "Edit34", "Edit35", "Edit36"}},
    {Calculation::Ring, "TabSheet11", "Button14", "Label62", {"Edit16", "Edit17", "Edit37", "Edit38"}},
};
// clang-format on

const Handler* FindHandler(Calculation calculation)
{
    for (const Handler& handler : Handlers) {
        if (handler.calculation == calculation)
            return &handler;
    }
    return nullptr;
}

QStringList FromStd(const std::vector<std::string>& texts)
{
    QStringList out;
    for (const std::string& text : texts)
        out.append(QString::fromStdString(text));
    return out;
}

} // namespace

class ReadingOrderTest : public RecordingTest {
    Q_OBJECT

    // The page of the handler's button, opened by its tabs as a user does.
    static void OpenPage(TForm1& form, const Handler& handler)
    {
        if (handler.subPage == nullptr)
            return;
        if (*handler.subPage == '\0') {
            ClickTab(form.PageControl1, form.PageControl1->indexOf(form.TabSheet2));
            QApplication::processEvents();
        } else {
            OpenSubPage(form, QString::fromLatin1(handler.subPage));
        }
    }

    // Puts the texts into the handler's fields in reading order and clicks its button.
    void Click(TForm1& form, const Handler& handler, const QStringList& texts)
    {
        boxes_.Clear();
        Fields fields;
        for (qsizetype i = 0; i < handler.fields.size(); ++i)
            fields.append({handler.fields[i], texts.value(i)});
        Fill(form, fields);
        ClickButton(Control<QAbstractButton>(form, QString::fromLatin1(handler.button)));
    }

    static QString ResultText(TForm1& form, const Handler& handler)
    {
        auto* caption = Control<ResultCaption>(form, QString::fromLatin1(handler.result));
        return caption ? caption->text() : QStringLiteral("(no %1)").arg(QLatin1String(handler.result));
    }

    static void Rows()
    {
        QTest::addColumn<int>("plan");
        const auto& plans = ReadingOrderPlans();
        for (std::size_t i = 0; i < plans.size(); ++i)
            QTest::newRow(harness::Info(plans[i].calculation).name.data()) << int(i);
    }

    static QStringList UnreadableTexts(Calculation calculation)
    {
        QStringList texts;
        for (const std::string_view field : harness::Info(calculation).fields)
            texts.append(QString::fromStdString(UnreadableText(field)));
        return texts;
    }

private slots:
    // Every field unreadable, then repaired one at a time in reading order: each click's
    // error quotes the next field's text, the result caption keeps its text, and the last
    // click writes the result the core gives for the same texts.
    void eachRepairMovesTheErrorToTheNextField_data() { Rows(); }
    void eachRepairMovesTheErrorToTheNextField()
    {
        QFETCH(int, plan);
        const ReadingOrderPlan& p = ReadingOrderPlans()[std::size_t(plan)];
        const Handler* handler = FindHandler(p.calculation);
        QVERIFY(handler);
        const auto& names = harness::Info(p.calculation).fields;
        QCOMPARE(handler->fields.size(), qsizetype(names.size()));
        auto form = ShowForm();
        OpenPage(*form, *handler);
        const QString before = ResultText(*form, *handler);
        QStringList texts = UnreadableTexts(p.calculation);
        for (qsizetype next = 0; next < texts.size(); ++next) {
            Click(*form, *handler, texts);
            const QString expected = ConversionErrorText(texts[next]);
            QVERIFY2(boxes_.errors == QStringList{expected},
                     qPrintable(QStringLiteral("expected the error for %1 (%2), shown: %3")
                                    .arg(handler->fields[next], expected, boxes_.errors.join(QStringLiteral(" | ")))));
            QVERIFY(boxes_.notices.isEmpty());
            QCOMPARE(ResultText(*form, *handler), before);
            texts[next] = QString::fromStdString(p.readable[std::size_t(next)]);
        }
        Click(*form, *handler, texts);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(QStringLiteral(" | "))));
        QVERIFY(boxes_.notices.isEmpty());
        const std::string core = harness::RunCalculation(
            p.calculation, p.readable, [](std::string_view) {}, U',');
        QCOMPARE(ResultText(*form, *handler), QString::fromStdString(core));
    }

    // An overflow in an early step ends the click before a later unreadable field is read.
    void anEarlyOverflowBeatsALaterUnreadableField_data() { Rows(); }
    void anEarlyOverflowBeatsALaterUnreadableField()
    {
        QFETCH(int, plan);
        const ReadingOrderPlan& p = ReadingOrderPlans()[std::size_t(plan)];
        const Handler* handler = FindHandler(p.calculation);
        QVERIFY(handler);
        auto form = ShowForm();
        OpenPage(*form, *handler);
        const QString before = ResultText(*form, *handler);
        QStringList texts = UnreadableTexts(p.calculation);
        const QStringList overflowing = FromStd(p.overflowing);
        for (qsizetype i = 0; i < overflowing.size(); ++i)
            texts[i] = overflowing[i];
        Click(*form, *handler, texts);
        QCOMPARE(boxes_.errors, QStringList{ErrorBoxText(test::OverflowMessage)});
        QVERIFY(boxes_.notices.isEmpty());
        QCOMPARE(ResultText(*form, *handler), before);
    }
};

GIBOMER_UI_TEST_MAIN(ReadingOrderTest)

#include "ReadingOrderTest.moc"
