#include "windows/Unit2.h"

#include "accessibility/AccessibleNames.h"
#include "look/Fonts.h"
#include "windows/TermsText.h"
#include "platform/WindowFrame.h"

#include <QIcon>
#include <QPlainTextEdit>

namespace {
constexpr QSize ClientSize(516, 388);
constexpr QPoint FirstPlace(329, 198); // the frame's top-left corner on the first showing
} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Лицензионное соглашение"));
    // A fixed dialog frame with the close box only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    setFont(gibomer::WindowFont());
    // No icon in the title bar: an icon of its own that is empty, so that the main window's
    // (its parent's) is not taken over.
    setWindowIcon(QIcon());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(1, 2, 513, 383);
    Memo1->setFont(gibomer::UiFont(gibomer::SansSerifFamily, 13));
    Memo1->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only, but the text can still be selected and copied.
    Memo1->setReadOnly(true);
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, QColor(200, 200, 200)); // the scroll-bar grey
    memoPalette.setColor(QPalette::Text, memoPalette.color(QPalette::WindowText));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(gibomer::TermsOfUseLines().join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);

    // Later showings keep wherever the user left the window.
    gibomer::PlaceOnScreen(*this, FirstPlace);

    gibomer::ApplyAccessibleNames(this);
    gibomer::KeepAsFixedDialog(*this);
}

void TForm2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Memo1->setFocus(Qt::ActiveWindowFocusReason);
}
