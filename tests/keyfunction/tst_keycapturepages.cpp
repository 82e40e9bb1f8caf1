// The on-screen keyboard (its table and the two key maps, marking in combination mode) and
// the remap and key combination pages: what each pick stores, what a load shows, the
// pop-up and the press-level selector.

#include <QLineEdit>
#include <QMetaEnum>
#include <QStyleOptionFrame>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QtTest>

#include "app/hooks/WindowsHookInterface.h"
#include "DDataManager.h"
#include "DrawnContrast.h"
#include "QtLinguist.h"
#include "ZeblinTestMain.h"
#include "KeyProfileFiles.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/ArrowWidget.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DChangeKeyPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyCombinationPage.h"
#include "ui/mainwidget/devicePage/keyFunction/pages/KeyCombination.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"
#include "app/keys/KeyTables.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

namespace {

struct Stored
{
    bool present = false;
    int type = -1;
    int value1 = -1;
    int value2 = -1;
    QString data;
};

Stored stored(const KeyFunctionStore &store, int keyDec)
{
    KeyOperateInfo info;
    Stored s;
    s.present = store.read(keyDec, &info, true);
    if (s.present) {
        s.type = KeyRecord::type(info);
        s.value1 = KeyRecord::value1(info);
        s.value2 = KeyRecord::value2(info);
        s.data = KeyRecord::dataText(info);
    }
    return s;
}

} // namespace

class KeyCapturePagesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keyTable();
    void badTables_data();
    void badTables();
    void marking();
    void captionsFitTheirKeys();
    void captionsRead_data();
    void captionsRead();
    void remapPicks();
    void remapLoad();
    void typedKeyAlreadyUp();
    void combinationSequences_data();
    void combinationSequences();
    void combinationLoad_data();
    void combinationLoad();
    void combinationPartialEntry();
    void heavyPressSelector();
    void promptsFitInEveryLanguage_data();
    void promptsFitInEveryLanguage();

private:
    void pick(int keyDec, const QString &caption) { DDataManager::getInstance()->setClickedKey(keyDec, caption); }
    ZeblinTest::KeyProfileFiles m_files;
    const QByteArray &m_profile = m_files.profile;
    const QByteArray &m_heavy = m_files.heavy;
};

void KeyCapturePagesTest::initTestCase()
{
    m_files.create();
}

void KeyCapturePagesTest::init()
{
    for (const QByteArray &path : {m_profile, m_heavy})
        KeyFunctionStore(path.constData(), 1).remove(4, QString());
    pick(4, QStringLiteral("A"));
}

void KeyCapturePagesTest::keyTable()
{
    // The program's key tables, before any on-screen keyboard was built.
    const QMap<int, QString> names = KeyTables::current().names();
    const QMap<int, int> virtualKeys = KeyTables::current().virtualKeys();
    DSoftKeyboardPage keyboard;
    QCOMPARE(keyboard.size(), QSize(1000, 245));
    keyboard.loadKeyboard(QStringLiteral("ZK87"));
    QCOMPARE(keyboard.buttonCount(), 112);
    QCOMPARE(names.size(), 112);
    QCOMPARE(virtualKeys.size(), 112);
    QCOMPARE(virtualKeys.value(999), 40);
    QCOMPARE(virtualKeys.value(998), 88);
    QCOMPARE(virtualKeys.value(-1), -10);
    QCOMPARE(virtualKeys.value(65), 4);
    QCOMPARE(virtualKeys.value(103), 95);
    QCOMPARE(virtualKeys.value(36), 74);
    const struct { int code; const char *caption; } captions[] = {
        {-10, "Fn"}, {49, "\\|"}, {52, "' \""}, {144, "Korean/English"}, {145, "Chinese"}, {137, "Yen"},
        {100, "<>|"}, {135, "Ro"}, {139, "Muhen"}, {138, "Henkan"}, {136, "Kana"}, {53, "`~"}, {51, "; :"},
        {40, "Enter"}, {88, "Ent"}, {44, "Space"}, {4, "A"},
    };
    for (const auto &c : captions)
        QCOMPARE(names.value(c.code), QString::fromUtf8(c.caption));
    // every key shows its name, none a placeholder number
    const QRegularExpression placeholder(QStringLiteral("^K[0-9]+$"));
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QVERIFY2(!placeholder.match(it.value()).hasMatch(), qPrintable(it.value()));
        if (SoftKeyboardButCustom *button = keyboard.button(it.key()))
            QVERIFY2(!placeholder.match(button->text()).hasMatch(), qPrintable(button->text()));
    }
    QVERIFY(!names.contains(401));
    QVERIFY(!names.contains(502));
    QVERIFY(!keyboard.button(401));
    // a key's place and size come from the table
    QCOMPARE(keyboard.button(87)->geometry(), QRect(951, 89, 30, 73));
    QCOMPARE(keyboard.button(43)->geometry(), QRect(19, 89, 52, 33));

    // a second load replaces the first load's buttons
    SoftKeyboardButCustom *first = keyboard.button(4);
    QPointer<SoftKeyboardButCustom> old(first);
    keyboard.loadKeyboard(QStringLiteral("ZK87"));
    QVERIFY(keyboard.button(4) != first);
    QTRY_VERIFY(old.isNull());
    QCOMPARE(keyboard.findChildren<SoftKeyboardButCustom *>().size(), 112);
    // no national table is shipped: nothing loads it
    QVERIFY(!QFile::exists(SoftKeyTables::resourcePath(91)));
}

void KeyCapturePagesTest::badTables_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("keys");
    QTest::newRow("not JSON") << QByteArray("{\"EveryKeyInfo_Row01\": [") << false << 0;
    QTest::newRow("array root") << QByteArray("[1, 2]") << false << 0;
    QTest::newRow("no rows") << QByteArray("{}") << true << 0;
    QTest::newRow("member missing is skipped")
        << QByteArray("{\"EveryKeyInfo_Row02\": [{\"PosX\": 1, \"PosY\": 1, \"Width\": 30, \"Height\": 33, \"Dec\": 4, "
                      "\"Character\": \"A\"}, {\"PosX\": 1, \"PosY\": 1, \"Width\": 30, \"Height\": 33, \"Dec\": 5, "
                      "\"qtDec\": 66, \"Character\": \"B\"}]}")
        << true << 1;
}

void KeyCapturePagesTest::badTables()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, parsed);
    QFETCH(int, keys);
    SoftKeyTable table;
    QCOMPARE(SoftKeyTables::parse(text, &table), parsed);
    QCOMPARE(table.keys.size(), keys);
    if (parsed)
        QCOMPARE(table.keyNames.value(-10), QStringLiteral("Fn"));
}

void KeyCapturePagesTest::marking()
{
    DSoftKeyboardPage keyboard;
    keyboard.loadKeyboard(QStringLiteral("ZK87"));
    QSignalSpy clicks(&keyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked);
    keyboard.setKeyboardMode(DSoftKeyboardPage::RemapMode);
    keyboard.setCombinationActive(true);
    keyboard.button(224)->click();
    QVERIFY(keyboard.markedKeys().isEmpty()); // remap mode marks nothing

    keyboard.setKeyboardMode(DSoftKeyboardPage::CombinationMode);
    for (int code : {224, 225, 226})
        keyboard.button(code)->click();
    QCOMPARE(clicks.count(), 4);
    QCOMPARE(clicks.last().at(0).toInt(), 226);
    QCOMPARE(clicks.last().at(1).toString(), QStringLiteral("Alt"));
    QCOMPARE(keyboard.markedKeys(), (QList<SoftKeyboardButCustom *>{keyboard.button(224), keyboard.button(225)}));
    keyboard.button(4)->click(); // ordinary keys are always marked
    QCOMPARE(keyboard.markedKeys().size(), 3);
    keyboard.unmarkKey(4);       // already in the list: nothing
    keyboard.unmarkKey(999);     // no such button: nothing
    keyboard.unmarkKey(5);
    QCOMPARE(keyboard.markedKeys().size(), 4);
    keyboard.clearSelection();
    QVERIFY(keyboard.markedKeys().isEmpty());
    keyboard.setCombinationActive(false);
    keyboard.button(4)->click();
    QVERIFY(keyboard.markedKeys().isEmpty());
}

// Every key shows its whole caption inside the key (long ones wrapped or smaller), also in the
// selected look and after a theme change.
void KeyCapturePagesTest::captionsFitTheirKeys()
{
    DSoftKeyboardPage keyboard;
    keyboard.loadKeyboard(QStringLiteral("ZK87"));
    QCOMPARE(keyboard.button(144)->text().remove(QLatin1Char('\n')), QStringLiteral("Korean/English"));
    QCOMPARE(keyboard.button(145)->text(), QStringLiteral("Chinese"));
    for (int status : {1, 0}) {
        keyboard.applyTheme();
        for (SoftKeyboardButCustom *key : keyboard.findChildren<SoftKeyboardButCustom *>()) {
            key->setKeyStatus(status);
            key->ensurePolished();
            const QRect room = key->rect();
            const QRect needed = QFontMetrics(key->font()).boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic,
                                                                       key->text());
            QVERIFY2(room.contains(needed), qPrintable(QStringLiteral("%1 (%2 pt): %3 x %4 in %5 x %6")
                                                             .arg(key->text())
                                                             .arg(key->font().pointSizeF())
                                                             .arg(needed.width())
                                                             .arg(needed.height())
                                                             .arg(room.width())
                                                             .arg(room.height())));
        }
    }
}

void KeyCapturePagesTest::captionsRead_data()
{
    QTest::addColumn<int>("theme");
    int index = 0;
    for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
        QTest::newRow(theme) << index++;
}

// In every theme the keys' captions read at 4.5:1 on their keys as drawn, small ones (F1, a
// letter) and long ones (Backspace, PrtSc) alike.
void KeyCapturePagesTest::captionsRead()
{
    QFETCH(int, theme);
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(theme);
    const auto restore = qScopeGuard([data] { data->loadTheme(0); });
    DSoftKeyboardPage keyboard;
    keyboard.loadKeyboard(QStringLiteral("ZK87"));
    keyboard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyboard));
    const QImage picture = keyboard.grab().toImage();
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty() && QDir().mkpath(dir))
        picture.save(QStringLiteral("%1/on-screen-keyboard_%2.png").arg(dir, QTest::currentDataTag()));
    QStringList weak;
    for (int code : {41, 58, 4, 42, 70, 224}) { // Esc, F1, A, Backspace, PrtSc, Ctrl
        SoftKeyboardButCustom *key = keyboard.button(code);
        QVERIFY(key);
        QRgb background = 0;
        const double drawn = drawnContrast(picture.copy(QRect(key->mapTo(&keyboard, QPoint()), key->size())), &background);
        if (drawn < 4.5)
            weak << QStringLiteral("%1: %2 on %3").arg(key->text()).arg(drawn, 0, 'f', 2).arg(QColor(background).name());
    }
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QStringLiteral(" | "))));
}

void KeyCapturePagesTest::remapPicks()
{
    DChangeKeyPage page;
    page.loadKeyFunction();
    QSignalSpy update(&page, &KeyFunctionPage::sigShoudUpdateKeyboard);
    QSignalSpy ok(&page, &KeyFunctionPage::sigCustomKeyInfoSaveSuccessful);
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();

    // Fn on the on-screen keyboard, then the same key twice: each pick is stored
    page.keyboardTool()->keyboard()->button(-10)->click();
    Stored s = stored(store, 4);
    QVERIFY(s.present);
    QCOMPARE(s.type, 0);
    QCOMPARE(s.value1, 1);
    QCOMPARE(s.value2, 1);
    QCOMPARE(s.data, QStringLiteral("-10"));
    QCOMPARE(page.field()->text(), QStringLiteral("Fn"));
    page.applyCapturedKey(40);
    page.applyCapturedKey(40);
    QCOMPARE(stored(store, 4).data, QStringLiteral("40"));
    QCOMPARE(update.count(), 3);
    QCOMPARE(ok.count(), 3);
    QCOMPARE(page.field()->text(), QStringLiteral("Enter"));
    QCOMPARE(page.field()->maxLength(), 5);

    // a key the table lacks is ignored
    page.applyCapturedKey(401);
    QCOMPARE(update.count(), 3);
    QCOMPARE(stored(store, 4).data, QStringLiteral("40"));
}

// A typed key handed on when every key is up again (its release came first, on a busy machine):
// the capture ends there, the on-screen keyboard closes; a pick on it leaves it open.
void KeyCapturePagesTest::typedKeyAlreadyUp()
{
    DChangeKeyPage page;
    page.loadKeyFunction();
    page.show();
    QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
    page.arm(Qt::TabFocusReason);
    QVERIFY(page.isArmed() && page.popup()->isPopupShown());
    page.keyboardTool()->keyboard()->button(-10)->click();
    QVERIFY(!page.isArmed() && page.popup()->isPopupShown());
    page.arm(Qt::TabFocusReason);
    page.takeTypedKey(40);
    QCOMPARE(page.field()->text(), QStringLiteral("Enter"));
    QVERIFY(!page.isArmed());
    QVERIFY(!page.popup()->isPopupShown());
}

void KeyCapturePagesTest::remapLoad()
{
    DChangeKeyPage page;
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();
    store.write(4, QStringLiteral("A"), KeyFunctionType::Remap, 1, 1, "5");
    page.loadKeyFunction();
    QCOMPARE(page.field()->text(), QStringLiteral("B"));
    QVERIFY(page.isRecordFound());

    // a short name, then a long one: the field holds it whole
    store.write(4, QStringLiteral("A"), KeyFunctionType::Remap, 1, 1, "40");
    page.loadKeyFunction();
    QCOMPARE(page.field()->text(), QStringLiteral("Enter"));

    // a target without a name: empty field, yet a record
    store.write(4, QStringLiteral("A"), KeyFunctionType::Remap, 1, 1, "777");
    page.loadKeyFunction();
    QVERIFY(page.field()->text().isEmpty());
    QVERIFY(page.isRecordFound());

    // another type: empty field; the first pick replaces it
    store.write(4, QStringLiteral("A"), KeyFunctionType::Text, 0, 0, "hello");
    page.loadKeyFunction();
    QVERIFY(page.field()->text().isEmpty());
    QVERIFY(!page.isRecordFound());
    page.applyCapturedKey(6);
    QCOMPARE(stored(store, 4).type, 0);
    QCOMPARE(stored(store, 4).data, QStringLiteral("6"));
}

void KeyCapturePagesTest::combinationSequences_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("data");     // stored data; empty: nothing stored
    QTest::addColumn<QString>("entered");  // the field after the keys
    QTest::addColumn<QString>("loaded");   // the field after a load
    QTest::newRow("Ctrl A") << QList<int>{224, 4} << "1,4" << "L_CTRL+A" << "L_CTRL+A";
    QTest::newRow("Ctrl Shift A") << QList<int>{224, 225, 4} << "3,4" << "L_CTRL+L_SHIFT+A" << "L_CTRL+L_SHIFT+A";
    QTest::newRow("R-Alt L-Shift F1") << QList<int>{230, 225, 58} << "66,58" << "R_ALT+L_SHIFT+F1"
                                      << "L_SHIFT+R_ALT+F1";
    QTest::newRow("third modifier dropped") << QList<int>{224, 225, 226, 4} << "3,4" << "L_CTRL+L_SHIFT+A"
                                            << "L_CTRL+L_SHIFT+A";
    QTest::newRow("Ctrl twice") << QList<int>{224, 224, 4} << "1,4" << "L_CTRL+A" << "L_CTRL+A";
    QTest::newRow("A alone") << QList<int>{4} << "" << "" << "";
    QTest::newRow("A after a combination") << QList<int>{224, 5, 4} << "1,5" << "L_CTRL+B" << "L_CTRL+B";
    QTest::newRow("key without a name") << QList<int>{224, 401} << "" << "L_CTRL" << "";
    QTest::newRow("Fn as the key") << QList<int>{231, -10} << "128,-10" << "R_WIN+Fn" << "R_WIN+Fn";
}

void KeyCapturePagesTest::combinationSequences()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, data);
    QFETCH(QString, entered);
    QFETCH(QString, loaded);
    DKeyCombinationPage page;
    page.loadKeyFunction();
    QSignalSpy update(&page, &KeyFunctionPage::sigShoudUpdateKeyboard);
    for (int key : keys)
        page.applyCapturedKey(key);
    QCOMPARE(page.field()->text(), entered);
    const Stored s = stored(KeyFunctionStore::currentLayer(), 4);
    QCOMPARE(s.present, !data.isEmpty());
    QCOMPARE(update.count(), data.isEmpty() ? 0 : 1);
    if (s.present) {
        QCOMPARE(s.type, 2);
        QCOMPARE(s.value1, 1);
        QCOMPARE(s.value2, 1);
        QCOMPARE(s.data, data);
    }
    page.loadKeyFunction();
    QCOMPARE(page.field()->text(), loaded);
}

void KeyCapturePagesTest::combinationLoad_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("shown");
    QTest::newRow("5,4") << "5,4" << "L_CTRL+L_ALT+A";
    QTest::newRow("no comma: mask alone") << "3" << "L_CTRL+L_SHIFT";
    QTest::newRow("mask above 255: low bits") << "257,4" << "L_CTRL+A";
    QTest::newRow("unknown key") << "1,777" << "L_CTRL";
}

void KeyCapturePagesTest::combinationLoad()
{
    QFETCH(QString, data);
    QFETCH(QString, shown);
    KeyFunctionStore::currentLayer().write(4, QStringLiteral("A"), KeyFunctionType::Combination, 1, 1, data.toUtf8());
    DKeyCombinationPage page;
    page.loadKeyFunction();
    QCOMPARE(page.field()->text(), shown);
    QVERIFY(page.isRecordFound());
}

void KeyCapturePagesTest::combinationPartialEntry()
{
    DKeyCombinationPage page;
    page.show();
    page.loadKeyFunction();
    DSoftKeyboardPage *keyboard = page.keyboardTool()->keyboard();
    // focus alone arms nothing; a click arms the field, opens the pop-up, and marks clicked
    // keys while it is open
    QSignalSpy hook(&page, &KeyFunctionPage::sigMesgStartOrStopHook);
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(page.field(), &focusIn);
    QVERIFY(!page.popup()->isPopupShown());
    QCOMPARE(hook.count(), 0);
    QTest::mouseClick(page.field(), Qt::LeftButton);
    QVERIFY(page.popup()->isPopupShown());
    QVERIFY(page.isArmed());
    QCOMPARE(hook.count(), 1);
    QCOMPARE(hook.last().at(0).toBool(), true);
    QTest::mouseClick(page.field(), Qt::LeftButton);
    QCOMPARE(hook.count(), 1); // a second click while armed sends nothing
    keyboard->button(224)->click();
    QCOMPARE(keyboard->markedKeys().size(), 1);

    // closing keeps the partial combination; reopening continues it
    page.onArrowWidgetHide();
    QCOMPARE(hook.last().at(0).toBool(), false);
    QVERIFY(!page.popup()->isPopupShown());
    QVERIFY(!keyboard->isCombinationActive());
    page.applyCapturedKey(4);
    QCOMPARE(stored(KeyFunctionStore::currentLayer(), 4).data, QStringLiteral("1,4"));
    QVERIFY(keyboard->markedKeys().isEmpty());

    // a load drops a partial combination without storing it
    page.applyCapturedKey(225);
    page.loadKeyFunction();
    page.applyCapturedKey(5);
    QCOMPARE(stored(KeyFunctionStore::currentLayer(), 4).data, QStringLiteral("1,4"));
}

void KeyCapturePagesTest::heavyPressSelector()
{
    CurrentKeyboard hallEffect;
    hallEffect.setDeviceType(CurrentKeyboard::HallEffectDeviceType);
    hallEffect.setProfile(m_files.profile, 1);
    hallEffect.setHeavyPressPath(m_heavy);
    const KeyFunctionStore heavy = KeyFunctionStore::heavyPress();
    heavy.write(4, QStringLiteral("A"), KeyFunctionType::Remap, 1, 1, "5");
    DChangeKeyPage page;
    page.setCurrentKeyboard(&hallEffect);
    page.show();
    page.loadKeyFunction();
    // no light-press record: the heavy-press one is shown and the next pick goes there
    auto *selector = page.findChild<QWidget *>(QStringLiteral("frame_Top2"));
    QVERIFY(selector->isVisible());
    QCOMPARE(page.field()->text(), QStringLiteral("B"));
    page.applyCapturedKey(6);
    QCOMPARE(stored(heavy, 4).data, QStringLiteral("6"));
    QVERIFY(!stored(KeyFunctionStore::currentLayer(), 4).present);

    // once a device is selected the selector stays hidden: light press only
    page.setPressLevelSelectorVisible(true);
    page.loadKeyFunction();
    QVERIFY(!selector->isVisible());
    QVERIFY(page.field()->text().isEmpty());
    page.applyCapturedKey(7);
    QCOMPARE(stored(KeyFunctionStore::currentLayer(), 4).data, QStringLiteral("7"));
    heavy.remove(4, QString());
}

void KeyCapturePagesTest::promptsFitInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language)
        QTest::newRow(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language)) << language;
}

// The prompt of the remap and key combination fields is shown whole in every language, in the
// theme's font: the field's text area is as wide as the prompt.
void KeyCapturePagesTest::promptsFitInEveryLanguage()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    DChangeKeyPage remap;
    DKeyCombinationPage combination;
    for (KeyCapturePage *page : {static_cast<KeyCapturePage *>(&remap), static_cast<KeyCapturePage *>(&combination)}) {
        page->applyTheme();
        page->retranslatePage();
        page->resize(600, 300);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QLineEdit *field = page->field();
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect text = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field)
                               .marginsRemoved(field->textMargins());
        const int needed = field->fontMetrics().horizontalAdvance(field->placeholderText());
        QVERIFY2(needed <= text.width() - 4, qPrintable(QStringLiteral("%1: %2 px in %3 px")
                                                           .arg(field->placeholderText()).arg(needed).arg(text.width() - 4)));
        page->hide();
    }
}

ZEBLIN_TEST_MAIN(KeyCapturePagesTest)
#include "tst_keycapturepages.moc"
