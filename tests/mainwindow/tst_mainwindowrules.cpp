// Rules of the main window on plain values: edge zones and resizing, the minimum size,
// the autostart Exec line, hot-plug matching and the chip vendor's library.
#include "ZeblinTestMain.h"

#include "ChipVendorLibrary.h"
#include "DMainWidget.h"
#include "platform/DeviceChangeSource.h"
#include "platform/UdevDeviceChangeSource.h"
#include "XdgAutostartEntry.h"
#include "app/ProgramLocation.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstring>

namespace {

// How a desktop launcher reads an Exec value: string escapes first, then the quoting
// rules, then the field-code escape "%%".
QStringList launcherArguments(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        QChar c = value.at(i);
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            c = n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('t') ? QChar('\t')
                : n == QLatin1Char('r') ? QChar('\r') : n;
        }
        unescaped += c;
    }
    QStringList args;
    QString current;
    bool inQuotes = false;
    bool any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('\\') && i + 1 < unescaped.size())
                current += unescaped.at(++i);
            else if (c == QLatin1Char('"'))
                inQuotes = false;
            else
                current += c;
        } else if (c == QLatin1Char('"')) {
            inQuotes = any = true;
        } else if (c == QLatin1Char(' ')) {
            if (any)
                args << current.replace(QLatin1String("%%"), QLatin1String("%"));
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any)
        args << current.replace(QLatin1String("%%"), QLatin1String("%"));
    return args;
}

SupportInfo model(const char *vid, const char *pid)
{
    SupportInfo info;
    std::memset(&info, 0, sizeof info);
    std::strncpy(info.modelName, "ZK87", sizeof info.modelName - 1);
    std::strncpy(info.vidText, vid, sizeof info.vidText - 1);
    std::strncpy(info.pidText, pid, sizeof info.pidText - 1);
    return info;
}

const QPoint L_T(100, 100);
const QPoint R_B(1379, 814);

} // namespace

class TestMainWindowRules : public QObject
{
    Q_OBJECT
private slots:
    void edgeZones_data()
    {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("cursor");
        const int L = L_T.x(), T = L_T.y(), R = R_B.x(), B = R_B.y();
        QTest::newRow("corner L+4,T+4") << QPoint(L + 4, T + 4) << int(DMainWidget::LEFTTOP) << int(Qt::SizeFDiagCursor);
        QTest::newRow("L+4,T+5 is LEFT") << QPoint(L + 4, T + 5) << int(DMainWidget::LEFT) << int(Qt::SizeHorCursor);
        QTest::newRow("L+5,T+5 is NONE") << QPoint(L + 5, T + 5) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
        QTest::newRow("exact L,T") << QPoint(L, T) << int(DMainWidget::LEFTTOP) << int(Qt::SizeFDiagCursor);
        QTest::newRow("right bottom") << QPoint(R - 4, B) << int(DMainWidget::RIGHTBOTTOM) << int(Qt::SizeFDiagCursor);
        QTest::newRow("left bottom") << QPoint(L, B - 4) << int(DMainWidget::LEFTBOTTOM) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right top") << QPoint(R, T + 4) << int(DMainWidget::RIGHTTOP) << int(Qt::SizeBDiagCursor);
        QTest::newRow("right edge") << QPoint(R - 4, 400) << int(DMainWidget::RIGHT) << int(Qt::SizeHorCursor);
        QTest::newRow("R-5 is inside") << QPoint(R - 5, 400) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
        QTest::newRow("top edge") << QPoint(600, T + 4) << int(DMainWidget::UP) << int(Qt::SizeVerCursor);
        QTest::newRow("bottom edge") << QPoint(600, B - 4) << int(DMainWidget::DOWN) << int(Qt::SizeVerCursor);
        QTest::newRow("outside left") << QPoint(L - 1, 400) << int(DMainWidget::NONE) << int(Qt::ArrowCursor);
        QTest::newRow("inside the left-bottom corner") << QPoint(L + 2, B - 2)
                                                                      << int(DMainWidget::LEFTBOTTOM) << int(Qt::SizeBDiagCursor);
    }
    void edgeZones()
    {
        QFETCH(QPoint, pointer);
        QFETCH(int, zone);
        QFETCH(int, cursor);
        const DMainWidget::ResizeZone got = DMainWidget::zoneAt(pointer, L_T, R_B);
        QCOMPARE(int(got), zone);
        QCOMPARE(int(DMainWidget::cursorFor(got)), cursor);
    }

    void resizeRules_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("expected");
        const QSize big(1280, 715);
        const QSize small(400, 300);
        const QRect start(L_T, R_B);
        QTest::newRow("LEFT outwards") << int(DMainWidget::LEFT) << QPoint(90, 400) << big
                                       << QRect(QPoint(90, 100), R_B);
        QTest::newRow("LEFT inwards stops at minimum") << int(DMainWidget::LEFT) << QPoint(110, 400) << big << start;
        QTest::newRow("LEFT: remaining width equal to minimum") << int(DMainWidget::LEFT) << QPoint(R_B.x() - 400, 400)
                                                                << small << start;
        QTest::newRow("LEFT inwards above minimum") << int(DMainWidget::LEFT) << QPoint(200, 400) << small
                                                    << QRect(QPoint(200, 100), R_B);
        QTest::newRow("RIGHT follows the pointer") << int(DMainWidget::RIGHT) << QPoint(500, 400) << big
                                                   << QRect(100, 100, 400, start.height());
        QTest::newRow("UP outwards") << int(DMainWidget::UP) << QPoint(600, 50) << big << QRect(QPoint(100, 50), R_B);
        QTest::newRow("UP inwards stops") << int(DMainWidget::UP) << QPoint(600, 120) << big << start;
        QTest::newRow("DOWN") << int(DMainWidget::DOWN) << QPoint(600, 900) << big << QRect(100, 100, start.width(), 800);
        QTest::newRow("LEFTTOP") << int(DMainWidget::LEFTTOP) << QPoint(80, 60) << big << QRect(QPoint(80, 60), R_B);
        QTest::newRow("LEFTBOTTOM") << int(DMainWidget::LEFTBOTTOM) << QPoint(80, 900) << big
                                    << QRect(80, 100, R_B.x() - 80 + 1, 800);
        QTest::newRow("RIGHTBOTTOM") << int(DMainWidget::RIGHTBOTTOM) << QPoint(1500, 900) << big
                                     << QRect(100, 100, 1400, 800);
        QTest::newRow("RIGHTTOP") << int(DMainWidget::RIGHTTOP) << QPoint(1500, 60) << big
                                  << QRect(100, 60, 1400, R_B.y() - 60 + 1);
        QTest::newRow("NONE keeps the geometry") << int(DMainWidget::NONE) << QPoint(5, 5) << big << start;
    }
    void resizeRules()
    {
        QFETCH(int, zone);
        QFETCH(QPoint, pointer);
        QFETCH(QSize, minimum);
        QFETCH(QRect, expected);
        QCOMPARE(DMainWidget::resizedGeometry(DMainWidget::ResizeZone(zone), L_T, R_B, pointer, minimum), expected);
    }

    void minimumSize_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QSize(1280, 715);
        QTest::newRow("1921 wide") << QRect(0, 0, 1921, 1080) << QSize(1450, 810);
        QTest::newRow("1081 high") << QRect(0, 0, 1920, 1081) << QSize(1450, 810);
        QTest::newRow("1921x1081") << QRect(0, 0, 1921, 1081) << QSize(1450, 810);
        QTest::newRow("small screen") << QRect(0, 0, 800, 600) << QSize(1280, 715);
        QTest::newRow("offset 1920x1040 area") << QRect(1920, 40, 1920, 1040) << QSize(1280, 715);
    }
    void minimumSize()
    {
        QFETCH(QRect, screen);
        QFETCH(QSize, expected);
        QCOMPARE(DMainWidget::minimumSizeFor(screen), expected);
    }

    void execQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "/usr/bin/zeblin-keyboard" << "\"/usr/bin/zeblin-keyboard\" --AutoUp";
        QTest::newRow("spaces") << "/opt/Zeblin Keyboard/zeblin-keyboard"
                                << "\"/opt/Zeblin Keyboard/zeblin-keyboard\" --AutoUp";
        QTest::newRow("double quote") << "/opt/a\"b/zk" << "\"/opt/a\\\\\"b/zk\" --AutoUp";
        QTest::newRow("backslash") << "/opt/a\\b/zk" << "\"/opt/a\\\\\\\\b/zk\" --AutoUp";
        QTest::newRow("dollar and backtick") << "/opt/$HOME`x`/zk" << "\"/opt/\\\\$HOME\\\\`x\\\\`/zk\" --AutoUp";
        QTest::newRow("percent") << "/opt/100%/zk" << "\"/opt/100%%/zk\" --AutoUp";
        QTest::newRow("single quote and semicolon") << "/opt/it's;rm/zk" << "\"/opt/it's;rm/zk\" --AutoUp";
    }
    void execQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, value);
        const QString exec = XdgAutostartEntry::execValue(path);
        QCOMPARE(exec, value);
        // A launcher gets back exactly the path and the marker.
        QCOMPARE(launcherArguments(exec), QStringList({path, QStringLiteral("--AutoUp")}));
    }

    void autostartFile()
    {
        const QString path = XdgAutostartEntry::filePath();
        QCOMPARE(path, qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/ZeblinKeyboard.desktop");
        QVERIFY(!XdgAutostartEntry::exists());
        QVERIFY(XdgAutostartEntry::write("/opt/Zeblin Keyboard/zeblin-keyboard"));
        QSettings entry(path, QSettings::IniFormat);
        QCOMPARE(entry.value("Desktop Entry/Type").toString(), QStringLiteral("Application"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("\nExec=\"/opt/Zeblin Keyboard/zeblin-keyboard\" --AutoUp\n"), qPrintable(text));
        QVERIFY2(text.contains("\nTryExec=/opt/Zeblin Keyboard/zeblin-keyboard\n"), qPrintable(text));
        // Run from the build, the icon is the picture beside the executable.
        QVERIFY2(text.contains("\nIcon=" + ProgramLocation::iconName() + "\n"), qPrintable(text));
        QVERIFY(QFileInfo(ProgramLocation::iconName()).isAbsolute());
        QVERIFY(QFileInfo::exists(ProgramLocation::iconName()));
        // Desktops accept it as it is.
        const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
        QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is not installed");
        QProcess validate;
        validate.setProcessChannelMode(QProcess::MergedChannels);
        validate.start(validator, {path});
        QVERIFY(validate.waitForFinished(30000));
        QVERIFY2(validate.exitCode() == 0 && validate.exitStatus() == QProcess::NormalExit,
                 validate.readAll().constData());
        // The program started from the build writes the build's executable.
        QVERIFY(!ProgramLocation::isInstalled());
        QCOMPARE(ProgramLocation::launcherPath(), QCoreApplication::applicationFilePath());
        QVERIFY(XdgAutostartEntry::remove());
        QVERIFY(!QFileInfo::exists(path));
        QVERIFY(XdgAutostartEntry::remove()); // nothing left to remove
    }

    void supportedModelMatch_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("expectedIndex"); // -1: no match
        QTest::newRow("first model") << DeviceChangeSource::usbInterfaceName(0x1209, 0x0001, "/sys/x") << 0;
        QTest::newRow("second model") << DeviceChangeSource::usbInterfaceName(0x1209, 0x000a, "/sys/x") << 1;
        QTest::newRow("capital ids in the list, small in the name") << "usb/0003:1209:000a/sys/x" << 1;
        QTest::newRow("capitals in the name") << "USB/0003:1209:000A/SYS/X" << 1;
        QTest::newRow("vendor only") << DeviceChangeSource::usbInterfaceName(0x1209, 0x0002, "/sys/x") << -1;
        QTest::newRow("product of another vendor") << DeviceChangeSource::usbInterfaceName(0x1234, 0x0001, "/sys/x") << -1;
        // Substrings elsewhere in the name do not count: only the id pair does.
        QTest::newRow("ids only in the path") << "usb/0003:dead:beef/sys/1209/0001" << -1;
        QTest::newRow("no id part") << "/sys/devices/1209:0001" << -1;
        QTest::newRow("longer product id") << "usb/0003:1209:00011/sys/x" << -1;
        QTest::newRow("emulated keyboard") << "emulated/0003:1209:000b/emulated:ZK87:1" << 2;
    }
    void supportedModelMatch()
    {
        QFETCH(QString, name);
        QFETCH(int, expectedIndex);
        const std::list<SupportInfo> models = {model("1209", "0001"), model("1209", "000A"), model("0x1209", "0x000B")};
        const SupportInfo *hit = DMainWidget::matchSupportedModel(name, models);
        const int index = hit ? int(std::distance(models.begin(), std::find_if(models.begin(), models.end(),
                                                  [hit](const SupportInfo &m) { return &m == hit; })))
                              : -1;
        QCOMPARE(index, expectedIndex);
    }
    void supportedModelMatchEmptyList()
    {
        QVERIFY(!DMainWidget::matchSupportedModel(DeviceChangeSource::usbInterfaceName(0x1209, 1, ""), {}));
    }

    void bootloader_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bootloader");
        QTest::newRow("0416:3f00") << DeviceChangeSource::usbInterfaceName(0x0416, 0x3f00, "") << true;
        QTest::newRow("1fc9:f7df") << DeviceChangeSource::usbInterfaceName(0x1FC9, 0xF7DF, "") << true;
        QTest::newRow("0416:3f01 capitals") << "USB/0003:0416:3F01" << true;
        QTest::newRow("0416:3f02") << DeviceChangeSource::usbInterfaceName(0x0416, 0x3f02, "") << false;
        QTest::newRow("crossed pair") << DeviceChangeSource::usbInterfaceName(0x1FC9, 0x3f00, "") << false;
        QTest::newRow("keyboard") << DeviceChangeSource::usbInterfaceName(0x1209, 0x0001, "") << false;
    }
    void bootloader()
    {
        QFETCH(QString, name);
        QFETCH(bool, bootloader);
        QCOMPARE(DMainWidget::isBootloaderInterface(name), bootloader);
    }

    void ueventProduct_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("vid");
        QTest::addColumn<int>("pid");
        QTest::newRow("short hex") << QByteArray("1209/1/100") << true << 0x1209 << 0x0001;
        QTest::newRow("letters") << QByteArray("1fc9/f7df/0") << true << 0x1fc9 << 0xf7df;
        QTest::newRow("no product") << QByteArray("1209") << false << 0 << 0;
        QTest::newRow("too large") << QByteArray("12345/1/0") << false << 0 << 0;
        QTest::newRow("not hex") << QByteArray("zz/1/0") << false << 0 << 0;
    }
    void ueventProduct()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, ok);
        QFETCH(int, vid);
        QFETCH(int, pid);
        quint16 gotVid = 0, gotPid = 0;
        QCOMPARE(UdevDeviceChangeSource::parseProductValue(value, &gotVid, &gotPid), ok);
        if (ok) {
            QCOMPARE(int(gotVid), vid);
            QCOMPARE(int(gotPid), pid);
        }
    }

    void chipVendorLibrary_data()
    {
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("complete");
        const QString dir = qEnvironmentVariable("ZEBLIN_BIN_DIR") + "/testlibs/";
        QTest::newRow("absent") << dir + "libnot_there.so" << false;
        QTest::newRow("our module beside the executable") << ChipVendorLibrary::defaultLibraryName() << true;
        QTest::newRow("all five entry points") << dir + "libtest_ufw_complete.so" << true;
        QTest::newRow("one entry point missing") << dir + "libtest_ufw_partial.so" << false;
    }
    void chipVendorLibrary()
    {
        QFETCH(QString, library);
        QFETCH(bool, complete);
        ChipVendorLibrary lib;
        if (!complete)
            QTest::ignoreMessage(QtDebugMsg,
                                 "-------------------- *** [ Load UFW dll Failed ] *** -----------------------");
        QCOMPARE(lib.load(library), complete);
        QCOMPARE(lib.isComplete(), complete);
        QCOMPARE(lib.UFW_queryDevicePidVid != nullptr, complete);
        if (complete && library.contains("/testlibs/")) // still loaded after load() returned
            QCOMPARE(reinterpret_cast<int (*)()>(lib.UFW_queryDevicePidVid)(), 0);
        if (library.endsWith("partial.so"))
            QVERIFY(lib.UFW_loadUfwData && lib.UFW_upgradeDevice);
        else if (!complete)
            QVERIFY(!lib.UFW_loadUfwData && !lib.UFW_getUfwCrc && !lib.UFW_getUfwPidVid && !lib.UFW_upgradeDevice);
    }
};

ZEBLIN_TEST_MAIN(TestMainWindowRules)
#include "tst_mainwindowrules.moc"
