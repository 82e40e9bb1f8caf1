// Process entry of the program (placeholder until the application object exists).
#include <QApplication>
#include <QLabel>

int zeblinMain(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ZeblinKeyboard"));
    label.show();
    return app.exec();
}
