// Profile files: profile nodes, key functions, bound macros, sleep and Win-lock settings,
// export and import, unreadable and changed files.

#include "NotAFile.h"
#include "StoreTestUtil.h"
#include "ZeblinSdkFiles.h"
#include "ZeblinTestMain.h"

#include <QDir>
#include <QDirIterator>

#include <thread>

using namespace storetest;

class TestStoreProfiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { verifyFilesOnDisk(m_dir); }
    void profilesListInFileOrderAndKeepTheCurrentOne();
    void currentIndexIsMinusOneWhenUnreadable_data();
    void currentIndexIsMinusOneWhenUnreadable();
    void unreadableFileFailsEveryCallAndStaysUntouched();
    void nodeInfoIsCutAtACharacterBoundary();
    void fileChangedOnDiskIsReadAgain();
    void callsFromSeveralThreadsAreSerialised();
    void longPathsAreKeptWhole();

    void keyFunctionsReplaceAndDelete();
    void keyFunctionDataKeepsLineBreaksAndIsCut();
    void valueNumCountsTypeAndData();

    void boundMacrosAreCopiesPerIndex();
    void sleepAndWinLockKeepPresetsUntilStored();

    void exportMergesIntoAStoreFileOnly();
    void importAddsTheProfileUnderTheNextIndex();
    void newProfileIndexIsTheNextOrTheSmallestFree_data();
    void newProfileIndexIsTheNextOrTheSmallestFree();
    void importBesideIndex9999TakesTheSmallestFree();
    void everythingStoredExportsAndImports();
    void hostileImportIsRefusedAndChangesNothing_data();
    void hostileImportIsRefusedAndChangesNothing();
    void whatIsNoRegularFileIsRefusedAtOnce_data();
    void whatIsNoRegularFileIsRefusedAtOnce();
    void importChecksKeyCodesAgainstTheKeyTables_data();
    void importChecksKeyCodesAgainstTheKeyTables();

private:
    QTemporaryDir m_dir;
};

void TestStoreProfiles::profilesListInFileOrderAndKeepTheCurrentOne()
{
    const QByteArray path = newProfileFile(m_dir, "order.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "5", "Five", 0));
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "2", "Two", 0));
    QVERIFY(!CZeblinXML_CreateProFileXmlParentNode(p, "2", "Again", 0)); // index taken
    QVERIFY(CZeblinXML_IsExistenceSelectProfileNode(p, "5"));
    QVERIFY(!CZeblinXML_IsExistenceSelectProfileNode(p, "3"));

    // Listed in file order, which keeps the indexes in order.
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectProFileAllNodes(p, &list));
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(list[0].index, std::string("1"));
    QCOMPARE(list[1].name, std::string("Two"));
    QCOMPARE(list[2].index, std::string("5"));

    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(p), 1);
    QVERIFY(CZeblinXML_ModifyXMLFileProfileIndex(p, 5));
    QVERIFY(!CZeblinXML_ModifyXMLFileProfileIndex(p, 7)); // no such profile: stays 5
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(p), 5);

    QVERIFY(CZeblinXML_DeleteProFileSelectedNode(p, "5"));
    QVERIFY(!CZeblinXML_DeleteProFileSelectedNode(p, "5"));
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(p, "2", "Zwei \xc3\xa4"));
    list.clear();
    QVERIFY(CZeblinXML_SelectProFileAllNodes(p, &list));
    QCOMPARE(int(list.size()), 2);
    QCOMPARE(list[1].name, std::string("Zwei \xc3\xa4"));
    // A reset deletes and re-creates the profile: it keeps its place, so the next new
    // profile (last listed index + 1) is still free.
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "3", "Profile3", 0));
    QVERIFY(CZeblinXML_DeleteProFileSelectedNode(p, "1"));
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0));
    list.clear();
    CZeblinXML_SelectProFileAllNodes(p, &list);
    QCOMPARE(list.front().index, std::string("1"));
    QCOMPARE(list.back().index, std::string("3"));
}

void TestStoreProfiles::currentIndexIsMinusOneWhenUnreadable_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><zeblinStore version=\"1\" currentProfile=\"1\"><prof") << true;
    QTest::newRow("other root") << QByteArray("<customLight/>") << true;
    QTest::newRow("no current") << QByteArray("<zeblinStore version=\"1\"/>") << true;
    QTest::newRow("bad number") << QByteArray("<zeblinStore version=\"1\" currentProfile=\"x\"/>") << true;
}

void TestStoreProfiles::currentIndexIsMinusOneWhenUnreadable()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    const QByteArray path = pathIn(m_dir, QTest::currentDataTag());
    if (create)
        writeBytes(path, content);
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), -1);
}

void TestStoreProfiles::unreadableFileFailsEveryCallAndStaysUntouched()
{
    const QByteArray path = pathIn(m_dir, "broken.xml");
    const QByteArray broken("<?xml version=\"1.0\"?>\n<zeblinStore version=\"1\"><profile index=\"1\" name=\"P\">");
    writeBytes(path, broken);
    const char *p = path.constData();
    QVERIFY(!CZeblinXML_CreateXMLFile(p)); // not silently replaced by an empty store
    QVERIFY(!CZeblinXML_CreateProFileXmlParentNode(p, "2", "P2", 0));
    QVERIFY(!CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"));
    std::vector<IndexNamePair> list;
    QVERIFY(!CZeblinXML_SelectProFileAllNodes(p, &list));
    QVERIFY(list.empty());
    KeyOperateInfo info;
    std::strcpy(info.present, "-1");
    QVERIFY(!CZeblinXML_SelectProFileKeyOperateInfo(p, "1", "4", &info));
    QCOMPARE(info.present, "-1");
    QCOMPARE(fileBytes(path), broken);
    // A file that cannot be written is a failure, not a silent success.
    QVERIFY(!CZeblinXML_CreateXMLFile(pathIn(m_dir, "no/such/folder.xml").constData()));
    QVERIFY(!CZeblinXML_SeniorKey_CreateXMLFile(pathIn(m_dir, "no/such/folder.xml").constData()));
    // Null and empty arguments are failures too.
    QVERIFY(!CZeblinXML_SelectProFileAllNodes(nullptr, &list));
    QVERIFY(!CZeblinXML_SelectProFileAllNodes("", &list));
    QVERIFY(!CZeblinXML_SelectProFileAllNodes(p, nullptr));
}

void TestStoreProfiles::nodeInfoIsCutAtACharacterBoundary()
{
    const QByteArray path = newProfileFile(m_dir, "longname.xml");
    // 700 bytes of two-byte characters: 639 bytes do not end on a character boundary.
    QByteArray name;
    for (int i = 0; i < 350; ++i)
        name += "\xc3\xa9";
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(path.constData(), "1", name.constData()));
    ProfileNodeInfo info;
    std::memset(&info, 'x', sizeof info);
    QVERIFY(CZeblinXML_SelectProfileNodeInfo(path.constData(), "1", &info));
    QCOMPARE(info.index, "1");
    QVERIFY(isTerminatedUtf8(info.name, sizeof info.name));
    QCOMPARE(int(std::strlen(info.name)), 638);
    QVERIFY(name.startsWith(info.name));
    // A missing node leaves the caller's buffer alone.
    std::memset(&info, 'x', sizeof info);
    QVERIFY(!CZeblinXML_SelectProfileNodeInfo(path.constData(), "9", &info));
    QCOMPARE(info.index[0], 'x');
}

void TestStoreProfiles::fileChangedOnDiskIsReadAgain()
{
    const QByteArray path = newProfileFile(m_dir, "changed.xml");
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), 1);
    // Another writer replaces the file: same size, new content.
    QByteArray bytes = fileBytes(path);
    bytes.replace("currentProfile=\"1\"", "currentProfile=\"3\"");
    bytes.replace("index=\"1\"", "index=\"3\"");
    writeBytes(path, bytes);
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), 3);
    QFile::remove(QFile::decodeName(path));
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), -1);
}

void TestStoreProfiles::callsFromSeveralThreadsAreSerialised()
{
    const QByteArray path = newProfileFile(m_dir, "threads.xml");
    const char *p = path.constData();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([p, t] {
            for (int i = 0; i < 25; ++i) {
                const QByteArray code = QByteArray::number(4 + t * 25 + i);
                CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", code.constData(), "K", "0", "1", "1", "x");
                KeyOperateInfo info;
                CZeblinXML_SelectProFileKeyOperateInfo(p, "1", code.constData(), &info);
                std::vector<std::string> codes;
                CZeblinXML_ProFileKeyInfoSelectAll(p, "1", &codes);
            }
        });
    }
    for (std::thread &t : threads)
        t.join();
    std::vector<std::string> codes;
    QVERIFY(CZeblinXML_ProFileKeyInfoSelectAll(p, "1", &codes));
    QCOMPARE(int(codes.size()), 100);
}

void TestStoreProfiles::longPathsAreKeptWhole()
{
    // Folders deep enough that every path is far beyond 256 bytes: each call reaches the
    // file it names, and nothing is written under a shortened name.
    QTemporaryDir dir;
    const QString deep = dir.path() + "/" + QString(200, 'd') + "/" + QString(120, QChar(0xe9)) + "/" + QString(100, 'f');
    QVERIFY(QDir().mkpath(deep));
    const QByteArray path = QFile::encodeName(deep + "/appProfile_Default.xml");
    QVERIFY(path.size() > 500);
    const char *p = path.constData();
    QVERIFY(CZeblinXML_CreateXMLFile(p));
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "1", "Profile1", 0));
    QVERIFY(CZeblinXML_ModifyXMLFileProfileIndex(p, 1));
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"));
    const QByteArray exported = QFile::encodeName(deep + "/export.xml");
    QVERIFY(CZeblinXML_ProFileExport(p, exported.constData(), "1", 0));
    QVERIFY(CZeblinXML_ProFileImport(p, exported.constData(), "1"));
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectProFileAllNodes(p, &list));
    QCOMPARE(int(list.size()), 2);
    KeyOperateInfo info;
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(p, "2", "4", &info));
    QCOMPARE(info.data, "5");
    const QByteArray macros = QFile::encodeName(deep + "/Macro.xml");
    QVERIFY(CZeblinXML_CreateXMLFile(macros.constData()));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(macros.constData(), "1", "M"));
    QVERIFY(CZeblinXML_SelectMacroAllNodes(macros.constData(), &list));

    QStringList files;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QCOMPARE(files, (QStringList{deep + "/Macro.xml", deep + "/appProfile_Default.xml", deep + "/export.xml"}));
}

void TestStoreProfiles::keyFunctionsReplaceAndDelete()
{
    const QByteArray path = newProfileFile(m_dir, "keys.xml");
    const char *p = path.constData();
    KeyOperateInfo info;
    std::strcpy(info.present, "-1");
    std::strcpy(info.type, "-1");
    QVERIFY(!CZeblinXML_SelectProFileKeyOperateInfo(p, "1", "4", &info));
    QCOMPARE(info.present, "-1");
    QCOMPARE(info.type, "-1");

    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "0", "1", "1", "5"));
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "-10", "Fn", "5", "1", "1", "0"));
    // Saving another function for the same key replaces the record.
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "6", "1", "1", "hello"));
    QVERIFY(!CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "3", "4", "A", "0", "1", "1", "5")); // no profile 3

    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(p, "1", "4", &info));
    QVERIFY(std::atoi(info.present) != -1);
    QCOMPARE(info.type, "6");
    QCOMPARE(info.value1, "1");
    QCOMPARE(info.data, "hello");

    std::vector<std::string> codes;
    QVERIFY(CZeblinXML_ProFileKeyInfoSelectAll(p, "1", &codes));
    QCOMPARE(codes, (std::vector<std::string>{"4", "-10"}));

    QVERIFY(CZeblinXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "other name"));
    std::strcpy(info.present, "-1");
    QVERIFY(!CZeblinXML_SelectProFileKeyOperateInfo(p, "1", "4", &info));
    QCOMPARE(info.present, "-1");
    codes.clear();
    CZeblinXML_ProFileKeyInfoSelectAll(p, "1", &codes);
    QCOMPARE(codes, (std::vector<std::string>{"-10"}));
}

void TestStoreProfiles::keyFunctionDataKeepsLineBreaksAndIsCut()
{
    const QByteArray path = newProfileFile(m_dir, "data.xml");
    const char *p = path.constData();
    const QByteArray text("line 1\r\nline 2\ttab <&\"'> \xe2\x82\xac");
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "6", "1", "1", text.constData()));
    // Characters XML cannot hold are dropped rather than breaking the file.
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "6", "C\x01", "6", "1", "1", "a\x02" "b"));
    // Three-byte characters: 5,119 bytes do not end on a boundary.
    QByteArray longText;
    while (longText.size() < 6000)
        longText += "\xe2\x82\xac";
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "7", "D", "6", "1", "1", longText.constData()));

    // Read back through a fresh parse of the file, not only the cache.
    const QByteArray copy = pathIn(m_dir, "data-copy.xml");
    writeBytes(copy, fileBytes(path));
    KeyOperateInfo info;
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(copy.constData(), "1", "5", &info));
    QCOMPARE(QByteArray(info.data), text);
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(copy.constData(), "1", "6", &info));
    QCOMPARE(info.data, "ab");
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(copy.constData(), "1", "7", &info));
    QVERIFY(isTerminatedUtf8(info.data, sizeof info.data));
    QCOMPARE(int(std::strlen(info.data)), 5118);
}

void TestStoreProfiles::valueNumCountsTypeAndData()
{
    const QByteArray path = newProfileFile(m_dir, "count.xml");
    const char *p = path.constData();
    CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", "A", "1", "1", "1", "3");
    CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "5", "B", "1", "2", "0", "3");
    CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "6", "C", "1", "1", "1", "4");
    CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "7", "D", "0", "1", "1", "3");
    QCOMPARE(CZeblinXML_GetProFileValueNum(p, "1", "1", "3"), 2);
    QCOMPARE(CZeblinXML_GetProFileValueNum(p, "1", "1", "4"), 1);
    QCOMPARE(CZeblinXML_GetProFileValueNum(p, "1", "1", "9"), 0);
    QCOMPARE(CZeblinXML_GetProFileValueNum(p, "2", "1", "3"), 0);
    CZeblinXML_DeleteProFileMacroWithKeyInfoItem(p, "1", "4", "A");
    QCOMPARE(CZeblinXML_GetProFileValueNum(p, "1", "1", "3"), 1);
}

void TestStoreProfiles::boundMacrosAreCopiesPerIndex()
{
    const QByteArray path = newProfileFile(m_dir, "bound.xml");
    const char *p = path.constData();
    const std::vector<MacroEventItem> events{macroEvent("1", "0", "key", "4", "A", "down"),
                                             macroEvent("1", "50", "key", "4", "A", "up")};
    QVERIFY(CZeblinXML_AddProFileBindMacroItem(p, "1", events, "3", "Macro3"));
    QVERIFY(CZeblinXML_AddProFileBindMacroItem(p, "1", {events[0]}, "10", "Macro10"));
    std::vector<MacroEventItem> read;
    QVERIFY(CZeblinXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &read));
    QCOMPARE(int(read.size()), 2);
    QCOMPARE(read[1].delay, "50");
    QCOMPARE(read[1].operateExplain, "up");
    // A second copy of the same macro replaces the first.
    QVERIFY(CZeblinXML_AddProFileBindMacroItem(p, "1", {events[1]}, "3", "Macro3"));
    read.clear();
    QVERIFY(CZeblinXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &read));
    QCOMPARE(int(read.size()), 1);
    QVERIFY(CZeblinXML_DeleteProFileBindMacroNode(p, "1", "3", "Macro3"));
    read.clear();
    QVERIFY(!CZeblinXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "3", "", &read));
    QVERIFY(read.empty());
    QVERIFY(CZeblinXML_ProFileMacroWithKeyInfoSelectAll(p, "1", "10", "Macro10", &read));
    QCOMPARE(int(read.size()), 1);
}

void TestStoreProfiles::sleepAndWinLockKeepPresetsUntilStored()
{
    const QByteArray path = newProfileFile(m_dir, "settings.xml");
    const char *p = path.constData();
    char flags[4][8] = {"0", "0", "0", "0"};
    int times[2] = {600, 30};
    QVERIFY(!CZeblinXML_GetProFileFunctionInfo(p, "1", flags));
    QVERIFY(!CZeblinXML_GetProFileIntoSleepTimeInfo(p, "1", times));
    QCOMPARE(flags[3], "0");
    QCOMPARE(times[0], 600);
    QCOMPARE(times[1], 30);

    QVERIFY(CZeblinXML_AddProFileFunctionInfo(p, "1", "1", "0", "0", "1"));
    QVERIFY(CZeblinXML_SetProFileIntoSleepTimeInfo(p, "1", 120, 10));
    QVERIFY(CZeblinXML_GetProFileFunctionInfo(p, "1", flags));
    QCOMPARE(flags[0], "1");
    QCOMPARE(flags[1], "0");
    QCOMPARE(flags[3], "1");
    QVERIFY(CZeblinXML_GetProFileIntoSleepTimeInfo(p, "1", times));
    QCOMPARE(times[0], 120);
    QCOMPARE(times[1], 10);
    QVERIFY(!CZeblinXML_SetProFileIntoSleepTimeInfo(p, "4", 1, 1));
}

void TestStoreProfiles::exportMergesIntoAStoreFileOnly()
{
    const QByteArray path = newProfileFile(m_dir, "src.xml");
    const char *p = path.constData();
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(p, "2", "Gaming", 0));
    CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "2", "20", "Q", "0", "1", "1", "26");
    CZeblinXML_AddProFileLightInfoItem(p, "2", light(0, 2));

    const QByteArray out = pathIn(m_dir, "Gaming.xml");
    QVERIFY(CZeblinXML_CreateXMLFile(out.constData()));
    QVERIFY(CZeblinXML_ProFileExport(p, out.constData(), "2", 0));
    QVERIFY(CZeblinXML_ProFileExport(p, out.constData(), "1", 0));
    QVERIFY(CZeblinXML_ProFileExport(p, out.constData(), "2", 0)); // again: replaced, not doubled
    QVERIFY(!CZeblinXML_ProFileExport(p, out.constData(), "9", 0));
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectProFileAllNodes(out.constData(), &list));
    QCOMPARE(int(list.size()), 2);
    KeyOperateInfo info;
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(out.constData(), "2", "20", &info));
    QCOMPARE(info.data, "26");

    const QByteArray foreign = pathIn(m_dir, "notes.xml");
    writeBytes(foreign, "<notes>keep me</notes>");
    QVERIFY(!CZeblinXML_ProFileExport(p, foreign.constData(), "2", 0));
    QCOMPARE(fileBytes(foreign), QByteArray("<notes>keep me</notes>"));
}

void TestStoreProfiles::importAddsTheProfileUnderTheNextIndex()
{
    const QByteArray src = newProfileFile(m_dir, "import-src.xml");
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(src.constData(), "1", "Shared"));
    CZeblinXML_AddProFileMacroWithKeyInfoItem(src.constData(), "1", "41", "Esc", "5", "1", "1", "0");
    CZeblinXML_AddProFileCustomLightNode(src.constData(), "1", "0", "Alphabets", "Using", 0);
    CZeblinXML_AddProFileCustomLightDataInfo(src.constData(), "1", "0", customItem("20", "Q", 2, 1, 0, 0, 255));

    const QByteArray dst = newProfileFile(m_dir, "import-dst.xml");
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(dst.constData(), "4", "Four", 0));
    QVERIFY(CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1"));
    QVERIFY(!CZeblinXML_ProFileImport(dst.constData(), src.constData(), "2")); // not in the file
    std::vector<IndexNamePair> list;
    CZeblinXML_SelectProFileAllNodes(dst.constData(), &list);
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(list[2].index, std::string("5"));
    QCOMPARE(list[2].name, std::string("Shared"));
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(dst.constData()), 1);
    KeyOperateInfo info;
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(dst.constData(), "5", "41", &info));
    std::vector<CustomLightItem> items;
    QVERIFY(CZeblinXML_ProFileCustomLightInfoSelectAll(dst.constData(), "5", "0", &items));
    QCOMPARE(int(items.size()), 1);

    // A full store takes no more.
    for (int i = 6; i <= 12; ++i)
        CZeblinXML_CreateProFileXmlParentNode(dst.constData(), QByteArray::number(i).constData(), "P", 0);
    list.clear();
    CZeblinXML_SelectProFileAllNodes(dst.constData(), &list);
    QCOMPARE(int(list.size()), 10);
    const QByteArray before = fileBytes(dst);
    QVERIFY(!CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1"));
    QCOMPARE(fileBytes(dst), before);
}

// Hand-made files hold any index texts; a new profile gets one the store itself creates.
void TestStoreProfiles::newProfileIndexIsTheNextOrTheSmallestFree_data()
{
    QTest::addColumn<QStringList>("indexes");
    QTest::addColumn<int>("expected");
    QTest::newRow("none") << QStringList {} << 1;
    QTest::newRow("gaps, out of order") << QStringList {"5", "1", "2"} << 6;
    QTest::newRow("0 and below") << QStringList {"-1", "1", "0"} << 2;
    QTest::newRow("only below 1") << QStringList {"-7", "-3"} << 1;
    QTest::newRow("no numbers") << QStringList {"abc", "", "1e3"} << 1;
    QTest::newRow("no number beside numbers") << QStringList {"abc", "3"} << 4;
    QTest::newRow("leading zeros take their number") << QStringList {"007", "1"} << 8;
    QTest::newRow("9998") << QStringList {"1", "9998"} << 9999;
    QTest::newRow("9999") << QStringList {"1", "2", "9999"} << 3;
    QTest::newRow("beyond 9999") << QStringList {"12000", "2"} << 1;
    QTest::newRow("beyond int") << QStringList {"1", "99999999999"} << 2;
    QStringList all;
    for (int i = 1; i <= ZeblinMaxProfileIndex; ++i)
        all << QString::number(i);
    QStringList allButOne = all;
    allButOne[4710] = "-4711";
    QTest::newRow("1 to 9999 but 4711") << allButOne << 4711;
    QTest::newRow("1 to 9999") << all << 0;
}

void TestStoreProfiles::newProfileIndexIsTheNextOrTheSmallestFree()
{
    QFETCH(QStringList, indexes);
    QFETCH(int, expected);
    std::vector<IndexNamePair> list;
    for (const QString &index : indexes)
        list.push_back({index.toStdString(), "P"});
    QCOMPARE(CZeblinXML_NewProFileIndex(list), expected);
}

void TestStoreProfiles::importBesideIndex9999TakesTheSmallestFree()
{
    const QByteArray src = newProfileFile(m_dir, "import9999-src.xml");
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(src.constData(), "1", "Shared"));
    const QByteArray dst = pathIn(m_dir, "import9999-dst.xml");
    writeBytes(dst, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"9999\">\n"
                    "  <profile index=\"1\" name=\"One\" flag=\"0\"/>\n"
                    "  <profile index=\"9999\" name=\"Last\" flag=\"0\"/>\n</zeblinStore>\n");
    QVERIFY(CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1"));
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectProFileAllNodes(dst.constData(), &list));
    QCOMPARE(int(list.size()), 3);
    QCOMPARE(list[2].index, std::string("2"));
    QCOMPARE(list[2].name, std::string("Shared"));
    QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(dst.constData()), 9999);
    // What was imported exports and imports again.
    const QByteArray out = pathIn(m_dir, "import9999-out.xml");
    QVERIFY(CZeblinXML_ProFileExport(dst.constData(), out.constData(), "2", 0));
    QVERIFY(CZeblinXML_ProFileImport(src.constData(), out.constData(), "2"));
}

void TestStoreProfiles::everythingStoredExportsAndImports()
{
    // Texts longer than their fields and odd macro events (a macro imported from any file)
    // are stored as they will be read back, so an export of them always imports again.
    const QByteArray src = newProfileFile(m_dir, "roundtrip-src.xml");
    const char *p = src.constData();
    QVERIFY(CZeblinXML_ModifyProfileNodeInfo(p, "1", QByteArray(700, 'n').constData()));
    QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(p, "1", "4", QByteArray(300, 'k').constData(), "123456789", "1", "1",
                                                      QByteArray(6000, 'd').constData()));
    QVERIFY(CZeblinXML_AddProFileBindMacroItem(p, "1", {macroEvent("abc", "70000", "exec", "x", "\xff\xfe", "sideways")}, "3",
                                               QByteArray(300, 'm').constData()));
    QVERIFY(CZeblinXML_AddProFileCustomLightNode(p, "1", "0", QByteArray(100, 'c').constData(), "Using", 0));
    QVERIFY(CZeblinXML_SetProFileIntoSleepTimeInfo(p, "1", 100000, 5000));
    const QByteArray out = pathIn(m_dir, "roundtrip-out.xml");
    QVERIFY(CZeblinXML_ProFileExport(p, out.constData(), "1", 0));
    const QByteArray dst = pathIn(m_dir, "roundtrip-dst.xml");
    QVERIFY(CZeblinXML_CreateXMLFile(dst.constData()));
    QVERIFY(CZeblinXML_ProFileImport(dst.constData(), out.constData(), "1"));
    KeyOperateInfo info;
    QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(dst.constData(), "1", "4", &info));
    QCOMPARE(int(std::strlen(info.data)), 5119);
    QCOMPARE(info.type, "1234567");
    std::vector<MacroEventItem> events;
    QVERIFY(CZeblinXML_ProFileMacroWithKeyInfoSelectAll(dst.constData(), "1", "3", "", &events));
    QCOMPARE(events.at(0).mark, "abc");
    QVERIFY(isTerminatedUtf8(events.at(0).codeName, sizeof events.at(0).codeName));
}

void TestStoreProfiles::hostileImportIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray head("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<zeblinStore version=\"1\" currentProfile=\"1\">"
                          "<profile index=\"1\" name=\"P\" flag=\"0\">");
    const QByteArray tail("</profile></zeblinStore>");
    const QByteArray item("<customLight index=\"0\" name=\"A\" isUsing=\"Using\" usingFlagIndex=\"0\">"
                          "<item keyCode=\"20\" codeName=\"Q\" indexX=\"%1\" indexY=\"%2\" colorR=\"%3\" colorG=\"0\" "
                          "colorB=\"0\" transparentNum=\"128\"/></customLight>");
    auto withItem = [&](const char *x, const char *y, const char *r) {
        return head + QByteArray(item).replace("%1", x).replace("%2", y).replace("%3", r) + tail;
    };
    QTest::newRow("valid control") << QByteArray(); // filled in the test: must import
    QTest::newRow("truncated") << (head + "<key code=\"4\" name=\"A\" ty");
    QTest::newRow("not xml") << QByteArray("\x00\x01garbage", 9);
    QTest::newRow("wrong root") << QByteArray("<customLight/>");
    QTest::newRow("row 6") << withItem("6", "0", "0");
    QTest::newRow("row -1") << withItem("-1", "0", "0");
    QTest::newRow("column 22") << withItem("0", "22", "0");
    QTest::newRow("colour 256") << withItem("0", "0", "256");
    QTest::newRow("colour text") << withItem("0", "0", "red");
    QTest::newRow("huge attribute") << (head + "<key code=\"4\" name=\"" + QByteArray(2 * 1024 * 1024, 'A')
                                        + "\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/>" + tail);
    QTest::newRow("data too long") << (head + "<key code=\"4\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\""
                                       + QByteArray(5120, 'd') + "\"/>" + tail);
    QTest::newRow("unknown key code") << (head + "<key code=\"999\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/>" + tail);
    QTest::newRow("key code 0") << (head + "<key code=\"0\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/>" + tail);
    QTest::newRow("duplicate key") << (head + "<key code=\"4\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/>"
                                       "<key code=\"4\" name=\"A\" type=\"5\" value1=\"1\" value2=\"1\" data=\"\"/>" + tail);
    QTest::newRow("duplicate profile index")
        << (head + "</profile><profile index=\"1\" name=\"Q\" flag=\"0\">" + tail);
    QTest::newRow("index not a number") << QByteArray("<zeblinStore version=\"1\"><profile index=\"1x\" name=\"P\" flag=\"0\"/></zeblinStore>");
    QTest::newRow("light colour 300")
        << (head + "<light target=\"0\" mode=\"2\" values=\"0 2 3 3 300 0 0 0 0 0 0 1 0 0\"/>" + tail);
    QTest::newRow("light short") << (head + "<light target=\"0\" mode=\"2\" values=\"0 2 3\"/>" + tail);
    QTest::newRow("light target 7")
        << (head + "<light target=\"7\" mode=\"2\" values=\"7 2 3 3 0 0 0 0 0 0 0 1 0 0\"/>" + tail);
    QTest::newRow("unknown element") << (head + "<script src=\"x\"/>" + tail);
    QTest::newRow("text content") << (head + "hello" + tail);
    QTest::newRow("entity bomb") << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE z [<!ENTITY a \"aaaaaaaaaa\">"
                                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                                               "<zeblinStore version=\"1\"><profile index=\"1\" name=\"&b;\" flag=\"0\"/></zeblinStore>");
    QTest::newRow("event mark too long") << (head + "<boundMacro index=\"3\" name=\"M\"><event mark=\"" + QByteArray(64, '1')
                                             + "\" delay=\"7\" type=\"key\" keyCode=\"4\" codeName=\"A\" operateExplain=\"down\"/>"
                                               "</boundMacro>" + tail);
    QTest::newRow("event name too long") << (head + "<boundMacro index=\"3\" name=\"M\"><event mark=\"1\" delay=\"7\" "
                                             "type=\"key\" keyCode=\"4\" codeName=\"" + QByteArray(32, 'n') + QByteArray(16, '\xe2').replace('\xe2', "\xe2\x82\xac")
                                             + "\" operateExplain=\"down\"/></boundMacro>" + tail);
    QTest::newRow("six custom lights") << [&] {
        QByteArray nodes;
        for (int i = 0; i < 6; ++i)
            nodes += "<customLight index=\"" + QByteArray::number(i % 5) + "\" name=\"A\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\"/>";
        return head + nodes + tail;
    }();
    QTest::newRow("oversized file") << (head + QByteArray(5 * 1024 * 1024, ' ') + tail);
    QTest::newRow("second root") << (head + tail + "<zeblinStore version=\"1\"/>");
}

void TestStoreProfiles::hostileImportIsRefusedAndChangesNothing()
{
    QFETCH(QByteArray, content);
    const QByteArray dst = newProfileFile(m_dir, "hostile-dst.xml");
    const QByteArray before = fileBytes(dst);
    const QByteArray src = pathIn(m_dir, "hostile-src.xml");
    if (content.isEmpty()) {
        // The same shape with valid values imports: the rows below fail for their fault only.
        content = "<?xml version=\"1.0\"?><zeblinStore version=\"1\"><profile index=\"1\" name=\"P\" flag=\"0\">"
                  "<customLight index=\"0\" name=\"A\" isUsing=\"Using\" usingFlagIndex=\"0\"><item keyCode=\"20\" "
                  "codeName=\"Q\" indexX=\"5\" indexY=\"21\" colorR=\"255\" colorG=\"0\" colorB=\"0\" transparentNum=\"128\"/>"
                  "</customLight><key code=\"951\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/>"
                  "<light target=\"1\" mode=\"50\" values=\"1 50 3 3 255 0 0 0 0 0 0 1 0 0\"/></profile></zeblinStore>";
        writeBytes(src, content);
        QVERIFY(CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1"));
        QFile::remove(QFile::decodeName(dst));
        return;
    }
    writeBytes(src, content);
    QVERIFY(!CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1"));
    QCOMPARE(fileBytes(dst), before);
    std::vector<IndexNamePair> list;
    QVERIFY(CZeblinXML_SelectProFileAllNodes(dst.constData(), &list));
    QCOMPARE(int(list.size()), 1);
    QFile::remove(QFile::decodeName(dst));
}

void TestStoreProfiles::whatIsNoRegularFileIsRefusedAtOnce_data()
{
    ZeblinTest::NotAFile::addRows();
}

// A FIFO with no writer, a folder, a device, a link loop or a 10 GiB sparse file named as
// the file to import is refused without being read or waited on; a link to a regular file
// is read through.
void TestStoreProfiles::whatIsNoRegularFileIsRefusedAtOnce()
{
    QFETCH(QString, kind);
    const ZeblinTest::NotAFile notAFile;
    const QByteArray chosen = QFile::encodeName(notAFile.path(kind));
    const QByteArray dst = newProfileFile(m_dir, "special-dst.xml");
    const QByteArray before = fileBytes(dst);
    QVERIFY(!CZeblinXML_ProFileImport(dst.constData(), chosen.constData(), "1"));
    QCOMPARE(fileBytes(dst), before);
    std::vector<CustomLightItem> items;
    QVERIFY(!CZeblinXML_XmlCustomLightInfoSelectAll(chosen.constData(), "0", &items));
    QVERIFY(items.empty());
    QByteArray bytes("old");
    QVERIFY(!ZeblinFiles::readRegularFile(chosen, 1 << 20, bytes));

    const QByteArray src = newProfileFile(m_dir, "special-src.xml");
    const QString link = m_dir.filePath(QStringLiteral("special-link.xml"));
    QFile::remove(link);
    QVERIFY(QFile::link(QFile::decodeName(src), link));
    QVERIFY(ZeblinFiles::readRegularFile(QFile::encodeName(link), 1 << 20, bytes));
    QCOMPARE(bytes, fileBytes(src));
    QVERIFY(CZeblinXML_ProFileImport(dst.constData(), QFile::encodeName(link).constData(), "1"));
    for (const QString &file : {link, QFile::decodeName(src), QFile::decodeName(dst)})
        QFile::remove(file);
}

void TestStoreProfiles::importChecksKeyCodesAgainstTheKeyTables_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("accepted");
    // Codes of the key tables: plain usages, Fn, and the special blocks; the gaps between
    // the blocks hold no key.
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("255") << QByteArray("255") << true;
    QTest::newRow("256") << QByteArray("256") << false;
    QTest::newRow("Fn -10") << QByteArray("-10") << true;
    QTest::newRow("-9") << QByteArray("-9") << false;
    QTest::newRow("-11") << QByteArray("-11") << false;
    QTest::newRow("400") << QByteArray("400") << false;
    QTest::newRow("401") << QByteArray("401") << true;
    QTest::newRow("418") << QByteArray("418") << true;
    QTest::newRow("419") << QByteArray("419") << false;
    QTest::newRow("501") << QByteArray("501") << false;
    QTest::newRow("502") << QByteArray("502") << true;
    QTest::newRow("507") << QByteArray("507") << true;
    QTest::newRow("508") << QByteArray("508") << false;
    QTest::newRow("799") << QByteArray("799") << false;
    QTest::newRow("800") << QByteArray("800") << true;
    QTest::newRow("952") << QByteArray("952") << false;
}

void TestStoreProfiles::importChecksKeyCodesAgainstTheKeyTables()
{
    QFETCH(QByteArray, code);
    QFETCH(bool, accepted);
    const QByteArray dst = newProfileFile(m_dir, "codes-dst.xml");
    const QByteArray before = fileBytes(dst);
    const QByteArray src = pathIn(m_dir, "codes-src.xml");
    // The code both as a key function and as a custom-light item.
    writeBytes(src, "<?xml version=\"1.0\"?><zeblinStore version=\"1\"><profile index=\"1\" name=\"P\" flag=\"0\">"
                    "<customLight index=\"0\" name=\"A\" isUsing=\"Using\" usingFlagIndex=\"0\"><item keyCode=\"" + code
                        + "\" codeName=\"Q\" indexX=\"0\" indexY=\"0\" colorR=\"1\" colorG=\"2\" colorB=\"3\" "
                          "transparentNum=\"128\"/></customLight><key code=\"" + code
                        + "\" name=\"A\" type=\"0\" value1=\"1\" value2=\"1\" data=\"\"/></profile></zeblinStore>");
    QCOMPARE(bool(CZeblinXML_ProFileImport(dst.constData(), src.constData(), "1")), accepted);
    if (accepted) {
        KeyOperateInfo info;
        QVERIFY(CZeblinXML_SelectProFileKeyOperateInfo(dst.constData(), "2", code.constData(), &info));
    } else {
        QCOMPARE(fileBytes(dst), before);
    }
    QFile::remove(QFile::decodeName(dst));
}

ZEBLIN_TEST_MAIN_CORE(TestStoreProfiles)
#include "tst_storeprofiles.moc"
