// The macro file and the advanced-key file.

#include "StoreTestUtil.h"
#include "ZeblinTestMain.h"

using namespace storetest;

namespace {

QStringList eventTexts(const char *path, const char *index)
{
    std::vector<MacroEventItem> list;
    CZeblinXML_SelectAllKeyOrMouseEvent(path, index, &list);
    QStringList out;
    for (const MacroEventItem &e : list)
        out << QString::fromLatin1(e.mark) + QLatin1Char(e.operateExplain[0]) + QString::fromUtf8(e.codeName);
    return out;
}

SeniorKeyInfo seniorKey(int id, int type, const char *name)
{
    SeniorKeyInfo k;
    std::memset(&k, 0, sizeof k);
    k.id = id;
    k.type = type;
    std::strncpy(k.name, name, sizeof k.name - 1);
    const int stroke[4] = {15, 36, 36, 15};
    std::memcpy(k.stroke, stroke, sizeof stroke);
    k.holdMs = 10;
    return k;
}

} // namespace

class TestStoreMacros : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyFilesOnDisk(m_dir); }
    void macrosListInStoreOrder();
    void eventsAppendUpdateDeleteAndMove();
    void unknownMacroIsAFailure();

    void advancedKeysAreStoredWhole();
    void advancedKeyLimitAndMissingIds();
    void advancedKeyFileWithoutParentNode();

private:
    QTemporaryDir m_dir;
};

void TestStoreMacros::macrosListInStoreOrder()
{
    const QByteArray path = pathIn(m_dir, "appMacro.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_CreateXMLFile(p));
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectMacroAllNodes(p, &list));
    QVERIFY(list.empty());
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(p, "2", "Macro2"));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(p, "10", "Macro10"));
    QVERIFY(!CZeblinXML_CreateMacroXmlParentNode(p, "10", "Twice"));
    // Clearing macro 2 (delete and create again) puts it behind 10, as the file then holds it.
    QVERIFY(CZeblinXML_DeleteMacroNode(p, "2"));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(p, "2", "Macro2"));
    QVERIFY(CZeblinXML_ModifyMacroNodeName(p, "10", "Ten \xc3\xbc"));
    QVERIFY(!CZeblinXML_ModifyMacroNodeName(p, "11", "x"));
    QVERIFY(CZeblinXML_SelectMacroAllNodes(p, &list));
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list[0].index, std::string("10"));
    QCOMPARE(list[0].name, std::string("Ten \xc3\xbc"));
    QCOMPARE(list[1].index, std::string("2"));
    QVERIFY(!CZeblinXML_DeleteMacroNode(p, "7"));
}

void TestStoreMacros::eventsAppendUpdateDeleteAndMove()
{
    const QByteArray path = pathIn(m_dir, "events.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_CreateXMLFile(p));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(p, "1", "Macro1"));
    QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(p, {macroEvent("1", "0", "key", "4", "A", "down"),
                                                  macroEvent("2", "10", "mouse", "513", "Left Click", "down"),
                                                  macroEvent("1", "20", "key", "4", "A", "up")}, "1"));
    QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(p, {macroEvent("2", "30", "mouse", "514", "Left Click", "up")}, "1"));
    QCOMPARE(eventTexts(p, "1"), QStringList({"1dA", "2dLeft Click", "1uA", "2uLeft Click"}));

    QVERIFY(CZeblinXML_UpdateEventItem(p, "1", "1", 1, macroEvent("1", "99", "key", "5", "B", "up")));
    QVERIFY(!CZeblinXML_UpdateEventItem(p, "1", "7", 0, macroEvent("7", "0", "key", "5", "B", "down")));
    QCOMPARE(eventTexts(p, "1"), QStringList({"1dA", "2dLeft Click", "1uB", "2uLeft Click"}));

    QVERIFY(CZeblinXML_MacroEventItemUpOrDownOperate(p, "1", "1", 1, 1)); // up of mark 1 one place up
    QCOMPARE(eventTexts(p, "1"), QStringList({"1dA", "1uB", "2dLeft Click", "2uLeft Click"}));
    QVERIFY(CZeblinXML_MacroEventItemUpOrDownOperate(p, "1", "1", 1, 0)); // first place: stays
    QVERIFY(CZeblinXML_MacroEventItemUpOrDownOperate(p, "1", "2", 0, 1)); // last place: stays
    QVERIFY(CZeblinXML_MacroEventItemUpOrDownOperate(p, "1", "1", 0, 0));
    QCOMPARE(eventTexts(p, "1"), QStringList({"1uB", "1dA", "2dLeft Click", "2uLeft Click"}));

    QVERIFY(CZeblinXML_DeleteEventItem(p, "1", "2"));
    QVERIFY(!CZeblinXML_DeleteEventItem(p, "1", "2"));
    QCOMPARE(eventTexts(p, "1"), QStringList({"1uB", "1dA"}));

    // Texts longer than their fields are cut when read back; marks are texts, not numbers.
    MacroEventItem longName = macroEvent("12", "5", "key", "-1", "", "down");
    std::memset(longName.codeName, 'n', sizeof longName.codeName); // no terminator
    QVERIFY(CZeblinXML_AddKeyOrMouseEventItem(p, {longName}, "1"));
    std::vector<MacroEventItem> read;
    QVERIFY(CZeblinXML_SelectAllKeyOrMouseEvent(p, "1", &read));
    QCOMPARE(int(read.size()), 3);
    QCOMPARE(int(strnlen(read[2].codeName, sizeof read[2].codeName)), 63);
    QCOMPARE(read[2].keyCode, "-1");
}

void TestStoreMacros::unknownMacroIsAFailure()
{
    const QByteArray path = pathIn(m_dir, "unknown.xml");
    const char *p = path.constData();
    std::vector<MacroEventItem> read;
    QVERIFY(!CZeblinXML_SelectAllKeyOrMouseEvent(p, "1", &read)); // no file
    QVERIFY(CZeblinXML_CreateXMLFile(p));
    QVERIFY(!CZeblinXML_SelectAllKeyOrMouseEvent(p, "1", &read));
    QVERIFY(!CZeblinXML_AddKeyOrMouseEventItem(p, {macroEvent("1", "0", "key", "4", "A", "down")}, "1"));
    QVERIFY(read.empty());
}

void TestStoreMacros::advancedKeysAreStoredWhole()
{
    const QByteArray path = pathIn(m_dir, "SeniorKeyConfig.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(p));
    QVERIFY(CZeblinXML_SeniorKey_CreateProFileXmlParentNode(p));
    std::vector<SeniorKeyInfo> list;
    QVERIFY(CZeblinXML_SeniorKey_SelectAllInfoItem(p, &list));
    QVERIFY(list.empty());

    SeniorKeyInfo dks = seniorKey(1, 1, "DKS1");
    std::strcpy(dks.key[0], "4");
    std::strcpy(dks.key[1], "3,4");
    for (int i = 0; i < 16; ++i)
        dks.dksGrid[i] = i % 4;
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(p, 1, dks));
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(p, 2, seniorKey(2, 2, "MT2")));
    QVERIFY(!CZeblinXML_SeniorKey_AddInfoItem(p, 3, seniorKey(2, 3, "TGL2"))); // id taken

    dks.stroke[0] = 1;
    dks.tglKeySet = 0;
    dks.holdMs = 1000;
    QVERIFY(CZeblinXML_SeniorKey_ModifyInfoItem(p, 1, dks));

    // Read from a copy of the file, so the record comes from the disk.
    const QByteArray copy = pathIn(m_dir, "SeniorKeyCopy.xml");
    writeBytes(copy, fileBytes(path));
    QVERIFY(CZeblinXML_SeniorKey_SelectAllInfoItem(copy.constData(), &list));
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(std::memcmp(&list[0], &dks, sizeof dks), 0);
    QCOMPARE(list[1].name, "MT2");
    QCOMPARE(list[1].stroke[1], 36);

    QVERIFY(CZeblinXML_SeniorKey_DeleteInfoItem(p, 1, 1));
    QVERIFY(!CZeblinXML_SeniorKey_DeleteInfoItem(p, 1, 1));
    list.clear();
    QVERIFY(CZeblinXML_SeniorKey_SelectAllInfoItem(p, &list));
    QCOMPARE(int(list.size()), 1);
    QCOMPARE(list[0].id, 2);
    // A profile file is not an advanced-key file, and the other way round.
    QVERIFY(!CZeblinXML_SelectMacroAllNodes(p, nullptr));
    std::vector<IndexNamePair> pairs;
    QVERIFY(!CZeblinXML_SelectMacroAllNodes(p, &pairs));
    QVERIFY(!CZeblinXML_CreateXMLFile(p));
}

void TestStoreMacros::advancedKeyLimitAndMissingIds()
{
    const QByteArray path = pathIn(m_dir, "limit.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(p));
    QVERIFY(CZeblinXML_SeniorKey_CreateProFileXmlParentNode(p));
    for (int id = 1; id <= 40; ++id)
        QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(p, 1, seniorKey(id, 1, "DKS")));
    QVERIFY(!CZeblinXML_SeniorKey_AddInfoItem(p, 1, seniorKey(41, 1, "DKS41")));
    QVERIFY(!CZeblinXML_SeniorKey_ModifyInfoItem(p, 1, seniorKey(77, 1, "DKS77")));
    QVERIFY(!CZeblinXML_SeniorKey_AddInfoItem(p, 1, seniorKey(0, 1, "DKS0")));
    SeniorKeyInfo unterminated = seniorKey(5, 1, "");
    std::memset(unterminated.name, 'N', sizeof unterminated.name);
    QVERIFY(CZeblinXML_SeniorKey_ModifyInfoItem(p, 1, unterminated));
    std::vector<SeniorKeyInfo> list;
    QVERIFY(CZeblinXML_SeniorKey_SelectAllInfoItem(p, &list));
    QCOMPARE(int(list.size()), 40);
    QCOMPARE(int(strnlen(list[4].name, sizeof list[4].name)), 255);
}

void TestStoreMacros::advancedKeyFileWithoutParentNode()
{
    const QByteArray path = pathIn(m_dir, "noparent.xml");
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(path.constData()));
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), 3, seniorKey(1, 3, "TGL1")));
    std::vector<SeniorKeyInfo> list;
    QVERIFY(CZeblinXML_SeniorKey_SelectAllInfoItem(path.constData(), &list));
    QCOMPARE(int(list.size()), 1);
    writeBytes(path, "<zeblinAdvancedKeys version=\"1\"><advancedKeyList><advancedKey id=\"1\"");
    list.clear();
    QVERIFY(!CZeblinXML_SeniorKey_SelectAllInfoItem(path.constData(), &list));
    QVERIFY(list.empty());
}

ZEBLIN_TEST_MAIN_CORE(TestStoreMacros)
#include "tst_storemacros.moc"
