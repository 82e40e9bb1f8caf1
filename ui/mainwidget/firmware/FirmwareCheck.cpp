#include "FirmwareCheck.h"

#include "ChipVendorLibrary.h"
#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

namespace {

QString g_imageStore = QString::fromLatin1(ZeblinFirmware::StorePrefix);

// A .ufw file larger than this is not one of ours.
constexpr qint64 MaxUfwFileSize = 64 * 1024 * 1024;

template <std::size_t N> QByteArray fieldBytes(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

bool isUtf8(const QByteArray &bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

void logLine(const char *line)
{
    qCDebug(zeblinLog).noquote() << line;
}

} // namespace

int FirmwareCheck::compareFolded(const QByteArray &a, const QByteArray &b)
{
    return ZeblinFirmware::compareVersions(a, b);
}

bool FirmwareCheck::equalFolded(const QByteArray &a, const QByteArray &b)
{
    return compareFolded(a, b) == 0;
}

bool FirmwareCheck::isNewerVersion(const QByteArray &image, const QByteArray &current)
{
    // Every text sorts above an empty one: a device without a version would be offered
    // the image again after every flash.
    return !current.isEmpty() && compareFolded(image, current) > 0;
}

QByteArray FirmwareCheck::binInfoText(const QByteArray &image, FirmwareImageKind kind)
{
    const int at = ZeblinFirmware::binInfoOffset(kind);
    if (at <= 0 || image.size() < at + ZeblinFirmware::InfoTextSize)
        return QByteArray();
    const char *text = image.constData() + at;
    return QByteArray(text, int(qstrnlen(text, ZeblinFirmware::InfoTextSize)));
}

QList<QByteArray> FirmwareCheck::infoFields(const QByteArray &infoText)
{
    QList<QByteArray> fields = infoText.split(',');
    while (fields.size() < 6)
        fields << QByteArray();
    return fields;
}

bool FirmwareCheck::binImageMatches(const QByteArray &image, FirmwareImageKind kind, const hidStructInfoAll &device,
                                    QByteArray *newVersion)
{
    // A damaged image would send the keyboard into its bootloader for nothing.
    if (!ZeblinFirmware::binImageIntact(kind, image))
        return false;
    const QByteArray text = binInfoText(image, kind);
    if (!isUtf8(text))
        return false;
    const QList<QByteArray> fields = infoFields(text);
    if (!equalFolded(fields[0], fieldBytes(device.firmwareInfo0)) || !equalFolded(fields[1], fieldBytes(device.firmwareInfo1))
        || !equalFolded(fields[3], fieldBytes(device.firmwareInfo3)) || !equalFolded(fields[4], fieldBytes(device.modelName))
        || !isNewerVersion(fields[5], fieldBytes(device.firmwareVersion)))
        return false;
    if (newVersion)
        *newVersion = fields[5];
    return true;
}

bool FirmwareCheck::ufwImageMatches(const QByteArray &file, const hidStructInfoAll &device, QByteArray *newVersion) const
{
    if (!m_library || !m_library->isComplete())
        return false;
    if (m_library->loadUfwData(reinterpret_cast<const unsigned char *>(file.constData()), file.size()) != 0) {
        logLine("---------------- *** File error 02 UFW *** ---------------");
        return false;
    }
    unsigned short crc16 = 0;
    unsigned int crc32 = 0;
    if (m_library->getUfwCrc(&crc16, &crc32) != 0) {
        logLine("---------------- *** File error 03 UFW *** ---------------");
        return false;
    }
    char product[ZeblinFirmware::UfwProductSize] = {};
    char version[ZeblinFirmware::UfwVersionSize] = {};
    if (m_library->getUfwPidVid(product, int(sizeof product), version, int(sizeof version)) != 0) {
        logLine("---------------- *** File error 04 UFW *** ---------------");
        return false;
    }
    const QByteArray productText = fieldBytes(product);
    const QByteArray versionText = fieldBytes(version);
    if (newVersion)
        *newVersion = versionText;
    return isUtf8(versionText) && productText == fieldBytes(device.modelName)
           && isNewerVersion(versionText, fieldBytes(device.firmwareVersion));
}

bool FirmwareCheck::checkDeviceFirmware(const hidStructInfoAll &device, QByteArray *newVersion) const
{
    const QString model = hidRecordText(device.modelName);
    const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(model);
    if (kind == FirmwareImageKind::None)
        return false;
    if (kind == FirmwareImageKind::UfwImage && (!m_library || !m_library->isComplete()))
        return false;
    const QString name = ZeblinFirmware::imageFileName(model, kind, device.is24G != 0);
    // The store is read only: each check works on a copy of its own, removed at the end.
    QTemporaryDir folder;
    const QString copy = folder.path() + QLatin1Char('/') + name;
    if (!folder.isValid() || !QFile::copy(imageStore() + name, copy))
        return false;
    QFile file(copy);
    if (kind == FirmwareImageKind::UfwImage) {
        if (!file.open(QIODevice::ReadOnly)) {
            logLine("Open hex file error 01");
            return false;
        }
        const qint64 size = file.size();
        if (size <= 0 || size > MaxUfwFileSize) {
            logLine("---------------- *** File error 01 UFW *** ---------------");
            return false;
        }
        const QByteArray bytes = file.read(size);
        file.close();
        if (bytes.size() != size) {
            logLine("---------------- *** File error 01 UFW *** ---------------");
            return false;
        }
        return ufwImageMatches(bytes, device, newVersion);
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logLine("Open hex file error 02");
        return false;
    }
    // One byte more than the image size tells a long file from one of the right size.
    const QByteArray image = file.read(ZeblinFirmware::binImageSize(kind) + 1);
    file.close();
    return binImageMatches(image, kind, device, newVersion);
}

QString FirmwareCheck::imageStore()
{
    return g_imageStore;
}

void FirmwareCheck::setImageStoreForTest(const QString &folderWithSlash)
{
    g_imageStore = folderWithSlash;
}
