// Display names of stored key functions: the tables, the combination text, and the names
// that come from the store (macros, profiles, advanced keys).

#include "DDataManager.h"
#include "app/keyfunction/KeyRecord.h"
#include "names/KeyFunctionNames.h"
#include "sdk/ZeblinSdkXml.h"
#include "ZeblinTestMain.h"

#include <QTemporaryDir>

#include <cstring>

namespace {

KeyOperateInfo record(const QByteArray &type, const QByteArray &value2, const QByteArray &data)
{
    KeyOperateInfo info;
    std::memset(&info, 0, sizeof info);
    qstrncpy(info.present, "1", sizeof info.present);
    qstrncpy(info.type, type.constData(), sizeof info.type);
    qstrncpy(info.value1, "0", sizeof info.value1);
    qstrncpy(info.value2, value2.constData(), sizeof info.value2);
    qstrncpy(info.data, data.constData(), sizeof info.data);
    return info;
}

QMap<int, QString> keyNames() { return {{4, QStringLiteral("A")}, {41, QStringLiteral("Esc")}}; }

} // namespace

class TestNames : public QObject
{
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
    void toNumber_data();
    void toNumber();
    void storeNames();
    void valueNameFollowsLastRecord();
};

void TestNames::describe_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("value2");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("valueName");

    // Function types and their value texts.
    QTest::newRow("remap") << QByteArray("0") << QByteArray("0") << QByteArray("4") << "Remap Key" << "A";
    QTest::newRow("remap unnamed key") << QByteArray("0") << QByteArray("0") << QByteArray("99") << "Remap Key" << "";
    QTest::newRow("type 10") << QByteArray("10") << QByteArray("0") << QByteArray("1") << "Unknow" << "Unknow";
    QTest::newRow("type 15") << QByteArray("15") << QByteArray("0") << QByteArray("1") << "Default" << "Unknow";
    QTest::newRow("type 28") << QByteArray("28") << QByteArray("0") << QByteArray("0") << "Default" << "Unknow";
    QTest::newRow("type 41") << QByteArray("41") << QByteArray("0") << QByteArray("0") << "Default" << "Unknow";
    QTest::newRow("type -1") << QByteArray("-1") << QByteArray("0") << QByteArray("0") << "Default" << "Unknow";
    QTest::newRow("type empty is 0") << QByteArray("") << QByteArray("0") << QByteArray("41") << "Remap Key" << "Esc";
    QTest::newRow("disable") << QByteArray("5") << QByteArray("0") << QByteArray("") << "Disable" << "Disable";
    QTest::newRow("text utf-8") << QByteArray("6") << QByteArray("0") << QByteArray("h\xc3\xa9llo") << "Text"
                                << QString::fromUtf8("h\xc3\xa9llo");
    QTest::newRow("launch") << QByteArray("8") << QByteArray("0") << QByteArray("/usr/bin/xterm") << "Launch Application"
                            << "/usr/bin/xterm";

    // Combinations: modifier bits in bit order, then the key.
    QTest::newRow("comb 5,4") << QByteArray("2") << QByteArray("0") << QByteArray("5,4") << "Key Combination"
                              << "L_CTRL+L_ALT+A";
    QTest::newRow("comb 0,4") << QByteArray("2") << QByteArray("0") << QByteArray("0,4") << "Key Combination" << "A";
    QTest::newRow("comb 0,99") << QByteArray("2") << QByteArray("0") << QByteArray("0,99") << "Key Combination" << "";
    QTest::newRow("comb 255,41") << QByteArray("2") << QByteArray("0") << QByteArray("255,41") << "Key Combination"
                                 << "L_CTRL+L_SHIFT+L_ALT+L_WIN+R_CTRL+R_SHIFT+R_ALT+R_WIN+Esc";
    QTest::newRow("comb bits above 7") << QByteArray("2") << QByteArray("0") << QByteArray("258,4") << "Key Combination"
                                       << "L_SHIFT+A";
    QTest::newRow("comb no key") << QByteArray("2") << QByteArray("0") << QByteArray("2") << "Key Combination" << "L_SHIFT";

    // Tables by number.
    QTest::newRow("media 0") << QByteArray("3") << QByteArray("0") << QByteArray("0") << "Multimedia" << "Volume +";
    QTest::newRow("media 7") << QByteArray("3") << QByteArray("0") << QByteArray("7") << "Multimedia" << "Unknow";
    QTest::newRow("media 15") << QByteArray("3") << QByteArray("0") << QByteArray("15") << "Multimedia" << "Search";
    QTest::newRow("media 16") << QByteArray("3") << QByteArray("0") << QByteArray("16") << "Multimedia" << "Unknow";
    QTest::newRow("mouse 7") << QByteArray("4") << QByteArray("0") << QByteArray("7") << "Mouse" << "Sniper Key";
    QTest::newRow("mouse 8") << QByteArray("4") << QByteArray("0") << QByteArray("8") << "Mouse" << "Unknow";
    QTest::newRow("shortcut 11") << QByteArray("9") << QByteArray("0") << QByteArray("11") << "Shortcuts" << "Save";
    QTest::newRow("shortcut -1") << QByteArray("9") << QByteArray("0") << QByteArray("-1") << "Shortcuts" << "Unknow";

    // Keyboard functions.
    QTest::newRow("cfg 0") << QByteArray("19") << QByteArray("0") << QByteArray("7") << "Key Config" << "Lock keyboard";
    QTest::newRow("cfg 2,1") << QByteArray("19") << QByteArray("2") << QByteArray("1") << "Key Config" << "Lock win";
    QTest::newRow("cfg 2,3") << QByteArray("19") << QByteArray("2") << QByteArray("3") << "Key Config" << "Unknow";
    QTest::newRow("cfg 8,2") << QByteArray("19") << QByteArray("8") << QByteArray("2") << "Key Config" << "FN1 layer";
    QTest::newRow("cfg 10") << QByteArray("19") << QByteArray("10") << QByteArray("") << "Key Config" << "Power query";
    QTest::newRow("cfg 11 0,2") << QByteArray("19") << QByteArray("11") << QByteArray("0,2") << "Key Config" << "Bluetooth 3";
    QTest::newRow("cfg 11 1,0") << QByteArray("19") << QByteArray("11") << QByteArray("1,0") << "Key Config"
                                << "2.4G switching";
    QTest::newRow("cfg 11 2") << QByteArray("19") << QByteArray("11") << QByteArray("2") << "Key Config" << "USB switching";
    // Without a second number (or with one that is not a number) it reads as 0, as the download sends it.
    QTest::newRow("cfg 11 0 no b") << QByteArray("19") << QByteArray("11") << QByteArray("0") << "Key Config" << "Bluetooth 1";
    QTest::newRow("cfg 11 0,x") << QByteArray("19") << QByteArray("11") << QByteArray("0,x") << "Key Config" << "Bluetooth 1";
    QTest::newRow("cfg 11 0,3") << QByteArray("19") << QByteArray("11") << QByteArray("0,3") << "Key Config" << "Unknow";
    QTest::newRow("cfg 3") << QByteArray("19") << QByteArray("3") << QByteArray("0") << "Key Config" << "Unknow";

    // Keyboard-light and side-light events.
    QTest::newRow("kl 20,3") << QByteArray("20") << QByteArray("0") << QByteArray("3") << "Keyboard Light" << "Static";
    QTest::newRow("kl 20,4") << QByteArray("20") << QByteArray("0") << QByteArray("4") << "Keyboard Light" << "Unknow";
    QTest::newRow("kl 23,2") << QByteArray("23") << QByteArray("0") << QByteArray("2") << "Keyboard Light"
                             << "Direction Loop";
    QTest::newRow("kl 25,1") << QByteArray("25") << QByteArray("0") << QByteArray("1") << "Keyboard Light" << "Custom 2";
    QTest::newRow("kl 26 v0 d1") << QByteArray("26") << QByteArray("0") << QByteArray("1") << "Keyboard Light"
                                 << "Close back light";
    QTest::newRow("kl 26 v1 any d") << QByteArray("26") << QByteArray("1") << QByteArray("9") << "Keyboard Light"
                                    << "Stop back light";
    QTest::newRow("kl 26 v2") << QByteArray("26") << QByteArray("2") << QByteArray("0") << "Keyboard Light" << "Unknow";
    QTest::newRow("kl 27") << QByteArray("27") << QByteArray("5") << QByteArray("5") << "Keyboard Light"
                           << "Light recording";
    QTest::newRow("sl 30,2") << QByteArray("30") << QByteArray("0") << QByteArray("2") << "Atmosphere Light" << "All light";
    QTest::newRow("sl 30,3") << QByteArray("30") << QByteArray("0") << QByteArray("3") << "Atmosphere Light" << "Unknow";
    QTest::newRow("sl 31,1") << QByteArray("31") << QByteArray("0") << QByteArray("1") << "Atmosphere Light"
                             << "Brightness -";
    QTest::newRow("sl 32,0") << QByteArray("32") << QByteArray("0") << QByteArray("0") << "Atmosphere Light" << "Speed +";
    QTest::newRow("sl 33,2") << QByteArray("33") << QByteArray("0") << QByteArray("2") << "Atmosphere Light"
                             << "Bottom color changed";
    QTest::newRow("sl 33,3") << QByteArray("33") << QByteArray("0") << QByteArray("3") << "Atmosphere Light" << "Unknow";
    QTest::newRow("sl 34 v1") << QByteArray("34") << QByteArray("1") << QByteArray("0") << "Atmosphere Light"
                              << "Stop side light";
    QTest::newRow("sl 34 v2") << QByteArray("34") << QByteArray("2") << QByteArray("0") << "Atmosphere Light" << "Unknow";
}

void TestNames::describe()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, value2);
    QFETCH(QByteArray, data);
    QFETCH(QString, typeName);
    QFETCH(QString, valueName);
    KeyFunctionNames::Sources sources;
    sources.keyNames = keyNames();
    const KeyFunctionNames::Texts texts = KeyFunctionNames::describe(record(type, value2, data), sources);
    QCOMPARE(texts.typeName, typeName);
    QCOMPARE(texts.valueName, valueName);
}

void TestNames::toNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << QByteArray("42") << 42;
    QTest::newRow("leading blanks and sign") << QByteArray("  -7x") << -7;
    QTest::newRow("no digits") << QByteArray("abc") << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QTest::newRow("stops at comma") << QByteArray("5,4") << 5;
    QTest::newRow("clamped") << QByteArray("99999999999") << INT_MAX;
}

void TestNames::toNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(int, value);
    QCOMPARE(KeyRecord::toNumber(text), value);
}

// Macro, profile and advanced-key names are read from real store files.
void TestNames::storeNames()
{
    QTemporaryDir dir;
    const QByteArray macroPath = QFile::encodeName(dir.filePath("appMacro.xml"));
    const QByteArray profilePath = QFile::encodeName(dir.filePath("appProfile.xml"));
    const QByteArray seniorPath = QFile::encodeName(dir.filePath("SeniorKeyConfig.xml"));

    KeyFunctionNames::Sources sources;
    sources.macroXmlPath = macroPath.constData();
    sources.profileXmlPath = profilePath.constData();
    sources.seniorKeyXmlPath = seniorPath.constData();

    // Files that do not exist yet: "Unknow", and an empty profile name.
    QCOMPARE(KeyFunctionNames::describe(record("1", "0", "2"), sources).valueName, QStringLiteral("Unknow"));
    QCOMPARE(KeyFunctionNames::describe(record("7", "0", "2"), sources).valueName, QString());
    QCOMPARE(KeyFunctionNames::describe(record("40", "0", "3"), sources).valueName, QStringLiteral("Unknow"));

    QVERIFY(CZeblinXML_CreateXMLFile(macroPath.constData()));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(macroPath.constData(), "10", "Ten"));
    QVERIFY(CZeblinXML_CreateMacroXmlParentNode(macroPath.constData(), "2", "Zw\xc3\xb6lf"));
    QVERIFY(CZeblinXML_CreateXMLFile(profilePath.constData()));
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(profilePath.constData(), "2", "Gaming \xe2\x98\x85", 0));
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(seniorPath.constData()));
    SeniorKeyInfo key;
    std::memset(&key, 0, sizeof key);
    key.id = 3;
    key.type = 1;
    qstrncpy(key.name, "DKS3", sizeof key.name);
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(seniorPath.constData(), 1, key));

    QCOMPARE(KeyFunctionNames::describe(record("1", "0", "2"), sources).valueName, QString::fromUtf8("Zw\xc3\xb6lf"));
    QCOMPARE(KeyFunctionNames::describe(record("1", "0", "10"), sources).valueName, QStringLiteral("Ten"));
    QCOMPARE(KeyFunctionNames::describe(record("1", "0", "1"), sources).valueName, QStringLiteral("Unknow"));
    QCOMPARE(KeyFunctionNames::describe(record("7", "0", "2"), sources).valueName,
             QString::fromUtf8("Gaming \xe2\x98\x85"));
    QCOMPARE(KeyFunctionNames::describe(record("7", "0", "5"), sources).valueName, QString());
    QCOMPARE(KeyFunctionNames::describe(record("40", "0", "3"), sources).typeName, QStringLiteral("Senior Keys"));
    QCOMPARE(KeyFunctionNames::describe(record("40", "0", "3"), sources).valueName, QStringLiteral("DKS3"));
    QCOMPARE(KeyFunctionNames::describe(record("40", "0", "4"), sources).valueName, QStringLiteral("Unknow"));
}

// The data manager keeps the value text of the record it named last.
void TestNames::valueNameFollowsLastRecord()
{
    DDataManager *manager = DDataManager::getInstance();
    QCOMPARE(manager->getKeyFunctionValueName(), QStringLiteral("Unknow"));
    QCOMPARE(manager->getKeyFunctionTypeName(record("3", "0", "2")), QStringLiteral("Multimedia"));
    QCOMPARE(manager->getKeyFunctionTypeName(record("2", "0", "5,4")), QStringLiteral("Key Combination"));
    QCOMPARE(manager->getKeyFunctionValueName(), QStringLiteral("L_CTRL+L_ALT+A"));
    QCOMPARE(manager->getKeyFunctionTypeName(record("15", "0", "2")), QStringLiteral("Default"));
    QCOMPARE(manager->getKeyFunctionValueName(), QStringLiteral("Unknow"));
}

ZEBLIN_TEST_MAIN(TestNames)
#include "tst_names.moc"
