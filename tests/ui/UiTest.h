#pragma once
// What every UI test program shares: the start-up of the test application (offscreen
// platform, arithmetic mode, title, look, icon), message boxes that record instead of
// showing, and a watchdog that keeps any test from hanging on a modal box.
#include "DecimalSeparator.h"
#include "Messages.h"
#include "Teh.h"
#include "TestStartUp.h"

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace gibomer::test {

// Records the texts that would have been shown.
class RecordedBoxes : public MessageBoxes {
public:
    void Notice(const QString& text) override { notices.append(text); }
    void Error(const QString& text) override { errors.append(text); }
    void Clear()
    {
        notices.clear();
        errors.clear();
    }

    QStringList notices;
    QStringList errors;
};

// Polls for a modal widget every few milliseconds. A box the test announced with Expect
// goes to the test's handler, which inspects it and closes it; any other modal widget is
// closed at once and remembered as a failure that the test's cleanup reports.
class ModalWatchdog : public QObject {
public:
    using Handler = std::function<void(QWidget* box)>;

    ModalWatchdog();
    void Expect(Handler handler);
    // How many expected boxes have not appeared yet.
    int Pending() const { return int(handlers_.size()); }
    // Descriptions of the boxes nobody expected; empties the list.
    QStringList TakeUnexpected();

private:
    void Poll();

    QTimer timer_;
    QList<Handler> handlers_;
    QStringList unexpected_;
    bool busy_ = false;
};

// The end of a test function: the real boxes back in place, and a failure for every modal
// box that the test did not expect.
void FinishCase(ModalWatchdog& watchdog);

// The base of a test class whose cases record the notice and error boxes instead of showing
// them and fail on any modal box they did not expect.
// A test class with more to end a case with gives itself a cleanup slot that calls this one.
class RecordingTest : public QObject {
    Q_OBJECT

protected:
    RecordedBoxes boxes_;
    ModalWatchdog watchdog_;

protected slots:
    void init()
    {
        boxes_.Clear();
        SetMessageBoxes(&boxes_);
    }

    void cleanup()
    {
        FinishCase(watchdog_);
    }
};

// What a message box showed, captured before it was closed.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefault = false;
    bool okIsEscape = false;
};

// A watchdog handler that captures a message box into SEEN and closes it with the key; any
// other modal widget leaves SEEN unseen.
ModalWatchdog::Handler Inspect(SeenBox& seen, Qt::Key closeWith);

// The text of the error for a field text that is not a number.
QString ConversionErrorText(const QString& text);

// A fresh main window with the program icon, shown and active, with the given separator.
std::unique_ptr<TForm1> ShowForm(char32_t separator = U',');

// The named control of the window, or null when there is none.
template <typename T>
T* Control(TForm1& form, const QString& name)
{
    return form.findChild<T*>(name);
}

// Edit fields by name with the texts to put into them.
using Fields = QList<QPair<QString, QString>>;

// Puts the texts into the named edit fields; fails the test on a name with no edit field.
void Fill(TForm1& form, const Fields& fields);

// Clicks a button as a user does: a radio button on its indicator, others in the middle.
void ClickButton(QAbstractButton* button);

// Clicks the tab of the page at the index, as a user does; fails the test unless that page
// is shown then.
void ClickTab(QTabWidget* tabs, int index);

// The object name of the widget with the focus; a tab bar goes by the name of its tab
// widget, and no focus at all by "(none)".
QString FocusName();

// The layout table of a page: one row per control, tagged with its name, with the name of
// its parent, its geometry and its initial text (empty for a control without one).
void LayoutColumns();
void LayoutRow(const char* name, const char* parent, QRect geometry, const char* text = "");
// Checks the control of the current row of the layout table in a fresh main window.
void CheckLayout();

// Presses Tab (or Shift+Tab, backwards) the given number of times on whatever has the focus;
// the FocusName after each press.
enum class TabDirection { Forward, Backward };
QStringList TabWalk(qsizetype presses, TabDirection direction = TabDirection::Forward);

} // namespace gibomer::test

Q_DECLARE_METATYPE(gibomer::test::Fields)

// The main function of a UI test program.
#define GIBOMER_UI_TEST_MAIN(TestClass)                      \
    int main(int argc, char** argv)                           \
    {                                                         \
        gibomer::test::ChooseOffscreenPlatform();             \
        QApplication application(argc, argv);                 \
        gibomer::StartUp();                                   \
        TestClass test;                                       \
        return QTest::qExec(&test, argc, argv);               \
    }
