// The key-assignment tab in the main window against an emulated ZK87, as a new user tries it:
// a remap and a key combination are stored and sent nowhere until Download, whose key-layer
// packets then carry them.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "keyFunction/DCustomKeysPage.h"
#include "keyFunction/KeyFunctionPage.h"
#include "keyboardView/keyboardButCustom.h"
#include "zeblinsdk/emulator/OnboardMemory.h"

#include "WindowSession.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAbstractButton>
#include <QtTest>

using ZeblinEmu::DevicePtr;
using ZeblinEmu::Report;

namespace {

QByteArray codeAt(const QByteArray &codes, int key)
{
    return codes.mid(4 * key, 4).toHex(' ');
}

QByteArray code(int b0, int b1, int b2 = 0, int b3 = 0)
{
    const char c[4] = {char(b0), char(b1), char(b2), char(b3)};
    return QByteArray(c, 4).toHex(' ');
}

int countOf(const DevicePtr &kb, std::initializer_list<int> commands)
{
    int n = 0;
    for (const Report &r : kb->receivedReports())
        for (int command : commands)
            n += r[0] == 0x01 && r[1] == command;
    return n;
}

} // namespace

class KeyAssignWireTest : public QObject
{
    Q_OBJECT
private slots:
    void assignThenDownload();
};

void KeyAssignWireTest::assignThenDownload()
{
    ZeblinTest::WindowSession session(QStringLiteral("ZK87"), QByteArray("keyassign-wire"));
    const DevicePtr &kb = session.kb;
    DDevicePage *page = session.page;
    QVERIFY(session.waitLinked());
    DCustomKeysPage *keys = page->customKeysPage();
    const QList<keyboardButCustom *> buttons = KeyboardViewKeys::instance()->getKeyButtonList();
    int remapped = -1;
    int combined = -1;
    for (int i = 0; i < buttons.size() && combined < 0; ++i) {
        if (buttons[i]->getKeyDec() <= 0 || buttons[i]->isHidden())
            continue;
        (remapped < 0 ? remapped : combined) = i;
    }
    QVERIFY(combined > 0);
    const int sentBefore = countOf(kb, {0x17, 0x18, 0x2A});

    buttons[remapped]->click();
    keys->findChild<QAbstractButton *>(QStringLiteral("toolButton_RemapKey"))->click();
    QCOMPARE(keys->pageCode(), int(KeyPageCode::Remap));
    keys->page(KeyPageCode::Remap)->applyCapturedKey(5); // B
    QVERIFY(buttons[remapped]->isAssignedMarkVisible());

    buttons[combined]->click();
    keys->findChild<QAbstractButton *>(QStringLiteral("toolButton_CombinationKey"))->click();
    QCOMPARE(keys->pageCode(), int(KeyPageCode::Combination));
    for (int key : {224, 4}) // left Ctrl, A
        keys->page(KeyPageCode::Combination)->applyCapturedKey(key);
    QVERIFY(buttons[combined]->isAssignedMarkVisible());

    // a picked key brings back its page
    buttons[remapped]->click();
    QCOMPARE(keys->pageCode(), int(KeyPageCode::Remap));
    QTest::qWait(200);
    QCOMPARE(countOf(kb, {0x17, 0x18, 0x2A}), sentBefore); // nothing went to the keyboard

    keys->findChild<QAbstractButton *>(QStringLiteral("pushButton_Download"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!keys->isDownloading(), 30000);
    const QByteArray layer0 = ZeblinEmu::onboardLayerCodes(*kb, 0);
    QCOMPARE(codeAt(layer0, remapped), code(0x00, 5));
    QCOMPARE(codeAt(layer0, combined), code(0x13, 0xE0, 0x04));
}

ZEBLIN_TEST_MAIN(KeyAssignWireTest)
#include "tst_keyassignwire.moc"
