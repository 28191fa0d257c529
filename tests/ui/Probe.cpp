// gibomer-probe: runs the real main window offscreen and drives it from JSON Lines on
// standard input, one case per line:
//
//   {"sep": ",", "steps": [{"set": {"Edit1": "2", "Edit2": "1000"}}, {"click": "Button1"}]}
//
// Each case starts from a new window in its initial state with the given decimal separator
// ("," when none is given). "set" replaces the texts of the named edit fields; "click" clicks
// the named button or radio button with the mouse, first clicking the tab of every page
// around it that is not shown; a page's own name ("TabSheet1", ...) clicks its tab. Notice
// and error boxes are recorded, not shown. For each case one JSON line is printed:
//
//   {"events": [{"notice": "..."}, {"error": "..."}], "texts": {"Label6": "...", ...},
//    "tips": {"Label6": "...", ...}}
//
// "tips" holds the tooltip of every control in "texts" (how its result was reached; an
// empty string where there is none).
//
// or {"error": "..."} when the case cannot be carried out (bad JSON, an unknown control).
#include "OffscreenPlatform.h"
#include "RecordedBoxes.h"
#include "UserActions.h"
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

// The captions and fields whose texts every case reports: the weight page's, the arc, and
// the development page's from its table. A page that adds result captions adds them here.
const QStringList ReportedTexts = [] {
    QStringList names{
        QStringLiteral("Label6"), QStringLiteral("Label11"), QStringLiteral("Label17"),
        QStringLiteral("Label27"), QStringLiteral("Edit11"), QStringLiteral("Label40"),
    };
    for (const gibomer::SubPage& part : gibomer::SubPages) {
        if (part.result)
            names.append(QString::fromLatin1(part.result));
    }
    return names;
}();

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

QJsonObject Texts(TForm1& form)
{
    QJsonObject texts;
    for (const QString& name : ReportedTexts) {
        QWidget* widget = Find(form, name);
        if (const auto* result = qobject_cast<gibomer::ResultCaption*>(widget))
            texts.insert(name, result->text());
        else if (const auto* label = qobject_cast<QLabel*>(widget))
            texts.insert(name, label->text());
        else if (const auto* edit = qobject_cast<QLineEdit*>(widget))
            texts.insert(name, edit->text());
    }
    return texts;
}

QJsonObject Tips(TForm1& form)
{
    QJsonObject tips;
    for (const QString& name : ReportedTexts)
        tips.insert(name, Find(form, name)->toolTip());
    return tips;
}

// The boxes in the order they would have been shown.
QJsonArray Events(const RecordedBoxes& boxes)
{
    QJsonArray events;
    for (const RecordedBoxes::Box& box : boxes.shown) {
        const QString kind = box.kind == RecordedBoxes::Kind::Notice ? QStringLiteral("notice") : QStringLiteral("error");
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
    return QJsonObject{{QStringLiteral("events"), Events(boxes)},
                       {QStringLiteral("texts"), Texts(*form)},
                       {QStringLiteral("tips"), Tips(*form)}};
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
