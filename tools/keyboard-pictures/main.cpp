// Draws the keyboard pictures of every model of the model table that has a layout
// description:  zeblin-keyboard-pictures <models.json> <layout folder> <output folder>
// Writes Keyboard_<model>.png and Keyboard_<model>_0/_1/_2.png, each also at twice the
// pixels as <name>@2x.png; exits non-zero when a
// layout cannot be read or a picture cannot be written.

#include "sdk/ZeblinModelCatalog.h"
#include "KeyboardPicturePainter.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        err << "usage: zeblin-keyboard-pictures <models.json> <layout folder> <output folder>\n";
        return 2;
    }
    QFile table(args.at(1));
    if (!table.open(QIODevice::ReadOnly)) {
        err << "cannot read " << args.at(1) << "\n";
        return 1;
    }
    const ModelCatalog catalog = ModelCatalog::fromJson(table.readAll());
    const QDir layouts(args.at(2));
    const QDir out(args.at(3));
    QDir().mkpath(out.path());

    int failures = 0;
    const QStringList files = layouts.entryList({QStringLiteral("KeyInfo_*.config")}, QDir::Files, QDir::Name);
    for (const QString &fileName : files) {
        const QString modelName = fileName.mid(8, fileName.size() - 8 - 7);
        if (!catalog.contains(modelName) || catalog.pictureSize(modelName).isEmpty()) {
            err << modelName << ": not in the model table or without a picture size\n";
            ++failures;
            continue;
        }
        QFile file(layouts.filePath(fileName));
        KeyboardLayoutDocument layout;
        QString error;
        if (!file.open(QIODevice::ReadOnly) || !KeyboardLayout::parse(file.readAll(), &layout, &error)) {
            err << fileName << ": " << error << "\n";
            ++failures;
            continue;
        }
        PictureModel model;
        model.name = modelName;
        model.size = catalog.pictureSize(modelName);
        model.enterNotchX = catalog.enterNotchX(modelName);
        model.enterNotchY = catalog.enterNotchY(modelName);
        const struct {
            const char *suffix;
            PictureVariant variant;
        } variants[] = {{"", PictureVariant::Plain}, {"_0", PictureVariant::Windows},
                        {"_1", PictureVariant::Mac}, {"_2", PictureVariant::Game}};
        for (const auto &v : variants) {
            for (int scale : {1, 2}) {
                const QString path = out.filePath(QStringLiteral("Keyboard_%1%2%3.png")
                                                      .arg(modelName, QLatin1String(v.suffix),
                                                           scale == 1 ? QString() : QStringLiteral("@2x")));
                if (!paintKeyboardPicture(layout, model, v.variant, scale).save(path, "PNG")) {
                    err << "cannot write " << path << "\n";
                    ++failures;
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
