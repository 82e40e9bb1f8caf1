// Recording into the macro editor: the key-assignment page switches the hooks, whose events
// reach the dialog through the data manager; ticks come from the test. Delays, marks, the
// key translation, the press and row limits, the delay policies, presses held across
// recordings, and a keyboard light change in the middle of a recording.
#include "ZeblinTestMain.h"
#include "MacroFixture.h"
#include "../hooks/DrivenLayer.h"
#include "../widgets/WidgetShots.h"

#include "macro/DCatchKeyAndMouseItem.h"
#include "app/hooks/GlobalHooks.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "app/hooks/WindowsHookInterface.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

constexpr int kA = 65, kB = 66;

// One macro file, a dialog on it and the host of the hooks on a driven input layer.
struct Recorder
{
    MacroFile file;
    std::unique_ptr<DMacroPage> page;

    explicit Recorder(const std::vector<MacroEventItem> &events = {})
    {
        file.add("1", "Macro1", events);
        page = openDialog(file);
    }
    bool ready() { return loaded(page, 1); }
    QFrame *recordButton() const { return page->findChild<QFrame *>("frame_Record"); }
    // A click on the record button as the pointer makes it: in, press, release, out.
    void clickRecord()
    {
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(recordButton(), &enter);
        sendMouse(recordButton(), QEvent::MouseButtonPress);
        sendMouse(recordButton(), QEvent::MouseButtonRelease);
        QApplication::sendEvent(recordButton(), &leave);
    }
    QString label() const { return page->findChild<QLabel *>("label")->text(); }
    int rows() const { return page->eventRows().size(); }
};

// A key as the hook reports it: flag 1 for a first press, the release bit on ups.
void key(int vk, bool down, int flags = 0, int scan = 0)
{
    emit GlobalHooks::instance()->hook().sigMacroKeyboardEvent(vk, scan, down ? 1 : 0, down ? flags : flags | 0x80);
}

void mouse(int message)
{
    emit GlobalHooks::instance()->hook().sigMacroMouseEvent(0, MouseHookWParam(message), MouseHookEvent());
}

quint32 g_tick = 0;

} // namespace

class TestMacroRecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(0);
        WindowsHookInterface::setInputLayer(&m_layer);
        m_host.reset(new DCustomKeysPage);
        DMacroPage::setTickSource([] { return g_tick; });
    }
    void init()
    {
        m_layer = DrivenLayer();
        g_tick = 5000;
    }
    void cleanupTestCase()
    {
        m_host.reset();
        DMacroPage::setTickSource(nullptr);
        WindowsHookInterface::setInputLayer(nullptr);
    }

    void recordsTwoPressesWithMeasuredDelays()
    {
        Recorder r;
        QVERIFY(r.ready());
        QSignalSpy changed(r.page.get(), &DMacroPage::sigMacroListHaveChanged);
        r.clickRecord();
        QVERIFY(r.page->isRecording());
        QVERIFY(m_layer.keyboard && m_layer.mouse && m_layer.swallows);
        QCOMPARE(r.label(), QStringLiteral("Stop record"));
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("Start record macro"));
        for (const char *panel : {"frame_Right", "frame_Center", "frame_29", "frame_34"})
            QVERIFY2(!r.page->findChild<QWidget *>(panel)->isEnabled(), panel);
        QVERIFY(r.recordButton()->isEnabled());

        // A through the host's hook procedure, B straight from the data manager.
        m_layer.key(kA, 0);
        g_tick += 40;
        m_layer.key(kA, 0x80);
        g_tick += 60;
        key(kB, true);
        g_tick += 150;
        key(kB, false);
        QCOMPARE(r.rows(), 4);
        QCOMPARE(r.page->findChild<QLabel *>("label_TotalTime")->text(), QStringLiteral("250 MS"));
        QCOMPARE(changed.count(), 0);

        // The clicks on the record button that stop the recording stay out.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(r.recordButton(), &enter);
        mouse(MacroRecords::LeftDown);
        mouse(MacroRecords::LeftUp);
        r.clickRecord();
        QVERIFY(!r.page->isRecording());
        QVERIFY(!m_layer.keyboard && !m_layer.mouse);
        QCOMPARE(r.label(), QStringLiteral("Start record"));
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("Stop record macro"));
        QVERIFY(r.page->findChild<QWidget *>("frame_Center")->isEnabled());
        QCOMPARE(storedEvents(r.file, "1"), QStringList({"1 0 key 4 A down", "1 40 key 4 A up",
                                                          "2 60 key 5 B down", "2 150 key 5 B up"}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0), QList<QVariant>({"1", "Macro1"}));
        // Read back from the file.
        QCOMPARE(r.rows(), 4);
        QCOMPARE(r.page->pressCount(), 2);

        // A second recording appends behind, marks going on from the file's.
        r.clickRecord();
        key(kA, true);
        key(kA, false);
        r.clickRecord();
        QCOMPARE(storedEvents(r.file, "1").mid(4), QStringList({"4 0 key 4 A down", "4 0 key 4 A up"}));
    }

    void keysAsTheTablesNumberThem_data()
    {
        const QMap<int, int> vk = KeyTables::ofLayout(SoftKeyTables::UsLayoutId).virtualKeys();
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("expected");
        QTest::newRow("Enter") << 13 << 0x1C << 0 << 40;
        QTest::newRow("keypad Enter") << 13 << 0x1C << 1 << 88;
        QTest::newRow("keypad 7, Num Lock off") << 0x24 << 0x47 << 0 << 95;
        QTest::newRow("keypad 7 with Alt") << 0x24 << 0x47 << 0x20 << 95;
        QTest::newRow("Home (extended)") << 0x24 << 0x47 << 1 << 74;
        QTest::newRow("255 scan 0x7D") << 255 << 0x7D << 0 << vk.value(981);
        QTest::newRow("255 scan 0x79") << 255 << 0x79 << 0 << vk.value(987);
        QTest::newRow("255 scan 0x70") << 255 << 0x70 << 0 << vk.value(988);
        QTest::newRow("0xC1") << 0xC1 << 0x73 << 0 << vk.value(984);
        QTest::newRow("0xEB") << 0xEB << 0x7B << 0 << vk.value(986);
        QTest::newRow("not in the table") << 0x07 << 0 << 0 << -1;
    }
    void keysAsTheTablesNumberThem()
    {
        QFETCH(int, code);
        QFETCH(int, scan);
        QFETCH(int, flags);
        QFETCH(int, expected);
        QVERIFY(expected != 0);
        Recorder r;
        QVERIFY(r.ready());
        r.clickRecord();
        key(code, true, flags, scan);
        key(code, false, flags, scan);
        r.clickRecord();
        const QString name = KeyTables::ofLayout(SoftKeyTables::UsLayoutId).nameOf(expected);
        QCOMPARE(storedEvents(r.file, "1"),
                 QStringList({QStringLiteral("1 0 key %1 %2 down").arg(expected).arg(name),
                              QStringLiteral("1 0 key %1 %2 up").arg(expected).arg(name)}));
    }

    void pressLimit()
    {
        // Twenty presses whose ups were never recorded: 20 rows.
        Recorder r(mouseClicks(20, false));
        QVERIFY(r.ready());
        QCOMPARE(r.page->pressCount(), 20);
        // Without a recording a key field still names a released key, but not a pressed one.
        key(kB, true);
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("The record of events has reached the limit"));
        key(kB, false);
        QCOMPARE(r.page->findChild<QLineEdit *>("lineEdit_PressKey")->text(), QStringLiteral("B"));

        r.clickRecord();
        key(kA, true);
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("The record of events has reached the limit"));
        r.page->findChild<CbNotice *>()->showNotice("-", QPoint());
        key(kA, false); // its up goes without a word
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("-"));
        QCOMPARE(r.rows(), 20);
        // Mouse buttons are held to the row limit only.
        mouse(MacroRecords::RightDown);
        mouse(MacroRecords::RightUp);
        QCOMPARE(r.rows(), 22);
        r.clickRecord();
        QCOMPARE(storedEvents(r.file, "1").mid(20), QStringList({"22 0 mouse 516 Right Click down",
                                                                  "22 0 mouse 517 Right Click up"}));
    }

    // Every recorded down keeps a row for its up: no press is ever stored half.
    void rowLimit_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<bool>("lastUp");
        QTest::addColumn<int>("toasts");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("40 rows: a click, two toasts") << 20 << true << 2 << 40;
        QTest::newRow("39 rows: the down would leave no row for its up") << 20 << false << 2 << 39;
        QTest::newRow("38 rows: one click fits") << 19 << true << 0 << 40;
    }
    void rowLimit()
    {
        QFETCH(int, presses);
        QFETCH(bool, lastUp);
        QFETCH(int, toasts);
        QFETCH(int, rowsAfter);
        std::vector<MacroEventItem> list = mouseClicks(presses);
        if (!lastUp)
            list.pop_back();
        Recorder r(list);
        QVERIFY(r.ready());
        r.clickRecord();
        int shown = 0;
        for (int message : {int(MacroRecords::CenterDown), int(MacroRecords::CenterUp)}) {
            r.page->findChild<CbNotice *>()->showNotice("-", QPoint());
            mouse(message);
            shown += noticeText(r.page.get()) == QLatin1String("The record of events has reached the limit");
        }
        QCOMPARE(shown, toasts);
        QCOMPARE(r.rows(), rowsAfter);
        r.clickRecord();
        const QStringList stored = storedEvents(r.file, "1");
        QCOMPARE(stored.size(), rowsAfter);
        QCOMPARE(stored.filter(" down").size() - stored.filter(" up").size(), lastUp ? 0 : 1);
    }

    void overlappingPressesNearTheLimit()
    {
        // 37 rows: a held key keeps its up's row, so a second down no longer fits.
        std::vector<MacroEventItem> list = mouseClicks(19);
        list.pop_back();
        Recorder r(list);
        QVERIFY(r.ready());
        r.clickRecord();
        mouse(MacroRecords::LeftDown);  // 38 rows, one held for its up
        mouse(MacroRecords::RightDown); // would need 41
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("The record of events has reached the limit"));
        mouse(MacroRecords::LeftUp);
        mouse(MacroRecords::RightUp);   // its down was refused: refused too
        r.clickRecord();
        const QStringList stored = storedEvents(r.file, "1");
        QCOMPARE(stored.size(), 39);
        QCOMPARE(stored.mid(37), QStringList({"21 0 mouse 513 Left Click down", "21 0 mouse 514 Left Click up"}));
    }

    void delayPolicies_data()
    {
        QTest::addColumn<QString>("policy");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QList<quint32>>("ticks");
        QTest::addColumn<QStringList>("delays");
        const QList<quint32> ticks{1000, 1040, 1100, 1250};
        QTest::newRow("recorded") << "radioButton_RecordDelay" << "100" << ticks << QStringList({"0", "40", "60", "150"});
        QTest::newRow("none") << "radioButton_NoDelay" << "100" << ticks << QStringList({"0", "0", "0", "0"});
        QTest::newRow("default 250") << "radioButton_DefaultDelay" << "250" << ticks
                                     << QStringList({"250", "250", "250", "250"});
        QTest::newRow("default empty") << "radioButton_DefaultDelay" << "" << ticks << QStringList({"0", "0", "0", "0"});
        QTest::newRow("pause over 65535 ms") << "radioButton_RecordDelay" << "100"
                                             << QList<quint32>{1000, 71000, 136535, 202071}
                                             << QStringList({"0", "65535", "65535", "65535"});
        QTest::newRow("tick count wraps") << "radioButton_RecordDelay" << "100"
                                          << QList<quint32>{0xFFFFFFF0u, 0x20, 0x30, 0x30}
                                          << QStringList({"0", "48", "16", "0"});
        QTest::newRow("first event at tick 0") << "radioButton_RecordDelay" << "100"
                                               << QList<quint32>{0, 7, 9, 20} << QStringList({"0", "7", "2", "11"});
    }
    void delayPolicies()
    {
        QFETCH(QString, policy);
        QFETCH(QString, field);
        QFETCH(QList<quint32>, ticks);
        QFETCH(QStringList, delays);
        Recorder r;
        QVERIFY(r.ready());
        r.page->findChild<QRadioButton *>(policy)->click();
        r.page->findChild<QLineEdit *>("lineEdit_DefaultDelayNum")->setText(field);
        r.clickRecord();
        const int codes[] = {kA, kA, kB, kB};
        for (int i = 0; i < 4; ++i) {
            g_tick = ticks.at(i);
            key(codes[i], i % 2 == 0);
        }
        r.clickRecord();
        QStringList stored;
        for (const QString &line : storedEvents(r.file, "1"))
            stored << line.section(' ', 1, 1);
        QCOMPARE(stored, delays);
    }

    void heldKeyAcrossRecordings()
    {
        Recorder r;
        QVERIFY(r.ready());
        r.clickRecord();
        key(kA, true);
        r.clickRecord(); // A still held
        r.clickRecord();
        key(kA, false);  // its down belongs to the last recording: dropped
        key(kB, true);
        key(kB, false);
        r.clickRecord();
        QCOMPARE(storedEvents(r.file, "1"), QStringList({"1 0 key 4 A down", "3 0 key 5 B down", "3 0 key 5 B up"}));
    }

    void clicksOnlyWhileRecording()
    {
        Recorder r;
        QVERIFY(r.ready());
        // A key field has the focus: the hooks run, the pointer has left the record button.
        mouse(MacroRecords::LeftDown);
        mouse(MacroRecords::LeftUp);
        QCOMPARE(r.rows(), 0);
        r.clickRecord();
        mouse(MacroRecords::LeftDown);
        mouse(MacroRecords::LeftUp);
        mouse(515); // a double click
        mouse(522); // the wheel
        QCOMPARE(r.rows(), 2);
        mouse(MacroRecords::RightUp); // an up without its down
        QCOMPARE(r.rows(), 2);
        if (WidgetShots::enabled()) {
            key(kA, true);
            g_tick += 120;
            key(kA, false);
            QTest::qWait(300);
            WidgetShots::save(r.page.get(), QStringLiteral("macro-dialog-recording"));
        }
        r.clickRecord();
    }

    void lightChangeKeepsTheRecordingHooks()
    {
        Recorder r;
        QVERIFY(r.ready());
        r.clickRecord();
        QVERIFY(GlobalHooks::instance()->isMacroRecording());
        // The keyboard reported a change to an interactive light mode.
        GlobalHooks::instance()->setInteractLights(true);
        QVERIFY(m_layer.keyboard && m_layer.mouse && m_layer.swallows);
        QCOMPARE(GlobalHooks::instance()->mode(), int(MacroRecord));
        m_layer.key(kA, 0);
        m_layer.key(kA, 0x80);
        r.clickRecord();
        QCOMPARE(storedEvents(r.file, "1").size(), 2);
        // Released: the light's request holds now.
        QCOMPARE(GlobalHooks::instance()->mode(), int(InteractLights));
        QVERIFY(m_layer.keyboard && !m_layer.mouse && !m_layer.swallows);
        GlobalHooks::instance()->setInteractLights(false);
        QVERIFY(!m_layer.keyboard);
    }

    // Hooks that cannot be installed: the button stays idle and a notice says why; a keyboard
    // hooked without its mouse is not left grabbing keys nobody records.
    void noHooksNoRecording_data()
    {
        QTest::addColumn<long>("keyboardError");
        QTest::addColumn<long>("mouseError");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no X11") << long(InputHookLayer::NotX11) << 0L << "the program runs without X11";
        QTest::newRow("grab refused") << long(InputHookLayer::GrabRefused) << 0L << "another program holds the keyboard";
        QTest::newRow("no mouse") << 0L << long(InputHookLayer::MouseNotRecorded) << "the X server does not record clicks";
    }
    void noHooksNoRecording()
    {
        QFETCH(long, keyboardError);
        QFETCH(long, mouseError);
        QFETCH(QString, reason);
        Recorder r;
        QVERIFY(r.ready());
        m_layer.keyboardError = keyboardError;
        m_layer.mouseError = mouseError;
        r.clickRecord();
        QVERIFY(!r.page->isRecording());
        QCOMPARE(r.label(), QStringLiteral("Start record"));
        QCOMPARE(noticeText(r.page.get()), QStringLiteral("Cannot record: %1. The virtual keyboard still works.").arg(reason));
        QVERIFY(r.page->findChild<QWidget *>("frame_Center")->isEnabled());
        QVERIFY(!m_layer.keyboard && !m_layer.mouse);
    }

    // No macro to record into, from the mouse and from the keyboard: the button stays idle,
    // the hooks stay off and a notice says what is missing.
    void noMacroNoRecording_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("click") << false;
        QTest::newRow("space") << true;
    }
    void noMacroNoRecording()
    {
        QFETCH(bool, byKey);
        MacroFile file;
        std::unique_ptr<DMacroPage> page = openDialog(file);
        QFrame *button = page->findChild<QFrame *>("frame_Record");
        if (byKey) {
            QTest::keyClick(button, Qt::Key_Space);
        } else {
            sendMouse(button, QEvent::MouseButtonPress);
            sendMouse(button, QEvent::MouseButtonRelease);
        }
        QVERIFY(!page->isRecording());
        QCOMPARE(page->findChild<QLabel *>("label")->text(), QStringLiteral("Start record"));
        QCOMPARE(noticeText(page.get()), QStringLiteral("Please select a macro first"));
        QVERIFY(!m_layer.keyboard && !m_layer.mouse);
    }

    void closingDropsTheRecording()
    {
        Recorder r(kPressA);
        QVERIFY(r.ready());
        r.clickRecord();
        key(kB, true);
        key(kB, false);
        r.page->findChild<QPushButton *>("pushButton_Close")->click();
        QVERIFY(!m_layer.keyboard);
        QCOMPARE(storedEvents(r.file, "1").size(), 2);
    }

private:
    DrivenLayer m_layer;
    std::unique_ptr<DCustomKeysPage> m_host;
};

ZEBLIN_TEST_MAIN(TestMacroRecording)
#include "tst_macrorecording.moc"
