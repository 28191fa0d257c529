// The "Всякое" page and the terms window: the joke notice, the terms window's modality,
// its fixed text, its place, and where the focus goes when it closes.
#include "support/ui/ExpectedBoxTexts.h"
#include "support/ui/UiTest.h"
#include "pages/MiscPage.h"
#include "windows/TermsText.h"
#include "windows/TermsWindow.h"

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

class MiscPageTest : public RecordingTest {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> form2_;

    // A fresh main window on the "Всякое" page, with its terms window created hidden.
    MiscPage& Page()
    {
        form_ = ShowForm();
        form2_ = MakeTermsWindow(*form_);
        form_->PageControl1->setCurrentWidget(form_->TabSheet12);
        return *form_->TabSheet12;
    }

private slots:
    // The windows go before the case ends, the terms window first (the main window owns it).
    void cleanup()
    {
        form2_.reset();
        form_.reset();
        RecordingTest::cleanup();
    }

    void layout()
    {
        MiscPage& page = Page();
        QCOMPARE(page.Button15->text(), QStringLiteral("ОЙ"));
        QCOMPARE(page.Button15->geometry(), QRect(0, 8, 75, 25));
        QCOMPARE(page.Button16->text(), QStringLiteral("Лицензионное соглашение"));
        QCOMPARE(page.Button16->geometry(), QRect(80, 8, 153, 25));
        QCOMPARE(page.Panel7->geometry(), QRect(0, 40, 582, 407));
        QVERIFY(page.Panel7->children().isEmpty());
    }

    // The joke shows its text exactly, nothing appended, and changes nothing else.
    void jokeNotice()
    {
        MiscPage& page = Page();
        ClickButton(page.Button15);
        QCOMPARE(boxes_.notices, QStringList{IdleButtonNoticeText});
        QVERIFY(boxes_.errors.isEmpty());
    }

    // The real box: caption "Гибомер", no icon, one "OK", closed here by Esc.
    void jokeNoticeInTheRealBox()
    {
        MiscPage& page = Page();
        SetMessageBoxes(nullptr);
        SeenBox seen;
        watchdog_.Expect(Inspect(seen, Qt::Key_Escape));
        ClickButton(page.Button15);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("Гибомер"));
        QCOMPARE(seen.text, IdleButtonNoticeText);
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("OK")});
        QVERIFY(form_->isVisible()); // Esc closed the box, not the main window
    }

    void termsWindowFrameAndText()
    {
        Page();
        QCOMPARE(form2_->windowTitle(), QStringLiteral("Лицензионное соглашение"));
        QCOMPARE(form2_->size(), QSize(516, 388));
        QVERIFY(!form2_->isVisible());
        QVERIFY(!(form2_->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(form2_->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(form2_->Memo1->geometry(), QRect(1, 2, 513, 383));
        QVERIFY(form2_->Memo1->isReadOnly());
        QCOMPARE(form2_->Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(form2_->Memo1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

        const QStringList lines = form2_->Memo1->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines, TermsOfUseLines());
        QCOMPARE(lines.size(), 22);
        QCOMPARE(lines[0], QStringLiteral("Лицензионное соглашение"));
        // Heading, two empty lines, six lines, two empty, three lines, two empty, six lines.
        for (int empty : {1, 2, 9, 10, 14, 15})
            QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty)));
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].size() <= 72, qPrintable(lines[i]));
            if (!QList<int>{1, 2, 9, 10, 14, 15}.contains(i))
                QVERIFY2(!lines[i].isEmpty(), qPrintable(QString::number(i)));
        }
        for (int first : {3, 11, 16})
            QVERIFY2(lines[first].contains(QStringLiteral("Гибомер")), qPrintable(lines[first]));
    }

    // While the terms window is open it alone takes input: clicks on the main window do
    // nothing, typing changes no text, and the focus is on the text. Closing it brings the
    // focus back to "Лицензионное соглашение".
    void termsWindowIsModalAndReadOnly()
    {
        MiscPage& page = Page();
        const QString text = form2_->Memo1->toPlainText();
        bool checked = false;
        watchdog_.Expect([&](QWidget* widget) {
            QCOMPARE(widget, form2_.get());
            QCOMPARE(form2_->pos(), QPoint(329, 198));
            QCOMPARE(form2_->focusWidget(), form2_->Memo1);
            QTRY_COMPARE(QApplication::focusWidget(), form2_->Memo1); // once the window is active
            // A click that reaches the main window through the window system, as a user's
            // does, is blocked by the modal window.
            const QPoint joke = page.Button15->mapTo(form_.get(), page.Button15->rect().center());
            QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, joke);
            QTest::keyClicks(form2_->Memo1, QStringLiteral("12,5 abc"));
            QTest::keyClick(form2_->Memo1, Qt::Key_Delete);
            QTest::keyClick(form2_->Memo1, Qt::Key_Backspace);
            QCOMPARE(form2_->Memo1->toPlainText(), text);
            checked = true;
            form2_->close();
        });
        ClickButton(page.Button16);
        QVERIFY(checked);
        QVERIFY(boxes_.notices.isEmpty());
        QVERIFY(!form2_->isVisible());
        QTRY_COMPARE(QApplication::focusWidget(), page.Button16);
        QVERIFY(form_->isVisible());
    }

    // A second showing is the same window: the same text, the place the user left it at,
    // and the selection as it was.
    void termsWindowKeepsPlaceAndSelection()
    {
        MiscPage& page = Page();
        watchdog_.Expect([&](QWidget*) {
            form2_->move(400, 300);
            QTextCursor cursor = form2_->Memo1->textCursor();
            cursor.setPosition(0);
            cursor.setPosition(10, QTextCursor::KeepAnchor);
            form2_->Memo1->setTextCursor(cursor);
            form2_->close();
        });
        ClickButton(page.Button16);
        QPoint place;
        QString selected;
        watchdog_.Expect([&](QWidget*) {
            place = form2_->pos();
            selected = form2_->Memo1->textCursor().selectedText();
            form2_->close();
        });
        ClickButton(page.Button16);
        QCOMPARE(place, QPoint(400, 300));
        QCOMPARE(selected, TermsOfUseLines().join(QLatin1Char('\n')).left(10));
    }

    void tabOrder()
    {
        MiscPage& page = Page();
        QCOMPARE(page.TabOrder(), (QList<QWidget*>{page.Button15, page.Button16}));
        QCOMPARE(page.Panel7->focusPolicy(), Qt::NoFocus);
    }
};

GIBOMER_UI_TEST_MAIN(MiscPageTest)
#include "MiscPageTest.moc"
