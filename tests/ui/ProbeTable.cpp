// gibomer-probe-table PROBE INPUT EXPECTED: runs gibomer-probe on a table of cases (JSON
// Lines) and compares each output line with the expected line as JSON values (key order
// does not matter). Prints every case that differs and fails when any does.
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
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

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: gibomer-probe-table PROBE INPUT EXPECTED\n");
        return 2;
    }
    QByteArray input;
    QByteArray expectedText;
    if (!ReadFile(argv[2], input) || !ReadFile(argv[3], expectedText))
        return 2;

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QString::fromLocal8Bit(argv[1]), {});
    if (!probe.waitForStarted()) {
        std::fprintf(stderr, "cannot start %s\n", argv[1]);
        return 2;
    }
    probe.write(input);
    probe.closeWriteChannel();
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        std::fprintf(stderr, "the probe did not finish cleanly\n");
        return 1;
    }

    const QList<QByteArray> cases = Lines(input);
    const QList<QByteArray> expected = Lines(expectedText);
    const QList<QByteArray> actual = Lines(probe.readAllStandardOutput());
    if (cases.size() != expected.size()) {
        std::fprintf(stderr, "%lld cases but %lld expected lines\n", qlonglong(cases.size()), qlonglong(expected.size()));
        return 1;
    }
    int failures = 0;
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const QByteArray got = i < actual.size() ? actual[i] : QByteArray("(no output)");
        const QJsonDocument want = QJsonDocument::fromJson(expected[i]);
        if (want.isNull()) {
            std::fprintf(stderr, "expected line %lld is not JSON\n", qlonglong(i + 1));
            ++failures;
        } else if (QJsonDocument::fromJson(got) != want) {
            std::fprintf(stderr, "case %lld: %s\n  expected: %s\n  actual:   %s\n", qlonglong(i + 1),
                         cases[i].constData(), expected[i].constData(), got.constData());
            ++failures;
        }
    }
    if (actual.size() != cases.size()) {
        std::fprintf(stderr, "%lld output lines for %lld cases\n", qlonglong(actual.size()), qlonglong(cases.size()));
        ++failures;
    }
    std::printf("%lld cases, %d failed\n", qlonglong(cases.size()), failures);
    return failures == 0 ? 0 : 1;
}
