#include "support/ui/CaptionTable.h"

#include "support/ui/UiTest.h"
#include "look/Fonts.h"
#include "widgets/ResultCaption.h"

#include <QLabel>
#include <QTest>

namespace gibomer::test {

void CaptionColumns()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("kind");
}

void CaptionRow(const char* name, const char* text, QPoint place, const char* kind)
{
    QTest::newRow(name) << QString::fromUtf8(text) << place << QString::fromLatin1(kind);
}

void CheckCaption(const QMap<QString, CaptionType>& types)
{
    QFETCH(QString, text);
    QFETCH(QPoint, place);
    QFETCH(QString, kind);
    QVERIFY2(types.contains(kind), qPrintable(kind));
    auto form = ShowForm();
    auto* caption = Control<QWidget>(*form, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(caption);
    const auto* result = qobject_cast<ResultCaption*>(caption);
    QCOMPARE(result ? result->text() : qobject_cast<QLabel*>(caption)->text(), text);
    QCOMPARE(caption->pos(), place);
    QCOMPARE(caption->size(), caption->sizeHint()); // sized to its text
    const QFont font = result ? result->TextFont() : caption->font();
    if (result)
        QCOMPARE(font, result->FullFont());
    const CaptionType type = types.value(kind);
    QCOMPARE(font.family(), FaceOf(type.family));
    QCOMPARE(font.pixelSize(), type.size);
    QCOMPARE(font.bold(), type.bold);
    QCOMPARE(font.italic(), type.italic);
    QCOMPARE(font.underline(), type.underline);
    QCOMPARE(caption->palette().color(QPalette::WindowText), type.colour);
}

} // namespace gibomer::test
