// What an event of the libudev monitor means to the device-change source, which monitor
// source is taken with and without a udev daemon, and which hidraw nodes of our keyboards
// this user may not open.

#include "platform/UdevDeviceChangeSource.h"
#include "ZeblinTestMain.h"
#include "FakeHidrawTree.h"

#include <QFile>
#include <QTemporaryDir>

class TestUdevMapping : public QObject
{
    Q_OBJECT

private slots:
    void eventMapping_data()
    {
        QTest::addColumn<QByteArray>("subsystem");
        QTest::addColumn<QByteArray>("devtype");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QByteArray>("product");
        QTest::addColumn<bool>("mapped");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");

        const QByteArray sys("/sys/devices/pci0000:00/usb1/1-2");
        const QString name = QStringLiteral("usb/0003:1209:0001/sys/devices/pci0000:00/usb1/1-2");
        QTest::newRow("add") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("add")
                             << QByteArray("1209/1/100") << true << int(DeviceChangeSource::Arrival) << name;
        QTest::newRow("remove") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("remove")
                                << QByteArray("1209/1/100") << true << int(DeviceChangeSource::Removal) << name;
        QTest::newRow("upper-case ids") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("add")
                                        << QByteArray("1209/F/1") << true << int(DeviceChangeSource::Arrival)
                                        << QStringLiteral("usb/0003:1209:000f/sys/devices/pci0000:00/usb1/1-2");
        QTest::newRow("bind") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("bind")
                              << QByteArray("1209/1/100") << false << 0 << QString();
        QTest::newRow("change") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("change")
                                << QByteArray("1209/1/100") << false << 0 << QString();
        QTest::newRow("interface") << QByteArray("usb") << QByteArray("usb_interface") << QByteArray("add")
                                   << QByteArray("1209/1/100") << false << 0 << QString();
        QTest::newRow("hidraw") << QByteArray("hidraw") << QByteArray("usb_device") << QByteArray("add")
                                << QByteArray("1209/1/100") << false << 0 << QString();
        QTest::newRow("no product") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("add")
                                    << QByteArray() << false << 0 << QString();
        QTest::newRow("bad product") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("add")
                                     << QByteArray("12g9/1/100") << false << 0 << QString();
        QTest::newRow("id too large") << QByteArray("usb") << QByteArray("usb_device") << QByteArray("add")
                                      << QByteArray("11209/1/100") << false << 0 << QString();
        QTest::newRow("no action") << QByteArray("usb") << QByteArray("usb_device") << QByteArray()
                                   << QByteArray("1209/1/100") << false << 0 << QString();
    }
    void eventMapping()
    {
        QFETCH(QByteArray, subsystem);
        QFETCH(QByteArray, devtype);
        QFETCH(QByteArray, action);
        QFETCH(QByteArray, product);
        QFETCH(bool, mapped);
        QFETCH(int, kind);
        QFETCH(QString, name);
        auto text = [](const QByteArray &b) { return b.isNull() ? nullptr : b.constData(); };
        DeviceChangeSource::ChangeKind gotKind = DeviceChangeSource::Arrival;
        QString gotName;
        QCOMPARE(UdevDeviceChangeSource::mapEvent(text(subsystem), text(devtype), text(action), text(product),
                                                  "/sys/devices/pci0000:00/usb1/1-2", &gotKind, &gotName),
                 mapped);
        if (!mapped)
            return;
        QCOMPARE(int(gotKind), kind);
        QCOMPARE(gotName, name);
        // The main window reads the ids back from the name.
        quint16 vid = 0;
        quint16 pid = 0;
        QVERIFY(DeviceChangeSource::parseUsbIds(gotName, &vid, &pid));
        QCOMPARE(vid, quint16(0x1209));
    }

    void monitorSourceFollowsTheDaemon()
    {
        QTemporaryDir dir;
        const QString control = dir.filePath(QStringLiteral("control"));
        QCOMPARE(UdevDeviceChangeSource::monitorSourceFor(control), QByteArray("kernel"));
        QFile socket(control);
        QVERIFY(socket.open(QIODevice::WriteOnly));
        socket.close();
        QCOMPARE(UdevDeviceChangeSource::monitorSourceFor(control), QByteArray("udev"));
    }

    // On this machine no udev daemon runs: the monitor listens to the kernel, and starts.
    void startedMonitorUsesTheAvailableSource()
    {
        UdevDeviceChangeSource source;
        if (!source.start())
            QSKIP("no netlink socket here");
        QCOMPARE(source.monitorSource(), UdevDeviceChangeSource::monitorSourceFor());
    }

    // Only nodes of our USB ids (keyboards and receivers) that refuse to open count; other
    // devices, uevents without or with a garbled HID_ID and missing nodes do not.
    void hidrawNodesThatRefuseThisUser()
    {
        FakeHidrawTree tree;
        QVERIFY(tree.add("hidraw0", "0003:00001209:00000001"));   // ZK87
        QVERIFY(tree.add("hidraw1", "0003:0000046D:0000C52B"));   // someone else's
        QVERIFY(tree.add("hidraw2", "0003:00001209:00000003"));   // ZK75W receiver
        QVERIFY(tree.add("hidraw3", ""));                         // no HID_ID
        QVERIFY(tree.add("hidraw4", "0003:00001209"));            // cut short
        QVERIFY(tree.add("hidraw5", "0003:00001209:0000zz05"));   // not hex
        QVERIFY(tree.add("hidraw6", "0003:00001209:00000005", false)); // no node in /dev
        HidrawAccess::Roots roots = tree.roots();
        QStringList asked;
        roots.canOpen = [&](const QString &node) {
            asked << QFileInfo(node).fileName();
            return false;
        };
        QCOMPARE(HidrawAccess::unopenableNodes(roots),
                 QStringList({roots.devDir + "/hidraw0", roots.devDir + "/hidraw2"}));
        QCOMPARE(asked, QStringList({"hidraw0", "hidraw2"}));
        roots.canOpen = [](const QString &node) { return !node.endsWith("hidraw2"); };
        QCOMPARE(HidrawAccess::unopenableNodes(roots), QStringList({roots.devDir + "/hidraw2"}));
        roots.canOpen = nullptr; // access(2): our own files open
        QVERIFY(HidrawAccess::unopenableNodes(roots).isEmpty());
        roots.classDir = tree.dir.filePath("missing");
        QVERIFY(HidrawAccess::unopenableNodes(roots).isEmpty());
    }
};

ZEBLIN_TEST_MAIN_CORE(TestUdevMapping)
#include "tst_udevmapping.moc"
