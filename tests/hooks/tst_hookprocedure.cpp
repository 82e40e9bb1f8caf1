// Low-level hooks without a desktop: the hook procedures fed with events through an
// input layer the test drives, the install and remove rules, the routing per mode, the
// translation of X key events, and the refusal of the desktop's layer when the program
// does not run on X11.

#include "DrivenLayer.h"
#include "HookSpies.h"
#include "HookObjectRegistry.h"
#include "platform/x11/XKeyTranslator.h"
#include "app/hooks/WindowsHookInterface.h"
#include "ZeblinTestMain.h"

#include <QSignalSpy>
#include <QtTest>

class HookProcedureTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_layer = DrivenLayer();
        WindowsHookInterface::setInputLayer(&m_layer);
    }
    void cleanup() { WindowsHookInterface::setInputLayer(nullptr); }

    void registryAndLifetime()
    {
        auto *first = new WindowsHookInterface;
        QCOMPARE(first->hookMode(), int(NoHook));
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), first);
        {
            WindowsHookInterface second;
            QCOMPARE(HookObjectRegistry::lookup("HOOK"), &second);
            QVERIFY(second.setHookMode(RemapCapture));
            QSignalSpy firstSpy(first, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
            m_layer.key(65, 0);
            QCOMPARE(firstSpy.count(), 0); // the registered object receives
        }
        // The destroyed receiver took its entry and its hooks with it.
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), nullptr);
        QVERIFY(!m_layer.keyboard);
        delete first; // not registered: changes nothing
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), nullptr);
    }

    void installAndRemove()
    {
        WindowsHookInterface hook;
        QVERIFY(hook.setHookMode(RemapCapture));
        QVERIFY(m_layer.keyboard && m_layer.swallows && !m_layer.mouse);
        QVERIFY(m_layer.keyProc == &WindowsHookInterface::keyboardHookProc);
        QVERIFY(hook.installHooks()); // installed already: nothing changes
        QCOMPARE(m_layer.keyboardHookCalls, 1);
        // A mode change while installed takes effect at once, swallowing included.
        QVERIFY(hook.setHookMode(InteractLights));
        QVERIFY(m_layer.keyboard && !m_layer.swallows);
        QVERIFY(hook.setHookMode(CombinationCapture));
        QVERIFY(m_layer.swallows);
        QVERIFY(hook.removeHooks());
        QCOMPARE(hook.hookMode(), int(CombinationCapture));
        QVERIFY(!m_layer.keyboard && !WindowsHookInterface::keyboardHookInstalled());
        QCOMPARE(m_layer.key(65, 0), 0); // no hook: passed on, nothing forwarded

        QVERIFY(hook.setHookMode(MacroRecord));
        QVERIFY(m_layer.keyboard && m_layer.mouse && m_layer.swallows);
        hook.removeHooks();
        QVERIFY(hook.setHookMode(InteractLights));
        QVERIFY(m_layer.keyboard && !m_layer.mouse && !m_layer.swallows);
    }

    void installFailures()
    {
        WindowsHookInterface hook;
        m_layer.keyboardError = InputHookLayer::GrabRefused;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=6");
        QVERIFY(!hook.setHookMode(RemapCapture));
        QVERIFY(!m_layer.keyboard && !WindowsHookInterface::keyboardHookInstalled());

        m_layer.keyboardError = 0;
        m_layer.mouseError = InputHookLayer::MouseNotRecorded;
        QTest::ignoreMessage(QtDebugMsg, "Set mouse Hook error, error code=7");
        QVERIFY(!hook.setHookMode(MacroRecord));
        QVERIFY(m_layer.keyboard && !m_layer.mouse); // the keyboard part stays
    }

    // Events fed to the keyboard procedure: what it forwards (virtual key, down, flags)
    // and what it returns (1 swallowed, 0 passed on).
    void procedure_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("events");     // vk, flags, ...
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<QList<int>>("forwarded");  // vk, down, flags, ...
        QTest::addColumn<int>("held");              // keys in the table afterwards
        QTest::newRow("tap A") << 2 << QList<int>{65, 0, 65, 0x80} << QList<int>{1, 1}
                               << QList<int>{65, 1, 0, 65, 0, 0x80} << 0;
        QTest::newRow("held A repeats") << 2 << QList<int>{65, 0, 65, 0, 65, 0, 65, 0x80}
                                        << QList<int>{1, 0, 0, 1} << QList<int>{65, 1, 0, 65, 0, 0x80} << 0;
        QTest::newRow("never swallowed")
            << 3 << QList<int>{20, 0, 20, 0x80, 144, 1, 144, 0x81, 145, 0, 162, 0, 163, 1, 163, 0x81}
            << QList<int>{0, 0, 0, 0, 0, 0, 0, 0}
            << QList<int>{20, 1, 0, 20, 0, 0x80, 144, 1, 1, 144, 0, 0x81, 145, 1, 0, 162, 1, 0,
                          163, 1, 1, 163, 0, 0x81} << 2;
        QTest::newRow("interactive lights pass") << 5 << QList<int>{65, 0, 65, 0x80} << QList<int>{0, 0}
                                                 << QList<int>{65, 1, 0, 65, 0, 0x80} << 0;
        QTest::newRow("press flag words") << 2 << QList<int>{37, 0x01, 38, 0x11, 39, 0x20, 40, 0x21}
                                          << QList<int>{1, 1, 1, 1}
                                          << QList<int>{37, 1, 0x01, 38, 1, 0x11, 39, 1, 0x20, 40, 1, 0x21} << 4;
        // The injected bit alone is not a press word: it counts as a release.
        QTest::newRow("injected alone") << 2 << QList<int>{65, 0x10, 65, 0} << QList<int>{1, 1}
                                        << QList<int>{65, 0, 0x10, 65, 1, 0} << 1;
        QTest::newRow("Alt held") << 2 << QList<int>{164, 0x20, 65, 0x20, 65, 0xA0, 164, 0x80}
                                  << QList<int>{1, 1, 1, 1}
                                  << QList<int>{164, 1, 0x20, 65, 1, 0x20, 65, 0, 0xA0, 164, 0, 0x80} << 0;
        QTest::newRow("release of a key not held") << 2 << QList<int>{66, 0x80} << QList<int>{1}
                                                   << QList<int>{66, 0, 0x80} << 0;
    }
    void procedure()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, events);
        QFETCH(QList<int>, results);
        QFETCH(QList<int>, forwarded);
        QFETCH(int, held);
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.setHookMode(mode));
        QList<int> got;
        for (int i = 0; i + 1 < events.size(); i += 2)
            got << m_layer.key(events[i], events[i + 1]);
        QCOMPARE(got, results);
        QCOMPARE(keyTriples(spy), forwarded);
        for (const QList<QVariant> &args : spy)
            QCOMPARE(args.at(1).toInt(), args.at(0).toInt() + 1000); // the scan code travels along
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), held);
    }

    void macroRecordRouting()
    {
        WindowsHookInterface hook;
        QSignalSpy own(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QSignalSpy macroKeys(&hook, &WindowsHookInterface::sigMacroKeyboardEvent);
        QSignalSpy macroMouse(&hook, &WindowsHookInterface::sigMacroMouseEvent);
        QVERIFY(hook.setHookMode(MacroRecord));
        QCOMPARE(m_layer.key(65, 0), 1);
        QCOMPARE(m_layer.key(65, 0x80), 1);
        QCOMPARE(own.count(), 0);
        QCOMPARE(keyTriples(macroKeys), (QList<int>{65, 1, 0, 65, 0, 0x80}));

        // Mouse: moves never, clicks and wheel turns always, and never swallowed.
        QCOMPARE(m_layer.click(MouseHookMessage::MouseMove, 5, 6), 0);
        QCOMPARE(m_layer.click(MouseHookMessage::LeftButtonDown, 300, 200), 0);
        QCOMPARE(m_layer.click(MouseHookMessage::MouseWheel, 301, 201, 120u << 16), 0);
        QCOMPARE(macroMouse.count(), 2);
        QCOMPARE(macroMouse.at(0).at(1).value<MouseHookWParam>(), MouseHookWParam(MouseHookMessage::LeftButtonDown));
        const MouseHookEvent click = macroMouse.at(0).at(2).value<MouseHookEvent>();
        QCOMPARE(QPoint(click.x, click.y), QPoint(300, 200));
        QCOMPARE(macroMouse.at(1).at(2).value<MouseHookEvent>().mouseData >> 16, 120u);

        // Keys of other modes go to the hook's own signal; mouse events go nowhere.
        hook.removeHooks();
        QVERIFY(hook.setHookMode(RemapCapture));
        QCOMPARE(WindowsHookInterface::mouseHookProc(0, MouseHookMessage::LeftButtonDown, nullptr), 0);
        m_layer.key(66, 0);
        QCOMPARE(macroMouse.count(), 2);
        QCOMPARE(macroKeys.count(), 2);
        QCOMPARE(own.count(), 1);
    }

    void heldKeysAcrossCaptures()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.setHookMode(RemapCapture));
        m_layer.key(65, 0);
        // Mode 4 keeps the table: the held key is still a repeat.
        QVERIFY(hook.setHookMode(KeepPressedKeys));
        QCOMPARE(m_layer.key(65, 0), 0);
        QCOMPARE(spy.count(), 1);
        // Stopped with the key held, started again: its next press is forwarded.
        hook.removeHooks();
        QVERIFY(hook.setHookMode(RemapCapture));
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 0);
        QCOMPARE(m_layer.key(65, 0), 1);
        QCOMPARE(spy.count(), 2);
    }

    void fullTable()
    {
        WindowsHookInterface hook;
        QSignalSpy spy(&hook, &WindowsHookInterface::sigKeyboardRecviveStreamEX_Key);
        QVERIFY(hook.setHookMode(RemapCapture));
        for (int vk = 1; vk <= 129; ++vk)
            m_layer.key(vk, 0);
        QCOMPARE(spy.count(), 129);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), WindowsHookInterface::PressedKeyCapacity);
        // The 129th was forwarded, not stored: pressing it again forwards it again.
        m_layer.key(129, 0);
        QCOMPARE(spy.count(), 130);
        m_layer.key(1, 0x80);
        QCOMPARE(WindowsHookInterface::pressedKeyCount(), 127);
        QCOMPARE(WindowsHookInterface::pressedKey(0), 2);
        QCOMPARE(WindowsHookInterface::pressedKey(126), 128);
    }

    // X key codes (evdev numbering) as the low-level hook numbers the same keys.
    void translateKeyCodes_data()
    {
        QTest::addColumn<int>("keycode");
        QTest::addColumn<bool>("numLock");
        QTest::addColumn<int>("vk");
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("flags");
        QTest::newRow("A") << 38 << true << 65 << 0x1E << 0;
        QTest::newRow("Enter") << 36 << true << 13 << 0x1C << 0;
        QTest::newRow("keypad Enter") << 104 << true << 13 << 0x1C << 1;
        QTest::newRow("keypad /") << 106 << true << 0x6F << 0x35 << 1;
        QTest::newRow("left Ctrl") << 37 << true << 162 << 0x1D << 0;
        QTest::newRow("right Ctrl") << 105 << true << 163 << 0x1D << 1;
        QTest::newRow("left Alt") << 64 << true << 164 << 0x38 << 0x20;
        QTest::newRow("right Alt") << 108 << true << 165 << 0x38 << 0x21;
        QTest::newRow("right Shift") << 62 << true << 161 << 0x36 << 0;
        QTest::newRow("left Win") << 133 << true << 91 << 0x5B << 1;
        QTest::newRow("right Win") << 134 << true << 92 << 0x5C << 1;
        QTest::newRow("Menu") << 135 << true << 0x5D << 0x5D << 1;
        QTest::newRow("Home") << 110 << false << 36 << 0x47 << 1;
        QTest::newRow("Up") << 111 << true << 38 << 0x48 << 1;
        QTest::newRow("Delete") << 119 << true << 46 << 0x53 << 1;
        QTest::newRow("keypad 7, NumLock on") << 79 << true << 0x67 << 0x47 << 0;
        QTest::newRow("keypad 7, NumLock off") << 79 << false << 36 << 0x47 << 0;
        QTest::newRow("keypad 5, NumLock off") << 84 << false << 0x0C << 0x4C << 0;
        QTest::newRow("keypad ., NumLock off") << 91 << false << 46 << 0x53 << 0;
        QTest::newRow("PrintScreen") << 107 << true << 0x2C << 0x37 << 1;
        QTest::newRow("Pause") << 127 << true << 0x13 << 0x45 << 0;
        QTest::newRow("NumLock") << 77 << true << 0x90 << 0x45 << 1;
        QTest::newRow("ISO key") << 94 << true << 0xE2 << 0x56 << 0;
        QTest::newRow("F12") << 96 << true << 0x7B << 0x58 << 0;
    }
    void translateKeyCodes()
    {
        QFETCH(int, keycode);
        QFETCH(bool, numLock);
        QFETCH(int, vk);
        QFETCH(int, scan);
        QFETCH(int, flags);
        XKeyTranslator translator;
        std::vector<LowLevelKeyEvent> out;
        translator.keyEvent(true, keycode, 10, [numLock] { return numLock; }, &out);
        translator.keyEvent(false, keycode, 20, [numLock] { return numLock; }, &out);
        translator.flush(&out);
        QCOMPARE(int(out.size()), 2);
        QCOMPARE(out[0].vkCode, vk);
        QCOMPARE(out[0].scanCode, scan);
        QCOMPARE(out[0].flags, flags);
        QCOMPARE(out[1].vkCode, vk);
        // Released: the release bit, and the Alt bit only while another Alt is held.
        QCOMPARE(out[1].flags, (flags & ~0x20) | 0x80);
        QCOMPARE(out[1].time, 20u);
    }

    void translateSequences()
    {
        auto on = [] { return true; };
        XKeyTranslator t;
        std::vector<LowLevelKeyEvent> out;
        // Alt held: every key in between carries the Alt bit, Alt's release does not.
        t.keyEvent(true, 64, 1, on, &out);
        t.keyEvent(true, 38, 2, on, &out);
        t.keyEvent(false, 38, 3, on, &out);
        t.keyEvent(false, 64, 4, on, &out);
        t.keyEvent(true, 38, 5, on, &out);
        t.flush(&out);
        QList<int> flags;
        for (const LowLevelKeyEvent &e : out)
            flags << e.vkCode << e.flags;
        QCOMPARE(flags, (QList<int>{164, 0x20, 65, 0x20, 65, 0xA0, 164, 0x80, 65, 0}));

        // Auto-repeat reported as release plus press at one time: the key stays held.
        out.clear();
        t.keyEvent(false, 38, 9, on, &out);
        t.keyEvent(true, 38, 9, on, &out);
        t.keyEvent(false, 38, 12, on, &out);
        t.keyEvent(true, 56, 12, on, &out);  // another key at the same time: both count
        t.flush(&out);
        flags.clear();
        for (const LowLevelKeyEvent &e : out)
            flags << e.vkCode << e.flags;
        QCOMPARE(flags, (QList<int>{65, 0, 65, 0x80, 66, 0}));

        // Key codes outside the table give nothing; neither does a release held back
        // until the batch ends.
        out.clear();
        t.keyEvent(true, 255, 20, on, &out);
        t.keyEvent(true, 8, 20, on, &out);
        t.keyEvent(false, 56, 21, on, &out);
        QCOMPARE(int(out.size()), 0);
        t.reset();
        t.flush(&out);
        QCOMPARE(int(out.size()), 0);
    }

    void desktopLayerRefusesOffscreen()
    {
        WindowsHookInterface::setInputLayer(nullptr);
        WindowsHookInterface hook;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=1");
        QVERIFY(!hook.setHookMode(RemapCapture));
        QVERIFY(!WindowsHookInterface::keyboardHookInstalled());
        QVERIFY(hook.removeHooks());
    }

private:
    DrivenLayer m_layer;
};

ZEBLIN_TEST_MAIN(HookProcedureTest)
#include "tst_hookprocedure.moc"
