// The key-function pages with a form, on real profile and macro files: restoring a key's
// default (with the profile's macro copies), binding a macro, a text within its limits, a
// program chosen in the file chooser and a profile to switch to.
#include "ZeblinTestMain.h"

#include "DFileChooser.h"
#include "KeyFormFixture.h"
#include "../widgets/WidgetShots.h"
#include "devicePage/keyFunction/pages/DChangProfilePage.h"
#include "devicePage/keyFunction/pages/DKeyWithAppPage.h"
#include "devicePage/keyFunction/pages/DKeyWithTextPage.h"
#include "devicePage/keyFunction/pages/DMacroCmdPage.h"
#include "devicePage/keyFunction/pages/DResetDefaultPage.h"
#include "devicePage/keyFunction/pages/KeyTextLimit.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

using namespace KeyFormTest;

Q_DECLARE_METATYPE(KeyFormTest::Record)

namespace {

constexpr int kKey = 4;
constexpr int kOtherKey = 5;

template<class T>
T *child(QWidget *page, const char *name)
{
    T *w = page->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QString repeat(const QString &unit, int times)
{
    QString s;
    for (int i = 0; i < times; ++i)
        s += unit;
    return s;
}

// Activates a list entry the way a click in the open list does.
void activate(QComboBox *list, int entry)
{
    list->setCurrentIndex(entry);
    emit list->activated(entry);
}

// The text page on the test key, its field holding `before`, the cursor at the end.
QTextEdit *textFieldWith(DKeyWithTextPage &page, const QString &before)
{
    chooseKey(kKey);
    page.loadKeyFunction();
    QTextEdit *editor = child<QTextEdit>(&page, "textEdit_keyText");
    editor->setPlainText(before);
    editor->moveCursor(QTextCursor::End);
    return editor;
}

} // namespace

class TestKeyFormPages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }
    void cleanup()
    {
        DFileChooser::setFileChooser(nullptr);
        DDataManager::getInstance()->clearClickedKey();
    }

    // ---- Default

    void defaultRestores_data()
    {
        QTest::addColumn<Record>("own");
        QTest::addColumn<bool>("otherKeyPlaysMacro2");
        QTest::addColumn<int>("copyEventsAfter");
        QTest::newRow("macro 2 on this key only") << Record {1, 1, 1, "2"} << false << -1;
        QTest::newRow("macro 2 on two keys") << Record {1, 1, 1, "2"} << true << 2;
        QTest::newRow("remap whose data is 2") << Record {0, 1, 1, "2"} << false << 2;
        QTest::newRow("no record") << Record {-1, 0, 0, {}} << false << 2;
    }
    void defaultRestores()
    {
        QFETCH(Record, own);
        QFETCH(bool, otherKeyPlaysMacro2);
        QFETCH(int, copyEventsAfter);
        Files files;
        files.setCopy(2, pressEvents(7));
        if (own.type != -1)
            files.setKey(kKey, own);
        if (otherKeyPlaysMacro2)
            files.setKey(kOtherKey, {1, 1, 1, "2"});
        const QByteArray before = files.bytes();

        DResetDefaultPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        (child<QPushButton>(&page, "pushButton_OK"))->click();

        QCOMPARE(files.key(kKey).type, -1);
        QCOMPARE(files.copyEvents(2), copyEventsAfter);
        QCOMPARE(files.key(kOtherKey).type, otherKeyPlaysMacro2 ? 1 : -1);
        if (own.type == -1)
            QCOMPARE(files.bytes(), before);
        QCOMPARE(s.update.size(), 1);
        QCOMPARE(s.update.first().at(0).toInt(), kKey);
        QCOMPARE(s.success.size(), 1);
        QVERIFY(s.failed.isEmpty());
    }

    void defaultWithoutKey()
    {
        Files files;
        files.setKey(kKey, {5, 1, 1, "-1"});
        DResetDefaultPage page;
        PageSignals s(&page);
        QVERIFY(child<QPushButton>(&page, "pushButton_Cancel")->isHidden());

        page.loadKeyFunction(); // no key chosen
        QCOMPARE(child<QLabel>(&page, "label_KeyChar")->text(), QStringLiteral("NULL"));
        chooseKey(kKey, QStringLiteral("Caps"));
        page.loadKeyFunction();
        QCOMPARE(child<QLabel>(&page, "label_KeyChar")->text(), QStringLiteral("Caps"));
        page.retranslatePage();
        QCOMPARE(child<QLabel>(&page, "label_KeyChar")->text(), QStringLiteral("Caps"));

        page.clearKey(); // the device changed; no new key picked
        QCOMPARE(child<QLabel>(&page, "label_KeyChar")->text(), QStringLiteral("NULL"));
        (child<QPushButton>(&page, "pushButton_OK"))->click();
        QCOMPARE(s.failure(), QStringLiteral("10,0"));
        QVERIFY(s.update.isEmpty() && s.success.isEmpty());
        QCOMPARE(files.key(kKey).type, 5);
    }

    void defaultOnHeavyPressStore()
    {
        Files files;
        QTemporaryDir dir;
        const QByteArray heavy = QFile::encodeName(dir.filePath("appProfile_Magnetic.xml"));
        CZeblinXML_CreateXMLFile(heavy.constData());
        CZeblinXML_CreateProFileXmlParentNode(heavy.constData(), "1", "Profile1", 0);
        CZeblinXML_AddProFileMacroWithKeyInfoItem(heavy.constData(), "1", "4", "A", "5", "1", "1", "-1");
        files.setKey(kKey, {5, 1, 1, "-1"});
        CurrentKeyboard &hallEffect = files.keyboard();
        hallEffect.setHeavyPressPath(heavy);
        hallEffect.setDeviceType(CurrentKeyboard::HallEffectDeviceType);

        DResetDefaultPage page;
        page.setCurrentKeyboard(&hallEffect);
        chooseKey(kKey);
        page.loadKeyFunction();
        QVERIFY(!child<QFrame>(&page, "frame_Top2")->isHidden());
        (child<QRadioButton>(&page, "radioButton_HeavyPress"))->click();
        (child<QPushButton>(&page, "pushButton_OK"))->click();
        KeyOperateInfo info;
        KeyRecord::preset(&info);
        QVERIFY(!CZeblinXML_SelectProFileKeyOperateInfo(heavy.constData(), "1", "4", &info));
        QCOMPARE(files.key(kKey).type, 5); // the light-press record stays

        page.setPressLevelSelectorVisible(true); // hidden for good, whatever the argument
        page.loadKeyFunction();
        QVERIFY(child<QFrame>(&page, "frame_Top2")->isHidden());
    }

    // ---- Macro

    void macroEmptyList()
    {
        Files files;
        DMacroCmdPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        const QByteArray before = files.bytes();
        (child<QRadioButton>(&page, "radioButton_playKeyPressRelStop"))->click();
        QCOMPARE(files.bytes(), before);
        QCOMPARE(s.failure(), QStringLiteral("0,0"));
        QVERIFY(s.success.isEmpty() && s.update.isEmpty());
    }

    // A play type clicked while no macro can be bound says "Please select a macro first"
    // and then shows what the key holds: no play type while it binds no macro, else its own
    // (the clicked one stayed checked, and a macro picked next was bound with it).
    void macroPlayTypeWithoutMacro_data()
    {
        QTest::addColumn<bool>("macrosListed");
        QTest::addColumn<Record>("stored"); // type -1: no record
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QString>("checkedAfter");
        const Record none {-1, 0, 0, ""};
        for (const char *radio : {"radioButton_playOne", "radioButton_playMany", "radioButton_playKeyPressRelStop",
                                  "radioButton_playWhellKeyPress"}) {
            QTest::addRow("empty list, %s", radio) << false << none << radio << "";
            QTest::addRow("none picked, %s", radio) << true << none << radio << "";
        }
        QTest::newRow("bound, macro file gone") << false << Record {1, 1, 3, "7"} << "radioButton_playMany"
                                                << "radioButton_playKeyPressRelStop";
    }
    void macroPlayTypeWithoutMacro()
    {
        QFETCH(bool, macrosListed);
        QFETCH(Record, stored);
        QFETCH(QString, clicked);
        QFETCH(QString, checkedAfter);
        Files files;
        if (macrosListed)
            files.addMacro(3, QStringLiteral("Three"));
        if (stored.type != -1)
            files.setKey(kKey, stored);
        DMacroCmdPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        const QByteArray before = files.bytes();
        child<QRadioButton>(&page, clicked.toLatin1().constData())->click();
        QCOMPARE(s.failure(), QStringLiteral("0,0"));
        QCOMPARE(files.bytes(), before);
        for (QRadioButton *radio : page.findChildren<QRadioButton *>())
            QCOMPARE(radio->isChecked(), radio->objectName() == checkedAfter);
        QVERIFY(!child<QLineEdit>(&page, "lineEdit_playMany")->isEnabled());
        if (macrosListed) {
            activate(child<QComboBox>(&page, "comboBox_Macro"), 0);
            QCOMPARE(files.key(kKey), (Record {1, 1, 1, "3"}));
        }
    }

    // A key that binds no macro shows none chosen and no play type: a play type alone binds
    // nothing and says why; the macro picked is bound with the play type checked, or with
    // "play once" when none is.
    void macroBindsThePickedMacro()
    {
        Files files;
        files.addMacro(3, QStringLiteral("Three"), pressEvents(9, 3));
        files.addMacro(5, QStringLiteral("Five"), pressEvents(10));
        files.setKey(kOtherKey, {2, 1, 1, "3,4"});
        DMacroCmdPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        const QByteArray before = files.bytes();
        page.loadKeyFunction();
        QCOMPARE(files.bytes(), before); // loading never saves
        QComboBox *list = child<QComboBox>(&page, "comboBox_Macro");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemData(1).toString(), QStringLiteral("5"));
        QCOMPARE(list->currentIndex(), -1);
        for (QRadioButton *radio : page.findChildren<QRadioButton *>())
            QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
        QVERIFY(!child<QLineEdit>(&page, "lineEdit_playMany")->isEnabled());

        (child<QRadioButton>(&page, "radioButton_playOne"))->click();
        QCOMPARE(files.bytes(), before);
        QCOMPARE(s.failure(), QStringLiteral("0,0"));
        activate(list, 0);
        QCOMPARE(files.key(kKey), (Record {1, 1, 1, "3"}));
        QCOMPARE(files.copyEvents(3), 6);
        QCOMPARE(s.success.size(), 1);
        QCOMPARE(s.update.first().at(0).toInt(), kKey);

        // Picking the entry that is shown saves again, with the checked mode.
        (child<QRadioButton>(&page, "radioButton_playWhellKeyPress"))->click();
        activate(list, 1);
        QCOMPARE(files.key(kKey), (Record {1, 1, 4, "5"}));
        activate(list, 1);
        QCOMPARE(s.success.size(), 4);

        // A key of another function: the macro picked first plays once.
        chooseKey(kOtherKey, QStringLiteral("B"));
        page.loadKeyFunction();
        QCOMPARE(list->currentIndex(), -1);
        QVERIFY(!child<QRadioButton>(&page, "radioButton_playWhellKeyPress")->isChecked());
        activate(list, 1);
        QCOMPARE(files.key(kOtherKey), (Record {1, 1, 1, "5"}));
        QVERIFY(child<QRadioButton>(&page, "radioButton_playOne")->isChecked());
    }

    void macroCountKeystrokes()
    {
        Files files;
        files.addMacro(3, QStringLiteral("Three"));
        DMacroCmdPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        activate(child<QComboBox>(&page, "comboBox_Macro"), 0);
        QLineEdit *count = child<QLineEdit>(&page, "lineEdit_playMany");
        (child<QRadioButton>(&page, "radioButton_playMany"))->click();
        QVERIFY(count->isEnabled());
        QCOMPARE(files.key(kKey), (Record {1, 1, 2, "3"}));

        count->setFocus();
        count->selectAll();
        QTest::keyClick(count, Qt::Key_Backspace); // "" stores nothing
        QCOMPARE(files.key(kKey), (Record {1, 1, 2, "3"}));
        QTest::keyClick(count, Qt::Key_0); // "0" is not a count yet
        QCOMPARE(files.key(kKey), (Record {1, 1, 2, "3"}));
        count->selectAll();
        QTest::keyClicks(count, "12");
        QCOMPARE(files.key(kKey), (Record {1, 12, 2, "3"}));
        QTest::keyClick(count, Qt::Key_9); // "129"
        QCOMPARE(files.key(kKey), (Record {1, 129, 2, "3"}));
        QTest::keyClick(count, Qt::Key_9); // "1299" is refused by the field
        QCOMPARE(count->text(), QStringLiteral("129"));
        QTest::keyClick(count, Qt::Key_Backspace);
        QTest::keyClick(count, Qt::Key_Backspace);
        QTest::keyClick(count, Qt::Key_Backspace); // "12", "1", then ""
        QCOMPARE(files.key(kKey), (Record {1, 1, 2, "3"}));
        QVERIFY(s.failed.isEmpty());

        // Other modes store 1 whatever the field shows.
        QTest::keyClicks(count, "7");
        (child<QRadioButton>(&page, "radioButton_playKeyPressRelStop"))->click();
        QCOMPARE(files.key(kKey), (Record {1, 1, 3, "3"}));
        QVERIFY(!count->isEnabled());

        // A load shows the stored count of mode 2.
        files.setKey(kKey, {1, 9, 2, "3"});
        page.loadKeyFunction();
        QVERIFY(child<QRadioButton>(&page, "radioButton_playMany")->isChecked());
        QCOMPARE(count->text(), QStringLiteral("9"));
        QVERIFY(count->isEnabled());
    }

    // A count above 255 cannot be typed: the keystroke that would make it is refused, so the
    // field shows what the key stores, and picking the key again shows the same.
    void macroCountAboveTheTop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("count");
        QTest::newRow("256") << "256" << 25;
        QTest::newRow("300") << "300" << 30;
        QTest::newRow("999") << "999" << 99;
        QTest::newRow("255") << "255" << 255;
        QTest::newRow("2555") << "2555" << 255;
    }

    void macroCountAboveTheTop()
    {
        QFETCH(QString, typed);
        QFETCH(int, count);
        Files files;
        files.addMacro(3, QStringLiteral("Three"));
        DMacroCmdPage page;
        chooseKey(kKey);
        page.loadKeyFunction();
        activate(child<QComboBox>(&page, "comboBox_Macro"), 0);
        QLineEdit *edit = child<QLineEdit>(&page, "lineEdit_playMany");
        (child<QRadioButton>(&page, "radioButton_playMany"))->click();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), QString::number(count));
        QCOMPARE(files.key(kKey), (Record {1, count, 2, "3"}));
        page.loadKeyFunction();
        QCOMPARE(edit->text(), QString::number(count));

        // A field emptied and left shows the stored count again.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), QString::number(count));
        QCOMPARE(files.key(kKey), (Record {1, count, 2, "3"}));
    }

    void macroCopies()
    {
        Files files;
        files.addMacro(5, QStringLiteral("Five"), pressEvents(10));
        files.addMacro(6, QStringLiteral("Six"), pressEvents(11));
        DMacroCmdPage page;
        QComboBox *list = child<QComboBox>(&page, "comboBox_Macro");
        chooseKey(kKey);
        page.loadKeyFunction();
        activate(list, 0);
        QCOMPARE(files.copyEvents(5), 2);

        // The macro grows in the macro file; a second key binding it makes no new copy.
        CZeblinXML_AddKeyOrMouseEventItem(files.macroFile(), pressEvents(12), "5");
        chooseKey(kOtherKey, QStringLiteral("B"));
        page.loadKeyFunction();
        activate(list, 0);
        QCOMPARE(files.key(kOtherKey), (Record {1, 1, 1, "5"}));
        QCOMPARE(files.copyEvents(5), 2);

        // Moving a key to macro 6 copies 6 and keeps the copy of 5.
        activate(list, 1);
        QCOMPARE(files.copyEvents(6), 2);
        QCOMPARE(files.copyEvents(5), 2);
        chooseKey(kKey);
        page.loadKeyFunction();
        activate(list, 1);
        QCOMPARE(files.copyEvents(5), 2);
        QCOMPARE(files.copyEvents(6), 2);
    }

    void macroStoredBindings_data()
    {
        QTest::addColumn<Record>("stored");
        QTest::addColumn<int>("shownEntry");
        QTest::addColumn<QString>("checkedRadio");
        QTest::addColumn<Record>("afterModeClick"); // a click on the checked radio
        QTest::newRow("second of two alike names") << Record {1, 1, 3, "7"} << 2 << "radioButton_playKeyPressRelStop"
                                                   << Record {1, 1, 3, "7"};
        QTest::newRow("first of two alike names") << Record {1, 1, 1, "4"} << 1 << "radioButton_playOne"
                                                  << Record {1, 1, 1, "4"};
        QTest::newRow("index not listed") << Record {1, 1, 4, "9"} << -1 << "radioButton_playWhellKeyPress"
                                          << Record {1, 1, 4, "9"};
        QTest::newRow("play mode out of range") << Record {1, 5, 7, "3"} << 0 << "radioButton_playOne"
                                                << Record {1, 1, 1, "3"};
        // No macro bound, none shown: a play type alone binds nothing.
        QTest::newRow("another type") << Record {0, 1, 1, "7"} << -1 << "" << Record {0, 1, 1, "7"};
    }
    void macroStoredBindings()
    {
        QFETCH(Record, stored);
        QFETCH(int, shownEntry);
        QFETCH(QString, checkedRadio);
        QFETCH(Record, afterModeClick);
        Files files;
        files.addMacro(3, QStringLiteral("Three"));
        files.addMacro(4, QStringLiteral("Same"));
        files.addMacro(7, QStringLiteral("Same"));
        files.setKey(kKey, stored);
        DMacroCmdPage page;
        chooseKey(kKey);
        page.loadKeyFunction();
        QCOMPARE(files.key(kKey), stored);
        QCOMPARE(child<QComboBox>(&page, "comboBox_Macro")->currentIndex(), shownEntry);
        for (QRadioButton *radio : page.findChildren<QRadioButton *>())
            QCOMPARE(radio->isChecked(), radio->objectName() == checkedRadio);
        QRadioButton *radio = child<QRadioButton>(&page, checkedRadio.isEmpty() ? "radioButton_playOne"
                                                                                : checkedRadio.toLatin1().constData());
        (radio)->click();
        QCOMPARE(files.key(kKey), afterModeClick);
    }

    // ---- Text

    void textLimits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString a = QStringLiteral("a");
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two units, four bytes
        const QString han = QString::fromUtf8("\xE4\xB8\xAD");      // one unit, three bytes
        QTest::newRow("paste of 300 at 4,900") << repeat(a, 4900) << repeat(QStringLiteral("b"), 300)
                                               << repeat(QStringLiteral("b"), 100);
        QTest::newRow("typing at 5,000") << repeat(a, 5000) << QStringLiteral("x") << QString();
        QTest::newRow("pair over the last unit") << repeat(a, 4999) << clef << QString();
        QTest::newRow("pairs fill the limit") << repeat(a, 4996) << repeat(clef, 3) << repeat(clef, 2);
        QTest::newRow("bytes before units") << repeat(han, 1700) << repeat(han, 10) << repeat(han, 6);
    }
    void textLimits()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Files files;
        DKeyWithTextPage page;
        QTextEdit *editor = textFieldWith(page, before);
        editor->insertPlainText(typed);
        QCOMPARE(page.text(), before + kept);
        QCOMPARE(editor->toPlainText(), before + kept);
        QCOMPARE(editor->textCursor().position(), before.size() + kept.size());
        // Cut in the middle of a text, the part behind the cursor stays.
        editor->setPlainText(before);
        QTextCursor c = editor->textCursor();
        c.setPosition(10);
        editor->setTextCursor(c);
        editor->insertPlainText(typed);
        QCOMPARE(page.text(), before.left(10) + kept + before.mid(10));
        QCOMPARE(editor->textCursor().position(), 10 + kept.size());
    }

    // Typed keys: what the limits would take out at once never reaches the field (it
    // does not change at all); anything else is typed and cut as when inserted.
    void textTypedAtLimits_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("selected"); // units selected before the end
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("changed");
        const QString a = QStringLiteral("a");
        const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
        const QString han = QString::fromUtf8("\xE4\xB8\xAD");
        QTest::newRow("a key at 5,000") << repeat(a, 5000) << 0 << QStringLiteral("x") << repeat(a, 5000) << false;
        QTest::newRow("a pair at 4,999") << repeat(a, 4999) << 0 << clef << repeat(a, 4999) << false;
        QTest::newRow("three bytes at 5,118") << repeat(han, 1706) << 0 << han << repeat(han, 1706) << false;
        QTest::newRow("a key at 4,999") << repeat(a, 4999) << 0 << QStringLiteral("x") << repeat(a, 4999) + "x" << true;
        QTest::newRow("two at 4,999") << repeat(a, 4999) << 0 << QStringLiteral("xy") << repeat(a, 4999) + "x" << true;
        QTest::newRow("over a selection at 5,000") << repeat(a, 5000) << 1 << QStringLiteral("x")
                                                   << repeat(a, 4999) + "x" << true;
    }
    void textTypedAtLimits()
    {
        QFETCH(QString, before);
        QFETCH(int, selected);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(bool, changed);
        Files files;
        DKeyWithTextPage page;
        QTextEdit *editor = textFieldWith(page, before);
        if (selected > 0)
            editor->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
        QSignalSpy edits(editor, &QTextEdit::textChanged);
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, typed, Qt::NoModifier);
        QCOMPARE(editor->toPlainText(), after);
        QCOMPARE(page.text(), after);
        QCOMPARE(!edits.isEmpty(), changed);
    }

    void textCutOnLoadAndStoredWhole()
    {
        Files files;
        DKeyWithTextPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        QTextEdit *editor = child<QTextEdit>(&page, "textEdit_keyText");

        // 5,000 CJK characters stop at 1,706 (5,118 bytes) and read back whole.
        const QString han = QString::fromUtf8("\xE4\xB8\xAD");
        editor->insertPlainText(repeat(han, 5000));
        QCOMPARE(page.text().size(), 1706);
        (child<QPushButton>(&page, "pushButton_OK"))->click();
        QCOMPARE(files.key(kKey), (Record {6, 1, 1, repeat(han, 1706).toUtf8()}));
        QCOMPARE(s.success.size(), 1);
        page.loadKeyFunction();
        QCOMPARE(page.text(), repeat(han, 1706));
        QCOMPARE(editor->textCursor().position(), 1706);

        // A stored text beyond the limits (an imported profile) is cut to them at a character
        // boundary when it is shown; invalid bytes show as replacement characters.
        files.setKey(kKey, {6, 1, 1, QByteArray(5110, 'a') + "\xF0\x9D\x84\x9E" + "\xFF" + "bb"});
        page.loadKeyFunction();
        QCOMPARE(page.text(), QString(5000, QLatin1Char('a')));
        files.setKey(kKey, {6, 1, 1, "x\xFFy"});
        page.loadKeyFunction();
        QCOMPARE(page.text(), QString::fromUtf8("x\xEF\xBF\xBDy"));
        QCOMPARE(s.success.size(), 1); // loading never saves
    }

    void textOkAndCancel()
    {
        Files files;
        files.setKey(kKey, {0, 1, 1, "5"});
        DKeyWithTextPage page;
        PageSignals s(&page);
        QSignalSpy cancel(&page, &DKeyWithTextPage::sigClickedCancel);
        chooseKey(kKey);
        page.loadKeyFunction();
        QVERIFY(page.text().isEmpty()); // a record of another type
        (child<QPushButton>(&page, "pushButton_OK"))->click();
        QCOMPARE(s.failure(), QStringLiteral("6,0"));
        QCOMPARE(files.key(kKey), (Record {0, 1, 1, "5"}));

        QTextEdit *editor = child<QTextEdit>(&page, "textEdit_keyText");
        editor->insertPlainText(QStringLiteral(" \n "));
        (child<QPushButton>(&page, "pushButton_Cancel"))->click();
        QCOMPARE(cancel.size(), 1);
        QCOMPARE(files.key(kKey), (Record {0, 1, 1, "5"}));
        QCOMPARE(page.text(), QStringLiteral(" \n ")); // kept until the next load
        (child<QPushButton>(&page, "pushButton_OK"))->click();
        QCOMPARE(files.key(kKey), (Record {6, 1, 1, " \n "}));
        QCOMPARE(s.success.size(), 1);
    }

    // ---- Launch application

    void launchChooser()
    {
        Files files;
        QTemporaryDir dir;
        const QString program = dir.filePath(QString::fromUtf8("spiel \xC3\xA4"));
        QFile(program).open(QIODevice::WriteOnly);
        QDir().mkpath(dir.filePath("folder"));
        const QString desktop = QDir::home().filePath("Desktop");

        QString answer;
        QStringList asked;
        DFileChooser::setFileChooser([&](QWidget *, const QString &title, const QString &start, const QString &filter) {
            asked << title << start << filter;
            return answer;
        });
        DKeyWithAppPage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        QPushButton *choose = child<QPushButton>(&page, "pushButton_selectAppPath");

        QDir(desktop).removeRecursively();
        (choose)->click(); // cancelled, no desktop folder
        QCOMPARE(asked, (QStringList {QStringLiteral("Select App"), QDir::homePath(), QStringLiteral("App(*)")}));
        answer = dir.filePath("folder");
        (choose)->click();
        answer = dir.filePath("gone");
        (choose)->click();
        QCOMPARE(files.key(kKey).type, -1);
        QVERIFY(s.success.isEmpty() && s.failed.isEmpty());
        QVERIFY(page.shownPath().isEmpty());

        QDir().mkpath(desktop);
        asked.clear();
        answer = program;
        (choose)->click();
        QCOMPARE(asked.value(1), desktop);
        QCOMPARE(files.key(kKey), (Record {8, 1, 1, program.toUtf8()}));
        QCOMPARE(page.shownPath(), program);
        (choose)->click(); // the same file again saves again
        QCOMPARE(s.success.size(), 2);

        page.loadKeyFunction();
        QCOMPARE(page.shownPath(), program);
        files.setKey(kKey, {7, 1, 1, "2"});
        page.loadKeyFunction();
        QVERIFY(page.shownPath().isEmpty());
    }

    // ---- Switch profile

    void switchProfile()
    {
        Files files({QStringLiteral("Work"), QStringLiteral("Game"), QStringLiteral("Game")});
        files.setKey(kKey, {7, 1, 1, "3"});
        DChangProfilePage page;
        PageSignals s(&page);
        chooseKey(kKey);
        const QByteArray before = files.bytes();
        page.loadKeyFunction();
        QComboBox *list = child<QComboBox>(&page, "comboBox_Profile");
        QCOMPARE(list->count(), 3); // the current profile too
        QCOMPARE(list->currentIndex(), 2); // by number, not by the shared name
        list->setCurrentIndex(2);
        QCOMPARE(files.bytes(), before);
        list->setCurrentIndex(0);
        QCOMPARE(files.key(kKey), (Record {7, 1, 1, "1"}));
        QCOMPARE(s.success.size(), 1);
        QCOMPARE(s.update.first().at(0).toInt(), kKey);

        // A target that the file does not hold shows entry 0 and writes nothing.
        files.setKey(kKey, {7, 1, 1, "9"});
        const QByteArray missing = files.bytes();
        page.loadKeyFunction();
        QCOMPARE(list->currentIndex(), 0);
        list->setCurrentIndex(0);
        QCOMPARE(files.bytes(), missing);
        list->setCurrentIndex(1);
        QCOMPARE(files.key(kKey), (Record {7, 1, 1, "2"}));
    }

    void switchProfileWithoutProfiles()
    {
        Files files {QStringList()};
        DChangProfilePage page;
        PageSignals s(&page);
        chooseKey(kKey);
        page.loadKeyFunction();
        QCOMPARE(child<QComboBox>(&page, "comboBox_Profile")->count(), 0);
        QVERIFY(s.success.isEmpty() && s.failed.isEmpty());
    }

    // ---- in the key-assignment tab

    void inTheHost()
    {
        Files files({QStringLiteral("One"), QStringLiteral("Two")});
        files.setKey(kKey, {7, 1, 1, "2"});
        CurrentKeyboard current;
        current.setProfile(files.profile(), 1);
        DCustomKeysPage host;
        host.setCurrentKeyboard(&current);
        QSignalSpy tips(&host, &DCustomKeysPage::sigSomeMessageTip_CustomKeysPage);
        const auto lastTip = [&] { return tips.isEmpty() ? QString() : tips.last().at(0).toString(); };

        // A stored switch-profile key opens its page (its button stays hidden) on its profile.
        chooseKey(kKey);
        QCOMPARE(host.pageCode(), int(KeyPageCode::SwitchProfile));
        QCOMPARE(child<QComboBox>(host.page(KeyPageCode::SwitchProfile), "comboBox_Profile")->currentIndex(), 1);

        // The macro page with no macro to bind says so and stores nothing.
        child<QAbstractButton>(&host, "toolButton_Macro")->click();
        QCOMPARE(host.pageCode(), int(KeyPageCode::Macro));
        child<QRadioButton>(host.page(KeyPageCode::Macro), "radioButton_playOne")->click();
        QCOMPARE(lastTip(), QStringLiteral("Please select a macro first"));
        QVERIFY(!child<QRadioButton>(host.page(KeyPageCode::Macro), "radioButton_playOne")->isChecked());
        QCOMPARE(files.key(kKey), (Record {7, 1, 1, "2"}));

        child<QAbstractButton>(&host, "toolButton_Text")->click();
        child<QPushButton>(host.page(KeyPageCode::Text), "pushButton_OK")->click();
        QCOMPARE(lastTip(), QStringLiteral("Setting failed because the text is empty"));
        child<QPushButton>(host.page(KeyPageCode::Text), "pushButton_Cancel")->click();
        QCOMPARE(host.pageCode(), int(KeyPageCode::Default));
        child<QPushButton>(host.page(KeyPageCode::Default), "pushButton_OK")->click();
        QCOMPARE(lastTip(), QStringLiteral("Operate successful"));
        QCOMPARE(files.key(kKey).type, -1);
    }

    // ---- pictures

    void pictures()
    {
        if (!WidgetShots::enabled())
            QSKIP("ZEBLIN_SHOT_DIR not set");
        Files files({QStringLiteral("Work"), QStringLiteral("Game")});
        files.addMacro(1, QStringLiteral("Reload"));
        files.addMacro(2, QStringLiteral("Combo"));
        files.setKey(kKey, {1, 5, 2, "2"});
        chooseKey(kKey, QStringLiteral("A"));
        CurrentKeyboard &hallEffect = files.keyboard();
        hallEffect.setDeviceType(CurrentKeyboard::HallEffectDeviceType);
        DResetDefaultPage def;
        def.setCurrentKeyboard(&hallEffect);
        DMacroCmdPage macro;
        DKeyWithTextPage text;
        DKeyWithAppPage app;
        DChangProfilePage profile;
        const QList<QPair<KeyFunctionPage *, QString>> pages = {
            {&def, "key_page_default"}, {&macro, "key_page_macro"}, {&text, "key_page_text"},
            {&app, "key_page_launch"}, {&profile, "key_page_switch_profile"}};
        // Each page in a stack container on the host's ground, 590 wide as the host's stack.
        const QString ground = ThemeColourRecord::styleColour(DDataManager::getInstance()->getThemeColors().DeviceRightBgColor);
        std::vector<std::unique_ptr<QWidget>> hosts;
        for (const auto &p : pages) {
            hosts.emplace_back(new QWidget);
            QWidget *host = hosts.back().get();
            host->setObjectName(QStringLiteral("page_Host"));
            host->setAttribute(Qt::WA_StyledBackground);
            host->setStyleSheet(QStringLiteral("#page_Host{background-color: %1;}").arg(ground));
            auto *layout = new QVBoxLayout(host);
            layout->setContentsMargins(3, 3, 3, 3);
            layout->addWidget(p.first);
            host->resize(590, 240);
            host->show();
            p.first->applyTheme();
            p.first->loadKeyFunction();
        }
        child<QTextEdit>(&text, "textEdit_keyText")->setPlainText(QStringLiteral("Good game, well played!"));
        child<QTextEdit>(&app, "textEdit_appPath")->setPlainText(QStringLiteral("/usr/bin/zeblin-keyboard"));
        QTest::qWait(300); // the scroll sheets follow 200 ms after the theme
        for (size_t i = 0; i < hosts.size(); ++i)
            WidgetShots::save(hosts[i].get(), pages[int(i)].second);
        for (const auto &p : pages)
            p.first->setParent(nullptr); // the pages are locals, the hosts go first
    }

    // ---- the limit on its own: a keystroke in a full text

    void limitOfLongTexts()
    {
        const QString full(KeyTextLimit::MaxUnits, QLatin1Char('a'));
        QCOMPARE(KeyTextLimit::overflow(full, 5000).count, 0);
        const KeyTextLimit::Cut cut = KeyTextLimit::overflow(full + QStringLiteral("b"), 5001);
        QCOMPARE(cut.from, 5000);
        QCOMPARE(cut.count, 1);
        // A lone surrogate never counts less than the encoder writes for it.
        QVERIFY(KeyTextLimit::utf8Bytes(QString(QChar(0xD800))) >= QString(QChar(0xD800)).toUtf8().size());
    }
};

ZEBLIN_TEST_MAIN(TestKeyFormPages)
#include "tst_keyformpages.moc"
