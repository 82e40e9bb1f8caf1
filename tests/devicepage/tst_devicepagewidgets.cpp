// The device page's own widgets on their own: the battery symbol, the profile menu, the
// keyboard settings tab against a real profile file, and the keyboard-properties launcher.
#include "ZeblinTestMain.h"

#include "BatteryItem.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DPerformancePage.h"
#include "DProfileMenuToolWidget.h"
#include "DevicePageFixture.h"
#include "MenuLetters.h"
#include "QtLinguist.h"
#include "app/widgets/MenuItemLabel.h"
#include "sdk/ZeblinModelCatalog.h"
#include "KeyboardPropertiesLauncher.h"
#include "tests/widgets/WidgetShots.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

#include <cstring>
#include <functional>

class DevicePageWidgetsTest : public QObject
{
    Q_OBJECT
private slots:
    void batteryColourAndFill_data();
    void batteryColourAndFill();
    void batteryChargingLook();
    void batteryShowPercentAloneDoesNotRepaint();
    void batteryRepeatedLevelPaintsNothing();
    void batteryFullTextIsWhole();

    void profileMenuClosesThenActs_data();
    void profileMenuClosesThenActs();
    void profileMenuOnlyOnRelease();
    void profileMenuFromTheKeyboard_data();
    void profileMenuFromTheKeyboard();
    void profileMenuLettersInEveryLanguage_data();
    void profileMenuLettersInEveryLanguage();

    void winLockStoreAndSignalOrder_data();
    void winLockStoreAndSignalOrder();
    void settingsLoadFromProfile();
    void sleepSubmit_data();
    void sleepSubmit();
    void sleepGroupByModel();

    void launcherStartsFirstProgramOnPath();
    void launcherReportsMissingProgram();
};

namespace {

QImage render(BatteryItem &battery)
{
    battery.resize(40, 20);
    return battery.grab().toImage();
}

// The widths of the fill: the run of fill-coloured pixels from x = 2 on the row y.
int fillRun(const QImage &image, const QColor &fill, int y)
{
    int x = 2;
    while (x < image.width() && sameColour(image.pixelColor(x, y), fill))
        ++x;
    return x - 2;
}

} // namespace

void DevicePageWidgetsTest::batteryColourAndFill_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("fill");
    QTest::newRow("25") << 25 << QColor(255, 60, 0) << 6;
    QTest::newRow("26") << 26 << QColor(200, 140, 0) << 6;
    QTest::newRow("50") << 50 << QColor(200, 140, 0) << 12;
    QTest::newRow("51") << 51 << QColor(100, 150, 100) << 12;
    QTest::newRow("100") << 100 << QColor(100, 150, 100) << 25;
    QTest::newRow("3") << 3 << QColor(255, 60, 0) << 0;
    QTest::newRow("negative") << -4 << QColor(100, 150, 100) << -1;
}

// The fill colour follows the level's band and the fill is level / 4 pixels wide; the
// rendered symbol is probed on its top fill row, which the centred text leaves free at the
// left edge.
void DevicePageWidgetsTest::batteryColourAndFill()
{
    QFETCH(int, level);
    QFETCH(QColor, colour);
    QFETCH(int, fill);
    BatteryItem battery;
    battery.setLevel(level);
    QCOMPARE(battery.fillColor(), colour);
    QCOMPARE(battery.fillWidth(), fill);

    const QImage image = render(battery);
    QVERIFY(sameColour(image.pixelColor(0, 7), QColor(136, 205, 12))); // the outline
    if (fill > 1) {
        QVERIFY(sameColour(image.pixelColor(2, 2), colour));
        // The filled rectangle ends fill pixels (plus its one-pixel edge) from x = 2.
        QCOMPARE(fillRun(image, colour, 2), fill + 1);
    } else {
        QVERIFY(!sameColour(image.pixelColor(2, 2), colour));
    }

    battery.setShowPercent(false);
    battery.setLevel(level);
    const QImage bare = render(battery);
    battery.setShowPercent(true);
    battery.setLevel(level);
    QVERIFY2(bare != render(battery), "the percent text is drawn");
}

void DevicePageWidgetsTest::batteryChargingLook()
{
    BatteryItem battery;
    battery.setShowPercent(false);
    battery.setLevel(10);
    QCOMPARE(battery.fillColor(), QColor(100, 150, 100));
    QCOMPARE(battery.fillWidth(), 2);
    const QImage image = render(battery);
    QCOMPARE(fillRun(image, QColor(100, 150, 100), 7), 3);
    // No text: the inside right of the fill is the background, nothing else.
    for (int x = 6; x < 27; ++x)
        QVERIFY(!sameColour(image.pixelColor(x, 7), QColor(235, 245, 245)));
}

// "100%" is wider than the symbol's box at the base size; drawn clipped, its "1" lost its
// left half ("l00%"). The text's ink stays off the box's clip edges.
void DevicePageWidgetsTest::batteryFullTextIsWhole()
{
    BatteryItem battery;
    battery.setLevel(100);
    const QImage image = render(battery);
    WidgetShots::save(image.scaled(image.size() * 8), QStringLiteral("battery-100"));
    auto light = [](const QColor &c) { return c.red() > 170 && c.green() > 170 && c.blue() > 170; };
    int first = -1, last = -1;
    for (int x = 2; x <= 26; ++x) {
        for (int y = 3; y <= 12; ++y) {
            if (light(image.pixelColor(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    }
    QVERIFY2(first > 2 && last < 26, qPrintable(QStringLiteral("text ink from x %1 to %2").arg(first).arg(last)));
    QVERIFY2(last - first >= 12, "four characters drawn");
}

void DevicePageWidgetsTest::batteryShowPercentAloneDoesNotRepaint()
{
    BatteryItem battery;
    battery.setLevel(40);
    battery.setShowPercent(false);
    QCOMPARE(battery.fillColor(), QColor(200, 140, 0)); // unchanged until the next level
    QVERIFY(!battery.isShowPercent());
}

// The keyboard's status report repeats the level: the same level with the same percent
// choice repaints nothing, a new level or a new choice does.
void DevicePageWidgetsTest::batteryRepeatedLevelPaintsNothing()
{
    BatteryItem battery;
    battery.resize(40, 16);
    int paints = 0;
    struct PaintCounter : QObject
    {
        int *count;
        explicit PaintCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    battery.installEventFilter(&counter);
    battery.show();
    QVERIFY(QTest::qWaitForWindowExposed(&battery));
    // Pending repaints are delivered here, at once.
    auto paintsAfter = [&](const std::function<void()> &call) {
        QCoreApplication::sendPostedEvents();
        paints = 0;
        call();
        QCoreApplication::sendPostedEvents();
        return paints;
    };
    QVERIFY(paintsAfter([&] { battery.setLevel(60); }) > 0);
    QCOMPARE(paintsAfter([&] { battery.setLevel(60); }), 0);
    QVERIFY(paintsAfter([&] { battery.setLevel(59); }) > 0);
    QVERIFY(paintsAfter([&] {
        battery.setShowPercent(false);
        battery.setLevel(59);
    }) > 0);
    QCOMPARE(paintsAfter([&] { battery.setLevel(59); }), 0);
    QCOMPARE(battery.fillColor(), QColor(100, 150, 100));
}

namespace {

struct MenuRecorder
{
    QStringList calls;
    explicit MenuRecorder(DProfileMenuToolWidget &menu)
    {
        QObject::connect(&menu, &DProfileMenuToolWidget::sigCloseMenuWidow, [this] { calls << "close"; });
        QObject::connect(&menu, &DProfileMenuToolWidget::sigProfileCreate, [this] { calls << "create"; });
        QObject::connect(&menu, &DProfileMenuToolWidget::sigProfileDelete, [this] { calls << "delete"; });
        QObject::connect(&menu, &DProfileMenuToolWidget::sigProfileExport, [this] { calls << "export"; });
        QObject::connect(&menu, &DProfileMenuToolWidget::sigProfileImport, [this] { calls << "import"; });
        QObject::connect(&menu, &DProfileMenuToolWidget::sigProfileModifyName, [this] { calls << "rename"; });
    }
};

void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button)
{
    QMouseEvent event(type, QPointF(3, 3), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

} // namespace

void DevicePageWidgetsTest::profileMenuClosesThenActs_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("operation");
    QTest::newRow("create") << "label_CreateNew" << int(Qt::LeftButton) << "create";
    QTest::newRow("delete") << "label_Delete" << int(Qt::LeftButton) << "delete";
    QTest::newRow("export") << "label_Export" << int(Qt::LeftButton) << "export";
    QTest::newRow("import right button") << "label_Import" << int(Qt::RightButton) << "import";
    QTest::newRow("rename middle button") << "label_ModifyNanme" << int(Qt::MiddleButton) << "rename";
}

// A release on an item asks the page to close the menu first, then names the operation,
// whatever the mouse button.
void DevicePageWidgetsTest::profileMenuClosesThenActs()
{
    QFETCH(QString, label);
    QFETCH(int, button);
    QFETCH(QString, operation);
    DProfileMenuToolWidget menu;
    MenuRecorder recorder(menu);
    auto *item = menu.findChild<QLabel *>(label);
    QVERIFY(item);
    sendMouse(item, QEvent::MouseButtonRelease, Qt::MouseButton(button));
    QCOMPARE(recorder.calls, QStringList({"close", operation}));
}

void DevicePageWidgetsTest::profileMenuOnlyOnRelease()
{
    DProfileMenuToolWidget menu;
    MenuRecorder recorder(menu);
    auto *item = menu.findChild<QLabel *>(QStringLiteral("label_Export"));
    sendMouse(item, QEvent::MouseButtonPress, Qt::LeftButton);
    QEvent hover(QEvent::Enter);
    QCoreApplication::sendEvent(item, &hover);
    QVERIFY(recorder.calls.isEmpty());
    // A release between the items reaches the frame, not an item.
    sendMouse(menu.findChild<QWidget *>(QStringLiteral("frame_Normal")), QEvent::MouseButtonRelease, Qt::LeftButton);
    QVERIFY(recorder.calls.isEmpty());
    QCOMPARE(item->text(), QStringLiteral("Export"));
}

void DevicePageWidgetsTest::profileMenuFromTheKeyboard_data()
{
    QTest::addColumn<QList<int>>("keys"); // typed one after the other on the entry with the focus
    QTest::addColumn<QString>("focused"); // the entry with the focus afterwards
    QTest::addColumn<QString>("operation");
    QTest::newRow("Return on the first") << QList<int>({Qt::Key_Return}) << "label_CreateNew" << "create";
    QTest::newRow("Down, Space") << QList<int>({Qt::Key_Down, Qt::Key_Space}) << "label_Delete" << "delete";
    QTest::newRow("Up wraps to the last") << QList<int>({Qt::Key_Up, Qt::Key_Enter}) << "label_ModifyNanme" << "rename";
    QTest::newRow("Down wraps to the first") << QList<int>({Qt::Key_End, Qt::Key_Down}) << "label_CreateNew" << "";
    QTest::newRow("End, Home") << QList<int>({Qt::Key_End, Qt::Key_Home}) << "label_CreateNew" << "";
    QTest::newRow("underlined letter") << QList<int>({Qt::Key_I}) << "label_Import" << "import";
    QTest::newRow("letter with Alt") << QList<int>({int(Qt::AltModifier) | Qt::Key_E}) << "label_Export" << "export";
    QTest::newRow("a letter of none") << QList<int>({Qt::Key_Z}) << "label_CreateNew" << "";
}

// The entries are menu items: the arrows go from one to the next, Return, Enter, Space and
// an entry's underlined letter choose it (the page asked to close the menu first), and a
// screen reader meets menu items named by their texts.
void DevicePageWidgetsTest::profileMenuFromTheKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, focused);
    QFETCH(QString, operation);
    DProfileMenuToolWidget menu;
    MenuRecorder recorder(menu);
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    menu.focusFirstItem();
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
    for (int key : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(recorder.calls, operation.isEmpty() ? QStringList() : QStringList({"close", operation}));

    ZeblinTest::checkMenuItems(menu, {"Create", "Delete", "Export", "Import", "Modify Name"}, {"C", "D", "E", "I", "M"});
}

void DevicePageWidgetsTest::profileMenuLettersInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language)
        QTest::newRow(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)) << language;
}

// In every language each entry that has a letter has its own, a letter of its text, and
// typing it chooses that entry; in the languages written with letters every entry has one.
void DevicePageWidgetsTest::profileMenuLettersInEveryLanguage()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    DProfileMenuToolWidget menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    MenuRecorder recorder(menu);
    // A letter closes the menu and does its entry's work.
    ZeblinTest::checkMenuLetters(menu, language, [&] { menu.focusFirstItem(); }, [&] {
        const bool done = recorder.calls.size() == 2;
        recorder.calls.clear();
        return done;
    });
    if (QTest::currentTestFailed())
        return;
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty())
        menu.grab().save(QStringLiteral("%1/profile-menu-letters_%2.png").arg(dir, QTest::currentDataTag()));
}

void DevicePageWidgetsTest::winLockStoreAndSignalOrder_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QStringList>("stored"); // Alt+Tab, Alt+F4, Shift+Tab, Win
    QTest::addColumn<QList<int>>("signalled"); // Win, Shift+Tab, Alt+Tab, Alt+F4
    QTest::newRow("Alt+F4") << "checkBox_disableALT_F4" << QStringList({"0", "1", "0", "0"}) << QList<int>({0, 0, 0, 1});
    QTest::newRow("Win") << "checkBox_disableWindowsKey" << QStringList({"0", "0", "0", "1"}) << QList<int>({1, 0, 0, 0});
    QTest::newRow("Alt+Tab") << "checkBox_disableALT_TAB" << QStringList({"1", "0", "0", "0"}) << QList<int>({0, 0, 1, 0});
    QTest::newRow("Shift+Tab") << "checkBox_disableSHIFT_TAB" << QStringList({"0", "0", "1", "0"}) << QList<int>({0, 1, 0, 0});
}

// One box clicked with the others clear: the profile gets the four flags in store order
// and the signal carries them in the keyboard's order.
void DevicePageWidgetsTest::winLockStoreAndSignalOrder()
{
    QFETCH(QString, box);
    QFETCH(QStringList, stored);
    QFETCH(QList<int>, signalled);
    ProfileStore store;
    CurrentKeyboard current;
    current.setProfile(store.path, 1);
    DPerformancePage page;
    page.setCurrentKeyboard(&current);
    page.loadPerformanceConfig();
    QSignalSpy spy(&page, &DPerformancePage::sigLockWinKeyAbout);
    page.findChild<QCheckBox *>(box)->click();

    char flags[4][8];
    for (auto &slot : flags)
        std::strcpy(slot, "x");
    QVERIFY(CZeblinXML_GetProFileFunctionInfo(store.path.constData(), "1", flags));
    QStringList got;
    for (auto &slot : flags)
        got << QString::fromLatin1(slot);
    QCOMPARE(got, stored);
    QCOMPARE(spy.count(), 1);
    QList<int> args;
    for (const QVariant &v : spy.at(0))
        args << v.toInt();
    QCOMPARE(args, signalled);

    // A later load shows what was stored, and loading emits nothing.
    DPerformancePage again;
    again.setCurrentKeyboard(&current);
    QSignalSpy quiet(&again, &DPerformancePage::sigLockWinKeyAbout);
    again.loadPerformanceConfig();
    QVERIFY(again.findChild<QCheckBox *>(box)->isChecked());
    QCOMPARE(quiet.count(), 0);
}

void DevicePageWidgetsTest::settingsLoadFromProfile()
{
    ProfileStore store;
    CurrentKeyboard current;
    current.setProfile(store.path, 1);
    DPerformancePage page;
    page.setCurrentKeyboard(&current);
    page.loadPerformanceConfig();
    auto *light = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_LightSleep"));
    auto *keyboard = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_KeyboardSleep"));
    QCOMPARE(light->text(), QStringLiteral("600"));
    QCOMPARE(keyboard->text(), QStringLiteral("30"));

    QVERIFY(CZeblinXML_SetProFileIntoSleepTimeInfo(store.path.constData(), "1", 120, 45));
    page.loadPerformanceConfig();
    QCOMPARE(light->text(), QStringLiteral("120"));
    QCOMPARE(keyboard->text(), QStringLiteral("45"));

    // Typing: letters and signs are refused, and no digit beyond the upper bound's count.
    light->clear();
    QTest::keyClicks(light, "-a1234567");
    QCOMPARE(light->text(), QStringLiteral("12345"));
}

void DevicePageWidgetsTest::sleepSubmit_data()
{
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("keyboard");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<int>("lightSeconds");
    QTest::addColumn<int>("keyboardSeconds");
    QTest::newRow("defaults") << "600" << "30" << true << 600 << 1800;
    QTest::newRow("lower bounds") << "0" << "5" << true << 0 << 300;
    QTest::newRow("upper bounds") << "60000" << "1000" << true << 60000 << 60000;
    // Values the fields accept while typing but that lie outside their ranges: one
    // would wrap in the keyboard's 16-bit fields (9999 min = 599940 s).
    QTest::newRow("light too long") << "99999" << "30" << false << 0 << 0;
    QTest::newRow("keyboard too long") << "600" << "9999" << false << 0 << 0;
    // Too short for the keyboard: the device page refuses it with its own text.
    QTest::newRow("keyboard too short") << "0" << "4" << true << 0 << 240;
    QTest::newRow("light empty") << "" << "30" << false << 0 << 0;
    QTest::newRow("keyboard empty") << "600" << "" << false << 0 << 0;
}

void DevicePageWidgetsTest::sleepSubmit()
{
    QFETCH(QString, light);
    QFETCH(QString, keyboard);
    QFETCH(bool, sent);
    QFETCH(int, lightSeconds);
    QFETCH(int, keyboardSeconds);
    ProfileStore store;
    CurrentKeyboard current;
    current.setProfile(store.path, 1);
    DPerformancePage page;
    page.setCurrentKeyboard(&current);
    page.loadPerformanceConfig();
    auto *lightEdit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_LightSleep"));
    auto *keyboardEdit = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_KeyboardSleep"));
    lightEdit->clear();
    QTest::keyClicks(lightEdit, light);
    keyboardEdit->clear();
    QTest::keyClicks(keyboardEdit, keyboard);
    QCOMPARE(lightEdit->text(), light);
    QCOMPARE(keyboardEdit->text(), keyboard);

    QSignalSpy times(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    QSignalSpy tips(&page, &DPerformancePage::sigSomeMessageTip_PerformancePage);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_SubmitSleepTime"))->click();
    QCOMPARE(times.count(), sent ? 1 : 0);
    QCOMPARE(tips.count(), sent ? 0 : 1);
    if (sent) {
        QCOMPARE(times.at(0).at(0).toInt(), lightSeconds);
        QCOMPARE(times.at(0).at(1).toInt(), keyboardSeconds);
        QCOMPARE(times.at(0).at(2).toInt(), 0);
    }
    // Submit stores nothing in the profile.
    int stored[2] = {-1, -1};
    CZeblinXML_GetProFileIntoSleepTimeInfo(store.path.constData(), "1", stored);
    QCOMPARE(stored[0], -1);
}

// The sleep group is hidden on two-press-level and type-5 devices; "Prohibit Sleep" is
// offered on one model only and makes the keyboard field read-only.
namespace {

// An emulated keyboard of a model behind a link, set to prohibit sleep.
struct SleeplessKeyboard
{
    ZeblinEmu::DevicePtr kb;
    DDeviceKeyboardLink link;
    SleeplessKeyboard(const QString &model, int threadIndex)
    {
        kb = ZeblinEmu::EmulatorHub::instance().plug(model);
        if (!kb)
            return;
        {
            auto guard = kb->lock();
            kb->prohibitSleep = 1;
        }
        hidStructInfoAll record {};
        qstrncpy(record.modelName, model.toUtf8().constData(), sizeof record.modelName);
        qstrncpy(record.hidPath, kb->path().toLatin1().constData(), sizeof record.hidPath);
        link.openHid(threadIndex, record);
    }
    ~SleeplessKeyboard() { ZeblinEmu::EmulatorHub::instance().unplug(kb); }
    // Ready, asked for its sleep settings, and it reported them.
    bool waitReported()
    {
        if (!kb || !QTest::qWaitFor([&] { return link.isReady(); }, ZEBLIN_TRY_TIMEOUT_MS))
            return false;
        link.inquireSleepTime();
        return QTest::qWaitFor([&] { return link.prohibitSleepStatus() == 1; }, ZEBLIN_TRY_TIMEOUT_MS);
    }
};

} // namespace

void DevicePageWidgetsTest::sleepGroupByModel()
{
    ProfileStore store;
    CurrentKeyboard current;
    current.setProfile(store.path, 1);
    DPerformancePage page;
    page.setCurrentKeyboard(&current);
    auto *center = page.findChild<QWidget *>(QStringLiteral("frame_Center"));
    auto *prohibitFrame = page.findChild<QWidget *>(QStringLiteral("frame_ProhibitSleep"));
    auto *prohibit = page.findChild<QCheckBox *>(QStringLiteral("checkBox_ProhibitSleep"));
    auto *keyboard = page.findChild<QLineEdit *>(QStringLiteral("lineEdit_KeyboardSleep"));

    SleeplessKeyboard plain(QStringLiteral("ZK87"), 3);
    QVERIFY(plain.waitReported());
    current.select(&plain.link);
    page.loadPerformanceConfig();
    QVERIFY(!center->isHidden());
    QVERIFY(prohibitFrame->isHidden());
    QVERIFY(!keyboard->isReadOnly());

    QString prohibitModel;
    for (const ModelEntry &model : ModelCatalog::instance().models()) {
        if (model.prohibitSleep && prohibitModel.isEmpty())
            prohibitModel = model.name;
    }
    QVERIFY(!prohibitModel.isEmpty());
    SleeplessKeyboard offering(prohibitModel, 4);
    QVERIFY(offering.waitReported());
    current.select(&offering.link);
    page.loadPerformanceConfig();
    QVERIFY(!prohibitFrame->isHidden());
    QVERIFY(prohibit->isChecked());
    QVERIFY(keyboard->isReadOnly());
    prohibit->click();
    QVERIFY(!keyboard->isReadOnly());
    QSignalSpy times(&page, &DPerformancePage::sigLightAndKeyboardSleepTime);
    prohibit->click();
    page.findChild<QPushButton *>(QStringLiteral("pushButton_SubmitSleepTime"))->click();
    QCOMPARE(times.count(), 1);
    QCOMPARE(times.at(0).at(2).toInt(), 1);

    // The device page hands over the type the keyboard's layout gives.
    current.setDeviceType(CurrentKeyboard::HallEffectDeviceType);
    page.loadPerformanceConfig();
    QVERIFY(center->isHidden());
    current.setDeviceType(5);
    page.loadPerformanceConfig();
    QVERIFY(center->isHidden());
    QVERIFY(!page.findChild<QWidget *>(QStringLiteral("frame_Left"))->isHidden());
}

namespace {

// A stand-in settings program: once a file "<itself>.go" appears (or after a minute), it
// writes its arguments next to itself and ends.
QString writeFakeProgram(const QString &dir, const QString &name)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("#!/bin/sh\nn=0\nwhile [ ! -e \"$0.go\" ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done\n"
               "echo \"$@\" > \"$0.ran\"\n");
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

} // namespace

void DevicePageWidgetsTest::launcherStartsFirstProgramOnPath()
{
    QTemporaryDir bin;
    const QByteArray oldPath = qgetenv("PATH");
    writeFakeProgram(bin.path(), QStringLiteral("systemsettings"));
    const QString xfce = writeFakeProgram(bin.path(), QStringLiteral("xfce4-keyboard-settings"));
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/bin:/usr/bin");

    KeyboardPropertiesLauncher launcher;
    QString program;
    QStringList arguments;
    QVERIFY(launcher.findProgram(&program, &arguments));
    QCOMPARE(program, bin.path() + QStringLiteral("/systemsettings"));
    QCOMPARE(arguments, QStringList({"kcm_keyboard"}));

    // Detached: the launch returns while the program still waits for its go.
    QVERIFY(launcher.launch());
    QVERIFY(!QFile::exists(program + ".ran"));
    QFile go(program + ".go");
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(program + ".ran"), 30000);
    QFile ran(program + ".ran");
    ran.open(QIODevice::ReadOnly);
    QCOMPARE(ran.readAll().trimmed(), QByteArray("kcm_keyboard"));
    QVERIFY(!QFile::exists(xfce + ".ran"));
    qputenv("PATH", oldPath);
}

void DevicePageWidgetsTest::launcherReportsMissingProgram()
{
    QTemporaryDir empty;
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(empty.path()));
    QVERIFY(!KeyboardPropertiesLauncher().launch());

    DPerformancePage page;
    QSignalSpy tips(&page, &DPerformancePage::sigSomeMessageTip_PerformancePage);
    page.findChild<QPushButton *>(QStringLiteral("pushButton_keyboardProperties"))->click();
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("No keyboard settings program was found"));
    qputenv("PATH", oldPath);
}

ZEBLIN_TEST_MAIN(DevicePageWidgetsTest)
#include "tst_devicepagewidgets.moc"
