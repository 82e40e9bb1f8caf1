// The Disable page (OK stores, Cancel leaves) and the Senior Keys page (the advanced keys
// of the advanced-key file, chosen by id).

#include "KeyPageFixture.h"
#include "ZeblinTestMain.h"

#include "app/keyfunction/KeyFunctionType.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyDisablePage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DSeniorKeysBindingPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/SeniorKeyEntries.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using KeyPageTest::KeyPageFixture;
using KeyPageTest::Stored;

namespace {

QStringList entryTexts(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i) + QLatin1Char('/') + combo->itemData(i).toString();
    return out;
}

void activate(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

} // namespace

class TestBindPages : public QObject
{
    Q_OBJECT
private slots:
    void disableOkReplacesTheFunction();
    void disableCancelStoresNothing();
    void disableForm();
    void seniorKeysInIdOrder();
    void seniorKeyLoadPicksById();
    void seniorKeyActivationStores();
    void seniorKeysMissingFile();
};

void TestBindPages::disableOkReplacesTheFunction()
{
    KeyPageFixture fixture;
    fixture.put(7, KeyFunctionType::Macro, 1, 1, "3");
    fixture.put(8, KeyFunctionType::Remap, 1, 1, "4");
    KeyPageFixture::pick(7, QStringLiteral("D"));
    DKeyDisablePage page;
    page.loadKeyFunction();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(), QStringLiteral("D"));
    QSignalSpy repaint(&page, &KeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy cancel(&page, &KeyFunctionPage::sigClickedCancel);

    QPushButton *ok = page.findChild<QPushButton *>(QStringLiteral("pushButton_OK"));
    QTest::mouseClick(ok, Qt::LeftButton);
    const Stored s = fixture.get(7);
    QCOMPARE(s.type, int(KeyFunctionType::Disable));
    QCOMPARE(s.value1, 1);
    QCOMPARE(s.value2, 1);
    QCOMPARE(s.data, QByteArray("-1"));
    QCOMPARE(fixture.recordCount(), 2); // one record for the key, the other key untouched
    QCOMPARE(fixture.get(8).type, int(KeyFunctionType::Remap));
    QCOMPARE(repaint.size(), 1);
    QCOMPARE(repaint.at(0).at(0).toInt(), 7);
    QCOMPARE(success.size(), 1);
    QCOMPARE(cancel.size(), 0);

    // Again on the disabled key: stored again, told again.
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(success.size(), 2);
    QCOMPARE(fixture.recordCount(), 2);
}

void TestBindPages::disableCancelStoresNothing()
{
    KeyPageFixture fixture;
    fixture.put(7, KeyFunctionType::Macro, 1, 1, "3");
    KeyPageFixture::pick(7, QStringLiteral("D"));
    DKeyDisablePage page;
    page.loadKeyFunction();
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    QSignalSpy cancel(&page, &KeyFunctionPage::sigClickedCancel);
    QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel")), Qt::LeftButton);
    QCOMPARE(cancel.size(), 1);
    QCOMPARE(success.size(), 0);
    QCOMPARE(fixture.get(7).type, int(KeyFunctionType::Macro));
    QCOMPARE(fixture.get(7).data, QByteArray("3"));
}

// The form's sizes, and a language change keeps the key of the last load.
void TestBindPages::disableForm()
{
    KeyPageFixture fixture;
    KeyPageFixture::pick(41, QStringLiteral("Esc"));
    DKeyDisablePage page;
    QCOMPARE(page.size(), QSize(468, 173));
    for (const char *name : {"pushButton_OK", "pushButton_Cancel"}) {
        const QPushButton *b = page.findChild<QPushButton *>(QLatin1String(name));
        QCOMPARE(b->minimumSize(), QSize(82, 30));
        QCOMPARE(b->maximumSize(), QSize(82, 30));
    }
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->maximumWidth(), 180);
    page.loadKeyFunction();
    KeyPageFixture::pick(42, QStringLiteral("Backspace"));
    page.applyTheme();
    page.retranslatePage();
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_KeyChar"))->text(), QStringLiteral("Esc"));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("label_3"))->text(), QStringLiteral("Disable"));
    QCOMPARE(page.findChild<QPushButton *>(QStringLiteral("pushButton_Cancel"))->text(), QStringLiteral("Cancel"));
}

void TestBindPages::seniorKeysInIdOrder()
{
    KeyPageFixture fixture;
    fixture.addSeniorKey(3, "DKS3");
    fixture.addSeniorKey(1, "MT1");
    fixture.addSeniorKey(7, "TGL \xe2\x98\x85");
    KeyPageFixture::pick(4);
    DSeniorKeysBindingPage page;
    QComboBox *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    page.loadKeyFunction();
    QCOMPARE(entryTexts(combo), QStringList({"MT1/1", "DKS3/3", QString::fromUtf8("TGL \xe2\x98\x85/7")}));
    QCOMPARE(combo->currentIndex(), 0);

    // A reload after the list changed shows the new list, once.
    fixture.addSeniorKey(2, "DKS2");
    page.loadKeyFunction();
    QCOMPARE(entryTexts(combo), QStringList({"MT1/1", "DKS2/2", "DKS3/3", QString::fromUtf8("TGL \xe2\x98\x85/7")}));
}

// The bound advanced key is found by the record's id whatever the record's type; two
// advanced keys of one name are told apart by id; an id that no longer exists shows the
// first entry. Loading stores nothing.
void TestBindPages::seniorKeyLoadPicksById()
{
    KeyPageFixture fixture;
    fixture.addSeniorKey(2, "Same");
    fixture.addSeniorKey(5, "Same");
    fixture.addSeniorKey(7, "Seven");
    fixture.addSeniorKey(4, "Four");
    fixture.put(10, KeyFunctionType::SeniorKey, 1, 1, "5");
    fixture.put(11, KeyFunctionType::SeniorKey, 1, 1, "7");
    fixture.put(12, KeyFunctionType::Remap, 1, 1, "4");
    DSeniorKeysBindingPage page;
    QComboBox *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);

    const auto shownId = [&](int key) {
        KeyPageFixture::pick(key);
        page.loadKeyFunction();
        return combo->currentData().toString();
    };
    QCOMPARE(shownId(10), QStringLiteral("5"));
    QCOMPARE(shownId(11), QStringLiteral("7"));
    QCOMPARE(shownId(12), QStringLiteral("4"));
    QCOMPARE(shownId(13), QStringLiteral("2"));

    QVERIFY(CZeblinXML_SeniorKey_DeleteInfoItem(fixture.seniorKeys.constData(), 1, 7));
    QCOMPARE(shownId(11), QStringLiteral("2"));
    QCOMPARE(success.size(), 0);
    QCOMPARE(fixture.get(11).data, QByteArray("7"));
    QCOMPARE(fixture.get(12).type, int(KeyFunctionType::Remap));

    // Re-activating the shown entry of the second "Same" stores its own id.
    KeyPageFixture::pick(10);
    page.loadKeyFunction();
    activate(combo, combo->currentIndex());
    QCOMPARE(fixture.get(10).data, QByteArray("5"));
}

void TestBindPages::seniorKeyActivationStores()
{
    KeyPageFixture fixture;
    fixture.addSeniorKey(3, "DKS3");
    fixture.addSeniorKey(1, "MT1");
    fixture.put(9, KeyFunctionType::Text, 1, 1, "hello");
    KeyPageFixture::pick(9, QStringLiteral("F"));
    DSeniorKeysBindingPage page;
    QComboBox *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    page.loadKeyFunction();
    QSignalSpy repaint(&page, &KeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);

    activate(combo, 0);
    Stored s = fixture.get(9);
    QCOMPARE(s.type, int(KeyFunctionType::SeniorKey));
    QCOMPARE(s.value1, 1);
    QCOMPARE(s.value2, 1);
    QCOMPARE(s.data, QByteArray("1"));
    activate(combo, 1);
    QCOMPARE(fixture.get(9).data, QByteArray("3"));
    activate(combo, 1);
    QCOMPARE(success.size(), 3);
    QCOMPARE(repaint.size(), 3);
    QCOMPARE(repaint.at(2).at(0).toInt(), 9);
    QCOMPARE(fixture.recordCount(), 1);

    // Changing the shown entry by itself stores nothing.
    combo->setCurrentIndex(0);
    QCOMPARE(fixture.get(9).data, QByteArray("3"));
}

// A missing, empty or unreadable advanced-key file: an empty list, nothing to store.
void TestBindPages::seniorKeysMissingFile()
{
    KeyPageFixture fixture;
    fixture.put(9, KeyFunctionType::Text, 1, 1, "hello");
    KeyPageFixture::pick(9);
    DSeniorKeysBindingPage page;
    QComboBox *combo = page.findChild<QComboBox *>(QStringLiteral("comboBox_SeniorKeys"));
    QSignalSpy success(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);

    page.loadKeyFunction(); // the file exists but holds no advanced key
    QCOMPARE(combo->count(), 0);

    const QByteArray garbage = QFile::encodeName(fixture.dir.filePath(QStringLiteral("garbage.xml")));
    QFile file(QFile::decodeName(garbage));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<not a store");
    file.close();
    const QByteArray missing = QFile::encodeName(fixture.dir.filePath(QStringLiteral("missing.xml")));
    for (const QByteArray &path : {missing, garbage}) {
        DDataManager::getInstance()->setSeniorKeyXmlPath(path.constData());
        page.loadKeyFunction();
        QCOMPARE(combo->count(), 0);
        QCOMPARE(combo->currentIndex(), -1);
        emit combo->activated(-1);
        QVERIFY(SeniorKeyEntries::read(path.constData()).isEmpty());
    }
    QCOMPARE(success.size(), 0);
    QCOMPARE(fixture.get(9).type, int(KeyFunctionType::Text));
}

ZEBLIN_TEST_MAIN(TestBindPages)
#include "tst_bindpages.moc"
