// Draws our firmware images from the table images/firmware/firmware-images.json and the
// model catalogue, and writes the resource file that puts them under
// ":/images/UpdateFirmwareFile/".
//
// zeblin-firmware-images <models.json> <firmware-images.json> <output folder> <qrc file>
#include "sdk/ZeblinFirmwareImage.h"
#include "sdk/ZeblinModelCatalog.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "zeblin-firmware-images: %s\n", qPrintable(message));
    return 1;
}

bool readFile(const QString &path, QByteArray *out)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    *out = f.readAll();
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

// The image bytes of one table row; an error text when the row does not fit.
QByteArray imageOf(const ModelEntry &model, const QJsonObject &row, QString *error)
{
    const FirmwareImageKind kind = ZeblinFirmware::kindFromText(model.firmwareKind);
    const bool receiver = row.value("receiver").toBool();
    const QByteArray version = row.value("version").toString().toUtf8();
    const QStringList &texts = receiver ? model.receiverFirmware : model.firmware;
    if (receiver && !model.hasReceiver) {
        *error = model.name + QStringLiteral(" has no receiver");
        return QByteArray();
    }
    if (!(version.toLower() > texts.value(6).toUtf8().toLower())) {
        *error = QStringLiteral("%1: version %2 is not newer than %3").arg(row.value("file").toString(),
                                                                          QString::fromUtf8(version), texts.value(6));
        return QByteArray();
    }
    if (kind == FirmwareImageKind::UfwImage)
        return ZeblinFirmware::buildUfwImage(model.name.toUtf8(), version,
                                             QByteArray("Zeblin firmware ") + model.name.toUtf8() + ' ' + version
                                                 + QByteArray(4096, '\x5a'));
    const QByteArray info = QStringList{texts.value(0), texts.value(1), row.value("free").toString(), texts.value(3),
                                        model.name, QString::fromUtf8(version)}
                                .join(',')
                                .toUtf8();
    if (info.size() >= ZeblinFirmware::InfoTextSize) {
        *error = QStringLiteral("%1: info text of %2 bytes").arg(row.value("file").toString()).arg(info.size());
        return QByteArray();
    }
    return ZeblinFirmware::buildBinImage(kind, info, model.name.toUtf8() + (receiver ? "/receiver" : "/cable"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5)
        return fail(QStringLiteral("usage: zeblin-firmware-images <models.json> <images.json> <folder> <qrc>"));
    QByteArray modelsJson, tableJson;
    if (!readFile(QString::fromLocal8Bit(argv[1]), &modelsJson) || !readFile(QString::fromLocal8Bit(argv[2]), &tableJson))
        return fail(QStringLiteral("cannot read the inputs"));
    const ModelCatalog catalog = ModelCatalog::fromJson(modelsJson);
    if (!catalog.isValid())
        return fail(QStringLiteral("the model table does not parse"));
    const QString folder = QString::fromLocal8Bit(argv[3]);
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create ") + folder);

    QByteArray qrc("<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n");
    const QString store = QDir(folder).dirName();
    for (const QJsonValue &value : QJsonDocument::fromJson(tableJson).object().value("images").toArray()) {
        const QJsonObject row = value.toObject();
        const QString file = row.value("file").toString();
        const ModelEntry *model = catalog.find(row.value("model").toString());
        if (!model)
            return fail(file + QStringLiteral(": model not in the catalogue"));
        const FirmwareImageKind kind = ZeblinFirmware::kindFromText(model->firmwareKind);
        const QString name = ZeblinFirmware::imageFileName(model->name, kind, row.value("receiver").toBool());
        if (name != file)
            return fail(file + QStringLiteral(": the program looks for ") + name);
        QString error;
        const QByteArray image = imageOf(*model, row, &error);
        if (image.isEmpty())
            return fail(error.isEmpty() ? file + QStringLiteral(": no image") : error);
        if (!writeFile(folder + '/' + file, image))
            return fail(QStringLiteral("cannot write ") + file);
        qrc += "    <file>" + store.toUtf8() + '/' + file.toUtf8() + "</file>\n";
    }
    qrc += "</qresource>\n</RCC>\n";
    if (!writeFile(QString::fromLocal8Bit(argv[4]), qrc))
        return fail(QStringLiteral("cannot write the resource file"));
    return 0;
}
