#include "ResultCaption.h"

#include "Controls.h"
#include "Fonts.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>

#include <limits>

namespace gibomer {

ResultCaption::ResultCaption(QWidget* parent, const char* name, const QString& text, int left, int top,
                             const QFont& font, const QColor& colour)
    : QLabel(parent), fullFont_(font)
{
    setObjectName(QString::fromLatin1(name));
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    SetTextColour(this, colour);
    // Opaque, as captions have always been here: a long result hides the unit caption it
    // is drawn over instead of mixing with it.
    setAutoFillBackground(true);
    move(left, top);
    if (parent)
        parent->installEventFilter(this);
    setText(text);
}

void ResultCaption::setText(const QString& text)
{
    QLabel::setText(text);
    Fit();
    if (!purpose_.isEmpty())
        Announce();
}

void ResultCaption::SetAccessiblePurpose(const QString& purpose)
{
    purpose_ = purpose;
    setAccessibleName(purpose_.isEmpty() ? QString() : purpose_ + QStringLiteral(": ") + text());
}

void ResultCaption::Announce()
{
    const QString name = purpose_ + QStringLiteral(": ") + text();
    if (name == accessibleName()) {
        // The same result again: said here, as not every Qt announces a name set unchanged.
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        setAccessibleName(name); // announces the new name
    }
}

int ResultCaption::Room() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return std::numeric_limits<int>::max();
    return parent->contentsRect().right() + 1 - x();
}

void ResultCaption::Fit()
{
    const int room = Room();
    if (fitting_ || (text() == fittedText_ && room == fittedRoom_))
        return;
    fitting_ = true;
    // The text stands on the baseline of the regular face of the full size, as the field
    // captions beside it do, whatever face and size it is drawn in, and the caption is as
    // high as a line of that face.
    QFont regular = fullFont_;
    regular.setBold(false);
    regular.setItalic(false);
    const QFontMetrics line(Resized(regular, fullFont_.pixelSize()));
    for (int size = fullFont_.pixelSize(); ; --size) {
        const QFont font = Resized(fullFont_, size);
        const QFontMetrics metrics(font);
        if (size > 1 && metrics.horizontalAdvance(text()) > room)
            continue;
        const int above = qMax(0, line.ascent() - metrics.ascent());
        const int below = qMax(0, line.height() - above - metrics.height());
        setContentsMargins(0, above, 0, below);
        if (font != this->font())
            setFont(font);
        if (size <= 1 || sizeHint().width() <= room)
            break;
    }
    resize(sizeHint());
    fittedText_ = text();
    fittedRoom_ = room;
    fitting_ = false;
}

bool ResultCaption::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange)
        Fit();
    return handled;
}

bool ResultCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Fit();
    return QLabel::eventFilter(watched, event);
}

} // namespace gibomer
