// The yardstick of the idle benchmark: a plain Qt Widgets window of the program's size,
// shown and left alone.
#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    window.show();
    std::fputs("bare window shown\n", stdout);
    std::fflush(stdout);
    return app.exec();
}
