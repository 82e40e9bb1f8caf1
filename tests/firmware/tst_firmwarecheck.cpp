// The firmware check: the comparison rules, the info text of .bin images, .ufw images
// through our module, the image names, the program's own store, and the check of the
// main window over emulated keyboards (the upgrade list, the manual and automatic starts).

#include "FirmwareFixture.h"
#include "ZeblinTestMain.h"

#include "ChipVendorLibrary.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/UpdateFirmwareInfoItem.h"
#include "settings/DSettingsDia.h"

#include <QPushButton>

using namespace FirmwareTest;
using ZeblinEmu::DevicePtr;

namespace {
const char *const kUfwLoadFailed = "---------------- *** File error 02 UFW *** ---------------";

QStringList listedPaths(const DMainWidget &w)
{
    QStringList out;
    for (const hidStructInfoAll &r : w.upgradeList())
        out << hidRecordText(r.hidPath) + '=' + hidRecordText(r.newFirmwareVersion);
    return out;
}
} // namespace

class TestFirmwareCheck : public QObject
{
    Q_OBJECT

    ChipVendorLibrary m_module;

private slots:
    void initTestCase()
    {
        // The test main starts as after an earlier run: no automatic check.
        QVERIFY(!DDataManager::getInstance()->isVersionChanged());
        DMainWidget::setExitFunction([](int) {});
        QVERIFY(m_module.load());
    }
    void cleanup()
    {
        hub().unplugAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void versionRule_data()
    {
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("current");
        QTest::addColumn<bool>("newer");
        QTest::newRow("lexical, not numeric") << QByteArray("V1.0.10") << QByteArray("V1.0.9") << false;
        QTest::newRow("letters folded: equal") << QByteArray("V1.0.1B") << QByteArray("V1.0.1b") << false;
        QTest::newRow("folded the other way") << QByteArray("v1.00.06") << QByteArray("V1.00.05") << true;
        QTest::newRow("a beginning is smaller") << QByteArray("V1.0") << QByteArray("V1.0.1") << false;
        QTest::newRow("longer is greater") << QByteArray("V1.0.1") << QByteArray("V1.0") << true;
        QTest::newRow("equal") << QByteArray("V2.00.01") << QByteArray("V2.00.01") << false;
        QTest::newRow("no current version") << QByteArray("V1.0.2") << QByteArray() << false;
        QTest::newRow("bytes unsigned") << QByteArray("V1.\xe9") << QByteArray("V1.z") << true;
        QTest::newRow("only A-Z folded") << QByteArray("V1.\xc9") << QByteArray("V1.\xe9") << false;
    }
    void versionRule()
    {
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, current);
        QFETCH(bool, newer);
        QCOMPARE(FirmwareCheck::isNewerVersion(image, current), newer);
    }

    // A .bin image against the ZK87 keyboard at V1.00.05 (BinImage256K) and the ZK75W
    // receiver (BinImage512K).
    void binImage_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("receiver");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("newVersion"); // empty: not upgradeable
        const FirmwareImageKind k256 = FirmwareImageKind::BinImage256K;
        const FirmwareImageKind k512 = FirmwareImageKind::BinImage512K;
        const QByteArray good = ZeblinFirmware::buildBinImage(k256, infoText("ZK87", false, "V1.00.06"), "t");
        QTest::newRow("ours") << "ZK87" << false << good << QByteArray("V1.00.06");
        QTest::newRow("receiver") << "ZK75W" << true
                                  << ZeblinFirmware::buildBinImage(k512, infoText("ZK75W", true, "V1.00.03"), "t")
                                  << QByteArray("V1.00.03");
        QTest::newRow("keyboard image on the receiver")
            << "ZK75W" << true << ZeblinFirmware::buildBinImage(k512, infoText("ZK75W", false, "V1.01.01"), "t")
            << QByteArray();
        QTest::newRow("model in other letters")
            << "ZK87" << false
            << ZeblinFirmware::buildBinImage(k256, "zeblin-zk87-kb,zb32f103,x,mb-v2,zk87,V1.00.06", "t")
            << QByteArray("V1.00.06");
        QTest::newRow("another model")
            << "ZK87" << false << ZeblinFirmware::buildBinImage(k256, infoText("ZK98S", false, "V1.00.06"), "t")
            << QByteArray();
        QTest::newRow("another identity")
            << "ZK87" << false
            << ZeblinFirmware::buildBinImage(k256, "Zeblin-ZK87-KB,ZB32F104,x,MB-V2,ZK87,V1.00.06", "t")
            << QByteArray();
        QTest::newRow("blank kept") << "ZK87" << false
                                    << ZeblinFirmware::buildBinImage(k256, "Zeblin-ZK87-KB ,ZB32F103,x,MB-V2,ZK87,V1.00.06", "t")
                                    << QByteArray();
        QTest::newRow("five fields") << "ZK87" << false
                                     << ZeblinFirmware::buildBinImage(k256, "Zeblin-ZK87-KB,ZB32F103,x,MB-V2,ZK87", "t")
                                     << QByteArray();
        QTest::newRow("older") << "ZK87" << false
                               << ZeblinFirmware::buildBinImage(k256, infoText("ZK87", false, "V1.00.04"), "t")
                               << QByteArray();
        QTest::newRow("not UTF-8")
            << "ZK87" << false
            << ZeblinFirmware::buildBinImage(k256, "Zeblin-ZK87-KB,ZB32F103,\xff\xfe,MB-V2,ZK87,V1.00.06", "t")
            << QByteArray();
        // 50 bytes without a zero, then a '9' that is not part of the text.
        const QByteArray fifty = "Zeblin-ZK87-KB,ZB32F103,xxxxxxxxxxx,MB-V2,ZK87,V1.00.06";
        QVERIFY(fifty.size() == 55);
        const QByteArray text50 = "Zeblin-ZK87-KB,ZB32F103,xxxxxx,MB-V2,ZK87,V1.00.06";
        QCOMPARE(text50.size(), 50);
        QByteArray over = ZeblinFirmware::buildBinImage(k256, text50, "t");
        over[ZeblinFirmware::binInfoOffset(k256) + 50] = '9';
        QTest::newRow("50 bytes, nothing beyond") << "ZK87" << false << resealed(over) << QByteArray("V1.00.06");
        QByteArray cut = ZeblinFirmware::buildBinImage(k256, "Zeblin-ZK87-KB,ZB32F103,xxxxxxx,MB-V2,ZK87,V1.00.06", "t");
        QTest::newRow("version cut at 50 bytes") << "ZK87" << false << cut << QByteArray();
        QByteArray damaged = good;
        damaged[100] = char(damaged[100] ^ 0x01);
        QTest::newRow("damaged") << "ZK87" << false << damaged << QByteArray();
        QTest::newRow("short") << "ZK87" << false << good.left(good.size() - 1) << QByteArray();
        QTest::newRow("short, sealed") << "ZK87" << false << resealed(good.left(0x30000)) << QByteArray();
        QTest::newRow("long") << "ZK87" << false << good + '\0' << QByteArray();
        QTest::newRow("empty") << "ZK87" << false << QByteArray() << QByteArray();
    }
    void binImage()
    {
        QFETCH(QString, model);
        QFETCH(bool, receiver);
        QFETCH(QByteArray, image);
        QFETCH(QByteArray, newVersion);
        const FirmwareImageKind kind = ZeblinFirmware::kindOfModel(model);
        QByteArray version = "unset";
        QCOMPARE(FirmwareCheck::binImageMatches(image, kind, record(model, receiver), &version), !newVersion.isEmpty());
        if (!newVersion.isEmpty())
            QCOMPARE(version, newVersion);
        // The same image through the whole check, from a store of its own.
        TestStore store;
        store.put(ZeblinFirmware::imageFileName(model, kind, receiver), image);
        QCOMPARE(FirmwareCheck(&m_module).checkDeviceFirmware(record(model, receiver), &version), !newVersion.isEmpty());
    }

    void infoFields()
    {
        QCOMPARE(FirmwareCheck::infoFields("a,,c"), (QList<QByteArray>{"a", "", "c", "", "", ""}));
        QCOMPARE(FirmwareCheck::infoFields("1,2,3,4,5,6,7").size(), 7);
        QCOMPARE(FirmwareCheck::infoFields(QByteArray()).size(), 6);
    }

    // .ufw images through our module, against the ZM68HE at V2.00.01.
    void ufwImage_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("upgradeable");
        const QByteArray payload(1000, 'p');
        const QByteArray good = ZeblinFirmware::buildUfwImage("ZM68HE", "V2.1", payload);
        QTest::newRow("ours") << good << "ZM68HE" << true;
        QTest::newRow("product in other letters")
            << ZeblinFirmware::buildUfwImage("zm68he", "V2.1", payload) << "ZM68HE" << false;
        QTest::newRow("older") << ZeblinFirmware::buildUfwImage("ZM68HE", "V2.0", payload) << "ZM68HE" << false;
        QTest::newRow("incomplete") << good.left(good.size() - 1) << "ZM68HE" << false;
        QTest::newRow("header only") << good.left(ZeblinFirmware::UfwHeaderSize - 1) << "ZM68HE" << false;
        QByteArray damaged = good;
        damaged[damaged.size() - 3] = 'q';
        QTest::newRow("damaged") << damaged << "ZM68HE" << false;
        // A product text of all 17 bytes, no zero: read whole, nothing beyond.
        QTest::newRow("17-byte product") << ZeblinFirmware::buildUfwImage("ZM68HE-0123456789", "V2.1", payload)
                                         << "ZM68HE-0123456789" << true;
        QTest::newRow("17 bytes kept of 18") << ZeblinFirmware::buildUfwImage("ZM68HE-0123456789X", "V2.1", payload)
                                             << "ZM68HE-0123456789X" << false;
    }
    void ufwImage()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, model);
        QFETCH(bool, upgradeable);
        hidStructInfoAll device = record(QStringLiteral("ZM68HE"));
        const QByteArray name = model.toUtf8();
        hidRecordSetText(device.modelName, name.constData(), size_t(name.size()));
        ZeblinFirmware::UfwContents contents;
        if (!ZeblinFirmware::parseUfwImage(file, &contents))
            QTest::ignoreMessage(QtDebugMsg, kUfwLoadFailed);
        QByteArray version;
        QCOMPARE(FirmwareCheck(&m_module).ufwImageMatches(file, device, &version), upgradeable);
        if (upgradeable)
            QCOMPARE(version, QByteArray("V2.1"));
    }

    // Without the module (or with an entry point missing) no .ufw device is offered.
    void ufwWithoutModule()
    {
        ChipVendorLibrary none;
        QTest::ignoreMessage(QtDebugMsg, "-------------------- *** [ Load UFW dll Failed ] *** -----------------------");
        QVERIFY(!none.load(QStringLiteral("/nonexistent/libzeblin_ufw_upgrade.so")));
        QByteArray version;
        QVERIFY(FirmwareCheck(&m_module).checkDeviceFirmware(record("ZM68HE"), &version));
        QVERIFY(!FirmwareCheck(&none).checkDeviceFirmware(record("ZM68HE"), &version));
        QVERIFY(!FirmwareCheck(nullptr).checkDeviceFirmware(record("ZM68HE"), &version));
    }

    void imageNames_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dongle");
        QTest::addColumn<QString>("name");
        QTest::newRow("256K cable") << "ZK87" << false << "ZK87.bin";
        QTest::newRow("256K receiver: no receiver image") << "ZK87" << true << "ZK87.bin";
        QTest::newRow("512K cable") << "ZK75W" << false << "ZK75W.bin";
        QTest::newRow("512K receiver") << "ZK75W" << true << "ZK75W_Dongle.bin";
        QTest::newRow("ufw cable") << "ZM68HE" << false << "ZM68HE.ufw";
        QTest::newRow("ufw receiver") << "ZM68HE" << true << "ZM68HE_Dongle.ufw";
        QTest::newRow("not in the table") << "ZX00" << false << "";
    }
    void imageNames()
    {
        QFETCH(QString, model);
        QFETCH(bool, dongle);
        QFETCH(QString, name);
        QCOMPARE(ZeblinFirmware::imageFileName(model, ZeblinFirmware::kindOfModel(model), dongle), name);
    }

    // Our store has an image for every model with a family, keyboard and receiver, newer
    // than the catalogue's version; a model without a family has none.
    void ownStore()
    {
        int images = 0;
        for (const ModelEntry &m : ModelCatalog::instance().models()) {
            const FirmwareImageKind kind = ZeblinFirmware::kindFromText(m.firmwareKind);
            for (bool receiver : {false, true}) {
                if (receiver && !m.hasReceiver)
                    continue;
                QByteArray version;
                const bool newer = FirmwareCheck(&m_module).checkDeviceFirmware(record(m.name, receiver), &version);
                QVERIFY2(newer == (kind != FirmwareImageKind::None), qPrintable(m.name));
                images += newer;
                // A device that reports the image's version is up to date.
                if (newer)
                    QVERIFY(!FirmwareCheck(&m_module).checkDeviceFirmware(record(m.name, receiver, version), &version));
            }
        }
        QCOMPARE(images, 5);
    }

    // The main window's check over ZK87, ZK75W, its receiver and ZM68HE: all four listed in
    // path order with their new versions; the window opens at once, without the overlay.
    void manualCheckListsOutdated()
    {
        const DevicePtr zk87 = hub().plug("ZK87"), zk75 = hub().plug("ZK75W"), rx = hub().plug("ZK75W", {}, true),
                        zm68 = hub().plug("ZM68HE");
        // One keyboard already has the new version (as after a flash).
        zk75->setFirmwareText(6, "V1.01.01");
        Window w(4);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        QStringList expected{zk87->path() + "=V1.00.06", rx->path() + "=V1.00.03", zm68->path() + "=V2.1"};
        expected.sort();
        QCOMPARE(listedPaths(*w.window), expected);
        DUpdateFirmwareDia *dialog = w.window->updateFirmwareDia();
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->items().size(), 3);
        QVERIFY(w.window->firmwareOverlay() && w.window->firmwareOverlay()->isHidden());
        for (const DevicePtr &d : {zk87, zk75, rx, zm68})
            QCOMPARE(bootloaderReports(d), 0);
        dialog->findChild<QPushButton *>("pushButton_Close")->click();
        QTRY_VERIFY(!w.window->updateFirmwareDia());
    }

    // Damaged and foreign images list nothing and send nothing.
    void badImagesListNothing()
    {
        const DevicePtr zk87 = hub().plug("ZK87"), zk75 = hub().plug("ZK75W"), rx = hub().plug("ZK75W", {}, true);
        TestStore store;
        QByteArray damaged = ZeblinFirmware::buildBinImage(FirmwareImageKind::BinImage256K,
                                                           infoText("ZK87", false, "V1.00.06"), "t");
        damaged[5] = char(damaged[5] + 1);
        store.put("ZK87.bin", damaged);
        store.put("ZK75W.bin", ZeblinFirmware::buildBinImage(FirmwareImageKind::BinImage512K,
                                                             infoText("ZK75W", true, "V1.01.01"), "t"));
        store.put("ZK75W_Dongle.bin", ZeblinFirmware::buildBinImage(FirmwareImageKind::BinImage512K,
                                                                    infoText("ZK75W", true, "V1.00.03"), "t")
                                          .left(0x40000));
        Window w(3);
        QVERIFY(!w.window->checkFirmwareUpgrades(true));
        QVERIFY(w.window->upgradeList().isEmpty());
        QVERIFY(!w.window->updateFirmwareDia());
        QTest::qWait(300);
        for (const DevicePtr &d : {zk87, zk75, rx})
            QCOMPARE(bootloaderReports(d), 0);
    }

    // The settings dialog's check with nothing to update shows the toast; with an outdated
    // keyboard it opens the update window at once.
    void manualFromSettings()
    {
        const DevicePtr zk87 = hub().plug("ZK87");
        zk87->setFirmwareText(6, "V1.00.06");
        {
            Window w(1);
            auto *settings = new DSettingsDia(w.window.get());
            connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, w.window.get(), &DMainWidget::onFirmwareUpgradeCheck);
            settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
            QCOMPARE(settings->noUpgradeableNoticeCount(), 1);
            QVERIFY(!w.window->updateFirmwareDia());
        }
        hub().unplugAll();
        hub().plug("ZK87");
        Window w(1);
        auto *settings = new DSettingsDia(w.window.get());
        connect(settings, &DSettingsDia::sigFirmwareUpgradeCheck, w.window.get(), &DMainWidget::onFirmwareUpgradeCheck);
        settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
        QCOMPARE(settings->noUpgradeableNoticeCount(), 0);
        QVERIFY(w.window->updateFirmwareDia());
    }

    // Not the first start of this version: no automatic check.
    void noAutomaticCheck()
    {
        hub().plug("ZK87");
        Window w(1);
        QTest::qWait(3500);
        QVERIFY(w.window->upgradeList().isEmpty());
        QVERIFY(!w.window->updateFirmwareDia());
    }
};

ZEBLIN_TEST_MAIN(TestFirmwareCheck)
#include "tst_firmwarecheck.moc"
