#pragma once
// Helpers of the firmware tests: device records and images of our formats, a test image
// store, and the main window over emulated keyboards.

#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DMainWidget.h"
#include "devicePage/DDevicePage.h"
#include "firmware/FirmwareCheck.h"
#include "sdk/ZeblinFirmwareImage.h"
#include "sdk/ZeblinModelCatalog.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

namespace FirmwareTest {

inline ZeblinEmu::EmulatorHub &hub()
{
    return ZeblinEmu::EmulatorHub::instance();
}

// The record of a catalogue model's keyboard (or receiver) as the device link builds it.
inline hidStructInfoAll record(const QString &model, bool receiver = false, const QByteArray &version = QByteArray("*"))
{
    const ModelEntry *m = ModelCatalog::instance().find(model);
    const QStringList &texts = receiver ? m->receiverFirmware : m->firmware;
    hidStructInfoAll info{};
    const QByteArray name = model.toUtf8();
    hidRecordSetText(info.modelName, name.constData(), size_t(name.size()));
    const QByteArray t0 = texts.value(0).toUtf8(), t1 = texts.value(1).toUtf8(), t3 = texts.value(3).toUtf8();
    const QByteArray v = version == "*" ? texts.value(6).toUtf8() : version;
    hidRecordSetText(info.firmwareInfo0, t0.constData(), size_t(t0.size()));
    hidRecordSetText(info.firmwareInfo1, t1.constData(), size_t(t1.size()));
    hidRecordSetText(info.firmwareInfo3, t3.constData(), size_t(t3.size()));
    hidRecordSetText(info.firmwareVersion, v.constData(), size_t(v.size()));
    info.is24G = receiver ? 1 : 0;
    info.isConnected = 1;
    return info;
}

// The info text of a model's image as our generator writes it, with another version.
inline QByteArray infoText(const QString &model, bool receiver, const QByteArray &version)
{
    const ModelEntry *m = ModelCatalog::instance().find(model);
    const QStringList &texts = receiver ? m->receiverFirmware : m->firmware;
    return (QStringList{texts.value(0), texts.value(1), QStringLiteral("26"), texts.value(3), model}.join(',') + ','
            + QString::fromUtf8(version))
        .toUtf8();
}

// The CRC-32 trailer made to match again after a test changed bytes of an image.
inline QByteArray resealed(QByteArray image)
{
    const int n = image.size() - 4;
    qToLittleEndian<quint32>(ZeblinFirmware::crc32(image.constData(), n), image.data() + n);
    return image;
}

// A folder of images that the check reads in place of the program's store.
struct TestStore
{
    QTemporaryDir dir;
    TestStore() { FirmwareCheck::setImageStoreForTest(dir.path() + QLatin1Char('/')); }
    ~TestStore() { FirmwareCheck::setImageStoreForTest(QString::fromLatin1(ZeblinFirmware::StorePrefix)); }
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.path() + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), qint64(bytes.size()));
    }
};

// The main window over the plugged emulated devices, enumerated and linked.
struct Window
{
    std::unique_ptr<DMainWidget> window;
    DDevicePage *page = nullptr;
    explicit Window(int devices)
    {
        window = std::make_unique<DMainWidget>();
        page = window->devicePage();
        window->resize(1100, 720);
        QVERIFY(QTest::qWaitFor([&] { return page->getHidLinkMap().size() == devices; }, 15000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (DDeviceKeyboardLink *link : page->getHidLinkMap()) {
                    if (!link->getHidInterface())
                        return false;
                }
                return true;
            },
            15000));
    }
    ~Window()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

// Bootloader-entry reports a device took.
inline int bootloaderReports(const ZeblinEmu::DevicePtr &device)
{
    int n = 0;
    for (const ZeblinEmu::Report &r : device->receivedReports()) {
        if (r[1] == 0x0A) {
            if (r[0] != 0x01 || r[2] != 0x00)
                return -1;
            ++n;
        }
    }
    return n;
}

} // namespace FirmwareTest
