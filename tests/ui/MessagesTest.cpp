// The notice box and the error display: the full-stop rule, the real boxes (caption, icon,
// buttons, text, the keys that close them), the focus after an error, and the handler
// wrapper that keeps every exception out of the event loop.
#include "CalcErrors.h"
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "messages/Handlers.h"
#include "pages/WeightPage.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <cfenv>

using namespace gibomer;
using namespace gibomer::test;

class MessagesTest : public QObject {
    Q_OBJECT

    ModalWatchdog watchdog_;

private slots:
    void cleanup() { FinishCase(watchdog_); }

    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* tag, const QString& message, const QString& shown) {
            QTest::newRow(tag) << message << shown;
        };
        row("letter", FromUtf8(DivisionByZeroMessage), FromUtf8(DivisionByZeroMessage) + u'.');
        row("digit", QStringLiteral("7"), QStringLiteral("7."));
        row("colon", QStringLiteral("a:"), QStringLiteral("a:."));
        row("semicolon", QStringLiteral("a;"), QStringLiteral("a;."));
        row("slash, just above the stop", QStringLiteral("a/"), QStringLiteral("a/."));
        row("Cyrillic", QStringLiteral("ошибка"), QStringLiteral("ошибка."));
        row("beyond the BMP", QStringLiteral("a") + QString::fromUcs4(U"\U0001D7CE"),
            QStringLiteral("a") + QString::fromUcs4(U"\U0001D7CE") + u'.');
        row("full stop", QStringLiteral("Done."), QStringLiteral("Done."));
        row("blank", NegativeArcNoticeText, NegativeArcNoticeText);
        row("exclamation", QStringLiteral("bang!"), QStringLiteral("bang!"));
        row("double quote", QStringLiteral("say \""), QStringLiteral("say \""));
        row("apostrophe", QStringLiteral("'7,85'"), QStringLiteral("'7,85'"));
        row("parenthesis", RatioNoticeText, RatioNoticeText);
        row("hyphen", QStringLiteral("a-"), QStringLiteral("a-"));
        row("comma", QStringLiteral("a,"), QStringLiteral("a,"));
        row("empty", QString(), QString());
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(ErrorText(message), shown);
    }

    // The real notice box: no icon, the title, one "OK" that Enter and Esc both press, the
    // text exactly as given.
    void noticeBox_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::Key>("closeWith");
        QTest::newRow("ends in a blank, Esc") << NegativeArcNoticeText << Qt::Key_Escape;
        QTest::newRow("ends in a parenthesis, Enter") << RatioNoticeText << Qt::Key_Return;
        QTest::newRow("ends in a letter, Space") << QStringLiteral("Привет") << Qt::Key_Space;
    }

    void noticeBox()
    {
        QFETCH(QString, text);
        QFETCH(Qt::Key, closeWith);
        auto form = ShowForm();
        SeenBox seen;
        watchdog_.Expect(Inspect(seen, closeWith));
        ShowNotice(text);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Гибомер"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(seen.okIsDefault);
        QVERIFY(seen.okIsEscape);
    }

    // The real error box through a button's handler, and the focus afterwards.
    void errorBoxAndFocus_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("sheet, empty fields") << QStringLiteral("Button1") << 0 << ConversionErrorText("");
        QTest::newRow("round bar, empty fields") << QStringLiteral("Button3") << 0 << ConversionErrorText("");
    }

    void errorBoxAndFocus()
    {
        QFETCH(QString, button);
        QFETCH(int, page);
        QFETCH(QString, text);
        auto form = ShowForm();
        auto* press = form->findChild<PushButton*>(button);
        SeenBox seen;
        watchdog_.Expect(Inspect(seen, Qt::Key_Return));
        ClickButton(press);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Гибомер"));
        QCOMPARE(seen.text, text);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QTRY_COMPARE(QApplication::focusWidget(), press);
        QCOMPARE(QApplication::activeWindow(), form.get());
        QCOMPARE(form->PageControl1->currentIndex(), page);
        QCOMPARE(form->findChild<ResultCaption*>(QStringLiteral("Label6"))->text(), QStringLiteral("0"));
    }

    void errorBoxClosedByEscapeKeepsTheWindowOpen()
    {
        auto form = ShowForm();
        SeenBox seen;
        watchdog_.Expect(Inspect(seen, Qt::Key_Escape));
        form->TabSheet1->Button4->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->TabSheet1->Button4, Qt::Key_Return);
        QVERIFY(seen.seen);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(form->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), form->TabSheet1->Button4);
    }

    // Whatever a handler throws ends in the error display; a calculation error first puts
    // the arithmetic unit back into the calculation mode.
    void handlersCatchEverything_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("overflow") << 0 << ErrorBoxText(OverflowMessage);
        QTest::newRow("conversion") << 1 << ConversionErrorText("abc");
        // A pasted NUL stays in the quoted text: the whole message is shown, not its C string.
        QTest::newRow("conversion quoting a NUL") << 2 << ConversionErrorText(QStringLiteral("5") + QChar(0) + u'x');
        QTest::newRow("other standard exception") << 3 << QStringLiteral("out of memory.");
        QTest::newRow("anything else") << 4 << QStringLiteral("Unknown error.");
    }

    void handlersCatchEverything()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        RecordedBoxes boxes;
        SetMessageBoxes(&boxes);
        bool after = false;
        RunHandler([kind, &after] {
            std::fesetround(FE_UPWARD);
            switch (kind) {
            case 0:
                throw OverflowError();
            case 1:
                throw ConversionError("abc");
            case 2:
                throw ConversionError(std::string("5\0x", 3));
            case 3:
                throw std::runtime_error("out of memory");
            default:
                throw 42;
            }
            after = true;
        });
        QVERIFY(!after);
        QCOMPARE(boxes.errors, QStringList{shown});
        if (kind <= 2)
            QCOMPARE(std::fegetround(), FE_TONEAREST);
        std::fesetround(FE_TONEAREST);
    }
};

GIBOMER_UI_TEST_MAIN(MessagesTest)
#include "MessagesTest.moc"
