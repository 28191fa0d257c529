// startup_benchmark [RUNS]: how much longer the program takes to its first picture than an
// empty Qt window built from the same tree. Starts startup_floor and startup_gibomer (next
// to this program) RUNS times each, in turn, measures from the start of each process to the
// line it writes after its first paint, and prints the medians and their ratio. The
// windows appear on the platform Qt picks (QT_QPA_PLATFORM): an X server or Wayland on a
// desktop, `xvfb-run -a` without one.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Milliseconds from starting PROGRAM to its "painted" line; a negative number if it failed.
double TimeToFirstPaint(const QString& program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    while (process.waitForReadyRead(10000)) {
        if (process.readAll().contains("painted")) {
            const double milliseconds = clock.nsecsElapsed() / 1e6;
            process.waitForFinished(10000);
            return milliseconds;
        }
    }
    std::fprintf(stderr, "startup_benchmark: %s did not paint: %s\n", qPrintable(program),
                 qPrintable(process.errorString()));
    return -1;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    const QDir here(QCoreApplication::applicationDirPath());
    const QString floor = here.filePath(QStringLiteral("startup_floor"));
    const QString program = here.filePath(QStringLiteral("startup_gibomer"));

    // One start of each first, unmeasured: it brings the libraries and fonts into the cache.
    if (TimeToFirstPaint(floor) < 0 || TimeToFirstPaint(program) < 0)
        return 1;
    std::vector<double> floorTimes;
    std::vector<double> programTimes;
    for (int run = 0; run < runs; ++run) {
        const double floorTime = TimeToFirstPaint(floor);
        const double programTime = TimeToFirstPaint(program);
        if (floorTime < 0 || programTime < 0)
            return 1;
        floorTimes.push_back(floorTime);
        programTimes.push_back(programTime);
    }
    const double floorMedian = Median(floorTimes);
    const double programMedian = Median(programTimes);
    std::printf("first paint, median of %d runs: empty Qt window %.1f ms, Gibomer %.1f ms, ratio %.2f\n", runs,
                floorMedian, programMedian, programMedian / floorMedian);
    return 0;
}
