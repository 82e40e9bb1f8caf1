// The lighting page on a real profile file, with an emulated keyboard behind the real I/O
// thread: entering the tab, choosing modes, the value controls, the view switch, what the
// keyboard reports itself, the modes offered per keyboard, the custom light as the
// keyboard keeps it, the debug lines of refused reports, colour editing, the hover tips,
// the preset rows and the presets.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DDevicePage.h"
#include "DevicePageFixture.h"
#include "MainHidInterFace.h"
#include "sliderCustomWidget.h"
#include "tests/device/DeviceTestSupport.h"
#include "ui/mainwidget/devicePage/keyboardView/keyboardButCustom.h"
#include "ThemeColourRecord.h"
#include "ui/mainwidget/devicePage/lightDeal/DCustomLightListItem.h"
#include "ui/mainwidget/devicePage/lightDeal/DLightsConfigPage.h"
#include "ui/mainwidget/devicePage/lightDeal/SVColorArea.h"
#include "ui/mainwidget/devicePage/profiles/DKeyboardProfiles.h"
#include "widgets/ArrowWidget.h"
#include "zeblinsdk/emulator/LinkReports.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

#include <cmath>
#include <memory>

using DeviceTest::OpenKeyboard;
using DeviceTest::receivedWithCommand;
using ZeblinEmu::Report;

namespace {

LightTypeSupport support(QList<int> modes)
{
    LightTypeSupport s;
    s.lightTypeList = modes;
    s.speedMax = 4;
    s.brightnessMax = 4;
    return s;
}

const QList<int> AllKeyModes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const QList<int> AllSideModes = {0, 1, 2, 3, 4, 5};

colorInfoData lightRecord(int target, int mode)
{
    colorInfoData r{};
    r.hidType = target;
    r.ledType = mode;
    r.ledBrightness = 2;
    r.ledSpeed = 4;
    r.topColorG = 200;
    r.bottomColorB = 90;
    r.ledDirection = 5;
    r.fullColorMode = 0;
    return r;
}

bool sameRecord(const colorInfoData &a, const colorInfoData &b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A lighting page on profile 1 of a store file, with a ZK98S behind a running I/O thread.
struct LightsSession
{
    ProfileStore store;
    OpenKeyboard keyboard{QStringLiteral("ZK98S")};
    CurrentKeyboard current;
    DLightsConfigPage page;

    LightsSession(QList<int> keyModes = AllKeyModes, QList<int> sideModes = AllSideModes)
    {
        current.select(keyboard.io.get(), hidStructInfoAll {});
        current.setLightSupport(support(keyModes), support(sideModes));
        current.setProfile(store.path, 1);
        page.setCurrentKeyboard(&current);
    }
    const char *path() const { return store.path.constData(); }
    QList<Report> lightReports(int command) const { return receivedWithCommand(keyboard.kb, command); }
    int activeMode(int target) const { return CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path(), "1", target); }
    bool stored(int target, int mode, colorInfoData *out) const
    {
        return CZeblinXML_SelectProfileColorDataInfo(path(), "1", target, mode, out) & 0xFF;
    }
    void addRecord(const colorInfoData &r, bool active)
    {
        CZeblinXML_AddProFileLightInfoItem(path(), "1", r);
        if (active)
            CZeblinXML_ModifyProFileMouseLightUsingIndex(path(), "1", r.hidType, r.ledType);
    }
    template <typename T = QWidget> T *child(const char *name) const { return page.findChild<T *>(QLatin1String(name)); }
    bool shown(const char *name) const { return child(name)->isVisibleTo(const_cast<DLightsConfigPage *>(&page)); }
    sliderCustomWidget *slider(const char *frame) const { return child(frame)->findChild<sliderCustomWidget *>(); }
    // Waits until the keyboard has taken n reports of the command (and no more come).
    bool waitFor(int command, int n) const
    {
        return QTest::qWaitFor([&] { return lightReports(command).size() >= n; }, 15000) && lightReports(command).size() == n;
    }
    // Waits until the I/O thread has written what was queued
    // (reports are written in queue order, so a marker behind them shows they are out).
    bool settle()
    {
        const int before = receivedWithCommand(keyboard.kb, 0x13).size();
        keyboard.queue(ZeblinEmu::makeReport({{0, 0x01}, {1, 0x13}, {2, 0x07}}));
        return QTest::qWaitFor([&] { return receivedWithCommand(keyboard.kb, 0x13).size() > before; }, 15000);
    }
};

QStringList visibleDirections(const LightsSession &s)
{
    QStringList out;
    for (const char *name : {"pushButton_Left", "pushButton_Right", "pushButton_Up", "pushButton_Down",
                             "pushButton_Gather", "pushButton_Dispersion", "pushButton_CW", "pushButton_UnCW"}) {
        if (s.shown(name))
            out << QString::fromLatin1(name).mid(11);
    }
    return out;
}

} // namespace

class LightsPageTest : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ZeblinEmu::EmulatorHub::instance().unplugAll(); }

    void enteringShowsTheActiveMode();
    void choosingAModeWithoutRecordAddsTheDefault();
    void valueControlsStoreAndSend();
    void viewSwitchSendsNothing();
    void sideViewWithoutSideModes();
    void unknownStoredMode();
    void recordsOutOfRange();
    void modesOfferedPerKeyboard_data();
    void modesOfferedPerKeyboard();
    void nothingBeforeAProfile();
    void customLightBeforeAnyPicture();
    void refusedReportsWriteTheirLine();
    void keyboardReportsOnTheDevicePage();
    void colourEditing();
    void typedColourValues();
    void hoverTips();
    void customLightRow();
    void presetsOnTheDevicePage();
    void presetRefusedByTheProfile();
    void slidersByKeys_data();
    void slidersByKeys();
    void pickerByKeys();
    void swatchesAndDirectionsByKeys();
};

// Active Aurora with an extra byte from the keyboard: its button is checked, only the two
// radial directions are offered, and one 0x06 goes out with the stored values.
void LightsPageTest::enteringShowsTheActiveMode()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    colorInfoData aurora = lightRecord(0, 7);
    aurora.extraByte = 0x5A;
    s.addRecord(aurora, true);
    QSignalSpy chosen(&s.page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);

    s.page.loadLightConfig();
    QVERIFY(s.child<QAbstractButton>("toolButton_Aurora")->isChecked());
    QCOMPARE(s.child<QLabel>("label_LightMode")->text(), QStringLiteral("Aurora"));
    QCOMPARE(visibleDirections(s), (QStringList{"Gather", "Dispersion"}));
    QVERIFY(s.child<QAbstractButton>("pushButton_Gather")->isChecked());
    QVERIFY(s.shown("frame_Speed"));
    QVERIFY(!s.shown("frame_D"));
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.at(0).at(0).toInt(), 7);

    QVERIFY(s.waitFor(0x06, 1));
    const Report r = s.lightReports(0x06).first();
    QCOMPARE(int(r[6]), 7);
    QCOMPARE(int(r[7]), 1);
    QCOMPARE(int(r[8]), 3);
    QCOMPARE(int(r[10]), 200);
    QCOMPARE(int(r[14]), 90);
    QCOMPARE(int(r[15]), 5);
    QCOMPARE(int(r[17]), 0x5A);
    // Nothing else was stored: the record is as it was.
    colorInfoData back{};
    QVERIFY(s.stored(0, 7, &back));
    QVERIFY(sameRecord(back, aurora));
    // The keyboard holds the setting it was sent.
    QCOMPARE(int(s.keyboard.kb->keyLight.bytes[0]), 7);
}

void LightsPageTest::choosingAModeWithoutRecordAddsTheDefault()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 0), true);
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));

    s.child<QAbstractButton>("toolButton_Breath")->click();
    colorInfoData breath{};
    QVERIFY(s.stored(0, 1, &breath));
    QVERIFY(sameRecord(breath, colorInfoData{0, 1, 3, 3, 255, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    QCOMPARE(s.activeMode(0), 1);
    QVERIFY(s.waitFor(0x06, 2));
    const Report r = s.lightReports(0x06).last();
    QCOMPARE(int(r[6]), 1);
    QCOMPARE(int(r[7]), 2);
    QCOMPARE(int(r[8]), 2);
    QCOMPARE(int(r[16]), 1);
    QCOMPARE(s.child<QLabel>("label_LightMode")->text(), QStringLiteral("Breath"));
    QVERIFY(!s.shown("frame_DirectionMain"));
    QVERIFY(s.child<QCheckBox>("checkBox_FullColorMode")->isChecked());

    // Custom shows the custom-light column; Static hides speed, direction, full colour
    // and bottom colour.
    s.child<QAbstractButton>("toolButton_CustomLed")->click();
    QVERIFY(s.shown("frame_D"));
    QCOMPARE(s.activeMode(0), 10);
    s.child<QAbstractButton>("toolButton_Static")->click();
    QVERIFY(!s.shown("frame_D"));
    for (const char *name : {"frame_Speed", "frame_DirectionMain", "frame_23", "frame_25"})
        QVERIFY2(!s.shown(name), name);
    QVERIFY(s.shown("frame_Brightness"));
    QVERIFY(s.shown("frame_24"));
    QVERIFY(s.waitFor(0x06, 4));
    QCOMPARE(int(s.lightReports(0x06).last()[16]), 0); // Static never sends full colour
}

// Each value control stores the record, tells the device page what changed, then sends.
void LightsPageTest::valueControlsStoreAndSend()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 2), true); // Wave
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);

    emit s.slider("frame_SliderBrightness")->sigBackCurrentPositionNum(0);
    colorInfoData r{};
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(r.ledBrightness, 1);
    QVERIFY(s.waitFor(0x06, 2));
    QCOMPARE(int(s.lightReports(0x06).last()[7]), 0);

    emit s.slider("frame_SliderSpeed")->sigBackCurrentPositionNum(4);
    s.child<QAbstractButton>("pushButton_Up")->click();
    s.child<QAbstractButton>("checkBox_FullColorMode")->click();
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(r.ledSpeed, 5);
    QCOMPARE(r.ledDirection, 2);
    QCOMPARE(r.fullColorMode, 1);
    QVERIFY(s.child<QAbstractButton>("pushButton_Up")->isChecked());
    QVERIFY(!s.child<QAbstractButton>("pushButton_Gather")->isChecked());
    QCOMPARE(changed.size(), 4);
    const int origins[] = {2, 3, 4, 1};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(changed.at(i).at(0).toInt(), origins[i]);
    QVERIFY(s.waitFor(0x06, 5));
    const Report last = s.lightReports(0x06).last();
    QCOMPARE(int(last[8]), 4);
    QCOMPARE(int(last[15]), 2);
    QCOMPARE(int(last[16]), 1);
}

// To the side view and back: nothing is sent, the profile's active modes are read and
// written again (a side mode without a record gets its default).
void LightsPageTest::viewSwitchSendsNothing()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 2), true);
    s.addRecord(lightRecord(1, 0), true);
    CZeblinXML_ModifyProFileMouseLightUsingIndex(s.path(), "1", 1, 5); // Close, no record yet
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy chosenKey(&s.page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB);
    QSignalSpy chosenSide(&s.page, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side);
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);

    auto *stack = s.child<QStackedWidget>("stackedWidget");
    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    QVERIFY(!s.page.isKeyView());
    QCOMPARE(stack->currentWidget(), s.child("page_SideLightMode"));
    QVERIFY(s.child<QAbstractButton>("toolButton_SideClose")->isChecked());
    QCOMPARE(s.child<QLabel>("label_LightMode")->text(), QStringLiteral("Close"));
    colorInfoData close{};
    QVERIFY(s.stored(1, 5, &close));
    QVERIFY(sameRecord(close, colorInfoData{1, 5, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    for (const char *name : {"frame_Brightness", "frame_Speed", "frame_DirectionMain", "frame_23", "frame_25"})
        QVERIFY2(!s.shown(name), name);

    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    QVERIFY(s.page.isKeyView());
    QCOMPARE(stack->currentWidget(), s.child("page_KeyboardLightMode"));
    QVERIFY(s.child<QAbstractButton>("toolButton_Wave")->isChecked());
    QCOMPARE(s.activeMode(0), 2);
    QCOMPARE(s.activeMode(1), 5);
    QCOMPARE(chosenKey.size() + chosenSide.size() + changed.size(), 0);
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), 1);
    QCOMPARE(s.lightReports(0x07).size(), 0);

    // A side mode chosen in the side view sends 0x07.
    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    s.child<QAbstractButton>("toolButton_SideBreath")->click();
    QVERIFY(s.waitFor(0x07, 1));
    QCOMPARE(int(s.lightReports(0x07).first()[6]), 1);
    QCOMPARE(int(s.lightReports(0x07).first()[5]), 0x0D);
    QCOMPARE(chosenSide.size(), 1);
}

// Without side modes the switch is hidden, and the view stays on the keys, also when a
// keyboard reports a side-strip change: that report says nothing (a keyboard behind its
// receiver reports one each time it comes back, and the tip took the place of the notice
// the user was reading). The switch itself, clicked, tells why it does not switch.
void LightsPageTest::sideViewWithoutSideModes()
{
    LightsSession s(AllKeyModes, {});
    s.addRecord(lightRecord(0, 2), true);
    s.page.loadLightConfig();
    QVERIFY(!s.shown("frame_B"));
    QSignalSpy tips(&s.page, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    s.page.switchLightTypeFromDevice(1, 3);
    QVERIFY(s.page.isKeyView());
    QCOMPARE(s.child<QStackedWidget>("stackedWidget")->currentWidget(), s.child("page_KeyboardLightMode"));
    QCOMPARE(tips.size(), 0);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);

    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    QVERIFY(s.page.isKeyView());
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("The device has no atmosphere lamp"));
}

// A stored active mode the page does not know: nothing checked, nothing sent on entering;
// the view switch keeps the number and leaves the mode's name empty.
void LightsPageTest::unknownStoredMode()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 42), true);
    s.addRecord(lightRecord(1, 1), true);
    s.page.loadLightConfig();
    for (QAbstractButton *b : s.page.findChildren<QAbstractButton *>(QRegularExpression("^toolButton_(?!Side|Light)")))
        QVERIFY2(!b->isChecked(), qPrintable(b->objectName()));
    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    s.child<QAbstractButton>("toolButton_LightSelectTypeChanged")->click();
    QCOMPARE(s.page.keyMode(), 42);
    QCOMPARE(s.activeMode(0), 42);
    QCOMPARE(s.child<QLabel>("label_LightMode")->text(), QString());
    QCOMPARE(visibleDirections(s).size(), 8);
    QVERIFY(s.settle());
    QVERIFY(s.lightReports(0x06).isEmpty());
}

// Levels and a direction outside what the page offers (a hand-edited profile): sliders at
// their ends, no direction checked, levels below 1 sent as 0; nothing rewritten.
void LightsPageTest::recordsOutOfRange()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    colorInfoData odd = lightRecord(0, 2);
    odd.ledBrightness = -3;
    odd.ledSpeed = 99;
    odd.ledDirection = 9;
    odd.topColorR = 300;
    s.addRecord(odd, true);
    s.page.loadLightConfig();
    sliderCustomWidget *brightness = s.slider("frame_SliderBrightness");
    sliderCustomWidget *speed = s.slider("frame_SliderSpeed");
    QCOMPARE(brightness->knobX(), brightness->tickPositions().first());
    QCOMPARE(speed->knobX(), speed->tickPositions().last());
    for (const char *name : {"pushButton_Left", "pushButton_Right", "pushButton_Up", "pushButton_Down",
                             "pushButton_Gather", "pushButton_Dispersion", "pushButton_CW", "pushButton_UnCW"})
        QVERIFY2(!s.child<QAbstractButton>(name)->isChecked(), name);
    QVERIFY(s.waitFor(0x06, 1));
    const Report r = s.lightReports(0x06).first();
    QCOMPARE(int(r[7]), 0);
    QCOMPARE(int(r[8]), 98);
    QCOMPARE(int(r[9]), 300 & 0xFF);
    QCOMPARE(int(r[15]), 9);
    colorInfoData back{};
    QVERIFY(s.stored(0, 2, &back));
    QVERIFY(sameRecord(back, odd));
}

void LightsPageTest::modesOfferedPerKeyboard_data()
{
    QTest::addColumn<QList<int>>("keyModes");
    QTest::addColumn<QList<int>>("sideModes");
    QTest::addColumn<QStringList>("keyButtons");
    QTest::addColumn<QStringList>("sideButtons");
    QTest::newRow("all, DPI listed") << AllKeyModes << AllSideModes
                                     << QStringList{"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar",
                                                    "AutoRipple", "Striation", "Aurora", "Ripple", "Reactive", "Cross",
                                                    "Fireworks", "SpeedRespond", "MusicalRhythm", "CustomLed"}
                                     << QStringList{"SideStatic", "SideNeon", "SideBreath", "SideWave", "SideCollision",
                                                    "SideClose"};
    QTest::newRow("empty lists") << QList<int>{} << QList<int>{} << QStringList{"MusicalRhythm", "CustomLed"}
                                 << QStringList{};
    QTest::newRow("some, unknown numbers") << QList<int>{13, 1, 7, 99, 100} << QList<int>{4, 9}
                                           << QStringList{"Breath", "Aurora", "MusicalRhythm", "CustomLed"}
                                           << QStringList{"SideNeon"};
}

void LightsPageTest::modesOfferedPerKeyboard()
{
    QFETCH(QList<int>, keyModes);
    QFETCH(QList<int>, sideModes);
    QFETCH(QStringList, keyButtons);
    QFETCH(QStringList, sideButtons);
    ProfileStore store;
    CurrentKeyboard keyboard;
    DLightsConfigPage page;
    page.setCurrentKeyboard(&keyboard);
    keyboard.setLightSupport(support(QList<int>(AllKeyModes)), support(QList<int>(AllSideModes)));
    keyboard.setLightSupport(support(keyModes), support(sideModes));
    QStringList keys, sides;
    for (QAbstractButton *b : page.findChild<QWidget *>("page_KeyboardLightMode")->findChildren<QAbstractButton *>()) {
        if (!b->isHidden())
            keys << b->objectName().mid(11);
    }
    for (QAbstractButton *b : page.findChild<QWidget *>("page_SideLightMode")->findChildren<QAbstractButton *>()) {
        if (!b->isHidden()) // the side page is not the one shown
            sides << b->objectName().mid(11);
    }
    QCOMPARE(keys, keyButtons);
    QCOMPARE(sides, sideButtons);
    QCOMPARE(page.findChild<QWidget *>("frame_B")->isVisibleTo(&page), !sideModes.isEmpty());
}

// With a link but before a profile was applied: no store call, no report.
void LightsPageTest::nothingBeforeAProfile()
{
    ProfileStore store;
    OpenKeyboard keyboard(QStringLiteral("ZK98S"));
    QVERIFY(keyboard.waitForSerialRequest());
    const QByteArray before = [&] { QFile f(QString::fromLocal8Bit(store.path)); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    CurrentKeyboard current;
    current.select(keyboard.io.get(), hidStructInfoAll {});
    DLightsConfigPage page;
    page.setCurrentKeyboard(&current);
    page.loadLightConfig();
    page.findChild<QAbstractButton *>("toolButton_Breath")->click();
    page.sendCustomLight(0);
    page.switchLightTypeFromDevice(0, 1);
    keyboard.queue(ZeblinEmu::makeReport({{0, 0x01}, {1, 0x13}, {2, 0x07}}));
    QTRY_VERIFY(!receivedWithCommand(keyboard.kb, 0x13).isEmpty());
    for (int command : {0x06, 0x07, 0x08})
        QVERIFY(receivedWithCommand(keyboard.kb, command).isEmpty());
    QFile f(QString::fromLocal8Bit(store.path));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

// Before any keyboard picture the key list is empty: eight packets of dark cells, then the
// closing 0x06 with the full-colour switch and no time stamp.
void LightsPageTest::customLightBeforeAnyPicture()
{
    KeyboardViewKeys::instance()->setKeyButtonList({});
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 10), true);
    s.page.setReportClock([] { return qint64(0x1234); });
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    {
        auto l = s.keyboard.kb->lock();
        s.keyboard.kb->customLight[1].fill(0x77);
    }
    s.page.sendCustomLight(1);
    QVERIFY(s.waitFor(0x06, 2));
    const QList<Report> packets = s.lightReports(0x08);
    QCOMPARE(packets.size(), 8);
    for (int p = 0; p < 8; ++p) {
        QCOMPARE(int(packets[p][2]), 1);
        QCOMPARE(int(packets[p][4]), p);
        QCOMPARE(int(packets[p][5]), p < 7 ? 54 : 18);
    }
    const Report closing = s.lightReports(0x06).last();
    QCOMPARE(int(closing[6]), 10);
    QCOMPARE(int(closing[16]), 0);
    QCOMPARE(int(closing[62]), 0);
    QCOMPARE(int(closing[63]), 0);
    QCOMPARE(int(s.lightReports(0x06).first()[62]), 0x12); // the mode's own 0x06 has its stamp
    auto l = s.keyboard.kb->lock();
    for (uint8_t byte : s.keyboard.kb->customLight[1])
        QCOMPARE(int(byte), 0);
}

// A device that is not open refuses every report: one debug line each, nothing else.
void LightsPageTest::refusedReportsWriteTheirLine()
{
    ProfileStore store;
    MainHidInterFace closed(3, QStringLiteral("ZK98S"));
    CurrentKeyboard current;
    current.select(&closed, hidStructInfoAll {});
    current.setProfile(store.path, 1);
    DLightsConfigPage page;
    page.setCurrentKeyboard(&current);
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Led] Failed ...");
    page.sendKeyboardLightReport(lightRecord(0, 1));
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Side Led] Failed ...");
    page.sendSideLightReport(lightRecord(1, 1));
    for (int i = 0; i < 8; ++i)
        QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write custom-Led] Failed ...");
    QTest::ignoreMessage(QtDebugMsg, "USB serial port [Write Led] Failed ...");
    page.sendCustomLight(0);
}

// On the device page: the keyboard's own side-strip change shows the side view and is
// passed on with origin -1; a custom light painted on the picture reaches the keyboard's
// slot as the keys show it.
void LightsPageTest::keyboardReportsOnTheDevicePage()
{
    const ZeblinEmu::DevicePtr kb = ZeblinEmu::EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
    DDevicePage page;
    page.resize(1280, 700);
    QVERIFY(QTest::qWaitFor([&] { return page.getCurrentHidInterface() && page.keyboardFrame(); }, 10000));
    DLightsConfigPage *lights = page.lightsConfigPage();
    QSignalSpy changed(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
    page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    QTRY_VERIFY(!receivedWithCommand(kb, 0x06).isEmpty());

    ZeblinEmu::LightBytes side;
    side.bytes = {3, 1, 2, 10, 20, 30, 0, 0, 0, 0, 1, 0x21};
    ZeblinEmu::changeLightOnKeyboard(*kb, 1, side);
    QTRY_VERIFY(!lights->isKeyView());
    QCOMPARE(lights->findChild<QStackedWidget *>("stackedWidget")->currentWidget(),
             lights->findChild<QWidget *>("page_SideLightMode"));
    QVERIFY(lights->findChild<QAbstractButton *>("toolButton_SideCollision")->isChecked());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), -1);
    const colorInfoData reported = changed.at(0).at(1).value<colorInfoData>();
    QCOMPARE(reported.hidType, 1);
    QCOMPARE(reported.ledType, 3);
    QCOMPARE(reported.extraByte, 0x21);

    // The extra byte goes back in byte 17 of the next 0x07.
    const int before = receivedWithCommand(kb, 0x07).size();
    emit lights->findChild<QWidget *>("frame_SliderSpeed")->findChild<sliderCustomWidget *>()->sigBackCurrentPositionNum(1);
    QTRY_COMPARE(receivedWithCommand(kb, 0x07).size(), before + 1);
    QCOMPARE(int(receivedWithCommand(kb, 0x07).last()[17]), 0x21);

    const QList<keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonList();
    QCOMPARE(keys.size(), 132);
    for (int i = 0; i < keys.size(); ++i)
        keys[i]->setShowLightColor(QColor(i, 255 - i, 7));
    lights->findChild<QAbstractButton *>("toolButton_LightSelectTypeChanged")->click();
    lights->findChild<QAbstractButton *>("toolButton_CustomLed")->click();
    // What the keys show at the moment of sending (the preview may repaint them later).
    std::array<uint8_t, 396> expected{};
    for (int i = 0; i < 132; ++i) {
        const QColor shown = keys[i]->getShowLightColor();
        if (shown.alpha()) {
            expected[size_t(3 * i)] = uint8_t(shown.red());
            expected[size_t(3 * i + 1)] = uint8_t(shown.green());
            expected[size_t(3 * i + 2)] = uint8_t(shown.blue());
        }
    }
    QVERIFY(expected != (std::array<uint8_t, 396>{}));
    lights->sendCustomLight(1);
    QTRY_COMPARE(receivedWithCommand(kb, 0x08).size(), 8);
    auto l = kb->lock();
    QCOMPARE(kb->customLight[1], expected);
}

namespace {

void pickerMouse(SVColorArea *picker, QEvent::Type type, QPointF at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, picker->mapToGlobal(at.toPoint()), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(picker, &event);
}

QColor labelColour(const QWidget *w)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("rgb\\((\\d+), (\\d+), (\\d+)\\)")).match(w->styleSheet());
    return m.hasMatch() ? QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QColor();
}

QColor fieldsColour(const LightsSession &s)
{
    return QColor(s.child<QLineEdit>("lineEdit_R")->text().toInt(), s.child<QLineEdit>("lineEdit_G")->text().toInt(),
                  s.child<QLineEdit>("lineEdit_B")->text().toInt());
}

QColor topOf(const colorInfoData &r) { return QColor(r.topColorR, r.topColorG, r.topColorB); }
QColor bottomOf(const colorInfoData &r) { return QColor(r.bottomColorR, r.bottomColorG, r.bottomColorB); }

// The node of a preset as the profile holds it.
CustomLightNode storedNode(const char *path, const char *index)
{
    std::vector<CustomLightNode> nodes;
    CZeblinXML_SelectProFileCustomLightAllNodes(path, "1", &nodes);
    for (const CustomLightNode &n : nodes) {
        if (qstrcmp(n.index, index) == 0)
            return n;
    }
    return CustomLightNode{};
}

} // namespace

// The picker, the colour buttons, the swatches and the fields in step: a drag shows and
// sends nothing, its release stores and sends once.
void LightsPageTest::colourEditing()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    colorInfoData breath = lightRecord(0, 1);
    breath.topColorR = 10, breath.topColorG = 20, breath.topColorB = 30;
    breath.bottomColorR = 40, breath.bottomColorG = 50, breath.bottomColorB = 60;
    s.addRecord(breath, true);
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    SVColorArea *picker = s.page.colorPicker();
    auto *top = s.child<QAbstractButton>("pushButton_TopColor");
    auto *bottom = s.child<QAbstractButton>("pushButton_BottomColor");
    const QImage shown = picker->grab().toImage();
    colorInfoData r{};

    // A drag on the disc: the colour the picker shows is on the button, the fields and the
    // colour label; nothing stored or sent until the release.
    pickerMouse(picker, QEvent::MouseButtonPress, QPointF(30, 62));
    pickerMouse(picker, QEvent::MouseMove, QPointF(80, 50));
    const QColor picked = shown.pixelColor(30, 62);
    QCOMPARE(fieldsColour(s), picked);
    QCOMPARE(labelColour(s.child("label_ColorShow")), picked);
    QCOMPARE(labelColour(top), picked);
    QVERIFY(s.stored(0, 1, &r));
    QCOMPARE(topOf(r), QColor(10, 20, 30));
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), 1);
    QCOMPARE(changed.size(), 0);
    pickerMouse(picker, QEvent::MouseButtonRelease, QPointF(80, 50));
    QCOMPARE(changed.size(), 1);
    QVERIFY(s.stored(0, 1, &r));
    QCOMPARE(topOf(r), picked);
    QCOMPARE(bottomOf(r), QColor(40, 50, 60));
    QVERIFY(s.waitFor(0x06, 2));
    const Report sent = s.lightReports(0x06).last();
    QCOMPARE(QColor(sent[9], sent[10], sent[11]), picked);

    // The value ring darkens the picked colour at the next repaint: 100 is black, 0 changes
    // nothing; a press and release on the ring commits what the ring shows.
    pickerMouse(picker, QEvent::MouseButtonPress, QPointF(59, 9));
    QCOMPARE(int(picker->ringValue()), 100);
    picker->grab();
    QCOMPARE(fieldsColour(s), QColor(0, 0, 0));
    pickerMouse(picker, QEvent::MouseButtonRelease, QPointF(59, 9));
    QVERIFY(s.stored(0, 1, &r));
    QCOMPARE(topOf(r), QColor(0, 0, 0));
    picker->resetValueRing();
    picker->grab();
    QCOMPARE(fieldsColour(s), QColor(0, 0, 0));
    QCOMPARE(changed.size(), 2);

    // The bottom button shows the bottom colour without storing; a swatch then commits it.
    bottom->click();
    QCOMPARE(fieldsColour(s), QColor(40, 50, 60));
    QCOMPARE(labelColour(s.child("label_ColorShow")), QColor(40, 50, 60));
    QCOMPARE(changed.size(), 2);
    const std::pair<const char *, QColor> swatches[] = {{"label_Color19", QColor(0, 0, 0)},
                                                        {"label_Color20", QColor(255, 255, 255)},
                                                        {"label_Color02", QColor(255, 85, 0)}};
    for (const auto &swatch : swatches) {
        QTest::mousePress(s.child(swatch.first), Qt::LeftButton);
        QVERIFY(s.stored(0, 1, &r));
        QCOMPARE(bottomOf(r), swatch.second);
        QCOMPARE(topOf(r), QColor(0, 0, 0));
        QCOMPARE(labelColour(bottom), swatch.second);
    }
    QCOMPARE(changed.size(), 5);
    QVERIFY(s.waitFor(0x06, 6));
    QCOMPARE(QColor(s.lightReports(0x06).last()[12], s.lightReports(0x06).last()[13], s.lightReports(0x06).last()[14]),
             QColor(255, 85, 0));
}

// Typed values act only in the focused field; above 255, below 0 and text that is no
// number put the last accepted value back; a language change keeps the colour. A keystroke
// that would make the field invalid is refused and sends nothing; an emptied field sends
// nothing and shows its value again when it is left.
void LightsPageTest::typedColourValues()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    colorInfoData wave = lightRecord(0, 2);
    wave.topColorR = 100, wave.topColorG = 110, wave.topColorB = 120;
    s.addRecord(wave, true);
    s.page.show();
    QApplication::setActiveWindow(&s.page);
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    auto *red = s.child<QLineEdit>("lineEdit_R");
    auto *green = s.child<QLineEdit>("lineEdit_G");
    colorInfoData r{};

    red->setText(QStringLiteral("7")); // no focus: nothing follows
    QCOMPARE(changed.size(), 0);
    green->setFocus();
    QTRY_VERIFY(green->hasFocus());
    green->setText(QStringLiteral("12"));
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(7, 12, 120));
    QCOMPARE(changed.size(), 1);

    red->setFocus();
    QTRY_VERIFY(red->hasFocus());
    for (const char *bad : {"300", "-5", "256", "x", "-"}) {
        red->setText(QLatin1String(bad));
        QCOMPARE(red->text(), QStringLiteral("12"));
    }
    QCOMPARE(changed.size(), 1);
    red->setText(QStringLiteral("0"));
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(0, 12, 120));
    QCOMPARE(changed.size(), 2);
    QVERIFY(s.waitFor(0x06, 3));

    s.child<QWidget>("toolButton_Static")->setFocus(); // the fields lose the focus
    s.page.retranslatePage();
    QCOMPARE(fieldsColour(s), QColor(0, 12, 120));
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(0, 12, 120));
    QCOMPARE(changed.size(), 2);

    // "-5" typed over the selected value: the sign is refused, then 5 is sent, alone.
    red->setFocus();
    QTRY_VERIFY(red->hasFocus());
    red->selectAll();
    QTest::keyClick(red, Qt::Key_Minus);
    QCOMPARE(red->text(), QStringLiteral("0"));
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), 3);
    QCOMPARE(changed.size(), 2);
    QTest::keyClick(red, Qt::Key_5);
    QCOMPARE(red->text().toInt(), 5);
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(5, 12, 120));
    QCOMPARE(changed.size(), 3);
    QVERIFY(s.waitFor(0x06, 4));
    const Report sent = s.lightReports(0x06).last();
    QCOMPARE(QColor(sent[9], sent[10], sent[11]), QColor(5, 12, 120));

    // Emptied, and keys that make no number: nothing stored or sent; left, it shows 5 again.
    red->selectAll();
    QTest::keyClick(red, Qt::Key_Backspace);
    QCOMPARE(red->text(), QString());
    QTest::keyClicks(red, QStringLiteral("x+-"));
    QCOMPARE(red->text(), QString());
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), 4);
    QCOMPARE(changed.size(), 3);
    s.child<QWidget>("toolButton_Static")->setFocus();
    QTRY_COMPARE(red->text(), QStringLiteral("5"));
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(5, 12, 120));
    QCOMPARE(changed.size(), 3);
    QCOMPARE(s.lightReports(0x06).size(), 4);
}

// Hovering a mode button, a side button or the view switch names it in the one tip; a
// screen reader hears each by the same name.
void LightsPageTest::hoverTips()
{
    LightsSession s;
    s.page.show();
    QVERIFY(!s.page.tipPopup());
    const std::pair<const char *, QString> buttons[] = {{"toolButton_Breath", "Breath"},
                                                        {"toolButton_SideCollision", "Collision"},
                                                        {"toolButton_LightSelectTypeChanged", "Keyboard/Ambient"}};
    ArrowWidget *popup = nullptr;
    for (const auto &b : buttons) {
        QWidget *button = s.child(b.first);
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), b.second);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
        QVERIFY(s.page.tipPopup());
        if (!popup)
            popup = s.page.tipPopup();
        QCOMPARE(s.page.tipPopup(), popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(s.page.tipText(), b.second);
        QCOMPARE(popup->size(), QSize(250, 70));
        QCOMPARE(popup->arrowSide(), 1);
        QCOMPARE(popup->arrowStartX(), 30);
        QCOMPARE(popup->pos(), button->mapToGlobal(QPoint(button->width() / 2, button->height()))
                                   - QPoint(38, button->height() + 74));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QVERIFY(!popup->isVisible());
    }
}

// One preset row alone: its first look, the check box that only switches into use,
// renaming in place, and the theme.
void LightsPageTest::customLightRow()
{
    ProfileStore store;
    CZeblinXML_AddProFileCustomLightNode(store.path.constData(), "1", "2", "Custom 2", "UnUsing", -1);
    DDataManager *data = DDataManager::getInstance();
    CurrentKeyboard keyboard;
    keyboard.setProfile(store.path, 1);
    DCustomLightListItem row;
    row.setCurrentKeyboard(&keyboard);
    auto *box = row.findChild<QCheckBox *>("checkBox");
    auto *label = row.findChild<QLabel *>("label_CustomItemName");
    auto *edit = row.findChild<QLineEdit *>("lineEdit_CustomItemName");
    QCOMPARE(row.getItemIndex(), QStringLiteral("-1"));
    QCOMPARE(label->text(), QStringLiteral("Custom Light Item"));
    QVERIFY(!box->isChecked());
    QCOMPARE(row.size(), QSize(367, 33));
    QVERIFY(row.findChild<QWidget *>("pushButton_CustomOperate")->isHidden());

    QSignalSpy clicked(&row, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    QSignalSpy using_(&row, &DCustomLightListItem::sigCustomLightUsingStatus);
    QSignalSpy empty(&row, &DCustomLightListItem::sigModifyCustomLightItemNameIsEmpty);
    QSignalSpy renamed(&row, &DCustomLightListItem::sigModifyCustomLightItemNameSuccess);
    for (const char *status : {"UnUsing", "using", ""}) {
        row.setCustomLightInfo("2", "Custom 2", QLatin1String(status), -1);
        QVERIFY(!box->isChecked());
    }
    row.setCustomLightInfo("2", "Custom 2", "Using", 0);
    QVERIFY(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(using_.size(), 0);
    row.setUsingChecked(false);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(using_.size(), 1);
    QCOMPARE(using_.at(0).at(0).toBool(), true);

    row.show();
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.last(), (QList<QVariant>{"2", "Custom 2"}));
    QTest::mouseDClick(label, Qt::LeftButton);
    QVERIFY(row.isEditingName());
    edit->setText(QStringLiteral("Abandoned"));
    QTest::mouseClick(row.findChild<QWidget *>("pushButton_Cancel"), Qt::LeftButton);
    QVERIFY(!row.isEditingName());
    QCOMPARE(label->text(), QStringLiteral("Custom 2"));
    QTest::mouseDClick(label, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("Custom 2"));

    edit->clear();
    QTest::mouseClick(row.findChild<QWidget *>("pushButton_Save"), Qt::LeftButton);
    QCOMPARE(empty.size(), 1);
    QVERIFY(row.isEditingName());
    QCOMPARE(QByteArray(storedNode(store.path.constData(), "2").name), QByteArray("Custom 2"));
    // Blanks are a name; a long one is kept as the store keeps it, cut at a character.
    const QString long_ = QString(30, QChar(0x00E9)) + QStringLiteral("xyz"); // 60 + 3 bytes, then more
    const std::pair<QString, QString> names[] = {{"  ", "  "}, {long_ + "\u00E9", long_}};
    for (const auto &n : names) {
        QTest::mouseDClick(label, Qt::LeftButton);
        edit->setText(n.first);
        QTest::mouseClick(row.findChild<QWidget *>("pushButton_Save"), Qt::LeftButton);
        QVERIFY(!row.isEditingName());
        QCOMPARE(label->text(), n.second);
        QCOMPARE(row.getItemName(), n.second);
        QCOMPARE(QString::fromUtf8(storedNode(store.path.constData(), "2").name), n.second);
    }
    QCOMPARE(renamed.size(), 2);
    // A preset the profile does not hold is not renamed, and no success is told.
    row.setCustomLightInfo("7", "Gone", "UnUsing", -1);
    QTest::mouseDClick(label, Qt::LeftButton);
    edit->setText(QStringLiteral("New"));
    QTest::mouseClick(row.findChild<QWidget *>("pushButton_Save"), Qt::LeftButton);
    QVERIFY(row.isEditingName());
    QCOMPARE(renamed.size(), 2);
    QCOMPARE(label->text(), QStringLiteral("Gone"));

    // The selected look survives a theme change, in the new theme's colours.
    auto *frame = row.findChild<QWidget *>("frame_5");
    row.setSelectedStyle(true);
    row.applyTheme();
    const ThemeColourRecord before = data->getThemeColors();
    QVERIFY(frame->styleSheet().contains(before.MacroListItemSelectedColor.section(',', 0, 2)));
    data->loadTheme(2);
    row.applyTheme();
    const ThemeColourRecord after = data->getThemeColors();
    QVERIFY(row.isSelectedStyle());
    QVERIFY(!frame->styleSheet().contains(":hover"));
    QVERIFY(frame->styleSheet().contains(after.MacroListItemSelectedColor.section(',', 0, 2)));
    QVERIFY(label->styleSheet().contains(after.TextCheckedLabelColor.section(',', 0, 2)));
    data->loadTheme(0);
    row.setSelectedStyle(false);
    QVERIFY(frame->styleSheet().contains(":hover"));
}

// The presets on the device page with the profile made from the default presets: Custom,
// the keyboard choosing a slot, clicks, putting presets into use, renaming, and a damaged
// profile.
void LightsPageTest::presetsOnTheDevicePage()
{
    const ZeblinEmu::DevicePtr kb = ZeblinEmu::EmulatorHub::instance().plug(QStringLiteral("ZK98S"));
    DDevicePage page;
    page.resize(1280, 700);
    QVERIFY(QTest::qWaitFor([&] { return page.getCurrentHidInterface() && page.keyboardFrame(); }, 10000));
    DLightsConfigPage *lights = page.lightsConfigPage();
    page.findChild<QAbstractButton *>(QStringLiteral("toolButton_LightConfig"))->click();
    QTRY_VERIFY(!receivedWithCommand(kb, 0x06).isEmpty());
    const QByteArray path = QFile::encodeName(page.getProfileXmlPath());
    const char *p = path.constData();

    QStringList log;
    connect(lights, &DLightsConfigPage::sigCustomLightItemHaveChanged, lights,
            [&](int slot, QString index, QString name) { log << QStringLiteral("item %1 %2 %3").arg(slot).arg(index, name); });
    connect(lights, &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB, lights,
            [&](int mode) { log << QStringLiteral("mode %1").arg(mode); });
    QSignalSpy changed(lights, &DLightsConfigPage::sigLightConfigHaveChanged);
    QSignalSpy tips(lights, &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);
    auto rows = [&] { return lights->customLightRows(); };
    auto selectedIndex = [&] { return lights->selectedCustomLightRow() ? lights->selectedCustomLightRow()->getItemIndex() : QString(); };

    // A marker behind what is queued: once the keyboard has it, all before it is out.
    const auto settle = [&] {
        const int markers = receivedWithCommand(kb, 0x13).size();
        page.getCurrentHidInterface()->queueCommand(ZeblinEmu::makeReport({{0, 0x01}, {1, 0x13}, {2, 0x07}}).data());
        return QTest::qWaitFor([&] { return receivedWithCommand(kb, 0x13).size() > markers; }, 15000);
    };
    QVERIFY(settle());
    const int modeReports = receivedWithCommand(kb, 0x06).size();
    lights->findChild<QAbstractButton *>("toolButton_CustomLed")->click();
    QCOMPARE(log, (QStringList{"item 0 0 Alphabets", "item 0 0 Alphabets", "mode 10"}));
    QTRY_COMPARE(receivedWithCommand(kb, 0x06).size(), modeReports + 1);
    QCOMPARE(rows().size(), 5);
    auto *list = lights->findChild<QVBoxLayout *>("verticalLayout_39");
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(rows()[i]->getItemIndex(), QString::number(i));
        QCOMPARE(list->itemAt(i)->widget(), rows()[i]);
    }
    QVERIFY(list->itemAt(5)->spacerItem());
    QCOMPARE(selectedIndex(), QStringLiteral("0"));
    QVERIFY(rows()[0]->isSelectedStyle() && !rows()[1]->isSelectedStyle());
    QCOMPARE(lights->currentCustomLightIndex(), 0);

    // The keyboard switches to slot 1 itself.
    log.clear();
    const int sixes = receivedWithCommand(kb, 0x06).size();
    ZeblinEmu::chooseCustomLightOnKeyboard(*kb, 1);
    QTRY_COMPARE(selectedIndex(), QStringLiteral("1"));
    QCOMPARE(lights->usingCustomSlot(), 1);
    QVERIFY(lights->findChild<QAbstractButton *>("toolButton_CustomLed")->isChecked());
    QVERIFY(lights->findChild<QWidget *>("frame_D")->isVisibleTo(lights));
    QCOMPARE(changed.last().at(0).toInt(), -1);
    QCOMPARE(log.first(), QStringLiteral("item 1 1 WASD+Arrows"));
    QTRY_COMPARE(receivedWithCommand(kb, 0x06).size(), sixes + 1);
    QVERIFY(settle());
    QCOMPARE(receivedWithCommand(kb, 0x06).size(), sixes + 1);
    QCOMPARE(int(receivedWithCommand(kb, 0x06).last()[6]), 10);

    // Clicks: a preset in use takes its slot, one not in use leaves none; the selected one
    // again tells nothing.
    log.clear();
    QTest::mouseClick(rows()[0], Qt::LeftButton);
    QCOMPARE(lights->usingCustomSlot(), 0);
    QCOMPARE(log, (QStringList{"item 0 0 Alphabets"}));
    QTest::mouseClick(rows()[0], Qt::LeftButton);
    QCOMPARE(log.size(), 1);

    // Checking preset 3 (given a coloured key first) puts it into slot 0 in place of preset 0.
    CustomLightItem q{};
    qstrcpy(q.keyCode, "20");
    qstrcpy(q.codeName, "Q");
    q.indexX = 2, q.indexY = 1, q.colorR = 1, q.colorG = 2, q.colorB = 3, q.transparentNum = 128;
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "3", q));
    const int eights = receivedWithCommand(kb, 0x08).size();
    const int closings = receivedWithCommand(kb, 0x06).size();
    log.clear();
    QTest::mouseClick(rows()[3]->findChild<QCheckBox *>("checkBox"), Qt::LeftButton);
    QCOMPARE(QByteArray(storedNode(p, "0").isUsing), QByteArray("UnUsing"));
    QCOMPARE(storedNode(p, "0").usingFlagIndex, -1);
    QCOMPARE(QByteArray(storedNode(p, "3").isUsing), QByteArray("Using"));
    QCOMPARE(storedNode(p, "3").usingFlagIndex, 0);
    QVERIFY(!rows()[0]->isUsingChecked());
    QCOMPARE(rows()[0]->getUsingStatus(), QStringLiteral("UnUsing"));
    QCOMPARE(rows()[3]->getUsingFlagIndex(), 0);
    QCOMPARE(selectedIndex(), QStringLiteral("3"));
    QCOMPARE(log, (QStringList{"item 0 3 CustomLight"}));
    QTRY_COMPARE(receivedWithCommand(kb, 0x06).size(), closings + 1);
    const QList<Report> packets = receivedWithCommand(kb, 0x08).mid(eights);
    QCOMPARE(packets.size(), 8);
    for (const Report &packet : packets)
        QCOMPARE(int(packet[2]), 0);
    std::array<uint8_t, 396> expected{};
    expected[3 * 45] = 1, expected[3 * 45 + 1] = 2, expected[3 * 45 + 2] = 3;
    {
        auto l = kb->lock();
        QCOMPARE(kb->customLight[0], expected);
    }

    // Preset 4 is not in use: a click leaves no slot, its box then takes slot 0.
    QTest::mouseClick(rows()[4], Qt::LeftButton);
    QCOMPARE(lights->usingCustomSlot(), -1);
    QTest::mouseClick(rows()[4]->findChild<QCheckBox *>("checkBox"), Qt::LeftButton);
    QCOMPARE(lights->usingCustomSlot(), 0);
    QCOMPARE(storedNode(p, "4").usingFlagIndex, 0);
    QCOMPARE(storedNode(p, "3").usingFlagIndex, -1);

    // Renaming tells its outcome as a toast.
    auto *label = rows()[4]->findChild<QLabel *>("label_CustomItemName");
    QTest::mouseDClick(label, Qt::LeftButton);
    rows()[4]->findChild<QLineEdit *>("lineEdit_CustomItemName")->clear();
    QTest::mouseClick(rows()[4]->findChild<QWidget *>("pushButton_Save"), Qt::LeftButton);
    rows()[4]->findChild<QLineEdit *>("lineEdit_CustomItemName")->setText(QStringLiteral("Mine"));
    QTest::mouseClick(rows()[4]->findChild<QWidget *>("pushButton_Save"), Qt::LeftButton);
    QCOMPARE(tips.size(), 2);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("Custom light name can't be empty"));
    QCOMPARE(tips.at(1).at(0).toString(), QStringLiteral("Modify custom light name successful"));
    QCOMPARE(QByteArray(storedNode(p, "4").name), QByteArray("Mine"));

    // A damaged profile with three presets in use: the box goes back, nothing is stored or sent.
    CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "2", "Using", 1);
    lights->findChild<QAbstractButton *>("toolButton_Static")->click();
    lights->findChild<QAbstractButton *>("toolButton_CustomLed")->click();
    QCOMPARE(selectedIndex(), QStringLiteral("4"));
    QCOMPARE(rows()[1]->getUsingFlagIndex(), 1);
    QVERIFY(settle()); // what the clicks before sent is out before it is counted
    const int eightsBefore = receivedWithCommand(kb, 0x08).size();
    QTest::mouseClick(rows()[0]->findChild<QCheckBox *>("checkBox"), Qt::LeftButton);
    QVERIFY(!rows()[0]->isUsingChecked());
    QCOMPARE(storedNode(p, "0").usingFlagIndex, -1);
    QCOMPARE(storedNode(p, "4").usingFlagIndex, 0);
    QCOMPARE(selectedIndex(), QStringLiteral("0"));
    QCOMPARE(lights->currentCustomLightIndex(), 0);
    QVERIFY(settle());
    QCOMPARE(receivedWithCommand(kb, 0x08).size(), eightsBefore);
    // The keyboard's slot 1 is held twice: the first in store order is selected.
    lights->selectCustomLightFromDevice(0, 10, 1);
    QCOMPARE(selectedIndex(), QStringLiteral("1"));
    // A slot no preset holds selects none; painting then rewrites no preset.
    lights->selectCustomLightFromDevice(0, 10, 7);
    QVERIFY(!lights->selectedCustomLightRow());
    QCOMPARE(lights->currentCustomLightIndex(), -1);
}

// The light of a checked preset goes out before the profile is written; a profile that
// does not take the change gets the rows shown as it holds them, not as the click made them.
void LightsPageTest::presetRefusedByTheProfile()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    QVERIFY(DKeyboardProfiles::writeDefaultCustomLightNodes(s.store.path, 1, QStringLiteral("customLightDefaultConfig.xml")));
    s.addRecord(lightRecord(0, 2), true);
    s.page.loadLightConfig();
    s.child<QAbstractButton>("toolButton_CustomLed")->click();
    QCOMPARE(s.page.currentCustomLightIndex(), 0);
    // The profile loses preset 0 behind the page's back.
    QVERIFY(QFile::remove(QFile::decodeName(s.store.path)));
    CZeblinXML_CreateXMLFile(s.path());
    CZeblinXML_CreateProFileXmlParentNode(s.path(), "1", "Profile1", 0);
    CZeblinXML_AddProFileCustomLightNode(s.path(), "1", "1", "Kept", "Using", 1);
    CZeblinXML_AddProFileCustomLightNode(s.path(), "1", "3", "Three", "UnUsing", -1);
    const QList<DCustomLightListItem *> rows = s.page.customLightRows();
    QTest::ignoreMessage(QtDebugMsg, "---------- [Custom light] the profile did not take the preset in use ----------");
    QTest::mouseClick(rows[3]->findChild<QCheckBox *>("checkBox"), Qt::LeftButton);
    QVERIFY(s.waitFor(0x08, 8));
    QVERIFY(!rows[3]->isUsingChecked());
    QCOMPARE(rows[3]->getUsingStatus(), QStringLiteral("UnUsing"));
    QVERIFY(!rows[0]->isUsingChecked());
    QVERIFY(rows[1]->isUsingChecked());
    QCOMPARE(rows[1]->getUsingFlagIndex(), 1);
}

ZEBLIN_TEST_MAIN(LightsPageTest)
#include "tst_lightspage.moc"

// The sliders from the keyboard: each step a key takes is stored and sent as a mouse snap to
// that step is, a key that takes no step sends nothing; a screen reader reads the slider's
// name and the stored level.
void LightsPageTest::slidersByKeys_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("byte");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("steps");
    // Wave at brightness 2 (step 1) and speed 4 (step 3), four steps up from the first.
    QTest::newRow("brightness") << "frame_SliderBrightness" << "Brightness" << 7
                                << QList<int>{Qt::Key_Right, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left,
                                              Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home,
                                              Qt::Key_Home}
                                << QList<int>{2, 3, 4, 4, 3, 2, 0, 2, 4, 0, 0};
    QTest::newRow("speed") << "frame_SliderSpeed" << "Speed" << 8
                           << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Home, Qt::Key_PageUp, Qt::Key_Up,
                                         Qt::Key_End, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Left}
                           << QList<int>{4, 4, 0, 2, 3, 4, 2, 1, 0};
}

void LightsPageTest::slidersByKeys()
{
    QFETCH(QString, frame);
    QFETCH(QString, name);
    QFETCH(int, byte);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, steps);
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 2), true); // Wave
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    sliderCustomWidget *slider = s.slider(frame.toLatin1().constData());
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(iface && iface->valueInterface());
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->valueInterface()->maximumValue().toInt(), 4);
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    int reports = 1;
    int step = slider->currentIndex();
    for (int i = 0; i < keys.size(); ++i) {
        QTest::keyClick(slider, Qt::Key(keys.at(i)));
        QCOMPARE(slider->currentIndex(), steps.at(i));
        if (steps.at(i) == step)
            continue;
        step = steps.at(i);
        ++reports;
        colorInfoData r{};
        QVERIFY(s.stored(0, 2, &r));
        QCOMPARE(byte == 7 ? r.ledBrightness : r.ledSpeed, step + 1);
        QVERIFY(s.waitFor(0x06, reports));
        QCOMPARE(int(s.lightReports(0x06).last()[byte]), step);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), step);
        QCOMPARE(iface->text(QAccessible::Value), QString::number(step + 1));
    }
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), reports);
    QCOMPARE(changed.size(), reports - 1);
    // What a mouse snap to the step left by the keys stores and sends is the same again.
    const Report byKeys = s.lightReports(0x06).last();
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->tickPositions().at(step), slider->lineY()));
    QVERIFY(s.waitFor(0x06, reports + 1));
    const Report byMouse = s.lightReports(0x06).last();
    for (int b : {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16})
        QCOMPARE(int(byMouse[b]), int(byKeys[b]));
}

namespace {
// What the widgets tell the accessibility bus, while recorded.
QList<QPair<QObject *, QAccessible::Event>> s_told;
void recordAccessibleEvent(QAccessibleEvent *event)
{
    s_told.append({event->object(), event->type()});
}

void sendKey(QWidget *w, QEvent::Type type, int key, bool repeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(w, &event);
}
} // namespace

// The picker from the keyboard: the arrows pick what the picture shows at the moved pick
// point, as a press there does, and the ring turns with Page Up, Page Down, Home and End; a
// key held down commits once, at its release, as a drag does at the mouse's release.
void LightsPageTest::pickerByKeys()
{
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    colorInfoData breath = lightRecord(0, 1);
    s.addRecord(breath, true);
    s.page.loadLightConfig();
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    SVColorArea *picker = s.page.colorPicker();
    QVERIFY(picker->focusPolicy() & Qt::TabFocus);
    const QImage shown = picker->grab().toImage();

    // Right held down: three repeats move on, nothing committed until the release.
    sendKey(picker, QEvent::KeyPress, Qt::Key_Right);
    for (int i = 0; i < 3; ++i) {
        sendKey(picker, QEvent::KeyRelease, Qt::Key_Right, true);
        sendKey(picker, QEvent::KeyPress, Qt::Key_Right, true);
    }
    QCOMPARE(picker->keyPoint(), QPointF(76, 60));
    const QColor picked = shown.pixelColor(76, 60);
    QCOMPARE(fieldsColour(s), picked);
    QCOMPARE(changed.size(), 0);
    QVERIFY(s.settle());
    QCOMPARE(s.lightReports(0x06).size(), 1);
    sendKey(picker, QEvent::KeyRelease, Qt::Key_Right);
    QCOMPARE(changed.size(), 1);
    colorInfoData r{};
    QVERIFY(s.stored(0, 1, &r));
    QCOMPARE(topOf(r), picked);
    QVERIFY(s.waitFor(0x06, 2));
    const Report byKeys = s.lightReports(0x06).last();
    QCOMPARE(QColor(byKeys[9], byKeys[10], byKeys[11]), picked);
    // A press and release there by the mouse stores and sends the same.
    pickerMouse(picker, QEvent::MouseButtonPress, QPointF(76, 60));
    pickerMouse(picker, QEvent::MouseButtonRelease, QPointF(76, 60));
    QVERIFY(s.waitFor(0x06, 3));
    const Report byMouse = s.lightReports(0x06).last();
    for (int b = 6; b <= 16; ++b)
        QCOMPARE(int(byMouse[b]), int(byKeys[b]));

    // The pick point stays on the disc.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(picker, Qt::Key_Up);
    const QPointF off = picker->keyPoint() - QPointF(60, 60);
    QVERIFY(std::hypot(off.x(), off.y()) < 40);
    QCOMPARE(changed.size(), 22);

    // End turns the ring to 100: black, committed at the release; Home back to 0 changes
    // nothing shown; a screen reader reads the ring and the colour being edited.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(picker);
    QVERIFY(iface && iface->valueInterface());
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
    QTest::keyClick(picker, Qt::Key_End);
    QCOMPARE(int(picker->ringValue()), 100);
    QVERIFY(s.stored(0, 1, &r));
    QCOMPARE(topOf(r), QColor(0, 0, 0));
    QCOMPARE(iface->valueInterface()->currentValue().toInt(), 100);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("#000000"));
    QTest::keyClick(picker, Qt::Key_PageUp);
    QCOMPARE(int(picker->ringValue()), 90);
    QCOMPARE(fieldsColour(s).value(), int(10 * 2.55));
    QTest::keyClick(picker, Qt::Key_Home);
    QCOMPARE(int(picker->ringValue()), 0);
    QCOMPARE(fieldsColour(s).value(), int(10 * 2.55));
    QCOMPARE(changed.size(), 25);
    QCOMPARE(s.child("label_ColorShow")->accessibleDescription(), SVColorArea::hexText(fieldsColour(s).red(),
        fieldsColour(s).green(), fieldsColour(s).blue()));

    // Every arrow is told on the accessibility bus: the picked colour is the wheel's value
    // text and its description, whose change is told (its number, the ring's, stays 0).
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(&recordAccessibleEvent);
    const auto stopRecording = qScopeGuard([] {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    });
    for (const int key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) {
        const QString before = iface->text(QAccessible::Description);
        s_told.clear();
        QTest::keyClick(picker, Qt::Key(key));
        const QColor now = fieldsColour(s);
        const QString colour = SVColorArea::hexText(now.red(), now.green(), now.blue());
        QCOMPARE(iface->text(QAccessible::Value), colour);
        QCOMPARE(iface->text(QAccessible::Description), colour);
        QCOMPARE(iface->valueInterface()->currentValue().toInt(), 0);
        QVERIFY2(colour != before, qPrintable(colour));
        // (Events reach the handler only where the platform has an accessibility bridge.)
        if (QAccessible::isActive())
            QCOMPARE(s_told.count({picker, QAccessible::DescriptionChanged}), 1);
    }
    QVERIFY(picker->keyPoint() != QPointF(60, 60));
}

// The swatches take the focus: Space and Enter take a swatch's colour as a press on it, the
// arrows go to the neighbouring swatch; a screen reader sees named buttons whose press
// takes the colour. The direction buttons take the focus and Space chooses one.
void LightsPageTest::swatchesAndDirectionsByKeys()
{
    {
        // From the first moment the page exists, before anything else ran: a key and a press
        // on a swatch take its colour.
        LightsSession early;
        QSignalSpy taken(&early.page, &DLightsConfigPage::sigLightConfigHaveChanged);
        QTest::keyClick(early.child("label_Color03"), Qt::Key_Space);
        QTest::mousePress(early.child("label_Color04"), Qt::LeftButton);
        QCOMPARE(taken.size(), 2);
        QCOMPARE(topOf(taken.last().at(1).value<colorInfoData>()), QColor(255, 255, 0));
    }
    LightsSession s;
    QVERIFY(s.keyboard.waitForSerialRequest());
    s.addRecord(lightRecord(0, 2), true); // Wave
    s.page.loadLightConfig();
    s.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.page));
    QVERIFY(s.waitFor(0x06, 1));
    QSignalSpy changed(&s.page, &DLightsConfigPage::sigLightConfigHaveChanged);
    colorInfoData r{};

    QWidget *first = s.child("label_Color01");
    QVERIFY(first->focusPolicy() & Qt::TabFocus);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Space);
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(255, 0, 0));
    QTest::keyClick(first, Qt::Key_Right);
    QCOMPARE(s.page.focusWidget(), s.child("label_Color02"));
    QTest::keyClick(s.page.focusWidget(), Qt::Key_Down);
    QCOMPARE(s.page.focusWidget(), s.child("label_Color07"));
    QTest::keyClick(s.page.focusWidget(), Qt::Key_Return);
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(0, 255, 0));
    // At the grid's edge the focus stays.
    QTest::keyClick(s.child("label_Color05"), Qt::Key_Right);
    QCOMPARE(s.page.focusWidget(), s.child("label_Color07"));
    QCOMPARE(changed.size(), 2);

    QAccessibleInterface *swatch = QAccessible::queryAccessibleInterface(s.child("label_Color20"));
    QCOMPARE(swatch->role(), QAccessible::Button);
    QCOMPARE(swatch->text(QAccessible::Name), QStringLiteral("Color 20"));
    QCOMPARE(swatch->text(QAccessible::Description), QStringLiteral("255,255,255"));
    QVERIFY(swatch->actionInterface());
    swatch->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(topOf(r), QColor(255, 255, 255));
    QCOMPARE(changed.size(), 3);
    QVERIFY(s.waitFor(0x06, 4));

    auto *up = s.child<QAbstractButton>("pushButton_Up");
    QVERIFY(up->isVisible());
    QVERIFY(up->focusPolicy() & Qt::TabFocus);
    up->setFocus(Qt::TabFocusReason);
    QTest::keyClick(up, Qt::Key_Space);
    QVERIFY(up->isChecked());
    QVERIFY(s.stored(0, 2, &r));
    QCOMPARE(r.ledDirection, 2);
    QVERIFY(s.waitFor(0x06, 5));
    QCOMPARE(int(s.lightReports(0x06).last()[15]), 2);
}
