// A window the user opens takes the keyboard: on a real display, where the system says
// which window is active, each window has the focus inside it once it is shown, so the
// keyboard alone can go on in it (Tab, Escape) without a click first. And the tasks of a
// user with a keyboard alone, typed through the X server as a keyboard types, each checked
// where it lands (the profile, the macro file, what the emulated keyboard received): the
// focus is never lost and the frame is drawn on the focused control after every key.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DMainWidget.h"
#include "WindowSession.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"
#include "devicePage/DDevicePage.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "devicePage/keyFunction/KeyFunctionPage.h"
#include "devicePage/keyboardView/KeyboardViewKeys.h"
#include "devicePage/lightDeal/DLightsConfigPage.h"
#include "devicePage/lightDeal/SVColorArea.h"
#include "devicePage/trigger/DSensitivityShowWidget.h"
#include "devicePage/trigger/DTriggerSettingPage.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"
#include "FocusFrame.h"
#include "app/widgets/MenuItemLabel.h"
#include "QtLinguist.h"
#include "devicePage/keyboardView/keyboardButCustom.h"
#include "sdk/ZeblinSdkXml.h"
#include "sliderCustomWidget.h"
#include "tests/device/DeviceTestSupport.h"
#include "zeblinsdk/emulator/HallEffectKeyboard.h"
#include "zeblinsdk/emulator/OnboardMemory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

#include <functional>

namespace {

struct Opening
{
    const char *what;
    const char *model;
    // Does what the user does to open it; a window that runs its own loop opens later.
    std::function<void(DMainWidget *)> open;
    std::function<QWidget *(DMainWidget *)> window;
};

QAbstractButton *button(QWidget *in, const char *name)
{
    auto *found = in ? in->findChild<QAbstractButton *>(name) : nullptr;
    if (!found)
        qWarning() << "no button" << name;
    return found;
}

void clickLater(QAbstractButton *target)
{
    if (target)
        QTimer::singleShot(0, target, &QAbstractButton::click);
}

const QList<Opening> &openings()
{
    static const QList<Opening> table = {
        {"settings", "ZK87", [](DMainWidget *w) { button(w, "pushButton_Setting")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DSettingsDia *>(); }},
        {"macro editor", "ZK87", [](DMainWidget *w) { button(w, "toolButton_MacroDialog")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DMacroPage *>(); }},
        {"advanced-key editor", "ZM68HE", [](DMainWidget *w) { button(w, "toolButton_SeniorKey")->click(); },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DSeniorKeysPage *>(); }},
        // The check at start finds a newer image for the ZK87 in the store.
        {"update window", "ZK87", [](DMainWidget *w) { QVERIFY(w->checkFirmwareUpgrades(false)); },
         [](DMainWidget *w) -> QWidget * { return w->updateFirmwareDia(); }},
        {"reset question", "ZK87", [](DMainWidget *w) { clickLater(button(w, "pushButton_Reset")); },
         [](DMainWidget *) -> QWidget * { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }},
        {"firmware information", "ZK87",
         [](DMainWidget *w) {
             button(w, "pushButton_Setting")->click();
             QWidget *settings = w->findChild<DSettingsDia *>();
             QWidget *logo = settings ? settings->findChild<QWidget *>("frame_LogoSet") : nullptr;
             QVERIFY(logo);
             QTimer::singleShot(0, logo, [logo] { QTest::mouseDClick(logo, Qt::LeftButton); });
         },
         [](DMainWidget *w) -> QWidget * { return w->findChild<DFirwareInfoShow *>(); }},
    };
    return table;
}

} // namespace

#include "XTypist.h" // last: Xlib's macros

namespace {

using ZeblinTest::focusOn;
using ZeblinTest::named;
using ZeblinTest::Typist;

// The key action the keyboard holds for a key of its Default layer, as hex bytes.
QByteArray onboardAction(const ZeblinTest::WindowSession &session, int keyDec)
{
    const QList<keyboardButCustom *> buttons = KeyboardViewKeys::instance()->getKeyButtonList();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons.at(i) && buttons.at(i)->getKeyDec() == keyDec)
            return ZeblinEmu::onboardLayerCodes(*session.kb, 0).mid(4 * i, 3).toHex(' ');
    }
    return QByteArray();
}

} // namespace

class TestWindowFocus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
    }

    void openedWindowHasTheFocus_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < openings().size(); ++i)
            QTest::newRow(openings().at(i).what) << i;
    }
    void openedWindowHasTheFocus()
    {
        QFETCH(int, row);
        const Opening &opening = openings().at(row);
        ZeblinTest::WindowSession session(opening.model, ZeblinTest::serialOfTest(opening.model));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1280, 760);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        // Looked at while it is open, also from inside the loop of a window that has one:
        // what is active and where the focus is, then closed.
        QPointer<QWidget> opened;
        QString outcome;
        QTimer watch;
        watch.setInterval(50);
        QElapsedTimer since;
        const qint64 GiveUpMs = 2 * ZEBLIN_TRY_TIMEOUT_MS;
        connect(&watch, &QTimer::timeout, this, [&] {
            QWidget *window = opened ? opened.data() : opening.window(w);
            if (!window || !window->isVisible())
                return;
            if (!opened) {
                opened = window;
                since.start();
            }
            QWidget *focus = QApplication::focusWidget();
            const bool inside = QApplication::activeWindow() == window && focus && focus->window() == window;
            // Not a speed bound: how long the watch waits before it reports where the focus
            // went instead and closes the window, so that a failure cannot hang the test.
            if (!inside && since.elapsed() < GiveUpMs)
                return;
            outcome = inside ? QStringLiteral("inside")
                             : QStringLiteral("active %1, focus %2 in %3")
                                   .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : "none",
                                        focus ? focus->objectName() : "none",
                                        focus ? focus->window()->objectName() : "none");
            watch.stop();
            if (auto *dialog = qobject_cast<QDialog *>(window))
                dialog->reject(); // a question without an escape button ignores a close
            else
                window->close();
        });
        watch.start();
        opening.open(w);
        QTRY_VERIFY_WITH_TIMEOUT(!outcome.isEmpty(), 2 * GiveUpMs);
        QCOMPARE(outcome, QStringLiteral("inside"));
        QTRY_VERIFY(!opened || !opened->isVisible());
    }

    // From a fresh start with the keyboard alone: pick a keyboard and a key, give the key a
    // shortcut and download it, create and rename a profile from the profile menu, change the
    // light mode, the brightness and the colour, record a macro of A and B and leave the
    // editor, open and close the settings.
    // In a language written from right to left the arrows go the other way.
    void keyboardAloneFromTheStart_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void keyboardAloneFromTheStart()
    {
        QFETCH(int, language);
        XTestInjector x;
        QVERIFY(x.isValid());
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        DDevicePage *page = session.page;
        QtLinguist linguist;
        const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        QVERIFY(session.showInLanguage(linguist, language));
        QVERIFY(session.showActive());
        Typist t(x);
#define PRESS(...) QVERIFY2(t.press(__VA_ARGS__), qPrintable(t.failure()))
#define TAB_TO(wanted) QVERIFY2(t.tabTo(wanted), qPrintable(t.failure()))

        PRESS(XK_Tab);
        // A keyboard of the list, then a key of the picture: it becomes the key being assigned.
        TAB_TO(named("scrollArea_2"));
        PRESS(XK_Down);
        TAB_TO([](QWidget *f) { return qobject_cast<keyboardButCustom *>(f) && f->width() > 0; });
        auto *key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        PRESS(XK_Tab); // a key that can be remapped
        key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        QVERIFY(key);
        PRESS(XK_space);
        QTRY_COMPARE(page->findChild<QLabel *>("label_KeyChar")->text(), key->getKeyCharacter());

        // A shortcut for it: the Shortcuts page, Copy among its choices (the arrows go through
        // them from the one Tab enters on), stored, then downloaded to the keyboard.
        DCustomKeysPage *keys = page->customKeysPage();
        auto *functions = keys->findChild<QAbstractButton *>("toolButton_Shortcuts")->group();
        TAB_TO([&](QWidget *f) { return functions->buttons().contains(qobject_cast<QAbstractButton *>(f)); });
        QVERIFY2(t.arrowTo("toolButton_Shortcuts"), qPrintable(t.failure()));
        PRESS(XK_space);
        QTRY_COMPARE(keys->pageCode(), int(KeyPageCode::Shortcuts));
        KeyFunctionPage *shortcuts = keys->page(KeyPageCode::Shortcuts);
        TAB_TO([&](QWidget *f) { return qobject_cast<QRadioButton *>(f) && shortcuts->isAncestorOf(f); });
        QVERIFY2(t.arrowTo("radioButton_Copy"), qPrintable(t.failure()));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("radioButton_Copy"));
        PRESS(XK_space);
        QTRY_VERIFY(qobject_cast<QRadioButton *>(QApplication::focusWidget())->isChecked());
        const auto stored = [&](int keyDec) {
            KeyOperateInfo info;
            KeyRecord::preset(&info);
            if (!KeyFunctionStore(session.path().constData(), session.page->getProfileIndex()).read(keyDec, &info, true))
                return QString();
            return QStringLiteral("%1 %2").arg(KeyRecord::type(info)).arg(QString::fromLatin1(KeyRecord::text(info.data)));
        };
        QTRY_COMPARE(stored(key->getKeyDec()), QStringLiteral("%1 5").arg(int(KeyFunctionType::Shortcuts)));
        TAB_TO(named("pushButton_Download"));
        PRESS(XK_space);
        QTRY_VERIFY_WITH_TIMEOUT(!keys->isDownloading() && onboardAction(session, key->getKeyDec()) == "13 e0 06",
                                 4 * ZEBLIN_TRY_TIMEOUT_MS);

        // A new profile from the profile menu.
        auto *profiles = page->findChild<QComboBox *>("comboBox_profileList");
        const int count = profiles->count();
        TAB_TO(named("pushButton_ProfileOperate"));
        PRESS(XK_space, false, focusOn("label_CreateNew"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
        PRESS(XK_Down);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_Delete"));
        PRESS(XK_Up);
        PRESS(XK_Return);
        QTRY_COMPARE(profiles->count(), count + 1);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        // Renamed through the underlined letter of "Modify Name" where the keyboard has it,
        // else by the arrows and Return.
        PRESS(XK_space, false, focusOn("label_CreateNew"));
        const QChar letter = page->findChild<MenuItemLabel *>("label_ModifyNanme")->mnemonic().toLower();
        const KeySym sym = letter.unicode() < 0x80 ? XStringToKeysym(QByteArray(1, char(letter.unicode())).constData())
                                                   : KeySym(NoSymbol);
        if (sym != NoSymbol && x.keycode(sym)) {
            PRESS(sym);
        } else {
            QVERIFY2(t.arrowTo("label_ModifyNanme"), qPrintable(t.failure()));
            PRESS(XK_Return);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lineEdit_profileName"));
        PRESS(XK_k);
        PRESS(XK_b);
        TAB_TO(named("pushButton_Save"));
        PRESS(XK_space);
        QTRY_COMPARE(profiles->currentText(), QStringLiteral("kb"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        // Escape closes the menu and gives the focus back to its button, and Tab goes on.
        PRESS(XK_space, false, focusOn("label_CreateNew"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("label_CreateNew"));
        PRESS(XK_Escape);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_ProfileOperate"));
        PRESS(XK_Tab);
        QVERIFY(QApplication::focusWidget()->objectName() != QLatin1String("pushButton_ProfileOperate"));

        // The light page from the page buttons.
        QVERIFY(t.openPage(page, "toolButton_LightConfig", "page_LightsConfig"));
        // Another light mode: Tab enters the modes on the chosen one, an arrow goes on.
        auto *lights = page->lightsConfigPage();
        const auto isMode = [&](QWidget *f) {
            auto *b = qobject_cast<QAbstractButton *>(f);
            return b && lights->isAncestorOf(b) && b->group() && b->group()->exclusive()
                   && b->objectName().startsWith("toolButton_");
        };
        TAB_TO(isMode);
        auto *mode = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        QVERIFY(mode->isChecked());
        PRESS(XK_Right);
        QVERIFY(isMode(QApplication::focusWidget()) && QApplication::focusWidget() != mode);
        mode = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        PRESS(XK_space);
        QTRY_VERIFY(mode->isChecked());
        // The mode's brightness one step on, a swatch's colour, then the colour wheel's: each
        // stored in the profile and sent to the keyboard.
        const auto light = [&] {
            colorInfoData rec{};
            const QByteArray path = session.path(), index = session.index();
            const int shown = CZeblinXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index.constData(), 0);
            if (!(CZeblinXML_SelectProfileColorDataInfo(path.constData(), index.constData(), 0, shown, &rec) & 0xFF))
                rec.ledBrightness = -1;
            return rec;
        };
        const auto sent = [&] {
            const QList<ZeblinEmu::Report> reports = DeviceTest::receivedWithCommand(session.kb, 0x06);
            return reports.isEmpty() ? ZeblinEmu::Report{} : reports.last();
        };
        const auto sentAsStored = [&] {
            const colorInfoData rec = light();
            const ZeblinEmu::Report r = sent();
            return int(r[7]) == rec.ledBrightness - 1
                   && QColor(r[9], r[10], r[11]) == QColor(rec.topColorR, rec.topColorG, rec.topColorB);
        };
        auto *brightness = lights->findChild<QWidget *>("frame_SliderBrightness")->findChild<sliderCustomWidget *>();
        QVERIFY(brightness && brightness->isVisible());
        TAB_TO([&](QWidget *f) { return f == brightness; });
        const int level = brightness->currentIndex();
        const int brighter = level > 0 ? level - 1 : level + 1;
        PRESS(level > 0 ? XK_Down : XK_Up);
        QTRY_COMPARE(light().ledBrightness - 1, brighter);
        QTRY_VERIFY(sentAsStored());
        TAB_TO(named("label_Color03"));
        PRESS(XK_space);
        QTRY_COMPARE(QColor(light().topColorR, light().topColorG, light().topColorB), QColor(255, 170, 0));
        QTRY_VERIFY(sentAsStored());
        TAB_TO([&](QWidget *f) { return f == lights->colorPicker(); });
        PRESS(XK_Down);
        QTRY_VERIFY(QColor(light().topColorR, light().topColorG, light().topColorB) != QColor(255, 170, 0));
        QTRY_VERIFY(sentAsStored());
        QCOMPARE(light().ledBrightness - 1, brighter);

        // A macro of A and B: the editor, a new macro chosen in the list, recording started and
        // stopped by Space on the record button (the keys between go to the recording), and
        // Escape closes the editor.
        TAB_TO(named("toolButton_MacroDialog"));
        PRESS(XK_space);
        QTRY_VERIFY(w->findChild<DMacroPage *>() && w->findChild<DMacroPage *>()->isVisible());
        QPointer<DMacroPage> editor = w->findChild<DMacroPage *>();
        QTRY_COMPARE(QApplication::activeWindow(), editor.data());
        char macroPath[DDataManager::PathBufferSize] = {};
        DDataManager::getInstance()->getMacroXmlPath(macroPath);
        const auto macroFile = [&] {
            std::vector<IndexNamePair> list;
            CZeblinXML_SelectMacroAllNodes(macroPath, &list);
            return list;
        };
        // Its list read from the file (200 ms after it opens; with no macro, no row shows it).
        QTRY_VERIFY(editor->isListLoaded());
        const int macros = int(macroFile().size());
        QCOMPARE(editor->macroRows().size(), macros);
        TAB_TO(named("pushButton_Add"));
        PRESS(XK_space);
        QTRY_COMPARE(editor->macroRows().size(), macros + 1);
        const QString created = QString::fromStdString(macroFile().back().index);
        TAB_TO([&](QWidget *f) { return f == editor->macroRows().last(); });
        PRESS(XK_space);
        QTRY_COMPARE(editor->currentMacroIndex(), created);
        t.shoot("macro-row");
        TAB_TO(named("frame_Record"));
        PRESS(XK_space, false, [&] { return editor->isRecording(); });
        PRESS(XK_a, false, [&] { return editor->eventRows().size() == 2; });
        PRESS(XK_b, false, [&] { return editor->eventRows().size() == 4; });
        t.shoot("macro-recording");
        PRESS(XK_space, false, [&] { return !editor->isRecording(); });
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("frame_Record"));
        QStringList recorded;
        std::vector<MacroEventItem> events;
        CZeblinXML_SelectAllKeyOrMouseEvent(macroPath, created.toLatin1().constData(), &events);
        for (const MacroEventItem &e : events)
            recorded << QString::fromLatin1(KeyRecord::text(e.keyCode)) + ' ' + QString::fromLatin1(KeyRecord::text(e.operateExplain));
        QCOMPARE(recorded, QStringList({"4 down", "4 up", "5 down", "5 up"}));
        PRESS(XK_Escape, false, [&] { return editor.isNull() || !editor->isVisible(); });
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("toolButton_MacroDialog"));

        // The settings, opened and closed.
        TAB_TO(named("pushButton_Setting"));
        PRESS(XK_space);
        QTRY_VERIFY(w->findChild<DSettingsDia *>() && w->findChild<DSettingsDia *>()->isVisible());
        // Shown first, then activated once the display says so.
        QTRY_COMPARE(QApplication::activeWindow(), w->findChild<DSettingsDia *>());
        PRESS(XK_Tab);
        PRESS(XK_Escape);
        QTRY_VERIFY(!w->findChild<DSettingsDia *>() || !w->findChild<DSettingsDia *>()->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("pushButton_Setting"));
        PRESS(XK_Tab);
    }

    // On the Hall-effect keyboard, from a fresh start: the trigger page, a key of the picture
    // chosen, its actuation travel one step deeper on the travel bar and applied.
    void actuationTravelFromTheStart()
    {
        XTestInjector x;
        QVERIFY(x.isValid());
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest("ZM68HE"));
        QVERIFY(session.waitLinked());
        DDevicePage *page = session.page;
        QVERIFY(session.showActive());
        Typist t(x);

        PRESS(XK_Tab);
        QVERIFY(t.openPage(page, "toolButton_TriggerSetting", "page_TriggerSetting"));
        DTriggerSettingPage *trigger = page->triggerSettingPage();
        QTRY_VERIFY(trigger->findChild<QPushButton *>("pushButton_TriggerApply")->isEnabled());
        TAB_TO([](QWidget *f) { return qobject_cast<keyboardButCustom *>(f) && f->width() > 0; });
        PRESS(XK_Tab);
        auto *key = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
        QVERIFY(key);
        int row = -1, column = -1;
        for (int r = 0; r < ZeblinLightRows; ++r)
            for (int c = 0; c < ZeblinLightColumns; ++c)
                if (page->keyAt(r, c) == key)
                    row = r, column = c;
        QVERIFY(row >= 0);
        PRESS(XK_space);
        TAB_TO([&](QWidget *f) { return f == trigger->sensitivityShowWidget(); });
        const int travel = trigger->travelValues().common;
        PRESS(travel < trigger->sensitivityShowWidget()->levelCount() - 1 ? XK_Down : XK_Up);
        QTRY_VERIFY(trigger->travelValues().common != travel);
        const int deeper = trigger->travelValues().common;
        QCOMPARE(qAbs(deeper - travel), 1);
        session.kb->clearWireLog();
        TAB_TO(named("pushButton_TriggerApply"));
        PRESS(XK_space);
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                auto held = session.kb->lock();
                return ZeblinEmu::hallState(*session.kb).keys[row][column].press;
            }(),
            deeper, 4 * ZEBLIN_TRY_TIMEOUT_MS);
        QTRY_COMPARE(session.toast(), QStringLiteral("Operate successful"));
        PRESS(XK_Tab);
#undef PRESS
#undef TAB_TO
    }
};

ZEBLIN_TEST_MAIN(TestWindowFocus)
#include "tst_windowfocus.moc"
