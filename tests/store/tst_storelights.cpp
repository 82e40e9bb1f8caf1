// Light records and custom-light presets of a profile, and the default-preset files.

#include "StoreTestUtil.h"
#include "ZeblinTestMain.h"

using namespace storetest;

class TestStoreLights : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyFilesOnDisk(m_dir); }
    void lightRecordsByTargetAndMode();
    void missingLightLeavesTheRecordUntouched();

    void customLightNodesAndItems();
    void customLightTextsAreCut();

    void defaultPresetFileIsReadAsGiven();
    void defaultPresetFailures_data();
    void defaultPresetFailures();

private:
    QTemporaryDir m_dir;
};

void TestStoreLights::lightRecordsByTargetAndMode()
{
    const QByteArray path = newProfileFile(m_dir, "lights.xml");
    const char *p = path.constData();
    // A new profile's default records: the first record of a target is its active mode.
    for (int target = 0; target < 3; ++target)
        QVERIFY(CZeblinXML_AddProFileLightInfoItem(p, "1", light(target, 2)));
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 2);
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 1), 2);
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 5), -1);
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "9", 0), -1);

    QVERIFY(CZeblinXML_AddProFileLightInfoItem(p, "1", light(0, 10, 0, 0, 255)));
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 2); // adding does not switch
    QVERIFY(CZeblinXML_ModifyProFileMouseLightUsingIndex(p, "1", 0, 10));
    QCOMPARE(CZeblinXML_SelectProFileMouseLightTypeUsingIndex(p, "1", 0), 10);

    QVERIFY(CZeblinXML_IsProFileAlreadyHaveLightInfo(p, "1", 0, 10));
    QVERIFY(!CZeblinXML_IsProFileAlreadyHaveLightInfo(p, "1", 0, 3));
    colorInfoData changed = light(0, 10, 1, 2, 3);
    changed.extraByte = 17;
    changed.reserved = 9;
    QVERIFY(CZeblinXML_ModifyProFileLightInfoItem(p, "1", 0, 10, changed));
    QVERIFY(!CZeblinXML_ModifyProFileLightInfoItem(p, "1", 0, 3, changed)); // no record to replace
    QVERIFY(CZeblinXML_ModifyProFileLightSynchronizeStatus(p, "1", 1));

    colorInfoData read{};
    QVERIFY(CZeblinXML_SelectProfileColorDataInfo(p, "1", 0, 10, &read));
    QCOMPARE(std::memcmp(&read, &changed, sizeof read), 0);
    QVERIFY(CZeblinXML_SelectProfileColorDataInfo(p, "1", 2, 2, &read));
    QCOMPARE(read.hidType, 2);
    QCOMPARE(read.topColorR, 255);
}

void TestStoreLights::missingLightLeavesTheRecordUntouched()
{
    const QByteArray path = newProfileFile(m_dir, "nolight.xml");
    colorInfoData read = light(0, 7, 9, 9, 9);
    QVERIFY(!CZeblinXML_SelectProfileColorDataInfo(path.constData(), "1", 0, 2, &read));
    QCOMPARE(read.ledType, 7);
    QCOMPARE(read.topColorR, 9);
    QVERIFY(!CZeblinXML_AddProFileLightInfoItem(path.constData(), "2", light(0, 2)));
}

void TestStoreLights::customLightNodesAndItems()
{
    const QByteArray path = newProfileFile(m_dir, "custom.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(p, "1", "0", "Alphabets", "Using", 0));
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(p, "1", "1", "WASD+Arrows", "Using", 1));
    for (int i = 2; i < 5; ++i)
        QVERIFY(CZeblinXML_AddProFileCustomLightNode(p, "1", QByteArray::number(i).constData(),
                                                     QByteArray("Custom ").append(QByteArray::number(i + 1)).constData(),
                                                     "UnUsing", -1));
    std::vector<CustomLightNode> nodes;
    QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(p, "1", &nodes));
    QCOMPARE(int(nodes.size()), 5);
    QCOMPARE(nodes[1].name, "WASD+Arrows");
    QCOMPARE(nodes[1].usingFlagIndex, 1);
    QCOMPARE(nodes[4].isUsing, "UnUsing");

    QVERIFY(CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "0", "UnUsing", -1));
    QVERIFY(CZeblinXML_ModifyProFileCustomLightNodeUsingStatus(p, "1", "3", "Using", 0));
    QVERIFY(CZeblinXML_ModifyProFileCustomLightNodeName(p, "1", "3", "Mine \xe2\x9c\x93"));
    QVERIFY(!CZeblinXML_ModifyProFileCustomLightNodeName(p, "1", "7", "x"));
    nodes.clear();
    CZeblinXML_SelectProFileCustomLightAllNodes(p, "1", &nodes);
    QCOMPARE(nodes[0].usingFlagIndex, -1);
    QCOMPARE(nodes[3].isUsing, "Using");
    QCOMPARE(nodes[3].name, "Mine \xe2\x9c\x93");

    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "3", customItem("26", "W", 2, 2, 255, 0, 0)));
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "3", customItem("4", "A", 3, 2, 0, 255, 0)));
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "3", customItem("26", "W", 2, 2, 0, 0, 9))); // same cell
    QVERIFY(!CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "8", customItem("4", "A", 3, 2, 0, 255, 0)));
    std::vector<CustomLightItem> items;
    QVERIFY(CZeblinXML_ProFileCustomLightInfoSelectAll(p, "1", "3", &items));
    QCOMPARE(int(items.size()), 2);
    QCOMPARE(items[0].colorB, 9);
    QCOMPARE(items[1].indexX, 3);
    QCOMPARE(items[1].transparentNum, 128);

    QVERIFY(CZeblinXML_ClearProFileCustomLightNode(p, "1", "3"));
    QVERIFY(!CZeblinXML_ClearProFileCustomLightNode(p, "1", "9"));
    items.clear();
    QVERIFY(CZeblinXML_ProFileCustomLightInfoSelectAll(p, "1", "3", &items));
    QVERIFY(items.empty());
    QVERIFY(!CZeblinXML_ProFileCustomLightInfoSelectAll(p, "1", "9", &items));
}

void TestStoreLights::customLightTextsAreCut()
{
    const QByteArray path = newProfileFile(m_dir, "customcut.xml");
    const char *p = path.constData();
    QByteArray name;
    while (name.size() < 100)
        name += "\xe2\x82\xac"; // 3 bytes: 63 is a boundary, so use an offset
    name.prepend("x");
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(p, "1", "0", name.constData(), "Using", 0));
    std::vector<CustomLightNode> nodes;
    QVERIFY(CZeblinXML_SelectProFileCustomLightAllNodes(p, "1", &nodes));
    QVERIFY(isTerminatedUtf8(nodes[0].name, sizeof nodes[0].name));
    QCOMPARE(int(std::strlen(nodes[0].name)), 61);

    // A Latin-1 caption of 70 characters is cut to 63 bytes.
    CustomLightItem item = customItem("20", "", 0, 0, 1, 1, 1);
    std::memset(item.codeName, '\xe9', sizeof item.codeName); // no terminator at all
    QVERIFY(CZeblinXML_AddProFileCustomLightDataInfo(p, "1", "0", item));
    std::vector<CustomLightItem> items;
    QVERIFY(CZeblinXML_ProFileCustomLightInfoSelectAll(p, "1", "0", &items));
    QCOMPARE(int(strnlen(items[0].codeName, sizeof items[0].codeName)), 63);
    QCOMPARE(uchar(items[0].codeName[0]), uchar(0xe9));
}

void TestStoreLights::defaultPresetFileIsReadAsGiven()
{
    const QByteArray file = pathIn(m_dir, "customLightDefaultConfig.xml");
    writeBytes(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<customLight>\n"
                     "  <customLed index=\"0\" name=\"Custom 0\" isUsing=\"Using\" usingFlagIndex=\"0\">\n"
                     "    <item keyCode=\"20\" codeName=\"Q\" indexX=\"2\" indexY=\"1\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/>\n"
                     "    <item keyCode=\"54\" codeName=\",&lt;\" indexX=\"4\" indexY=\"9\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/>\n"
                     "  </customLed>\n"
                     "  <customLed index=\"1\" name=\"Custom 1\" isUsing=\"Using\" usingFlagIndex=\"1\">\n"
                     "    <item keyCode=\"26\" codeName=\"W\" indexX=\"2\" indexY=\"2\" colorR=\"255\" colorG=\"0\" colorB=\"0\" transparentNum=\"128\"/>\n"
                     "  </customLed>\n"
                     "  <customLed index=\"2\" name=\"Custom 2\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\"/>\n"
                     "</customLight>\n");
    std::vector<CustomLightItem> items;
    QVERIFY(CZeblinXML_XmlCustomLightInfoSelectAll(file.constData(), "0", &items));
    QCOMPARE(int(items.size()), 2);
    QCOMPARE(items[1].codeName, ",<");
    QCOMPARE(items[1].indexY, 9);
    QCOMPARE(items[0].colorB, 255);
    items.clear();
    QVERIFY(CZeblinXML_XmlCustomLightInfoSelectAll(file.constData(), "1", &items));
    QCOMPARE(int(items.size()), 1);
    QCOMPARE(items[0].keyCode, "26");
    items.clear();
    QVERIFY(CZeblinXML_XmlCustomLightInfoSelectAll(file.constData(), "2", &items));
    QVERIFY(items.empty());
    QVERIFY(!CZeblinXML_XmlCustomLightInfoSelectAll(file.constData(), "4", &items));
}

void TestStoreLights::defaultPresetFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("truncated") << QByteArray("<customLight><customLed index=\"0\"><item keyCode=\"20\" indexX=\"2");
    QTest::newRow("other root") << QByteArray("<zeblinStore version=\"1\"/>");
    QTest::newRow("bad number") << QByteArray("<customLight><customLed index=\"0\"><item keyCode=\"20\" codeName=\"Q\" indexX=\"two\" "
                                              "indexY=\"1\" colorR=\"0\" colorG=\"0\" colorB=\"255\" transparentNum=\"128\"/></customLed></customLight>");
    QTest::newRow("empty") << QByteArray();
}

void TestStoreLights::defaultPresetFailures()
{
    QFETCH(QByteArray, content);
    const QByteArray file = pathIn(m_dir, "preset-bad.xml");
    writeBytes(file, content);
    std::vector<CustomLightItem> items;
    QVERIFY(!CZeblinXML_XmlCustomLightInfoSelectAll(file.constData(), "0", &items));
    QVERIFY(items.empty());
    QVERIFY(!CZeblinXML_XmlCustomLightInfoSelectAll(pathIn(m_dir, "none.xml").constData(), "0", &items));
}

ZEBLIN_TEST_MAIN_CORE(TestStoreLights)
#include "tst_storelights.moc"
