#pragma once
// The two ways a text reaches the user outside the result captions: the notice box for
// the program's own messages, and the error display for an error that ended a handler.
// Both go through one replaceable MessageBoxes object so that test tools can record the
// texts instead of opening modal boxes.
#include <QString>

#include <string_view>

namespace gibomer {

// The application title: the caption of the main window and of every box.
inline const QString ApplicationTitle = QStringLiteral("Гибомер");

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // A modal box without an icon: the text exactly as given and one "OK" that Enter and
    // Esc both press. Returns when the user has closed it.
    virtual void Notice(const QString& text);
    // The system's modal message box with the stop icon and one "OK" button; the text is
    // shown as given (the full stop is already there).
    virtual void Error(const QString& text);
};

// Replaces the boxes every ShowNotice and ShowError go to; nullptr restores the real
// boxes. Returns the one that was in use (nullptr for the real ones).
MessageBoxes* SetMessageBoxes(MessageBoxes* boxes);

// Shows the program's own message and returns once it has been closed.
void ShowNotice(const QString& text);
void ShowNotice(std::string_view utf8Text);

// The error display's text: the message with a full stop appended when the message is not
// empty and its last character lies above the full stop (U+002E), as letters and digits do.
QString ErrorText(const QString& message);

// Shows an error that ended an event handler; afterwards the window that was active and
// its focused control have the focus back.
void ShowError(const QString& message);
void ShowError(std::string_view utf8Message);

} // namespace gibomer
