// The store on a filesystem that is really full (a small tmpfs): every write fails and
// says so, the file stays byte for byte as it was, no temporary is left, and with room
// again the same calls work.
#include "ZeblinTestMain.h"

#include "SmallFilesystem.h"
#include "StoreTestUtil.h"

using namespace storetest;

class TestStoreFullDisk : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsTheFile()
    {
        QTemporaryDir dir;
        ZeblinTest::SmallFilesystem fs(dir.path() + "/small", 256 * 1024);
        ZEBLIN_REQUIRE_MOUNTED(fs);
        QTemporaryDir small(dir.path() + "/small/XXXXXX");
        // A profile file of two profiles: a few KiB, small enough to stay in a write buffer.
        const QByteArray path = newProfileFile(small);
        QVERIFY(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "2", "Profile2", 0));
        const QByteArray before = fileBytes(path);
        QVERIFY(before.size() > 0 && before.size() < 16 * 1024);

        QVERIFY(fs.fill());
        QCOMPARE(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "3", "Profile3", 0), 0);
        QCOMPARE(CZeblinXML_ModifyProfileNodeInfo(path.constData(), "2", "Renamed"), 0);
        QCOMPARE(CZeblinXML_ModifyXMLFileProfileIndex(path.constData(), 2), 0);
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(QDir(small.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "appProfile_Default.xml" });
        // Reading still works from the untouched file.
        std::vector<IndexNamePair> list;
        QVERIFY(CZeblinXML_SelectProFileAllNodes(path.constData(), &list));
        QCOMPARE(int(list.size()), 2);
        QCOMPARE(CZeblinXML_GetCreateXMLFileProfileIndex(path.constData()), 1);

        QVERIFY(fs.release());
        QVERIFY(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "3", "Profile3", 0));
        QVERIFY(CZeblinXML_ModifyProfileNodeInfo(path.constData(), "2", "Renamed"));
        std::vector<IndexNamePair> after;
        QVERIFY(CZeblinXML_SelectProFileAllNodes(path.constData(), &after));
        QCOMPARE(int(after.size()), 3);
    }

    void fullDiskCreatesNoEmptyFile()
    {
        QTemporaryDir dir;
        ZeblinTest::SmallFilesystem fs(dir.path() + "/small", 128 * 1024);
        ZEBLIN_REQUIRE_MOUNTED(fs);
        const QByteArray path = QFile::encodeName(dir.path() + "/small/appMacro.xml");
        QVERIFY(fs.fill());
        QCOMPARE(CZeblinXML_CreateXMLFile(path.constData()), 0);
        QVERIFY(!QFileInfo::exists(QFile::decodeName(path)));
        QVERIFY(fs.release());
        QVERIFY(CZeblinXML_CreateXMLFile(path.constData()));
    }
};

ZEBLIN_TEST_MAIN(TestStoreFullDisk)
#include "tst_storefulldisk.moc"
