// The floor of the start-up benchmark: the least a Qt Widgets program does before its first
// picture, an empty window of the main window's size.
#include "FirstPaint.h"
#include "windows/Teh.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(TForm1::ClientWidth, TForm1::ClientHeight);
    gibomer::bench::FirstPaint probe(&window);
    window.show();
    return application.exec();
}
