#pragma once
// Helpers of the flashing tests: a .bin keyboard sent into its emulated bootloader, the
// images of its family, and what its bootloader took.

#include "FirmwareFixture.h"
#include "ZeblinSdkHid.h"
#include "zeblinsdk/firmware/BootloaderProtocol.h"
#include "sdk/ZeblinFirmwareImage.h"
#include "sdk/ZeblinModelCatalog.h"
#include "zeblinsdk/emulator/EmulatedBootloader.h"
#include "zeblinsdk/emulator/EmulatedDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <list>
#include <string>

namespace BootTest {

using FirmwareTest::hub;

inline QByteArray image(const QString &model, bool receiver, const QByteArray &version = "V9.00.01")
{
    const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(model);
    return ZeblinFirmware::buildBinImage(kind, FirmwareTest::infoText(model, receiver, version), model.toUtf8() + version);
}

inline QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

inline QStringList bootloaderPaths()
{
    std::list<std::string> list;
    CZeblinHid_GetBootloaderPathList(&list);
    QStringList out;
    for (const std::string &p : list)
        out << QString::fromStdString(p);
    return out;
}

// Sends the keyboard the restart report, as the update row does.
inline bool enterBootloader(const ZeblinEmu::DevicePtr &keyboard)
{
    const int h = CZeblinHid_OpenPath(keyboard->path().toLatin1().constData());
    if (!h)
        return false;
    unsigned char report[64] = {0x01, 0x0A};
    const bool ok = CZeblinHid_HidWriteBuff(h, report, nullptr) == 64;
    CZeblinHid_Close(h);
    return ok;
}

inline bool bootloaderPresent(const ZeblinEmu::DevicePtr &keyboard)
{
    const ZeblinEmu::DevicePtr boot = ZeblinEmu::bootloaderOf(keyboard);
    return boot && boot->isPlugged();
}

// Commands of the bootloader protocol its bootloader took, in order.
inline QList<int> commands(const ZeblinEmu::DevicePtr &keyboard)
{
    QList<int> out;
    if (const ZeblinEmu::DevicePtr boot = ZeblinEmu::bootloaderOf(keyboard)) {
        for (const ZeblinEmu::Report &r : boot->receivedReports())
            out << r[1];
    }
    return out;
}

} // namespace BootTest
