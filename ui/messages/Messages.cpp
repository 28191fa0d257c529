#include "messages/Messages.h"

#include "look/Look.h"
#include "platform/SystemErrorBox.h"
#include "platform/WindowFrame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <utility>

namespace gibomer {

namespace {

MessageBoxes* replacement = nullptr;

MessageBoxes& Boxes()
{
    static MessageBoxes real;
    return replacement ? *replacement : real;
}

// A modal box with one "OK" that Enter and Esc both press. Without a parent window the box
// is centred on the screen; with one, over that window (so on its monitor). The toolkit
// itself keeps a dialog whole inside the screen's available area, which is the rule the
// program's windows follow.
void RunBox(QMessageBox::Icon icon, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, ApplicationTitle, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(ProgramIcon());
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(Qt::ApplicationModal);
    KeepAsFixedDialog(box);
    box.exec();
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void MessageBoxes::Notice(const QString& text)
{
    RunBox(QMessageBox::NoIcon, text, nullptr);
}

void MessageBoxes::Error(const QString& text)
{
    QWidget* const active = QApplication::activeWindow();
    if (!ShowSystemErrorBox(active, ApplicationTitle, text))
        RunBox(QMessageBox::Critical, text, active);
}

MessageBoxes* SetMessageBoxes(MessageBoxes* boxes)
{
    return std::exchange(replacement, boxes);
}

void ShowNotice(const QString& text)
{
    Boxes().Notice(text);
}

void ShowNotice(std::string_view utf8Text)
{
    ShowNotice(FromUtf8(utf8Text));
}

QString ErrorText(const QString& message)
{
    // A surrogate pair ends in a low surrogate, which lies above U+002E as its character does.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void ShowError(const QString& message)
{
    const QPointer<QWidget> window = QApplication::activeWindow();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    Boxes().Error(ErrorText(message));
    if (window) {
        window->activateWindow();
        if (focus && focus->window() == window)
            focus->setFocus(Qt::OtherFocusReason);
    }
}

void ShowError(std::string_view utf8Message)
{
    ShowError(FromUtf8(utf8Message));
}

} // namespace gibomer
