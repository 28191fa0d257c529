#include "support/ui/LayoutTable.h"

#include "support/ui/UserActions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTest>

namespace gibomer::test {

void LayoutColumns()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
}

void LayoutRow(const char* name, const char* parent, QRect geometry, const char* text)
{
    QTest::newRow(name) << QString::fromLatin1(parent) << geometry << QString::fromUtf8(text);
}

void CheckLayout()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    auto form = ShowForm();
    auto* control = Control<QWidget>(*form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(control->parentWidget()->objectName(), parent);
#ifdef Q_OS_WIN
    // A caption sizes itself to its text, and Windows' faces measure it otherwise: its place
    // is the layout's, its size the Linux face's (checked there).
    if (qobject_cast<QLabel*>(control))
        QCOMPARE(control->pos(), geometry.topLeft());
    else
        QCOMPARE(control->geometry(), geometry);
#else
    QCOMPARE(control->geometry(), geometry);
#endif
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        QCOMPARE(button->text(), text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        QCOMPARE(edit->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
}

} // namespace gibomer::test
