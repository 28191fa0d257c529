// How each result was reached, on its caption: the tooltip and the accessible description
// after a successful click (the bend's R/S, table row and K; the bends, straight parts and
// arcs of a development; a weight's density, material and one piece), none at start, and
// the previous one kept when a click fails.
#include "support/ui/UiTest.h"
#include "widgets/ResultCaption.h"

#include <QAbstractButton>
#include <QHelpEvent>
#include <QImage>
#include <QTest>

using namespace gibomer;
using namespace gibomer::test;

namespace {

// Brings the button's page and sub-page to the front by their tabs and clicks it.
void Press(TForm1& form, const QString& name)
{
    auto* button = Control<QAbstractButton>(form, name);
    QVERIFY2(button, qPrintable(name));
    ShowPagesAround(button, ClickTab);
    ClickButton(button);
    QApplication::processEvents();
}

// A UTF-8 text of the table as the QString its column holds.
QString T(const char* text)
{
    return QString::fromUtf8(text);
}

// The thirteen result captions of the two calculating pages.
QList<ResultCaption*> Results(TForm1& form)
{
    return form.findChildren<ResultCaption*>();
}

} // namespace

class ResultExplanationTest : public RecordingTest {
    Q_OBJECT

private slots:
    // At start no caption explains anything; "Дуга" only says what it is.
    void noExplanationAtStart()
    {
        auto form = ShowForm();
        const QList<ResultCaption*> results = Results(*form);
        QCOMPARE(results.size(), 18 + 3); // the page "Гибка" has three
        for (ResultCaption* caption : results) {
            QVERIFY2(caption->toolTip().isEmpty(), qPrintable(caption->objectName()));
            QCOMPARE(caption->accessibleDescription(), caption->objectName() == QStringLiteral("Label40")
                                                           ? T("длина развертки одного гиба на 90°")
                                                           : QString());
        }
    }

    void explains_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("explanation");

        const QString comma = QStringLiteral(",");
        // The bend on its own: where R/S falls in the neutral-layer table.
        QTest::newRow("arc, ratio on row 2's upper bound")
            << comma << Fields{{"Edit16", "1"}, {"Edit17", "4"}} << T("Button6") << T("Label40")
            << T("R = 1, S = 4, R/S = 0,25\n"
                 "Таблица нейтрального слоя, строка 2: от 0,151 до 0,25\n"
                 "K = 0,34\n"
                 "Дуга = (S × K + R) × 1,57 = 3,7052");
        QTest::newRow("arc, ratio on row 1's lower bound")
            << comma << Fields{{"Edit16", "0"}, {"Edit17", "2"}} << T("Button6") << T("Label40")
            << T("R = 0, S = 2, R/S = 0\n"
                 "Таблица нейтрального слоя, строка 1: от 0 до 0,15\n"
                 "K = 0,323\n"
                 "Дуга = (S × K + R) × 1,57 = 1,01422");
        QTest::newRow("arc, 1.75 in rows 11 and 12")
            << comma << Fields{{"Edit16", "7"}, {"Edit17", "4"}} << T("Button6") << T("Label40")
            << T("R = 7, S = 4, R/S = 1,75\n"
                 "R/S на границе строк 11 и 12 таблицы нейтрального слоя, взята строка 12: от 1,75 до 2,5\n"
                 "K = 0,455\n"
                 "Дуга = (S × K + R) × 1,57 = 13,8474");
        QTest::newRow("arc, ratio a hair above 1.1 in a gap")
            << comma << Fields{{"Edit16", "2,2"}, {"Edit17", "2"}} << T("Button6") << T("Label40")
            << T("R = 2,2, S = 2, R/S = 1,1 (чуть больше 1,1)\n"
                 "R/S в промежутке между строками 9 (до 1,1) и 10 (от 1,11) таблицы нейтрального слоя, "
                 "взят K строки 9: от 0,851 до 1,1\n"
                 "K = 0,421\n"
                 "Дуга = (S × K + R) × 1,57 = 4,77594");
        QTest::newRow("arc, ratio a hair below 9.51 in a gap")
            << comma << Fields{{"Edit16", "9,51"}, {"Edit17", "1"}} << T("Button6") << T("Label40")
            << T("R = 9,51, S = 1, R/S = 9,51 (чуть меньше 9,51)\n"
                 "R/S в промежутке между строками 19 (до 9,5) и 20 (от 9,51) таблицы нейтрального слоя, "
                 "взят K строки 19: от 8,51 до 9,5\n"
                 "K = 0,495\n"
                 "Дуга = (S × K + R) × 1,57 = 15,70785");
        QTest::newRow("arc, ratio in the middle of a gap")
            << comma << Fields{{"Edit16", "1,105"}, {"Edit17", "1"}} << T("Button6") << T("Label40")
            << T("R = 1,105, S = 1, R/S = 1,105\n"
                 "R/S в промежутке между строками 9 (до 1,1) и 10 (от 1,11) таблицы нейтрального слоя, "
                 "взят K строки 9: от 0,851 до 1,1\n"
                 "K = 0,421\n"
                 "Дуга = (S × K + R) × 1,57 = 2,39582");
        QTest::newRow("arc, negative ratio")
            << comma << Fields{{"Edit16", "-1"}, {"Edit17", "2"}} << T("Button6") << T("Label40")
            << T("R = -1, S = 2, R/S = -0,5\n"
                 "R/S меньше нуля, ниже строк таблицы нейтрального слоя, взят K строки 1: от 0 до 0,15\n"
                 "K = 0,323\n"
                 "Дуга = (S × K + R) × 1,57 = -0,55578");
        QTest::newRow("arc, last row") << comma << Fields{{"Edit16", "20"}, {"Edit17", "2"}} << T("Button6")
                                       << T("Label40")
                                       << T("R = 20, S = 2, R/S = 10\n"
                                            "Таблица нейтрального слоя, строка 20: от 9,51, без верхней границы\n"
                                            "K = 0,5\n"
                                            "Дуга = (S × K + R) × 1,57 = 32,97");

        // Developments: the bend, how many bends the length counts, and the straight parts and
        // arcs it adds up, each named as on the drawing.
        QTest::newRow("one bend") << comma
                                  << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit18", "50"}, {"Edit19", "30"}}
                                  << T("Button7") << T("Label34")
                                  << T("R = 2, S = 2, R/S = 1\n"
                                       "Таблица нейтрального слоя, строка 9: от 0,851 до 1,1\n"
                                       "K = 0,421\n"
                                       "Гибов: 1, дуга = (S × K + R) × 1,57 = 4,46194\n"
                                       "Горизонтальная полка: L - S - R = 46\n"
                                       "Вертикальная полка: L1 - R - S = 26\n"
                                       "Дуга: 4,46194\n"
                                       "Развертка: 46 + 26 + 4,46194 = 76,46194");
        QTest::newRow("hat, four bends")
            << comma << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit29", "100"}, {"Edit30", "40"}, {"Edit31", "30"}}
            << T("Button11") << T("Label44")
            << T("R = 2, S = 2, R/S = 1\n"
                 "Таблица нейтрального слоя, строка 9: от 0,851 до 1,1\n"
                 "K = 0,421\n"
                 "Гибов: 4, дуга каждого = (S × K + R) × 1,57 = 4,46194\n"
                 "Левая полка: (L - L1) / 2 - (R + S) = 26\n"
                 "Левая стенка: H - 2 × (R + S) = 22\n"
                 "Верх: L1 - 2 × R = 36\n"
                 "Правая стенка: H - 2 × (R + S) = 22\n"
                 "Правая полка: (L - L1) / 2 - (R + S) = 26\n"
                 "Дуги: 4 × 4,46194 = 17,84776\n"
                 "Развертка: 26 + 22 + 36 + 22 + 26 + 17,84776 = 149,84776");
        // The three bends with R apart from S: the right web loses a setback at each of its
        // two bends, the lower flange starts at the web's outer face.
        QTest::newRow("three bends, R 3 and S 1")
            << comma << Fields{{"Edit16", "3"},  {"Edit17", "1"},  {"Edit25", "250"},
                               {"Edit26", "70"}, {"Edit27", "45"}, {"Edit28", "25"}}
            << T("Button10") << T("Label30")
            << T("R = 3, S = 1, R/S = 3\n"
                 "Таблица нейтрального слоя, строка 13: от 2,51 до 3,5\n"
                 "K = 0,463\n"
                 "Гибов: 3, дуга каждого = (S × K + R) × 1,57 = 5,43691\n"
                 "Левая полка: H1 - R - S = 21\n"
                 "Верх: L1 - 2 × R = 64\n"
                 "Правая стенка: H - 2 × R - 2 × S = 37\n"
                 "Нижняя полка: L - L1 - R - 2 × S = 175\n"
                 "Дуги: 3 × 5,43691 = 16,31073\n"
                 "Развертка: 21 + 64 + 37 + 175 + 16,31073 = 313,31073");
        QTest::newRow("box 1, three bends, 1.75 in rows 11 and 12")
            << comma << Fields{{"Edit16", "7"}, {"Edit17", "4"}, {"Edit32", "100"}, {"Edit33", "60"}} << T("Button12")
            << T("Label56")
            << T("R = 7, S = 4, R/S = 1,75\n"
                 "R/S на границе строк 11 и 12 таблицы нейтрального слоя, взята строка 12: от 1,75 до 2,5\n"
                 "K = 0,455\n"
                 "Гибов: 3, дуга каждого = (S × K + R) × 1,57 = 13,8474\n"
                 "Низ: L - 2 × S - R = 85\n"
                 "Правая сторона: L1 - 2 × R - 2 × S = 38\n"
                 "Верх: L - 2 × R - 2 × S = 78\n"
                 "Левая сторона: L1 - 2 × S - R = 45\n"
                 "Дуги: 3 × 13,8474 = 41,5422\n"
                 "Развертка: 85 + 38 + 78 + 45 + 41,5422 = 287,5422");
        QTest::newRow("ring, no bend counted")
            << comma << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit37", "100"}, {"Edit38", "2"}} << T("Button14")
            << T("Label62")
            << T("R = 2, S = 2, R/S = 1\n"
                 "Таблица нейтрального слоя, строка 9: от 0,851 до 1,1\n"
                 "K = 0,421\n"
                 "Гибов: 0, дуга 4,46194 в длину кольца не входит");
        QTest::newRow("channel under the point")
            << QStringLiteral(".") << Fields{{"Edit16", "2.2"}, {"Edit17", "2"}, {"Edit20", "40"}, {"Edit21", "20"}}
            << T("Button8") << T("Label43")
            << T("R = 2.2, S = 2, R/S = 1.1 (чуть больше 1.1)\n"
                 "R/S в промежутке между строками 9 (до 1.1) и 10 (от 1.11) таблицы нейтрального слоя, "
                 "взят K строки 9: от 0.851 до 1.1\n"
                 "K = 0.421\n"
                 "Гибов: 2, дуга каждого = (S × K + R) × 1.57 = 4.77594\n"
                 "Левая стенка: H - R - S = 15.8\n"
                 "Верх: L1 - 2 × R = 35.6\n"
                 "Правая стенка: H - R - S = 15.8\n"
                 "Дуги: 2 × 4.77594 = 9.55188\n"
                 "Развертка: 15.8 + 35.6 + 15.8 + 9.55188 = 76.75188");

        // Weights: the density used, whose it is, and one piece when the count is not 1.
        QTest::newRow("sheet, steel, count 1") << comma << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}}
                                               << T("Button1") << T("Label6") << T("Плотность: 7,85 г/см³ (Сталь)");
        QTest::newRow("sheet, count 2,5")
            << comma << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}, {"Edit8", "2,5"}} << T("Button1")
            << T("Label6")
            << T("Плотность: 7,85 г/см³ (Сталь)\n"
                 "Вес одной штуки: 7,85 кг, количество: 2,5");
        QTest::newRow("bar, typed density of copper")
            << comma << Fields{{"Edit5", "1000"}, {"Edit4", "20"}, {"Edit11", "9"}} << T("Button3") << T("Label11")
            << T("Плотность: 9 г/см³ (Медь)");
        QTest::newRow("hexagon bar, typed density of two materials, count 2")
            << comma << Fields{{"Edit6", "10"}, {"Edit7", "1000"}, {"Edit11", "1,8"}, {"Edit10", "2"}} << T("Button4")
            << T("Label17")
            << T("Плотность: 1,8 г/см³ (Фторопласт, КАСТ)\n"
                 "Вес одной штуки: 0,15588 кг, количество: 2");
        QTest::newRow("pipe, typed density of no material")
            << comma << Fields{{"Edit14", "1000"}, {"Edit12", "20"}, {"Edit13", "10"}, {"Edit11", "7,9"}}
            << T("Button5") << T("Label27") << T("Плотность: 7,9 г/см³");
        QTest::newRow("sheet, steel's density written otherwise")
            << comma << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}, {"Edit11", "7,850"}}
            << T("Button1") << T("Label6") << T("Плотность: 7,85 г/см³");
        QTest::newRow("sheet under the point, count 2.5")
            << QStringLiteral(".")
            << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}, {"Edit11", "7.85"}, {"Edit8", "2.5"}}
            << T("Button1") << T("Label6")
            << T("Плотность: 7.85 г/см³ (Сталь)\n"
                 "Вес одной штуки: 7.85 кг, количество: 2.5");
    }

    void explains()
    {
        QFETCH(QString, separator);
        QFETCH(Fields, fields);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        QFETCH(QString, explanation);
        auto form = ShowForm(separator.front().unicode());
        auto* result = Control<ResultCaption>(*form, caption);
        QVERIFY(result);
        // What the caption is, where it says so, stays in front of the explanation.
        const QString purpose = result->accessibleDescription();
        Fill(*form, fields);
        Press(*form, button);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u'\n')));
        QCOMPARE(result->toolTip(), explanation);
        QCOMPARE(result->accessibleDescription(), purpose.isEmpty() ? explanation : purpose + u'\n' + explanation);
        // Only the caption written is explained: a development leaves "Дуга" as it was.
        for (ResultCaption* other : Results(*form)) {
            if (other != result)
                QVERIFY2(other->toolTip().isEmpty(), qPrintable(other->objectName()));
        }
    }

    // A failing click leaves the caption's explanation with its result; the next success
    // replaces both.
    void failedClickKeepsTheExplanation_data()
    {
        QTest::addColumn<Fields>("good");
        QTest::addColumn<Fields>("bad");
        QTest::addColumn<Fields>("better");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sheet, count emptied")
            << Fields{{"Edit1", "1"}, {"Edit2", "1000"}, {"Edit3", "1000"}, {"Edit8", "2"}} << Fields{{"Edit8", ""}}
            << Fields{{"Edit8", "3"}} << T("Button1") << T("Label6");
        QTest::newRow("pipe, density unreadable")
            << Fields{{"Edit14", "1000"}, {"Edit12", "20"}, {"Edit13", "10"}} << Fields{{"Edit11", "медь"}}
            << Fields{{"Edit11", "9"}} << T("Button5") << T("Label27");
        QTest::newRow("arc, S zero") << Fields{{"Edit16", "2"}, {"Edit17", "2"}} << Fields{{"Edit17", "0"}}
                                     << Fields{{"Edit17", "4"}} << T("Button6") << T("Label40");
        QTest::newRow("one bend, warning then an empty leg")
            << Fields{{"Edit16", "2"}, {"Edit17", "2"}, {"Edit18", "50"}, {"Edit19", "30"}}
            << Fields{{"Edit16", "1"}, {"Edit18", ""}} << Fields{{"Edit18", "50"}} << T("Button7") << T("Label34");
    }

    void failedClickKeepsTheExplanation()
    {
        QFETCH(Fields, good);
        QFETCH(Fields, bad);
        QFETCH(Fields, better);
        QFETCH(QString, button);
        QFETCH(QString, caption);
        auto form = ShowForm();
        auto* result = Control<ResultCaption>(*form, caption);
        QVERIFY(result);
        Fill(*form, good);
        Press(*form, button);
        const QString text = result->text();
        const QString explanation = result->toolTip();
        const QString description = result->accessibleDescription();
        QVERIFY(!explanation.isEmpty());
        QVERIFY(description.endsWith(explanation));

        Fill(*form, bad);
        Press(*form, button);
        QCOMPARE(boxes_.errors.size(), 1);
        QCOMPARE(result->text(), text);
        QCOMPARE(result->toolTip(), explanation);
        QCOMPARE(result->accessibleDescription(), description);

        Fill(*form, better);
        Press(*form, button);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY(result->toolTip() != explanation);
        QVERIFY(result->accessibleDescription().endsWith(result->toolTip()));
    }

    // Resting the mouse on the caption shows the explanation, one line of text per line.
    void shownOnHover()
    {
        auto form = ShowForm();
        Fill(*form, {{"Edit16", "7"}, {"Edit17", "4"}});
        Press(*form, QStringLiteral("Button6"));
        auto* caption = Control<ResultCaption>(*form, QStringLiteral("Label40"));
        QVERIFY(caption);
        const QPoint centre = caption->rect().center();
        QHelpEvent hover(QEvent::ToolTip, centre, caption->mapToGlobal(centre));
        QApplication::sendEvent(caption, &hover);

        QLabel* tip = nullptr;
        QTRY_VERIFY((tip = ShownTip()) != nullptr);
        QCOMPARE(tip->text(), caption->toolTip());
        const QImage image = tip->grab().toImage();
        QCOMPARE(InkLines(image), caption->toolTip().count(u'\n') + 1);
        // The longest line is drawn whole: the tip is wider than the caption's panel.
        QVERIFY(image.width() > caption->parentWidget()->width());
    }

private:
    // The tooltip on screen, if one is shown.
    static QLabel* ShownTip()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                return qobject_cast<QLabel*>(widget);
        }
        return nullptr;
    }

    // The bands of rows with ink in them, inside the frame: one per line of text.
    static int InkLines(const QImage& image)
    {
        const int margin = 3;
        const QRgb paper = image.pixel(margin, margin);
        int lines = 0;
        bool inked = false;
        for (int y = margin; y < image.height() - margin; ++y) {
            bool ink = false;
            for (int x = margin; x < image.width() - margin && !ink; ++x)
                ink = image.pixel(x, y) != paper;
            lines += ink && !inked;
            inked = ink;
        }
        return lines;
    }
};

GIBOMER_UI_TEST_MAIN(ResultExplanationTest)
#include "ResultExplanationTest.moc"
