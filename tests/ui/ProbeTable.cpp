// gibomer-probe-table PROBE TABLE: runs gibomer-probe on a table of cases (JSON Lines, one
// case a line) and checks what each case expects:
//
//   {"case": "sheet 1×1000×1000 steel → 7,85", "sep": ",",
//    "steps": [{"set": {"Edit1": "1", "Edit2": "1000", "Edit3": "1000"}}, {"click": "Button1"}],
//    "expect": {"texts": {"Label6": "7,85"}, "tips": {"Label6": "Плотность: 7,85 г/см³ (Сталь)"}}}
//
// "expect" names only what the case is about: "texts" and "tips" of some captions and fields,
// "events" the notice and error boxes in the order shown, or "error" when the probe cannot
// carry the case out (an unknown control). Everything else follows one rule: no box is shown
// unless "events" lists it, and every caption and field not named keeps the text and tooltip
// the new window gave it, except that a field keeps the text the steps last typed into it.
// So a caption added to the window changes no row. Every difference is printed as the case's
// name and the one field that differs; the table fails when any case does.
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <cstdio>

namespace {

QList<QByteArray> Lines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.trimmed().isEmpty())
            lines.append(line.trimmed());
    }
    return lines;
}

bool ReadFile(const char* path, QByteArray& text)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        return false;
    }
    text = file.readAll();
    return true;
}

QByteArray Shown(const QJsonValue& value)
{
    if (value.isUndefined())
        return QByteArrayLiteral("(nothing)");
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    // A string: quoted and escaped as JSON writes it, so line breaks stay on one line.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// One table row against the probe's line for it; prints each differing field.
class CaseCheck {
public:
    CaseCheck(const QJsonObject& row, const QJsonObject& got)
        : row_(row),
          got_(got),
          name_(row.value(QStringLiteral("case")).toString().toUtf8())
    {
    }

    int Failures() const { return failures_; }

    void Run()
    {
        const QJsonObject expect = row_.value(QStringLiteral("expect")).toObject();
        if (name_.isEmpty())
            Fail("case", "a name", Shown(row_.value(QStringLiteral("case"))));
        for (const QString& key : expect.keys()) {
            if (key != QStringLiteral("texts") && key != QStringLiteral("tips") && key != QStringLiteral("events") &&
                key != QStringLiteral("error"))
                Fail("expect", "texts, tips, events or error", key.toUtf8());
        }
        if (expect.contains(QStringLiteral("error")) || got_.contains(QStringLiteral("error"))) {
            Compare("error", expect.value(QStringLiteral("error")), got_.value(QStringLiteral("error")));
            return;
        }
        Compare("events",
                expect.value(QStringLiteral("events")).isUndefined() ? QJsonValue(QJsonArray{})
                                                                     : expect.value(QStringLiteral("events")),
                got_.value(QStringLiteral("events")));
        CompareAll("texts", expect.value(QStringLiteral("texts")).toObject(), TypedTexts());
        CompareAll("tips", expect.value(QStringLiteral("tips")).toObject(),
                   got_.value(QStringLiteral("start")).toObject().value(QStringLiteral("tips")).toObject());
    }

private:
    // What every field not named is expected to show: the new window's text, or the last
    // text the steps typed into it.
    QJsonObject TypedTexts() const
    {
        QJsonObject texts = got_.value(QStringLiteral("start")).toObject().value(QStringLiteral("texts")).toObject();
        for (const QJsonValue& step : row_.value(QStringLiteral("steps")).toArray()) {
            const QJsonObject set = step.toObject().value(QStringLiteral("set")).toObject();
            for (auto field = set.begin(); field != set.end(); ++field)
                texts.insert(field.key(), field.value());
        }
        return texts;
    }

    void CompareAll(const char* kind, const QJsonObject& named, const QJsonObject& unchanged)
    {
        const QJsonObject got = got_.value(QString::fromLatin1(kind)).toObject();
        for (auto field = named.begin(); field != named.end(); ++field) {
            if (!got.contains(field.key()))
                Fail(QByteArray(kind) + ' ' + field.key().toUtf8(), Shown(field.value()), "no such control");
            else
                Compare(QByteArray(kind) + ' ' + field.key().toUtf8(), field.value(), got.value(field.key()));
        }
        for (auto field = got.begin(); field != got.end(); ++field) {
            if (!named.contains(field.key()))
                Compare(QByteArray(kind) + ' ' + field.key().toUtf8() + " (not named: kept)",
                        unchanged.value(field.key()), field.value());
        }
    }

    void Compare(const QByteArray& field, const QJsonValue& want, const QJsonValue& got)
    {
        if (want != got)
            Fail(field, Shown(want), Shown(got));
    }

    void Fail(const QByteArray& field, const QByteArray& want, const QByteArray& got)
    {
        std::fprintf(stderr, "case \"%s\": %s\n  expected: %s\n  actual:   %s\n", name_.constData(), field.constData(),
                     want.constData(), got.constData());
        ++failures_;
    }

    const QJsonObject row_;
    const QJsonObject got_;
    const QByteArray name_;
    int failures_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: gibomer-probe-table PROBE TABLE\n");
        return 2;
    }
    QByteArray table;
    if (!ReadFile(argv[2], table))
        return 2;

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QString::fromLocal8Bit(argv[1]), {});
    if (!probe.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 2;
    }
    probe.write(table);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        std::fprintf(stderr, "the probe did not finish cleanly\n");
        return 1;
    }

    const QList<QByteArray> rows = Lines(table);
    const QList<QByteArray> output = Lines(probe.readAllStandardOutput());
    int failedCases = 0;
    QList<QString> names;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonDocument row = QJsonDocument::fromJson(rows[i]);
        if (!row.isObject()) {
            std::fprintf(stderr, "line %lld of the table is not a JSON object\n", qlonglong(i + 1));
            ++failedCases;
            continue;
        }
        const QString name = row.object().value(QStringLiteral("case")).toString();
        if (names.contains(name)) {
            std::fprintf(stderr, "two cases are named \"%s\"\n", name.toUtf8().constData());
            ++failedCases;
        }
        names.append(name);
        const QJsonDocument got = QJsonDocument::fromJson(i < output.size() ? output[i] : QByteArray());
        CaseCheck check(row.object(), got.isObject() ? got.object()
                                                     : QJsonObject{{QStringLiteral("error"),
                                                                    QStringLiteral("(no output from the probe)")}});
        check.Run();
        if (check.Failures() > 0)
            ++failedCases;
    }
    if (output.size() != rows.size()) {
        std::fprintf(stderr, "%lld output lines for %lld cases\n", qlonglong(output.size()), qlonglong(rows.size()));
        ++failedCases;
    }
    std::printf("%lld cases, %d failed\n", qlonglong(rows.size()), failedCases);
    return failedCases == 0 ? 0 : 1;
}
