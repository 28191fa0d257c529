// The numeric keypad's decimal key types the decimal separator of the window's settings in
// every field, whichever "." or "," the keyboard layout gives that key (a Latin layout gives
// "." under Russian settings). The main keyboard's "." and ",", the keypad's other keys and a
// pasted text reach the field as they are, so that a "." typed on the main
// keyboard under a comma is read, and refused, as before.
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "pages/DevelopmentPage.h"
#include "pages/WeightPage.h"

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// Every edit field of the main window, on all its pages.
QList<QLineEdit*> AllFields(TForm1& form)
{
    return form.findChildren<QLineEdit*>();
}

// Types one key into the field after the text it holds, as the keyboard sends it: the key,
// the text the layout gives it, the modifiers (the keypad's among them).
void TypeAfterText(QLineEdit& field, const QString& text, Qt::Key key, const QString& keyText,
                   Qt::KeyboardModifiers modifiers)
{
    field.setText(text);
    field.setFocus(Qt::OtherFocusReason);
    field.end(false);
    QTest::sendKeyEvent(QTest::Click, &field, key, keyText, modifiers);
}

} // namespace

class KeypadSeparatorTest : public RecordingTest {
    Q_OBJECT

private slots:
    void keyTypes_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("typed");
        const auto row = [](const char* name, char32_t separator, Qt::Key key, const char* keyText,
                            Qt::KeyboardModifiers modifiers, const char* typed) {
            QTest::newRow(name) << separator << int(key) << QString::fromLatin1(keyText) << modifiers
                                << QString::fromLatin1(typed);
        };
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // clang-format off
        row("comma settings, keypad decimal giving '.' (Latin layout)",   U',', Qt::Key_Period, ".", keypad, "2,");
        row("comma settings, keypad decimal giving ','",                  U',', Qt::Key_Comma,  ",", keypad, "2,");
        row("point settings, keypad decimal giving ',' (Russian layout)", U'.', Qt::Key_Comma,  ",", keypad, "2.");
        row("point settings, keypad decimal giving '.'",                  U'.', Qt::Key_Period, ".", keypad, "2.");
        row("comma settings, main keyboard '.'",                          U',', Qt::Key_Period, ".", none,   "2.");
        row("comma settings, main keyboard ','",                          U',', Qt::Key_Comma,  ",", none,   "2,");
        row("point settings, main keyboard ','",                          U'.', Qt::Key_Comma,  ",", none,   "2,");
        row("point settings, main keyboard '.'",                          U'.', Qt::Key_Period, ".", none,   "2.");
        row("comma settings, keypad digit",                               U',', Qt::Key_5,      "5", keypad, "25");
        // clang-format on
    }

    void keyTypes()
    {
        QFETCH(char32_t, separator);
        QFETCH(int, key);
        QFETCH(QString, keyText);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, typed);
        auto form = ShowForm(separator);
        const QList<QLineEdit*> fields = AllFields(*form);
        QVERIFY(fields.contains(form->TabSheet1->Edit11) && fields.contains(form->TabSheet2->Edit38));
        for (QLineEdit* field : fields) {
            ShowPagesAround(field);
            TypeAfterText(*field, QStringLiteral("2"), Qt::Key(key), keyText, modifiers);
            QVERIFY2(field->text() == typed, qPrintable(field->objectName() + QStringLiteral(": ") + field->text()));
        }
    }

    // The key types over the selection like any key, and one undo takes it back.
    void keypadSeparatorTypesOverTheSelectionAndUndoes()
    {
        auto form = ShowForm(U',');
        QLineEdit& field = *form->TabSheet1->Edit1;
        field.setText(QStringLiteral("2.5"));
        field.setFocus(Qt::OtherFocusReason);
        field.setSelection(1, 1);
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier);
        QCOMPARE(field.text(), QStringLiteral("2,5"));
        field.undo();
        QCOMPARE(field.text(), QStringLiteral("2.5"));
    }

    // A number typed on the keypad is read: the sheet's weight, as from "2,5" typed as text.
    void numberTypedOnTheKeypadCalculates_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("weight");
        QTest::newRow("comma settings, Latin layout") << U',' << QStringLiteral(".") << QStringLiteral("19,625");
        QTest::newRow("point settings, Russian layout") << U'.' << QStringLiteral(",") << QStringLiteral("19.625");
    }

    void numberTypedOnTheKeypadCalculates()
    {
        QFETCH(char32_t, separator);
        QFETCH(QString, keyText);
        QFETCH(QString, weight);
        auto form = ShowForm(separator);
        Fill(*form, {{"Edit1", ""}, {"Edit2", "1000"}, {"Edit3", "1000"}});
        WeightPage& page = *form->TabSheet1;
        page.Edit1->setFocus(Qt::OtherFocusReason);
        const Qt::Key decimal = keyText == u"." ? Qt::Key_Period : Qt::Key_Comma;
        QTest::sendKeyEvent(QTest::Click, page.Edit1, Qt::Key_2, QStringLiteral("2"), Qt::KeypadModifier);
        QTest::sendKeyEvent(QTest::Click, page.Edit1, decimal, keyText, Qt::KeypadModifier);
        QTest::sendKeyEvent(QTest::Click, page.Edit1, Qt::Key_5, QStringLiteral("5"), Qt::KeypadModifier);
        ClickButton(page.Button1);
        QCOMPARE(boxes_.errors, QStringList());
        QCOMPARE(page.Label6->text(), weight);
    }

    // The main keyboard's "." under a comma is read as before: refused, naming the text.
    void mainKeyboardPointUnderACommaIsRefusedAsBefore()
    {
        auto form = ShowForm(U',');
        Fill(*form, {{"Edit1", ""}, {"Edit2", "1000"}, {"Edit3", "1000"}});
        WeightPage& page = *form->TabSheet1;
        TypeAfterText(*page.Edit1, QStringLiteral("2"), Qt::Key_Period, QStringLiteral("."), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Click, page.Edit1, Qt::Key_5, QStringLiteral("5"), Qt::NoModifier);
        ClickButton(page.Button1);
        QCOMPARE(boxes_.errors, QStringList{ConversionErrorText("2.5")});
        QCOMPARE(page.Label6->text(), QStringLiteral("0"));
    }

    // Pasted text keeps its points and commas, whatever the settings.
    void pastedTextKeepsItsSeparators_data()
    {
        QTest::addColumn<char32_t>("separator");
        QTest::newRow("comma settings") << U',';
        QTest::newRow("point settings") << U'.';
    }

    void pastedTextKeepsItsSeparators()
    {
        QFETCH(char32_t, separator);
        auto form = ShowForm(separator);
        QLineEdit& field = *form->TabSheet2->Edit38;
        ShowPagesAround(&field);
        field.setFocus(Qt::OtherFocusReason);
        QGuiApplication::clipboard()->setText(QStringLiteral("2.5,1"));
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field.text(), QStringLiteral("2.5,1"));
    }
};

GIBOMER_UI_TEST_MAIN(KeypadSeparatorTest)
#include "KeypadSeparatorTest.moc"
