#pragma once
// What the render tools share: the program's own start-up before the first window (offscreen
// unless a platform was chosen), the output folder from the command line, and saving a
// window's picture as a PNG file.
#include "support/ui/OffscreenPlatform.h"
#include "app/StartUp.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cstdio>

namespace gibomer::render {

// After the QApplication: the output folder of "TOOL OUTDIR", made if missing, and the
// program's start-up; an empty string (after printing the usage) when the arguments are off.
inline QString StartRendering(int argc, char** argv, const char* usage)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return {};
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(directory);
    gibomer::StartUp();
    return directory;
}

// Draws the window as it stands into DIRECTORY/NAME.png and prints the path.
inline bool SavePng(QWidget& window, const QString& directory, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(directory).filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace gibomer::render
