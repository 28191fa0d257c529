#include "accessibility/AccessibleRoles.h"

#include "widgets/DrawingBox.h"
#include "widgets/ResultCaption.h"

#include <QAccessibleWidget>

namespace gibomer {

namespace {

// A result caption: static text without children, named "purpose: result" (the result alone
// while it has no purpose).
class ResultAccessible : public QAccessibleWidget {
public:
    explicit ResultAccessible(ResultCaption* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ResultCaption*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// Chosen by the object's type, so that renaming a class cannot lose its role. Qt asks once
// for each class the object is made of, most derived first; the first answer holds.
QAccessibleInterface* Role(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The main window: a top-level window made directly from QWidget, which Qt would not
    // present as a window.
    if (widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (qobject_cast<DrawingBox*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (auto* caption = qobject_cast<ResultCaption*>(widget))
        return new ResultAccessible(caption);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(Role);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace gibomer
