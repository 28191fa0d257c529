// gibomer-probe: runs the real main window offscreen and drives it from JSON Lines on
// standard input, one case per line:
//
//   {"sep": ",", "steps": [{"set": {"Edit1": "2", "Edit2": "1000"}}, {"click": "Button1"}]}
//
// Each case starts from a new window in its initial state with the given decimal separator
// ("," when none is given). "set" replaces the texts of the named edit fields; "click" clicks
// the named button or radio button with the mouse, first clicking the tab of every page
// around it that is not shown; a page's own name ("TabSheet1", ...) clicks its tab. Notice
// and error boxes are recorded, not shown. Other keys of a case (its name, what it expects)
// are left to the reader of the output. For each case one JSON line is printed:
//
//   {"events": [{"notice": "..."}, {"error": "..."}],
//    "texts": {"Edit1": "...", "Label6": "...", ...}, "tips": {"Edit1": "", "Label6": "...", ...},
//    "start": {"texts": {...}, "tips": {...}}}
//
// "texts" holds the text of every named caption, result caption and edit field of the window
// after the steps, "tips" their tooltips (how a result was reached; an empty string where
// there is none), "start" both as the new window showed them before the first step. A
// caption the window gains is reported without a change here.
//
// or {"error": "..."} when the case cannot be carried out (bad JSON, an unknown control).
#include "support/ui/OffscreenPlatform.h"
#include "support/ui/RecordedBoxes.h"
#include "support/ui/UserActions.h"
#include "app/StartUp.h"
#include "messages/Messages.h"
#include "pages/DecimalSeparator.h"
#include "pages/SubPages.h"
#include "widgets/ResultCaption.h"
#include "windows/Teh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using gibomer::test::RecordedBoxes;

class CaseError : public std::runtime_error {
public:
    explicit CaseError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

QWidget* Find(TForm1& form, const QString& name)
{
    auto* widget = form.findChild<QWidget*>(name);
    if (!widget)
        throw CaseError(QStringLiteral("unknown control: ") + name);
    return widget;
}

void Click(TForm1& form, const QString& name)
{
    QWidget* widget = Find(form, name);
    if (gibomer::test::PageOwner(widget)) {
        gibomer::test::ShowPagesAround(widget);
        return;
    }
    auto* button = qobject_cast<QAbstractButton*>(widget);
    if (!button)
        throw CaseError(QStringLiteral("not a button or page: ") + name);
    gibomer::test::ShowPagesAround(button);
    gibomer::test::ClickButton(button);
    QApplication::processEvents();
}

void Set(TForm1& form, const QJsonObject& fields)
{
    for (auto field = fields.begin(); field != fields.end(); ++field) {
        auto* edit = qobject_cast<QLineEdit*>(Find(form, field.key()));
        if (!edit)
            throw CaseError(QStringLiteral("not an edit field: ") + field.key());
        if (!field.value().isString())
            throw CaseError(QStringLiteral("the text for ") + field.key() + QStringLiteral(" is not a string"));
        edit->setText(field.value().toString());
    }
}

char32_t Separator(const QJsonObject& testCase)
{
    const QJsonValue value = testCase.value(QStringLiteral("sep"));
    if (value.isUndefined())
        return U',';
    const QList<uint> characters = value.toString().toUcs4();
    if (!value.isString() || characters.size() != 1)
        throw CaseError(QStringLiteral("\"sep\" must be one character"));
    return characters.front();
}

// The controls whose texts are reported: every named caption, result caption and edit
// field (Qt's own inner widgets, named "qt_...", are not the window's).
QList<QWidget*> ReportedControls(TForm1& form)
{
    QList<QWidget*> controls;
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QStringLiteral("qt_")))
            continue;
        if (qobject_cast<gibomer::ResultCaption*>(widget) || qobject_cast<QLabel*>(widget) ||
            qobject_cast<QLineEdit*>(widget))
            controls.append(widget);
    }
    return controls;
}

QString Text(const QWidget* widget)
{
    if (const auto* result = qobject_cast<const gibomer::ResultCaption*>(widget))
        return result->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    return qobject_cast<const QLineEdit*>(widget)->text();
}

// The texts and tooltips of the reported controls, by name; two controls of one name would
// make a case unreadable, so they are refused.
QJsonObject Snapshot(TForm1& form)
{
    QJsonObject texts;
    QJsonObject tips;
    for (const QWidget* widget : ReportedControls(form)) {
        const QString name = widget->objectName();
        if (texts.contains(name))
            throw CaseError(QStringLiteral("two controls named ") + name);
        texts.insert(name, Text(widget));
        tips.insert(name, widget->toolTip());
    }
    return QJsonObject{{QStringLiteral("texts"), texts}, {QStringLiteral("tips"), tips}};
}

// The boxes in the order they would have been shown.
QJsonArray Events(const RecordedBoxes& boxes)
{
    QJsonArray events;
    for (const RecordedBoxes::Box& box : boxes.shown) {
        const QString kind =
            box.kind == RecordedBoxes::Kind::Notice ? QStringLiteral("notice") : QStringLiteral("error");
        events.append(QJsonObject{{kind, box.text}});
    }
    return events;
}

QJsonObject RunCase(const QByteArray& line, RecordedBoxes& boxes)
{
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
    if (!document.isObject())
        throw CaseError(QStringLiteral("bad case: ") + parseError.errorString());
    const QJsonObject testCase = document.object();

    boxes.Clear();
    auto form = std::make_unique<TForm1>(gibomer::DecimalSeparator(Separator(testCase)));
    form->show();
    QApplication::processEvents();
    const QJsonObject start = Snapshot(*form);

    const QJsonValue steps = testCase.value(QStringLiteral("steps"));
    if (!steps.isUndefined() && !steps.isArray())
        throw CaseError(QStringLiteral("\"steps\" must be a list"));
    for (const QJsonValue& stepValue : steps.toArray()) {
        const QJsonObject step = stepValue.toObject();
        if (step.contains(QStringLiteral("set")))
            Set(*form, step.value(QStringLiteral("set")).toObject());
        else if (step.contains(QStringLiteral("click")))
            Click(*form, step.value(QStringLiteral("click")).toString());
        else
            throw CaseError(QStringLiteral("unknown step: ") +
                            QString::fromUtf8(QJsonDocument(step).toJson(QJsonDocument::Compact)));
    }
    const QJsonObject end = Snapshot(*form);
    return QJsonObject{{QStringLiteral("events"), Events(boxes)},
                       {QStringLiteral("texts"), end.value(QStringLiteral("texts"))},
                       {QStringLiteral("tips"), end.value(QStringLiteral("tips"))},
                       {QStringLiteral("start"), start}};
}

} // namespace

int main(int argc, char** argv)
{
    gibomer::test::ChooseOffscreenPlatform();
    QApplication application(argc, argv);
    gibomer::StartUp();

    RecordedBoxes boxes;
    gibomer::SetMessageBoxes(&boxes);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        QJsonObject result;
        try {
            result = RunCase(QByteArray::fromStdString(line), boxes);
        } catch (const std::exception& error) {
            result = QJsonObject{{QStringLiteral("error"), QString::fromUtf8(error.what())}};
        }
        std::cout << QJsonDocument(result).toJson(QJsonDocument::Compact).toStdString() << '\n' << std::flush;
    }
    gibomer::SetMessageBoxes(nullptr);
    return 0;
}
