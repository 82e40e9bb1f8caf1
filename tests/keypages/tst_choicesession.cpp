// The choice pages as a user meets them: the main window with an emulated keyboard, a key
// clicked on the keyboard picture, a function button, a choice on the page, then the
// Download button; asserted on the key actions the keyboard took. With ZEBLIN_SHOT_DIR
// each page is saved as a picture.

#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyboardView/keyboardButCustom.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/keyfunction/KeyRecord.h"
#include "macro/MacroRecords.h"
#include "sdk/ZeblinSdkXml.h"
#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"
#include "zeblinsdk/emulator/OnboardMemory.h"

#include "WindowSession.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAbstractItemView>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <cstring>

using ZeblinEmu::EmulatorHub;
using ZeblinEmu::Report;

namespace {

// The main window, shown, with one emulated keyboard of a serial number of its own.
struct Session : ZeblinTest::WindowSession
{
    // A data row's keyboard has a serial number, so a profile folder, of its own.
    explicit Session(const QString &model)
        : WindowSession(model, ZeblinTest::serialOfTest(model.toLatin1() + QTest::currentDataTag()))
    {
        window->resize(1280, 860);
        window->show();
    }
    bool waitReady()
    {
        return QTest::qWaitFor([&] { return !page->getProfileXmlPath().isEmpty() && page->getCurrentHidLink()
                                            && !KeyboardViewKeys::instance()->getKeyButtonList().isEmpty(); },
                               15000);
    }
    DCustomKeysPage *keys() const { return page->customKeysPage(); }

    // A click on the key's button of the keyboard picture.
    bool pickKey(int usage)
    {
        keyboardButCustom *button = KeyboardViewKeys::instance()->getKeyButtonMap().value(usage);
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        return DDataManager::getInstance()->getClickedKeyCode() == usage;
    }
    void pressFunction(const char *button)
    {
        QAbstractButton *b = keys()->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY2(b && b->isVisible(), button);
        b->click();
    }
    void choose(int pageCode, const char *radio)
    {
        KeyFunctionPage *p = keys()->page(pageCode);
        QVERIFY(p);
        QCOMPARE(keys()->pageCode(), pageCode);
        QRadioButton *r = p->findChild<QRadioButton *>(QLatin1String(radio));
        QVERIFY2(r && r->isVisible(), radio);
        QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(8, r->height() / 2));
        QVERIFY2(r->isChecked(), radio);
    }
    void download()
    {
        QPushButton *button = keys()->findChild<QPushButton *>(QStringLiteral("pushButton_Download"));
        QVERIFY(button);
        button->click();
        QTRY_VERIFY_WITH_TIMEOUT(!keys()->isDownloading(), 20000);
    }
    // The key action the keyboard holds for a key of the Default layer.
    QByteArray action(int usage) const
    {
        const QList<keyboardButCustom *> buttons = KeyboardViewKeys::instance()->getKeyButtonList();
        int index = -1;
        for (int i = 0; i < buttons.size(); ++i)
            index = buttons.at(i) && buttons.at(i)->getKeyDec() == usage ? i : index;
        return ZeblinEmu::onboardLayerCodes(*kb, 0).mid(4 * index, 4).toHex(' ');
    }
    void shoot(const QString &name) const
    {
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        QCoreApplication::processEvents();
        keys()->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
    }
};

QByteArray code(int b0, int b1, int b2 = 0, int b3 = 0)
{
    const char c[4] = {char(b0), char(b1), char(b2), char(b3)};
    return QByteArray(c, 4).toHex(' ');
}

} // namespace

class TestChoiceSession : public QObject
{
    Q_OBJECT
private slots:
    void init() { EmulatorHub::instance().unplugAll(); }
    void assignedAndDownloaded();
    void keyConfigOnEachKeyboard();
    void seniorKeyDownloaded();
    void macroBoundAndDownloaded_data();
    void macroBoundAndDownloaded();
};

// Five keys given a function each, then one download: the key-layer packets carry them.
void TestChoiceSession::assignedAndDownloaded()
{
    Session s(QStringLiteral("ZK75W"));
    QVERIFY(s.waitReady());

    QVERIFY(s.pickKey(4));
    s.pressFunction("toolButton_KeyConfigFunction");
    s.choose(KeyPageCode::KeyConfig, "radioButton_Pattern2");
    s.shoot(QStringLiteral("keypage-keyconfig-ZK75W"));

    QVERIFY(s.pickKey(5));
    s.pressFunction("toolButton_Multimedia");
    s.choose(KeyPageCode::Multimedia, "radioButton_volAdd");
    s.shoot(QStringLiteral("keypage-multimedia"));

    QVERIFY(s.pickKey(6));
    s.pressFunction("toolButton_Mouse");
    s.choose(KeyPageCode::Mouse, "radioButton_mouseScrollUp");
    s.shoot(QStringLiteral("keypage-mouse"));

    QVERIFY(s.pickKey(7));
    s.pressFunction("toolButton_Disable");
    QCOMPARE(s.keys()->pageCode(), int(KeyPageCode::Disable));
    s.shoot(QStringLiteral("keypage-disable"));
    s.keys()->page(KeyPageCode::Disable)->findChild<QPushButton *>(QStringLiteral("pushButton_OK"))->click();

    QVERIFY(s.pickKey(8));
    s.pressFunction("toolButton_KBLightAbout");
    s.choose(KeyPageCode::KeyboardLight, "radioButton_BrightnessUp");
    s.shoot(QStringLiteral("keypage-keyboardlight"));

    QVERIFY(s.pickKey(9));
    s.pressFunction("toolButton_Shortcuts");
    s.choose(KeyPageCode::Shortcuts, "radioButton_Copy");
    s.shoot(QStringLiteral("keypage-shortcuts"));

    // Picking an assigned key again shows its page with its choice.
    QVERIFY(s.pickKey(5));
    QCOMPARE(s.keys()->pageCode(), int(KeyPageCode::Multimedia));
    QVERIFY(s.keys()->page(KeyPageCode::Multimedia)->findChild<QRadioButton *>(QStringLiteral("radioButton_volAdd"))->isChecked());

    QVERIFY(s.kb->receivedReports().size() > 0);
    s.download();
    QCOMPARE(s.action(4), code(0x11, 0x0B, 0x00, 0x01)); // Bluetooth 2
    QCOMPARE(s.action(5), code(0x07, 0x10));             // Volume +
    QCOMPARE(s.action(6), code(0x12, 0x01, 0x01));       // Scroll Up
    QCOMPARE(s.action(7), code(0x00, 0x00));             // disabled
    QCOMPARE(s.action(8), code(0x03, 0x00));             // Brightness +
    QCOMPARE(s.action(9), code(0x13, 0xE0, 0x06));       // Ctrl + C
    QCOMPARE(s.action(10), code(0x00, 10));              // its own key
}

// The connection and power choices are offered on the wireless keyboard, not on the
// Hall-effect one; the side-light page only where the keyboard has side lights.
void TestChoiceSession::keyConfigOnEachKeyboard()
{
    for (const char *model : {"ZM68HE", "ZK75W", "ZK98S"}) {
        Session s{QLatin1String(model)};
        QVERIFY2(s.waitReady(), model);
        QVERIFY(s.pickKey(4));
        s.pressFunction("toolButton_KeyConfigFunction");
        KeyFunctionPage *p = s.keys()->page(KeyPageCode::KeyConfig);
        const bool connection = qstrcmp(model, "ZM68HE") != 0;
        QVERIFY(p->findChild<QRadioButton *>(QStringLiteral("radioButton_LockKeyboard"))->isVisible());
        QCOMPARE(p->findChild<QRadioButton *>(QStringLiteral("radioButton_USB"))->isVisible(), connection);
        QCOMPARE(p->findChild<QRadioButton *>(QStringLiteral("radioButton_PowerQuery"))->isVisible(), connection);
        s.shoot(QStringLiteral("keypage-keyconfig-%1").arg(QLatin1String(model)));
        if (qstrcmp(model, "ZK98S") == 0) {
            s.pressFunction("toolButton_SideLightAbout");
            s.choose(KeyPageCode::SideLight, "radioButton_StopSideLight");
            s.shoot(QStringLiteral("keypage-sidelight"));
        }
    }
}

// On the Hall-effect keyboard a key bound to an advanced key sends that advanced key in
// its own packet and names it in the key layer.
void TestChoiceSession::seniorKeyDownloaded()
{
    Session s(QStringLiteral("ZM68HE"));
    QVERIFY(s.waitReady());
    char path[256] = {};
    DDataManager::getInstance()->getSeniorKeyXmlPath(path);
    for (int id : {3, 1}) {
        SeniorKeyInfo key;
        std::memset(&key, 0, sizeof key);
        key.id = id;
        key.type = 1;
        qsnprintf(key.name, sizeof key.name, "DKS%d", id);
        qstrcpy(key.key[0], "4");
        key.stroke[0] = 15;
        key.stroke[1] = 36;
        key.stroke[2] = 36;
        key.stroke[3] = 15;
        QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path, 1, key));
    }
    QVERIFY(s.pickKey(6));
    s.pressFunction("toolButton_SeniorKeys");
    QCOMPARE(s.keys()->pageCode(), int(KeyPageCode::SeniorKeys));
    QComboBox *combo = s.keys()->page(KeyPageCode::SeniorKeys)->findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemText(0), QStringLiteral("DKS1"));

    // A new advanced key while the page is shown: the page lists it at once.
    SeniorKeyInfo more;
    std::memset(&more, 0, sizeof more);
    more.id = 2;
    more.type = 1;
    qstrcpy(more.name, "DKS2");
    qstrcpy(more.key[0], "5");
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path, 1, more));
    DDataManager::getInstance()->emitSeniorKeysListChanged();
    QCOMPARE(combo->count(), 3);

    combo->setCurrentIndex(2);
    emit combo->activated(2);
    s.shoot(QStringLiteral("keypage-seniorkeys"));
    s.download();
    int seniorPackets = 0;
    for (const Report &r : s.kb->receivedReports())
        seniorPackets += r[0] == 0x01 && r[1] == 0x2A ? 1 : 0;
    QVERIFY(seniorPackets >= 1);
    QCOMPARE(QByteArray::fromHex(s.action(6).replace(' ', QByteArray())).at(0), char(0x17));
}

// The macro page on a key of its own function, with one macro in the macro file: the page
// shows no macro chosen until one is picked, from the keyboard (Down in the box) or with
// the mouse (its entry in the list that opens), and the key then plays it in the download.
void TestChoiceSession::macroBoundAndDownloaded_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("keyboard") << true;
    QTest::newRow("mouse") << false;
}
void TestChoiceSession::macroBoundAndDownloaded()
{
    QFETCH(bool, byKeyboard);
    Session s(QStringLiteral("ZK87"));
    QVERIFY(s.waitReady());
    char macroPath[256] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    CZeblinXML_DeleteMacroNode(macroPath, "1"); // the macro of the row before
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(macroPath, "1", "Macro1"));
    QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(macroPath, {MacroRecords::makeEvent("1", "0", "key", "7", "D", "down"),
                                                          MacroRecords::makeEvent("1", "30", "key", "7", "D", "up")},
                                              "1"));
    QVERIFY(s.pickKey(4));
    QAbstractButton *macroButton = s.keys()->findChild<QAbstractButton *>(QStringLiteral("toolButton_Macro"));
    QVERIFY(macroButton);
    if (byKeyboard) {
        QVERIFY(macroButton->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(macroButton, Qt::Key_Space);
    } else {
        QTest::mouseClick(macroButton, Qt::LeftButton);
    }
    QCOMPARE(s.keys()->pageCode(), int(KeyPageCode::Macro));
    KeyFunctionPage *page = s.keys()->page(KeyPageCode::Macro);
    auto *box = page->findChild<QComboBox *>(QStringLiteral("comboBox_Macro"));
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->currentIndex(), -1);
    for (QRadioButton *radio : page->findChildren<QRadioButton *>())
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    const auto stored = [&] {
        KeyOperateInfo info;
        KeyRecord::preset(&info);
        KeyFunctionStore(s.path().constData(), s.page->getProfileIndex()).read(4, &info);
        return QByteArray(KeyRecord::text(info.type)) + ' ' + KeyRecord::text(info.value1) + ' '
            + KeyRecord::text(info.value2) + ' ' + KeyRecord::text(info.data);
    };
    const QByteArray before = stored();
    QVERIFY(!before.startsWith("1 "));
    s.shoot(QStringLiteral("keypage-macro-none-chosen"));

    if (byKeyboard) {
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Down);
    } else {
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView *list = box->view();
        QTRY_VERIFY(list->isVisible());
        const QRect entry = list->visualRect(list->model()->index(0, 0));
        // The list takes no click in its first moments (the release of the click that opened
        // it): a click on the entry is repeated until the list has taken one.
        const auto clickEntry = [&] {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, entry.center());
            return !list->isVisible();
        };
        QTRY_VERIFY(clickEntry());
    }
    QCOMPARE(box->currentText(), QStringLiteral("Macro1"));
    QVERIFY(page->findChild<QRadioButton *>(QStringLiteral("radioButton_playOne"))->isChecked());
    QCOMPARE(stored(), QByteArray("1 1 1 1"));
    s.shoot(QStringLiteral("keypage-macro-bound"));

    s.download();
    QCOMPARE(s.action(4), code(0x10, 4, 0)); // plays the macro of slot 0
    QCOMPARE(ZeblinEmu::onboardMacroSlot(*s.kb, 0).mid(8, 8).toHex(' '), QByteArray("07 10 00 1e 07 00 00 00"));
}

ZEBLIN_TEST_MAIN(TestChoiceSession)
#include "tst_choicesession.moc"
