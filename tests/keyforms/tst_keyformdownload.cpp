// A macro bound on the macro page reaches the emulated keyboard in the on-board download:
// the profile's copy of the macro with the play mode and count the page stored.
#include "ZeblinTestMain.h"

#include "../download/DownloadFixture.h"
#include "DDataManager.h"
#include "device/CurrentKeyboard.h"
#include "devicePage/keyFunction/pages/DMacroCmdPage.h"
#include "macro/MacroRecords.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

using namespace DownloadTest;

class TestKeyFormDownload : public QObject
{
    Q_OBJECT
private slots:
    void boundMacroPlaysItsCount()
    {
        ProfileFolder profiles;
        QTemporaryDir dir;
        const QByteArray macroFile = QFile::encodeName(dir.filePath("appMacro.xml"));
        QVERIFY(CZeblinXML_CreateXMLFile(macroFile.constData()));
        QVERIFY(CZeblinXML_CreateMacroXmlParentNode(macroFile.constData(), "4", "Burst"));
        std::vector<MacroEventItem> events;
        for (int usage : {7, 8}) {
            events.push_back(MacroRecords::makeEvent("1", "0", "key", QString::number(usage), "K", "down"));
            events.push_back(MacroRecords::makeEvent("1", "30", "key", QString::number(usage), "K", "up"));
        }
        QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(macroFile.constData(), events, "4"));

        CurrentKeyboard keyboard;
        keyboard.setProfile(profiles.file(0), 1);
        DDataManager *data = DDataManager::getInstance();
        data->setMacroXmlPath(macroFile.constData());
        const QList<int> keys = keyUsages();
        data->setClickedKey(keys[3], QStringLiteral("D"));

        DMacroCmdPage page;
        page.loadKeyFunction();
        QComboBox *list = page.findChild<QComboBox *>("comboBox_Macro");
        list->setCurrentIndex(0);
        emit list->activated(0);
        page.findChild<QRadioButton *>("radioButton_playMany")->click();
        QLineEdit *count = page.findChild<QLineEdit *>("lineEdit_playMany");
        count->selectAll();
        QTest::keyClick(count, Qt::Key_5);

        OnboardDownload download;
        LinkedKeyboard kb(QStringLiteral("ZK87"), 1);
        QVERIFY(kb.waitReady());
        QCOMPARE(download.run(profiles.target(&kb.keyboard, false)), OnboardDownload::Result::Succeeded);
        QTRY_VERIFY(kb.count(0x18) > 0);
        const Report first = [&] {
            for (const Report &r : kb.downloadReports()) {
                if (r[1] == 0x18)
                    return r;
            }
            return Report {};
        }();
        QCOMPARE(int(first[7]), 1);  // "play multiple times"
        QCOMPARE(int(first[11]), 5); // its count
        // Slot 0 holds the copy's four events: 7 and 8 pressed and released.
        const QByteArray slot = ZeblinEmu::onboardMacroSlot(*kb.kb, 0);
        QCOMPARE(slot.mid(8, 16).toHex(' '), QByteArray("07 10 00 1e 07 00 00 00 08 10 00 1e 08 00 00 00"));
    }
};

ZEBLIN_TEST_MAIN(TestKeyFormDownload)
#include "tst_keyformdownload.moc"
