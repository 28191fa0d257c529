#include "widgets/ResultCaption.h"

#include "look/Fonts.h"
#include "widgets/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <limits>

namespace gibomer {

ResultCaption::ResultCaption(QWidget* parent, const char* name, const QString& text, const ResultPlaces& places,
                             const QFont& font, const QColor& colour)
    : QWidget(parent),
      label_(new QLabel(this)),
      places_(places),
      fullFont_(font)
{
    setObjectName(QString::fromLatin1(name));
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The label's own menu (in English, with "Select All") gives way to the caption's.
    label_->setContextMenuPolicy(Qt::NoContextMenu);
    // A label without a name of its own would announce every text written into it; the
    // caption announces for it, and the label is not shown to assistive technology.
    label_->setAccessibleName(QString::fromLatin1(name));
    SetTextColour(this, colour);
    // Opaque, as captions have always been here: a long result hides what it is drawn over.
    setAutoFillBackground(true);
    move(places_.place);
    if (parent)
        parent->installEventFilter(this);
    setText(text);
}

void ResultCaption::setText(const QString& text)
{
    setText(text, text);
}

void ResultCaption::setText(const QString& shown, const QString& whole)
{
    whole_ = whole;
    label_->setText(shown);
    Fit();
    if (!purpose_.isEmpty())
        Announce();
}

QString ResultCaption::text() const
{
    return label_->text();
}

QFont ResultCaption::TextFont() const
{
    return label_->font();
}

void ResultCaption::SetAccessiblePurpose(const QString& purpose, const QString& description)
{
    purpose_ = purpose;
    description_ = description;
    setAccessibleName(purpose_.isEmpty() ? QString() : purpose_ + QStringLiteral(": ") + text());
}

void ResultCaption::ShowExplanation(const QString& explanation)
{
    setToolTip(explanation);
    // A caption that says what it is ("Дуга": the length of one bend) keeps saying it first.
    setAccessibleDescription(description_.isEmpty() ? explanation : description_ + u'\n' + explanation);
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

QSize ResultCaption::sizeHint() const
{
    return label_->sizeHint();
}

int ResultCaption::RoomFrom(int x) const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return std::numeric_limits<int>::max();
    return parent->contentsRect().right() + 1 - x;
}

void ResultCaption::Fit()
{
    const auto width = [this](int size) { return QFontMetrics(Resized(fullFont_, size)).horizontalAdvance(text()); };
    const int full = fullFont_.pixelSize();
    int size = full;
    // In its place, down to the place's floor.
    for (; size >= places_.placeFloor; --size) {
        if (width(size) <= RoomFrom(places_.place.x())) {
            Show(size, places_.place);
            return;
        }
    }
    // At the overflow place, down to its floor (where even that is too wide, at the floor:
    // no text the program writes is).
    for (size = full; size > places_.overflowFloor && width(size) > RoomFrom(places_.overflow.x()); --size) {
    }
    Show(size, places_.overflow);
}

void ResultCaption::Show(int pixelSize, QPoint at)
{
    // The text stands on the baseline of the regular face of the full size, as the field
    // captions beside it do, whatever size it is drawn in, and the caption is as high as a
    // line of that face.
    QFont regular = fullFont_;
    regular.setBold(false);
    regular.setItalic(false);
    const QFontMetrics line(Resized(regular, fullFont_.pixelSize()));
    const QFont font = Resized(fullFont_, pixelSize);
    const QFontMetrics metrics(font);
    const int above = qMax(0, line.ascent() - metrics.ascent());
    const int below = qMax(0, line.height() - above - metrics.height());
    label_->setContentsMargins(0, above, 0, below);
    if (font != label_->font())
        label_->setFont(font);
    label_->resize(label_->sizeHint());
    setGeometry(QRect(at, label_->size()));
    UncoverAndCover();
}

void ResultCaption::UncoverAndCover()
{
    for (const QPointer<QWidget>& caption : std::as_const(covered_)) {
        if (caption)
            caption->show();
    }
    covered_.clear();
    if (!parentWidget())
        return;
    for (QLabel* caption : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!caption->isHidden() && caption->geometry().intersects(geometry())) {
            caption->hide();
            covered_.append(caption);
        }
    }
}

void ResultCaption::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const QString result = whole_;
    menu.addAction(QStringLiteral("Копировать"), this, [result] { QApplication::clipboard()->setText(result); });
    menu.exec(event->globalPos());
}

bool ResultCaption::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Fit();
    return QWidget::eventFilter(watched, event);
}

} // namespace gibomer
