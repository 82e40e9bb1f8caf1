// The advanced-key record rules (numbering, names, defaults, key texts and how they are
// shown) and the records on real store files.

#include "ZeblinTestMain.h"

#include "app/keyfunction/SeniorKeyRecord.h"
#include "sdk/ZeblinSdkXml.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstring>

using namespace SeniorKeyRecord;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray bytesOf(const SeniorKeyInfo &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), sizeof record);
}

// A store file as the program makes it at start-up.
QByteArray newStore(const QTemporaryDir &dir, const char *name = "SeniorKeyConfig.xml")
{
    const QByteArray path = QFile::encodeName(dir.filePath(QLatin1String(name)));
    CZeblinXML_SeniorKey_CreateXMLFile(path.constData());
    CZeblinXML_SeniorKey_CreateProFileXmlParentNode(path.constData());
    return path;
}

// A record of the kind with every field set to something other than its default.
SeniorKeyInfo fullRecord(int type, int id)
{
    SeniorKeyInfo r = newRecord(type, id);
    setKeyText(&r, 0, "4");
    setKeyText(&r, 1, "3,5");
    setKeyText(&r, 2, type == SeniorKeyDks ? "255,231" : "");
    setKeyText(&r, 3, type == SeniorKeyDks ? "44" : "");
    for (int i = 0; i < 16; ++i)
        r.dksGrid[i] = type == SeniorKeyDks ? i % 4 : 0;
    const int32_t strokes[4] = {1, 20, 30, 36};
    std::memcpy(r.stroke, strokes, sizeof strokes);
    r.holdMs = 990;
    r.tglKeySet = type == SeniorKeyTgl ? 1 : 0;
    return r;
}

const QMap<int, QString> keyNames = {{4, QStringLiteral("A")}, {44, QStringLiteral("Space")}};

} // namespace

class SeniorKeyRecordTest : public QObject
{
    Q_OBJECT
private slots:
    void displayName_data();
    void displayName();
    void keyTextForms();
    void numbering_data();
    void numbering();
    void defaults();
    void recordsSurviveAFreshRead();
    void damagedFileKeepsItsBytes();
    void duplicateIdsAndOverfullFiles();
};

void SeniorKeyRecordTest::displayName_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("combination") << QByteArray("3,4") << QStringLiteral("L_CTRL+L_SHIFT+A");
    QTest::newRow("both controls") << QByteArray("17,4") << QStringLiteral("L_CTRL+R_CTRL+A");
    QTest::newRow("unknown code") << QByteArray("1,999") << QStringLiteral("L_CTRL");
    QTest::newRow("single key") << QByteArray("4") << QStringLiteral("A");
    QTest::newRow("single unknown") << QByteArray("999") << QString();
    QTest::newRow("empty slot") << QByteArray() << QString();
    QTest::newRow("every modifier") << QByteArray("255,44")
                                    << QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+Space");
    QTest::newRow("mask above 255") << QByteArray("258,4") << QStringLiteral("L_SHIFT+A");
    QTest::newRow("negative mask") << QByteArray("-1,4") << QStringLiteral("A");
    QTest::newRow("empty parts") << QByteArray(",") << QString();
    QTest::newRow("mask only") << QByteArray("8,") << QStringLiteral("L_WIN");
    QTest::newRow("not numbers") << QByteArray("ab,cd") << QString();
    QTest::newRow("huge numbers") << QByteArray("99999999999,4") << QStringLiteral("L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+A");
}

void SeniorKeyRecordTest::displayName()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);
    QCOMPARE(keyTextToDisplayName(text, keyNames), shown);
}

void SeniorKeyRecordTest::keyTextForms()
{
    QCOMPARE(singleKeyText(4), QByteArray("4"));
    QCOMPARE(combinationKeyText(3, 4), QByteArray("3,4"));
    // A slot holds at most 15 bytes and its terminating zero; nothing past the slot is touched.
    SeniorKeyInfo r = newRecord(SeniorKeyDks, 1);
    setKeyText(&r, 1, "1234567890123456789");
    QCOMPARE(keyText(r, 1), QByteArray("123456789012345"));
    QCOMPARE(r.key[2][0], '\0');
    setKeyText(&r, 4, "4");
    QCOMPARE(bytesOf(r).mid(int(offsetof(SeniorKeyInfo, dksGrid))), bytesOf(newRecord(SeniorKeyDks, 1)).mid(int(offsetof(SeniorKeyInfo, dksGrid))));
    // An unterminated slot is read within its field.
    std::memset(r.key[0], '7', sizeof r.key[0]);
    QCOMPARE(keyText(r, 0), QByteArray(16, '7'));
}

void SeniorKeyRecordTest::numbering_data()
{
    QTest::addColumn<QList<int>>("ids");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty store, DKS") << QList<int>() << int(SeniorKeyDks) << QStringLiteral("DKS1");
    QTest::newRow("empty store, MT") << QList<int>() << int(SeniorKeyMt) << QStringLiteral("MT1");
    QTest::newRow("empty store, TGL") << QList<int>() << int(SeniorKeyTgl) << QStringLiteral("TGL1");
    QTest::newRow("after DKS1, MT") << QList<int>{1} << int(SeniorKeyMt) << QStringLiteral("MT2");
    QTest::newRow("largest deleted") << QList<int>{1, 2} << int(SeniorKeyTgl) << QStringLiteral("TGL3");
    QTest::newRow("middle deleted") << QList<int>{1, 3} << int(SeniorKeyDks) << QStringLiteral("DKS4");
}

void SeniorKeyRecordTest::numbering()
{
    QFETCH(QList<int>, ids);
    QFETCH(int, type);
    QFETCH(QString, name);
    RecordMap records;
    for (int id : ids)
        records.insert(id, newRecord(SeniorKeyDks, id));
    const int id = nextId(records);
    QCOMPARE(recordName(type, id), name);
    QCOMPARE(QString::fromLocal8Bit(newRecord(type, id).name), name);
}

void SeniorKeyRecordTest::defaults()
{
    for (int type : {int(SeniorKeyDks), int(SeniorKeyMt), int(SeniorKeyTgl)}) {
        const SeniorKeyInfo r = newRecord(type, 7);
        SeniorKeyInfo expected;
        std::memset(&expected, 0, sizeof expected);
        expected.id = 7;
        const QByteArray name = recordName(type, 7).toLatin1();
        std::memcpy(expected.name, name.constData(), size_t(name.size()));
        expected.type = type;
        expected.stroke[0] = 15;
        expected.stroke[1] = 36;
        expected.stroke[2] = 36;
        expected.stroke[3] = 15;
        expected.holdMs = 10;
        QCOMPARE(bytesOf(r), bytesOf(expected));
    }
}

void SeniorKeyRecordTest::recordsSurviveAFreshRead()
{
    QTemporaryDir dir;
    const QByteArray path = newStore(dir);
    RecordMap loaded;
    QVERIFY(loadAll(path.constData(), &loaded));
    QVERIFY(loaded.isEmpty());

    // Add, then Modify with every field changed, for all three kinds.
    QList<SeniorKeyInfo> written;
    for (int type : {int(SeniorKeyDks), int(SeniorKeyMt), int(SeniorKeyTgl)}) {
        QVERIFY(loadAll(path.constData(), &loaded));
        const SeniorKeyInfo added = newRecord(type, nextId(loaded));
        QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), type, added) & 0xff);
        const SeniorKeyInfo full = fullRecord(type, added.id);
        QVERIFY(CZeblinXML_SeniorKey_ModifyInfoItem(path.constData(), type, full) & 0xff);
        written << full;
    }
    // A fresh read: a copy of the file under another name, as after a restart.
    const QString copy = dir.filePath(QStringLiteral("restart.xml"));
    QVERIFY(QFile::copy(QFile::decodeName(path), copy));
    QVERIFY(loadAll(QFile::encodeName(copy).constData(), &loaded));
    QCOMPARE(loaded.keys(), (QList<int>{1, 2, 3}));
    for (const SeniorKeyInfo &r : written)
        QCOMPARE(bytesOf(loaded.value(r.id)).toHex(), bytesOf(r).toHex());
}

void SeniorKeyRecordTest::damagedFileKeepsItsBytes()
{
    QTemporaryDir dir;
    const QList<QByteArray> contents = {
        QByteArray("<zeblinAdvancedKeys version=\"1\"><advancedKeyList><advancedKey id="), // cut short
        QByteArray("\x00\x01\x02 not a store file", 20),
        QByteArray("<?xml version=\"1.0\"?><someOtherProgram><item/></someOtherProgram>"),
    };
    for (const QByteArray &content : contents) {
        const QString file = dir.filePath(QStringLiteral("SeniorKeyConfig.xml"));
        QVERIFY(writeFile(file, content));
        const QByteArray path = QFile::encodeName(file);
        RecordMap loaded;
        QVERIFY(!loadAll(path.constData(), &loaded));
        QVERIFY(loaded.isEmpty());
        QVERIFY(!(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), SeniorKeyDks, newRecord(SeniorKeyDks, 1)) & 0xff));
        QVERIFY(!(CZeblinXML_SeniorKey_ModifyInfoItem(path.constData(), SeniorKeyDks, fullRecord(SeniorKeyDks, 1)) & 0xff));
        QCOMPARE(fileBytes(file), content);
    }
}

void SeniorKeyRecordTest::duplicateIdsAndOverfullFiles()
{
    QTemporaryDir dir;
    const QByteArray path = newStore(dir);
    SeniorKeyInfo first = newRecord(SeniorKeyDks, 1);
    SeniorKeyInfo second = newRecord(SeniorKeyMt, 2);
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), SeniorKeyDks, first) & 0xff);
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), SeniorKeyMt, second) & 0xff);
    // Another program's copy of the file gives the second record the first one's id.
    const QString file = QFile::decodeName(path);
    QByteArray text = fileBytes(file);
    QVERIFY(text.contains("id=\"2\""));
    text.replace("id=\"2\"", "id=\"1\"");
    const QString edited = dir.filePath(QStringLiteral("duplicate.xml"));
    QVERIFY(writeFile(edited, text));
    RecordMap loaded;
    QVERIFY(loadAll(QFile::encodeName(edited).constData(), &loaded));
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(QByteArray(loaded.value(1).name), QByteArray("MT2"));
    QCOMPARE(nextId(loaded), 2);

    // More than 40 records in a file are read as they are.
    const int recordStart = text.indexOf("<advancedKey ");
    QByteArray many = text.left(recordStart);
    const QByteArray one = text.mid(recordStart, text.indexOf("/>", recordStart) + 2 - recordStart);
    QVERIFY(one.startsWith("<advancedKey ") && one.endsWith("/>"));
    for (int id = 1; id <= 45; ++id) {
        QByteArray r = one;
        many += r.replace("id=\"1\"", "id=\"" + QByteArray::number(id) + "\"");
    }
    const QByteArray tail = text.mid(text.indexOf("</advancedKeyList>"));
    many += tail;
    const QString overfull = dir.filePath(QStringLiteral("overfull.xml"));
    QVERIFY(writeFile(overfull, many));
    QVERIFY(loadAll(QFile::encodeName(overfull).constData(), &loaded));
    QCOMPARE(loaded.size(), 45);
    QCOMPARE(nextId(loaded), 46);
}

ZEBLIN_TEST_MAIN_CORE(SeniorKeyRecordTest)
#include "tst_seniorkeyrecord.moc"
