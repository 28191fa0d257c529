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

QAccessibleInterface* Role(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("gibomer::DrawingBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("gibomer::ResultCaption"))
        return new ResultAccessible(static_cast<ResultCaption*>(widget));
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
