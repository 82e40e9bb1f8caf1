// The six key-function pages whose radio buttons give the key its function at one click:
// their forms, what each button stores, which button a stored record checks, and the
// buttons hidden for good or on keyboards without a connection to switch.

#include "KeyPageFixture.h"
#include "ZeblinTestMain.h"

#include "app/keyfunction/KeyFunctionType.h"
#include "app/names/KeyFunctionNames.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DHotKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyConfigFunctionPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyboardLightCustomEventPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMouseKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DMultimediaPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSideLightCustomEventPage.h"

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

#include <cstring>
#include <memory>

using KeyPageTest::KeyPageFixture;
using KeyPageTest::Stored;

namespace {

const char *const kPages[] = {"Shortcuts", "Multimedia", "Mouse", "Keyboard Light", "Atmosphere Light", "Key Config"};

std::unique_ptr<RadioFunctionPage> makePage(const QString &name, bool show = true)
{
    std::unique_ptr<RadioFunctionPage> page;
    if (name == QLatin1String("Shortcuts"))
        page.reset(new DHotKeyPage);
    else if (name == QLatin1String("Multimedia"))
        page.reset(new DMultimediaPage);
    else if (name == QLatin1String("Mouse"))
        page.reset(new DMouseKeyPage);
    else if (name == QLatin1String("Keyboard Light"))
        page.reset(new DKeyboardLightCustomEventPage);
    else if (name == QLatin1String("Atmosphere Light"))
        page.reset(new DSideLightCustomEventPage);
    else if (name == QLatin1String("Key Config"))
        page.reset(new DKeyConfigFunctionPage);
    if (page && show) {
        page->applyTheme();
        page->show();
    }
    return page;
}

const RadioChoice *choiceNamed(const RadioFunctionPage &page, const QByteArray &objectName)
{
    for (const RadioChoice &choice : page.choices()) {
        if (objectName == choice.objectName)
            return &choice;
    }
    return nullptr;
}

QString checkedName(const RadioFunctionPage &page)
{
    const RadioChoice *checked = page.checkedChoice();
    return checked ? QString::fromLatin1(checked->objectName) : QString();
}

int checkedCount(const RadioFunctionPage &page)
{
    int n = 0;
    for (const QRadioButton *radio : page.findChildren<QRadioButton *>())
        n += radio->isChecked() ? 1 : 0;
    return n;
}

bool shown(const RadioFunctionPage &page, const char *objectName)
{
    const QRadioButton *radio = page.findChild<QRadioButton *>(QLatin1String(objectName));
    return radio && radio->isVisibleTo(&page);
}

KeyOperateInfo record(int type, int value2, const QByteArray &data)
{
    KeyOperateInfo info;
    KeyRecord::preset(&info);
    qstrncpy(info.present, "1", sizeof info.present);
    qstrncpy(info.type, QByteArray::number(type).constData(), sizeof info.type);
    qstrncpy(info.value1, "1", sizeof info.value1);
    qstrncpy(info.value2, QByteArray::number(value2).constData(), sizeof info.value2);
    qstrncpy(info.data, data.constData(), sizeof info.data);
    return info;
}

} // namespace

class TestRadioPages : public QObject
{
    Q_OBJECT
private slots:
    void form_data();
    void form();
    void everyVisibleButtonStores_data();
    void everyVisibleButtonStores();
    void storedValues_data();
    void storedValues();
    void loads_data();
    void loads();
    void loadClearsTheLastKeysChoice();
    void hiddenChoiceIsReplacedByAClick();
    void connectionFollowsTheKeyboard();
    void refusedStoreIsNoSuccess();
    void themeAndLanguage();
};

// Each row's button sits at its cell of the form's grid, its caption is the name the hover
// tip gives the record the button stores, and the buttons never shown are hidden.
void TestRadioPages::form_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("visible");
    QTest::newRow("Shortcuts") << "Shortcuts" << QSize(467, 178) << 11 << 11;
    QTest::newRow("Multimedia") << "Multimedia" << QSize(463, 178) << 15 << 15;
    QTest::newRow("Mouse") << "Mouse" << QSize(464, 176) << 8 << 7;
    QTest::newRow("Keyboard Light") << "Keyboard Light" << QSize(530, 297) << 20 << 20;
    QTest::newRow("Atmosphere Light") << "Atmosphere Light" << QSize(530, 177) << 12 << 10;
    QTest::newRow("Key Config") << "Key Config" << QSize(466, 174) << 13 << 8;
}

void TestRadioPages::form()
{
    QFETCH(QString, page);
    QFETCH(QSize, size);
    QFETCH(int, rows);
    QFETCH(int, visible);
    KeyPageFixture fixture;
    std::unique_ptr<RadioFunctionPage> p(makePage(page, false));
    QCOMPARE(p->size(), size);
    QCOMPARE(p->findChildren<QRadioButton *>().size(), rows);
    QCOMPARE(p->choices().count(), rows);
    p->show();

    int seen = 0;
    for (const RadioChoice &choice : p->choices()) {
        QRadioButton *radio = p->button(choice);
        QVERIFY2(radio, choice.objectName);
        QGridLayout *grid = nullptr;
        for (QGridLayout *g : p->findChildren<QGridLayout *>())
            grid = g->indexOf(radio) >= 0 ? g : grid;
        QVERIFY2(grid, choice.objectName);
        int r = -1, c = -1, rs = 0, cs = 0;
        grid->getItemPosition(grid->indexOf(radio), &r, &c, &rs, &cs);
        QVERIFY2(r == choice.row && c == choice.column, choice.objectName);
        QVERIFY2(radio->autoExclusive(), choice.objectName);

        KeyFunctionNames::Sources sources;
        const KeyFunctionNames::Texts tip =
            KeyFunctionNames::describe(record(choice.type, choice.value2, choice.data), sources);
        QVERIFY2(!radio->text().isEmpty() && radio->text() == tip.valueName,
                 qPrintable(QStringLiteral("%1: %2 / tip %3").arg(choice.objectName, radio->text(), tip.valueName)));
        QCOMPARE(p->choices().choiceFor(record(choice.type, choice.value2, choice.data)), &choice);

        QCOMPARE(radio->isVisibleTo(p.get()), choice.shown != RadioShown::Never);
        seen += radio->isVisibleTo(p.get()) ? 1 : 0;
    }
    QCOMPARE(seen, visible);
}

// Every button the user can reach stores its row at once (value1 always 1) and tells the
// host; the next load checks it, and a click on the checked button stores again.
void TestRadioPages::everyVisibleButtonStores_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("button");
    KeyPageFixture fixture;
    for (const char *name : kPages) {
        std::unique_ptr<RadioFunctionPage> page(makePage(QLatin1String(name)));
        for (const RadioChoice &choice : page->choices()) {
            if (choice.shown != RadioShown::Never)
                QTest::addRow("%s %s", name, choice.objectName) << QString::fromLatin1(name) << QByteArray(choice.objectName);
        }
    }
}

void TestRadioPages::everyVisibleButtonStores()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, button);
    KeyPageFixture fixture;
    fixture.put(30, KeyFunctionType::Macro, 1, 1, "2");
    KeyPageFixture::pick(30, QStringLiteral("1!"));
    std::unique_ptr<RadioFunctionPage> p(makePage(page));
    p->loadKeyFunction();
    QCOMPARE(checkedCount(*p), 0);
    const RadioChoice *choice = choiceNamed(*p, button);
    QVERIFY(choice);

    QSignalSpy repaint(p.get(), &KeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy success(p.get(), &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QTest::mouseClick(p->button(*choice), Qt::LeftButton);
    const Stored s = fixture.get(30);
    QVERIFY(s.present);
    QCOMPARE(s.type, choice->type);
    QCOMPARE(s.value1, 1);
    QCOMPARE(s.value2, choice->value2);
    QCOMPARE(s.data, QByteArray(choice->data));
    QCOMPARE(repaint.size(), 1);
    QCOMPARE(repaint.at(0).at(0).toInt(), 30);
    QCOMPARE(success.size(), 1);

    p->loadKeyFunction();
    QCOMPARE(checkedName(*p), QString::fromLatin1(button));
    QCOMPARE(checkedCount(*p), 1);
    QCOMPARE(success.size(), 1); // loading stores nothing

    QTest::mouseClick(p->button(*choice), Qt::LeftButton);
    QCOMPARE(success.size(), 2);
    QCOMPARE(fixture.recordCount(), 1);
}

// The records the buttons stand for, as the keyboard later reads them.
void TestRadioPages::storedValues_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value2");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("Print") << "Shortcuts" << QByteArray("radioButton_Print") << 9 << 1 << QByteArray("10");
    QTest::newRow("Close window") << "Shortcuts" << QByteArray("radioButton_CloseWindow") << 9 << 1 << QByteArray("0");
    QTest::newRow("Volume +") << "Multimedia" << QByteArray("radioButton_volAdd") << 3 << 1 << QByteArray("0");
    QTest::newRow("Search") << "Multimedia" << QByteArray("radioButton_wwwSearch") << 3 << 1 << QByteArray("15");
    QTest::newRow("Scroll Up") << "Mouse" << QByteArray("radioButton_mouseScrollUp") << 4 << 1 << QByteArray("3");
    QTest::newRow("Close back light") << "Keyboard Light" << QByteArray("radioButton_CloseBackLight") << 26 << 0
                                      << QByteArray("1");
    QTest::newRow("Stop back light") << "Keyboard Light" << QByteArray("radioButton_StopBackLight") << 26 << 1
                                     << QByteArray("0");
    QTest::newRow("Light recording") << "Keyboard Light" << QByteArray("radioButton_LightRecording") << 27 << 1
                                     << QByteArray("0");
    QTest::newRow("Custom 2") << "Keyboard Light" << QByteArray("radioButton_IntoCustomLight02") << 25 << 1
                              << QByteArray("1");
    QTest::newRow("Close side light") << "Atmosphere Light" << QByteArray("radioButton_CloseSideLight") << 34 << 0
                                      << QByteArray("2");
    QTest::newRow("Stop side light") << "Atmosphere Light" << QByteArray("radioButton_StopSideLight") << 34 << 1
                                     << QByteArray("0");
    QTest::newRow("side All light") << "Atmosphere Light" << QByteArray("radioButton_AllLightList") << 30 << 1
                                    << QByteArray("2");
    QTest::newRow("Lock/Unlock Win") << "Key Config" << QByteArray("radioButton_SwitchLoopWin") << 19 << 2
                                     << QByteArray("0");
    QTest::newRow("USB switching") << "Key Config" << QByteArray("radioButton_USB") << 19 << 11 << QByteArray("2,0");
    QTest::newRow("2.4G switching") << "Key Config" << QByteArray("radioButton_24G") << 19 << 11 << QByteArray("1,0");
    QTest::newRow("Bluetooth 2") << "Key Config" << QByteArray("radioButton_Pattern2") << 19 << 11 << QByteArray("0,1");
    QTest::newRow("Power query") << "Key Config" << QByteArray("radioButton_PowerQuery") << 19 << 10 << QByteArray("0");
}

void TestRadioPages::storedValues()
{
    QFETCH(QString, page);
    QFETCH(QByteArray, button);
    QFETCH(int, type);
    QFETCH(int, value2);
    QFETCH(QByteArray, data);
    KeyPageFixture fixture;
    KeyPageFixture::pick(44);
    std::unique_ptr<RadioFunctionPage> p(makePage(page));
    p->loadKeyFunction();
    p->findChild<QRadioButton *>(QString::fromLatin1(button))->click();
    const Stored s = fixture.get(44);
    QCOMPARE(s.type, type);
    QCOMPARE(s.value1, 1);
    QCOMPARE(s.value2, value2);
    QCOMPARE(s.data, data);
}

// Which button a stored record checks; an empty name: none. A hidden button may be the
// checked one, and then no visible button shows as chosen.
void TestRadioPages::loads_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("value2");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("shortcut 10") << "Shortcuts" << 9 << 1 << QByteArray("10") << "radioButton_Print" << false;
    QTest::newRow("shortcut 1 not offered") << "Shortcuts" << 9 << 1 << QByteArray("1") << "" << false;
    QTest::newRow("shortcut 12") << "Shortcuts" << 9 << 1 << QByteArray("12") << "" << false;
    QTest::newRow("shortcut -5") << "Shortcuts" << 9 << 1 << QByteArray("-5") << "" << false;
    QTest::newRow("shortcut text") << "Shortcuts" << 9 << 1 << QByteArray("abc") << "radioButton_CloseWindow" << false;
    QTest::newRow("shortcut, multimedia record") << "Shortcuts" << 3 << 1 << QByteArray("2") << "" << false;

    QTest::newRow("media 15") << "Multimedia" << 3 << 1 << QByteArray("15") << "radioButton_wwwSearch" << false;
    QTest::newRow("media 11") << "Multimedia" << 3 << 1 << QByteArray("11") << "radioButton_Browser" << false;
    QTest::newRow("media 12") << "Multimedia" << 3 << 1 << QByteArray("12") << "radioButton_Email" << false;
    QTest::newRow("media 7") << "Multimedia" << 3 << 1 << QByteArray("7") << "" << false;
    QTest::newRow("media 16") << "Multimedia" << 3 << 1 << QByteArray("16") << "" << false;
    QTest::newRow("media text") << "Multimedia" << 3 << 1 << QByteArray("x") << "radioButton_volAdd" << false;

    QTest::newRow("mouse 7") << "Mouse" << 4 << 1 << QByteArray("7") << "radioButton_SniperKey" << true;
    QTest::newRow("mouse 8") << "Mouse" << 4 << 1 << QByteArray("8") << "" << false;
    QTest::newRow("mouse text") << "Mouse" << 4 << 1 << QByteArray("left") << "radioButton_mouseLeft" << false;

    QTest::newRow("kl 20 any value2") << "Keyboard Light" << 20 << 5 << QByteArray("3") << "radioButton_StaticMode" << false;
    QTest::newRow("kl 20 data 4") << "Keyboard Light" << 20 << 1 << QByteArray("4") << "" << false;
    QTest::newRow("kl 26/1/any") << "Keyboard Light" << 26 << 1 << QByteArray("9") << "radioButton_StopBackLight" << false;
    QTest::newRow("kl 26/0/0") << "Keyboard Light" << 26 << 0 << QByteArray("0") << "radioButton_CloseAll" << false;
    QTest::newRow("kl 26/0/2") << "Keyboard Light" << 26 << 0 << QByteArray("2") << "" << false;
    QTest::newRow("kl 27 any") << "Keyboard Light" << 27 << 7 << QByteArray("-3") << "radioButton_LightRecording" << false;
    QTest::newRow("kl 28") << "Keyboard Light" << 28 << 1 << QByteArray("0") << "" << false;
    QTest::newRow("kl, side-light record") << "Keyboard Light" << 31 << 1 << QByteArray("0") << "" << false;

    QTest::newRow("sl 34/0/any") << "Atmosphere Light" << 34 << 0 << QByteArray("7") << "radioButton_CloseSideLight" << false;
    QTest::newRow("sl 34/1/any") << "Atmosphere Light" << 34 << 1 << QByteArray("2") << "radioButton_StopSideLight" << false;
    QTest::newRow("sl 30/0 hidden") << "Atmosphere Light" << 30 << 1 << QByteArray("0") << "radioButton_OverallLightList"
                                    << true;
    QTest::newRow("sl 30/2") << "Atmosphere Light" << 30 << 1 << QByteArray("2") << "radioButton_AllLightList" << false;
    QTest::newRow("sl 33/3") << "Atmosphere Light" << 33 << 1 << QByteArray("3") << "" << false;
    QTest::newRow("sl, keyboard-light record") << "Atmosphere Light" << 21 << 1 << QByteArray("0") << "" << false;

    QTest::newRow("cfg 11 0,2") << "Key Config" << 19 << 11 << QByteArray("0,2") << "radioButton_Pattern3" << false;
    QTest::newRow("cfg 11 2 alone") << "Key Config" << 19 << 11 << QByteArray("2") << "radioButton_USB" << false;
    QTest::newRow("cfg 11 0 alone") << "Key Config" << 19 << 11 << QByteArray("0") << "radioButton_Pattern1" << false;
    QTest::newRow("cfg 11 0,x") << "Key Config" << 19 << 11 << QByteArray("0,x") << "radioButton_Pattern1" << false;
    QTest::newRow("cfg 11 0,1,9") << "Key Config" << 19 << 11 << QByteArray("0,1,9") << "radioButton_Pattern2" << false;
    QTest::newRow("cfg 11 0,3") << "Key Config" << 19 << 11 << QByteArray("0,3") << "" << false;
    QTest::newRow("cfg 11 3,0") << "Key Config" << 19 << 11 << QByteArray("3,0") << "" << false;
    QTest::newRow("cfg 2/1 hidden") << "Key Config" << 19 << 2 << QByteArray("1") << "radioButton_LockWin" << true;
    QTest::newRow("cfg 8/2 hidden") << "Key Config" << 19 << 8 << QByteArray("2") << "radioButton_FN1Layer" << true;
    QTest::newRow("cfg 0 any data") << "Key Config" << 19 << 0 << QByteArray("5") << "radioButton_LockKeyboard" << false;
    QTest::newRow("cfg 10 any data") << "Key Config" << 19 << 10 << QByteArray("3") << "radioButton_PowerQuery" << false;
    QTest::newRow("cfg 3") << "Key Config" << 19 << 3 << QByteArray("0") << "" << false;
    QTest::newRow("cfg, remap record") << "Key Config" << 0 << 11 << QByteArray("2,0") << "" << false;
}

void TestRadioPages::loads()
{
    QFETCH(QString, page);
    QFETCH(int, type);
    QFETCH(int, value2);
    QFETCH(QByteArray, data);
    QFETCH(QString, checked);
    QFETCH(bool, hidden);
    KeyPageFixture fixture;
    fixture.put(20, type, 1, value2, data);
    KeyPageFixture::pick(20);
    std::unique_ptr<RadioFunctionPage> p(makePage(page));
    QSignalSpy success(p.get(), &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(p.get(), &KeyFunctionPage::sigCustomKeyInfoSaveFailed);
    p->loadKeyFunction();
    QCOMPARE(checkedName(*p), checked);
    QCOMPARE(checkedCount(*p), checked.isEmpty() ? 0 : 1);
    if (!checked.isEmpty())
        QCOMPARE(!shown(*p, checked.toLatin1().constData()), hidden);
    QCOMPARE(success.size() + failed.size(), 0);
    QCOMPARE(fixture.get(20).data, data); // the record is left as it was
}

// After a key whose button was checked, a key without a record or with another function
// shows none.
void TestRadioPages::loadClearsTheLastKeysChoice()
{
    KeyPageFixture fixture;
    for (const char *name : kPages) {
        std::unique_ptr<RadioFunctionPage> p(makePage(QLatin1String(name)));
        const RadioChoice &first = *p->choices().begin();
        fixture.put(4, first.type, 1, first.value2, first.data);
        fixture.put(6, KeyFunctionType::Text, 1, 1, "0");
        for (int other : {5, 6}) {
            KeyPageFixture::pick(4);
            p->loadKeyFunction();
            QVERIFY2(checkedCount(*p) == 1, name);
            KeyPageFixture::pick(other);
            p->loadKeyFunction();
            QVERIFY2(checkedCount(*p) == 0, name);
        }
    }
}

// A stored choice the page does not show (mouse 7, side light 30 with data 0) is replaced
// by a click on any visible button.
void TestRadioPages::hiddenChoiceIsReplacedByAClick()
{
    const struct
    {
        const char *page;
        int type;
        QByteArray data;
        const char *click;
        int storedType;
        QByteArray storedData;
    } cases[] = {
        {"Mouse", 4, "7", "radioButton_Forward", 4, "5"},
        {"Atmosphere Light", 30, "0", "radioButton_BrightnessUp", 31, "0"},
        {"Key Config", 19, "1", "radioButton_LockKeyboard", 19, "0"},
    };
    for (const auto &c : cases) {
        KeyPageFixture fixture;
        fixture.put(9, c.type, 1, c.type == 19 ? 2 : 1, c.data);
        KeyPageFixture::pick(9);
        std::unique_ptr<RadioFunctionPage> p(makePage(QLatin1String(c.page)));
        p->loadKeyFunction();
        QVERIFY2(checkedCount(*p) == 1 && !p->button(*p->checkedChoice())->isVisibleTo(p.get()), c.page);
        QTest::mouseClick(p->findChild<QRadioButton *>(QLatin1String(c.click)), Qt::LeftButton);
        QCOMPARE(checkedName(*p), QString::fromLatin1(c.click));
        QCOMPARE(checkedCount(*p), 1);
        QCOMPARE(fixture.get(9).type, c.storedType);
        QCOMPARE(fixture.get(9).data, c.storedData);
    }
}

// The connection and power buttons hide at a load on a keyboard of device type 4 or 5
// and show again at a load on another keyboard.
void TestRadioPages::connectionFollowsTheKeyboard()
{
    KeyPageFixture fixture;
    KeyPageFixture::pick(4);
    CurrentKeyboard &keyboard = fixture.keyboard;
    keyboard.setDeviceType(3);
    DKeyConfigFunctionPage page;
    page.setCurrentKeyboard(&keyboard);
    page.show();
    const char *const connection[] = {"radioButton_USB", "radioButton_24G", "radioButton_Pattern1",
                                      "radioButton_Pattern2", "radioButton_Pattern3", "radioButton_PowerQuery"};
    const auto visibleSet = [&] {
        QStringList names;
        for (const RadioChoice &choice : page.choices()) {
            if (page.button(choice)->isVisibleTo(&page))
                names << QString::fromLatin1(choice.objectName).mid(12);
        }
        return names;
    };
    for (int type : {4, 5}) {
        keyboard.setDeviceType(type);
        page.loadKeyFunction();
        QCOMPARE(visibleSet(), QStringList({"LockKeyboard", "SwitchLoopWin"}));
        keyboard.setDeviceType(3);
        page.loadKeyFunction();
        for (const char *name : connection)
            QVERIFY2(shown(page, name), name);
        QCOMPARE(visibleSet().size(), 8);
    }
    // A connection record shows on a keyboard with connections; on one without, its
    // button is checked but hidden.
    fixture.put(4, 19, 1, 11, "0,1");
    keyboard.setDeviceType(4);
    page.loadKeyFunction();
    QCOMPARE(checkedName(page), QStringLiteral("radioButton_Pattern2"));
    QVERIFY(!shown(page, "radioButton_Pattern2"));
}

// A store that does not take the save is reported as a failure with the page's code, and
// the page stores nothing without a chosen key.
void TestRadioPages::refusedStoreIsNoSuccess()
{
    KeyPageFixture fixture;
    const QByteArray missing = QFile::encodeName(fixture.dir.filePath(QStringLiteral("gone/appProfile_Default.xml")));
    fixture.keyboard.setProfile(missing, 1);
    KeyPageFixture::pick(4);
    DMultimediaPage page;
    page.loadKeyFunction();
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy failed(&page, &KeyFunctionPage::sigCustomKeyInfoSaveFailed);
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
    QCOMPARE(success.size(), 0);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toInt(), int(KeyPageCode::Multimedia));
    QCOMPARE(failed.at(0).at(1).toInt(), int(KeyFunctionPage::StoreRefused));

    fixture.keyboard.setProfile(fixture.profile, 1);
    DDataManager::getInstance()->clearClickedKey();
    page.loadKeyFunction();
    page.findChild<QRadioButton *>(QStringLiteral("radioButton_mute"))->click();
    QCOMPARE(success.size() + failed.size(), 1);
    QCOMPARE(fixture.recordCount(), 0);
}

// The theme restyles the buttons and the title; the keyboard-light page's scroll bar gets
// its look a moment later. A language change keeps the captions and the checked button.
void TestRadioPages::themeAndLanguage()
{
    KeyPageFixture fixture;
    fixture.put(4, 24, 1, 1, "2");
    KeyPageFixture::pick(4);
    DKeyboardLightCustomEventPage page;
    page.loadKeyFunction();
    page.applyTheme();
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    QVERIFY(page.styleSheet().contains(ThemeColourRecord::styleColour(c.TextCheckedColor)));
    QVERIFY(page.findChild<QLabel *>(QStringLiteral("label_4"))->styleSheet().contains(QLatin1String("label_4")));
    QWidget *scrollHolder = page.findChild<QWidget *>(QStringLiteral("widget_4"));
    QTRY_VERIFY(scrollHolder->styleSheet().contains(ThemeColourRecord::styleColour(c.AllScrollBarColorDef)));

    page.retranslatePage();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_4"))->text(), QStringLiteral("Keyboard Light"));
    QCOMPARE(page.findChild<QRadioButton *>(QStringLiteral("radioButton_BottomColor"))->text(),
             QStringLiteral("Bottom color changed"));
    QCOMPARE(checkedName(page), QStringLiteral("radioButton_BottomColor"));

    DKeyConfigFunctionPage config;
    config.retranslatePage();
    QCOMPARE(config.findChild<QRadioButton *>(QStringLiteral("radioButton_SwitchLoopWin"))->text(),
             QStringLiteral("Lock/Unlock Win"));
}

ZEBLIN_TEST_MAIN(TestRadioPages)
#include "tst_radiopages.moc"
