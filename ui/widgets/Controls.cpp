/*
 * Bevelled panels, push buttons, edit fields and captions for the windows, plus Make functions
 * that create each one named and placed. Controls made with a parent belong to it, as Qt children
 * do. The key and focus handlers treat a few cases themselves and leave the rest to the Qt base
 * class. The flat frame of a field is shared work: SetFlatFrame makes room for it and paintEvent
 * draws it.
 */
#include "widgets/Controls.h"

#include <QKeyEvent>
#include <QPainter>

namespace gibomer {

namespace {

// Draws one bevel inside rect: the top and left edges in one colour, the bottom and right
// edges in the other.
void DrawBevel(QPainter& painter, const QRect& rect, BevelPanel::Bevel bevel, const QPalette& palette)
{
    const bool raised = bevel == BevelPanel::Bevel::Raised;
    const QColor light = palette.color(QPalette::Light);
    const QColor shadow = palette.color(QPalette::Dark);
    // The order decides two corners: the second pair of lines is drawn over the ends of the first,
    // so the top-right and bottom-left pixels take the bottom and right colour.
    painter.setPen(raised ? light : shadow);
    painter.drawLine(rect.bottomLeft(), rect.topLeft());
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.setPen(raised ? shadow : light);
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

} // namespace

BevelPanel::BevelPanel(QWidget* parent, Bevel outer, Bevel inner) : QWidget(parent), outer_(outer), inner_(inner)
{
    // One pixel for each bevel in use, 0 to 2. Code that reads contentsRect(), such as
    // ResultCaption::RoomFrom, thus stops inside the bevels.
    const int frame = (outer != Bevel::None) + (inner != Bevel::None);
    setContentsMargins(frame, frame, frame, frame);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect = this->rect();
    for (const Bevel bevel : {outer_, inner_}) {
        // An absent bevel takes no pixel: with outer None, the inner one is drawn on the panel's
        // very edge.
        if (bevel == Bevel::None)
            continue;
        DrawBevel(painter, rect, bevel, palette());
        rect.adjust(1, 1, -1, -1);
    }
}

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the keypad carries KeypadModifier, so that one is masked out. Enter with
    // Shift, Ctrl or Alt goes to the base class.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

LineEdit::LineEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void LineEdit::SetFlatFrame(bool on)
{
    flatFrame_ = on;
    setFrame(!on);
    // One pixel on each side keeps the text clear of the line that paintEvent draws; empty margins
    // go with the normal frame.
    setTextMargins(on ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    if (autoSelect_) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // The line edit selects everything when the focus comes by Tab; keep the caret instead.
    const int caret = cursorPosition();
    // Only a selection that the base class makes here is undone; one the field already had stays.
    // Selecting everything moves the caret to the end, so with "12,5" and the caret at 2 it would
    // stand at 4 and is put back to 2.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    if (!hadSelection && hasSelectedText()) {
        deselect();
        setCursorPosition(caret);
    }
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers commands = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool keypadDecimal = (event->modifiers() & Qt::KeypadModifier) && !(event->modifiers() & commands) &&
                               (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) &&
                               !event->text().isEmpty();
    const DecimalSeparatorSource* source = nullptr;
    // The nearest enclosing source wins. For any other key the loop never runs, source stays null
    // and the event goes on unchanged.
    for (QWidget* outer = parentWidget(); keypadDecimal && outer && !source; outer = outer->parentWidget())
        source = dynamic_cast<const DecimalSeparatorSource*>(outer);
    if (!source) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // The same key with the separator for its text, so that the field types it as it types
    // any key: over the selection, as one step to undo.
    const char32_t separator = source->TypedSeparator();
    QKeyEvent typed(event->type(), event->key(), event->modifiers(), QString::fromUcs4(&separator, 1),
                    event->isAutoRepeat(), event->count());
    QLineEdit::keyPressEvent(&typed);
    // Qt looks at the original event to decide whether the parent gets the key too, so it must
    // carry the answer given to the copy.
    event->setAccepted(typed.isAccepted());
}

void LineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (!flatFrame_)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel pen draws the right and bottom lines at x + width and y + height; without the -1
    // they would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    // Labels draw with WindowText, edit fields with Text and buttons with ButtonText, so setting
    // all three serves each kind of control.
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, int left, int top, const QFont& font)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setTextFormat(Qt::PlainText);
    caption->setFont(font);
    caption->move(left, top);
    // Must follow the text format and the font, since the size is measured with both.
    caption->adjustSize();
    return caption;
}

LineEdit* MakeField(QWidget* parent, const char* name, const QString& text, const QRect& geometry, const QFont& font)
{
    auto* field = new LineEdit(text, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(font);
    field->setGeometry(geometry);
    return field;
}

PushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    // No font is set, so the button inherits its parent's; a caller wanting another sets it
    // afterwards, as TForm1 does for Button2.
    auto* button = new PushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

BevelPanel* MakePanel(QWidget* parent, const char* name, const QRect& geometry, BevelPanel::Bevel outer,
                      BevelPanel::Bevel inner)
{
    auto* panel = new BevelPanel(parent, outer, inner);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

} // namespace gibomer
