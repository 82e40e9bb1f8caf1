// The whole program against an emulated keyboard: a change made in the macro editor, opened
// from the window, reaches the current profile's copy of the macro that one of its keys plays.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"
#include "WindowSession.h"

#include "macro/DCatchKeyAndMouseItem.h"

#include <QPushButton>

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
};

ZEBLIN_TEST_MAIN(TestMacroBoundCopy)
#include "tst_macroboundcopy.moc"
