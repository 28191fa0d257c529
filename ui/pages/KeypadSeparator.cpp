#include "pages/KeypadSeparator.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace gibomer {

namespace {

// The keypad's decimal key as the toolkit reports it: "." or "," by the layout, from the
// keypad, typed with no modifier that makes it a command.
bool IsKeypadDecimal(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return (key.modifiers() & Qt::KeypadModifier) && !(key.modifiers() & commands) &&
           (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma) && !key.text().isEmpty();
}

class KeypadSeparatorFilter : public QObject {
public:
    KeypadSeparatorFilter(QObject* parent, const DecimalSeparator& separator) : QObject(parent), separator_(separator)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || forwarding_)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsKeypadDecimal(key))
            return false;
        const char32_t character = separator_.Get();
        const QString separator = QString::fromUcs4(&character, 1);
        if (key.text() == separator)
            return false;
        // The same key with the separator for its text, so that the field types it as it
        // types any key: over the selection, as one step to undo.
        QKeyEvent typed(QEvent::KeyPress, key.key(), key.modifiers(), separator, key.isAutoRepeat(), key.count());
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, &typed);
        forwarding_ = false;
        event->setAccepted(typed.isAccepted());
        return true;
    }

private:
    const DecimalSeparator& separator_;
    bool forwarding_ = false;
};

} // namespace

void TypeSeparatorOnKeypad(QWidget& page, const DecimalSeparator& separator)
{
    auto* filter = new KeypadSeparatorFilter(&page, separator);
    for (QLineEdit* field : page.findChildren<QLineEdit*>())
        field->installEventFilter(filter);
}

} // namespace gibomer
