// The whole program against an emulated keyboard: a change made in the macro editor, opened
// from the window, reaches the current profile's copy of the macro that one of its keys plays;
// keys recorded after a fresh start reach the keyboard's download with their key codes.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"
#include "WindowSession.h"
#include "../hooks/DrivenLayer.h"

#include "app/hooks/GlobalHooks.h"
#include "app/hooks/WindowsHookInterface.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "macro/DCatchKeyAndMouseItem.h"

#include <QFrame>
#include <QPushButton>

namespace {

// Removes every macro of the program's macro file; its path.
QByteArray emptiedMacroFile()
{
    char macroPath[DDataManager::PathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    std::vector<IndexNamePair> existing;
    CZeblinXML_SelectMacroAllNodes(macroPath, &existing);
    for (const IndexNamePair &pair : existing)
        CZeblinXML_DeleteMacroNode(macroPath, pair.index.c_str());
    return QByteArray(macroPath);
}

// A click on the record button as the pointer makes it: in, press, release, out.
void clickRecord(DMacroPage *editor)
{
    QFrame *button = editor->findChild<QFrame *>("frame_Record");
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QApplication::sendEvent(button, &enter);
    sendMouse(button, QEvent::MouseButtonPress);
    sendMouse(button, QEvent::MouseButtonRelease);
    QApplication::sendEvent(button, &leave);
}

} // namespace

class TestMacroBoundCopy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }

    void editorChangesRewriteTheBoundCopy()
    {
        ZeblinTest::WindowSession s("ZK87", ZeblinTest::serialOfTest("bound"));
        QVERIFY(s.waitProfiles());
        char macroPath[DDataManager::PathBufferSize] = {};
        DDataManager::getInstance()->getMacroXmlPath(macroPath);
        QVERIFY(macroPath[0]);
        std::vector<IndexNamePair> existing;
        CZeblinXML_SelectMacroAllNodes(macroPath, &existing);
        for (const IndexNamePair &pair : existing)
            CZeblinXML_DeleteMacroNode(macroPath, pair.index.c_str());
        CZeblinXML_CreateMacroXmlParentNode(macroPath, "1", "Macro1");
        QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(
            macroPath, events({{"1", "10", "key", "4", "A", "down"}, {"1", "20", "key", "4", "A", "up"},
                               {"2", "30", "key", "5", "B", "down"}, {"2", "40", "key", "5", "B", "up"}}),
            "1"));
        // Key 4 plays macro 1; the profile holds the copy as the macro was.
        const QByteArray path = s.path(), index = s.index();
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), index.constData(), "4", "A", "1", "1", "1", "1"));
        std::vector<MacroEventItem> before;
        CZeblinXML_SelectAllKeyOrMouseEvent(macroPath, "1", &before);
        QVERIFY(CZeblinXML_AddProFileBindMacroItem(path.constData(), index.constData(), before, "1", "Macro1"));
        const auto boundCopy = [&] {
            std::vector<MacroEventItem> copy;
            CZeblinXML_ProFileMacroWithKeyInfoSelectAll(path.constData(), index.constData(), "1", "Macro1", &copy);
            QStringList out;
            for (const MacroEventItem &e : copy)
                out << QString::fromLatin1(KeyRecord::text(e.keyCode)) + ' ' + QString::fromLatin1(KeyRecord::text(e.delay));
            return out;
        };

        s.window->show();
        emit s.page->sigShowMacroPage();
        auto *editor = s.window->findChild<DMacroPage *>();
        QVERIFY(editor);
        QTRY_COMPARE(editor->eventRows().size(), 4);
        emit editor->eventRows().at(0)->sigDeleteKeyAndMouseEvent();
        QCOMPARE(boundCopy(), QStringList({"5 30", "5 40"}));
        editor->findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
        QCOMPARE(boundCopy(), QStringList());
        editor->findChild<QPushButton *>("pushButton_Close")->click();
    }

    // A fresh start, no key page ever shown: A then B recorded into a new macro that key 4
    // plays are stored and shown with their key codes and names, and the download's macro
    // steps carry those keys.
    void recordingAfterAFreshStart()
    {
        DrivenLayer layer;
        WindowsHookInterface::setInputLayer(&layer);
        ZeblinTest::WindowSession s("ZK87", ZeblinTest::serialOfTest("fresh"));
        QVERIFY(s.waitLinked());
        const QByteArray macroPath = emptiedMacroFile();
        QVERIFY(!macroPath.isEmpty());
        const QByteArray path = s.path(), index = s.index();
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(path.constData(), index.constData(), "4", "A", "1", "1", "1", "1"));
        QVERIFY(CZeblinXML_AddProFileBindMacroItem(path.constData(), index.constData(),
                                                   events({{"1", "0", "key", "9", "F", "down"}}), "1", "Macro1"));

        s.window->show();
        emit s.page->sigShowMacroPage();
        auto *editor = s.window->findChild<DMacroPage *>();
        QVERIFY(editor);
        editor->findChild<QPushButton *>("pushButton_Add")->click();
        QTRY_COMPARE(editor->macroRows().size(), 1);
        QTRY_COMPARE(editor->currentMacroIndex(), QStringLiteral("1"));
        clickRecord(editor);
        QVERIFY(editor->isRecording());
        for (int vk : {65, 66}) {
            layer.key(vk, 0);
            layer.key(vk, 0x80);
        }
        clickRecord(editor);
        QVERIFY(!editor->isRecording());
        QVERIFY(s.window->findChildren<DSoftKeyboardPage *>().isEmpty());

        QStringList stored;
        for (const QString &line : storedEvents(macroPath.constData(), "1"))
            stored << line.section(QLatin1Char(' '), 2);
        const QStringList expected({"key 4 A down", "key 4 A up", "key 5 B down", "key 5 B up"});
        QCOMPARE(stored, expected);
        QStringList shown;
        for (const DCatchKeyAndMouseItem *row : editor->eventRows())
            shown << QStringList({row->getType(), row->getKeyCode(), row->getCodeName(), row->getOperateExplain()}).join(' ');
        QCOMPARE(shown, expected);
        editor->findChild<QPushButton *>("pushButton_Close")->click();

        // The download: the macro's first packet holds the four steps (key, press bit).
        s.kb->clearWireLog();
        s.page->customKeysPage()->findChild<QPushButton *>("pushButton_Download")->click();
        const auto steps = [&] {
            for (const ZeblinEmu::Report &r : s.kb->receivedReports()) {
                if (r[0] == 0x01 && r[1] == 0x18 && r[9] == 16)
                    return QList<int>({r[14], r[15], r[18], r[19], r[22], r[23], r[26], r[27]});
            }
            return QList<int>();
        };
        QTRY_COMPARE(steps(), QList<int>({4, 0x10, 4, 0x00, 5, 0x10, 5, 0x00}));
        WindowsHookInterface::setInputLayer(nullptr);
    }
};

ZEBLIN_TEST_MAIN(TestMacroBoundCopy)
#include "tst_macroboundcopy.moc"
