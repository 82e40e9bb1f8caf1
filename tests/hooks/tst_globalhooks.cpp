// The one owner of the hooks: what each user's request installs, the answer it gets back
// at once (and why, when it was refused), macro recording keeping the hooks from an
// interactive-light request until it stops, the key events outside recording, and the owner
// taking the events back from a hook object made after it.

#include "DrivenLayer.h"
#include "HookObjectRegistry.h"
#include "HookSpies.h"
#include "app/hooks/GlobalHooks.h"
#include "ZeblinTestMain.h"

#include <QSignalSpy>
#include <QtTest>

class GlobalHooksTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_layer = DrivenLayer();
        WindowsHookInterface::setInputLayer(&m_layer);
    }
    void cleanup()
    {
        GlobalHooks::instance()->reset();
        WindowsHookInterface::setInputLayer(nullptr);
    }

    void macroRecordingAnswersAtOnce()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        QSignalSpy requests(hooks, &GlobalHooks::macroRecordingRequested);
        QVERIFY(hooks->setMacroRecording(true));
        QVERIFY(hooks->isMacroRecording());
        QCOMPARE(hooks->mode(), int(MacroRecord));
        QVERIFY(m_layer.keyboard && m_layer.mouse && m_layer.swallows);
        QVERIFY(hooks->setMacroRecording(false));
        QVERIFY(!hooks->isMacroRecording() && !m_layer.keyboard && !m_layer.mouse);
        QCOMPARE(hooks->mode(), int(MacroRecord)); // removing keeps the mode

        // A refused grab is the answer, and recording does not count as started.
        m_layer.keyboardError = InputHookLayer::GrabRefused;
        QTest::ignoreMessage(QtDebugMsg, "Set keyboard Hook error, error code=6");
        QVERIFY(!hooks->setMacroRecording(true));
        QVERIFY(!hooks->isMacroRecording() && !m_layer.keyboard);

        QCOMPARE(requests.count(), 3);
        QCOMPARE(requests.at(0).at(0).toBool(), true);
        QCOMPARE(requests.at(1).at(0).toBool(), false);
    }

    void macroEditorHoldsTheLightsOff()
    {
        // While the editor is open the lights have no hooks and count as off; its recording
        // takes and gives back only its own; the lights' last request holds once it closes.
        GlobalHooks *hooks = GlobalHooks::instance();
        QVERIFY(hooks->setInteractLights(true));
        hooks->setMacroEditorOpen(true);
        QVERIFY(!m_layer.keyboard && !hooks->isInteractLightsOn());
        QVERIFY(hooks->setMacroRecording(true));
        QVERIFY(m_layer.swallows);
        QVERIFY(hooks->setMacroRecording(false));
        QVERIFY(!m_layer.keyboard);
        hooks->setMacroEditorOpen(false);
        QVERIFY(m_layer.keyboard && !m_layer.swallows && hooks->isInteractLightsOn());
        QCOMPARE(hooks->mode(), int(InteractLights));

        // A light change made while it is open is the one that holds.
        hooks->setMacroEditorOpen(true);
        QVERIFY(hooks->setInteractLights(false));
        hooks->setMacroEditorOpen(false);
        QVERIFY(!m_layer.keyboard && !hooks->isInteractLightsOn());
    }

    void recordingKeepsTheHooksFromTheLights()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        hooks->setInteractLights(true);
        QVERIFY(m_layer.keyboard && !m_layer.mouse && !m_layer.swallows);
        QVERIFY(hooks->setMacroRecording(true));
        // Two light changes mid-recording: the hooks stay the recording's, the last counts.
        hooks->setInteractLights(false);
        hooks->setInteractLights(true);
        QVERIFY(hooks->isInteractLightsOn());
        QCOMPARE(hooks->mode(), int(MacroRecord));
        QVERIFY(m_layer.keyboard && m_layer.mouse && m_layer.swallows);
        QVERIFY(hooks->setMacroRecording(false));
        QCOMPARE(hooks->mode(), int(InteractLights));
        QVERIFY(m_layer.keyboard && !m_layer.mouse && !m_layer.swallows);

        // Asked off mid-recording: nothing is installed at its end.
        QVERIFY(hooks->setMacroRecording(true));
        hooks->setInteractLights(false);
        QVERIFY(hooks->setMacroRecording(false));
        QVERIFY(!m_layer.keyboard && !hooks->isInteractLightsOn());
    }

    // The interactive lights keep their request through a key capture and a recording (also
    // one that could not start) and hold the hooks again at their end; a light change made on
    // the keyboard mid-capture waits as it does mid-recording, and a stop from a user that
    // holds nothing leaves the lights' hooks.
    void lightsGetTheHooksBack()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        const auto lightsHold = [&] {
            return hooks->mode() == InteractLights && m_layer.keyboard && !m_layer.mouse && !m_layer.swallows;
        };
        QVERIFY(hooks->setInteractLights(true));
        QVERIFY(hooks->startCapture(RemapCapture));
        QVERIFY(hooks->setInteractLights(true));
        QCOMPARE(hooks->mode(), int(RemapCapture));
        QCOMPARE(m_layer.key(65, 0), 1); // still captured, and swallowed
        QCOMPARE(m_layer.key(65, 0x80), 1);
        hooks->stopCapture();
        QVERIFY(lightsHold());
        hooks->stopCapture();
        QVERIFY(lightsHold());

        QVERIFY(hooks->setMacroRecording(true));
        QVERIFY(hooks->setMacroRecording(false));
        QVERIFY(lightsHold());
        QVERIFY(hooks->setMacroRecording(false)); // the editor closed without recording
        QVERIFY(lightsHold());

        // A recording that cannot start keeps its reason for its notice.
        m_layer.mouseError = InputHookLayer::MouseNotRecorded;
        QVERIFY(!hooks->setMacroRecording(true));
        QCOMPARE(hooks->refusalReason(), QStringLiteral("the X server does not record clicks"));
        QVERIFY(lightsHold());

        // Turned off meanwhile: nothing is given back.
        QVERIFY(hooks->startCapture(CombinationCapture));
        QVERIFY(hooks->setInteractLights(false));
        hooks->stopCapture();
        QVERIFY(!m_layer.keyboard);
    }

    void keysOutsideRecordingArriveThroughTheOwner()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        QSignalSpy keys(hooks, &GlobalHooks::keyEvent);
        QSignalSpy macroKeys(hooks, &GlobalHooks::macroKey);
        // A hook object made after the owner's takes the events until the owner installs.
        WindowsHookInterface other;
        QCOMPARE(HookObjectRegistry::lookup(HookObjectRegistry::hookKey()), &other);
        hooks->startCapture(RemapCapture);
        QCOMPARE(HookObjectRegistry::lookup(HookObjectRegistry::hookKey()), &hooks->hook());
        QCOMPARE(m_layer.key(65, 0), 1); // swallowed in capture
        QCOMPARE(m_layer.key(65, 0x80), 1);
        QCOMPARE(keyTriples(keys), QList<int>({65, 1, 0, 65, 0, 0x80}));
        hooks->stopCapture();
        QVERIFY(!m_layer.keyboard);

        QVERIFY(hooks->setMacroRecording(true));
        m_layer.key(66, 0);
        QCOMPARE(keys.count(), 2);
        QCOMPARE(macroKeys.count(), 1);
        QVERIFY(hooks->setMacroRecording(false));
    }

    // The keys arrive translated with the current keyboard's tables, in macro recording, in
    // a capture and outside them, without a page having read a table first.
    void keysArriveTranslated()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        QSignalSpy keys(hooks, &GlobalHooks::hookKey);
        QSignalSpy macroKeys(hooks, &GlobalHooks::macroKey);
        QSignalSpy captured(hooks, &GlobalHooks::captureKey);
        QVERIFY(hooks->startCapture(RemapCapture));
        m_layer.key(13, 0x01); // the keypad Enter
        m_layer.key(13, 0x81);
        hooks->stopCapture();
        keys.clear();
        hooks->setInteractLights(true);
        m_layer.key(13, 0);   // the main Enter
        m_layer.key(0x24, 0); // keypad 7 with NumLock off
        m_layer.key(0x07, 0); // no key of the tables
        hooks->setInteractLights(false);
        QVERIFY(hooks->setMacroRecording(true));
        m_layer.key(65, 0);
        m_layer.key(65, 0x80);
        QVERIFY(hooks->setMacroRecording(false));
        const auto text = [](const QSignalSpy &spy) {
            QStringList out;
            for (const QList<QVariant> &args : spy) {
                const HookKey key = args.at(0).value<HookKey>();
                out << QStringLiteral("%1 %2 %3 %4").arg(key.virtualKey).arg(key.keyCode).arg(key.name, key.down ? "down" : "up");
            }
            return out;
        };
        QCOMPARE(text(keys), QStringList({"999 40 Enter down", "103 95 7 down", "7 -1  down"}));
        QCOMPARE(text(macroKeys), QStringList({"65 4 A down", "65 4 A up"}));
        // A capture hears presses only, and only its own.
        QCOMPARE(text(captured), QStringList({"998 88 Ent down", "-1 -1  up"}));
    }

    // A request whose hooks cannot be installed leaves none behind and says why; interactive
    // lights say it once until they are turned off, also for a request that waited for a
    // recording's end.
    void refusalsSayWhy()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        QSignalSpy lights(hooks, &GlobalHooks::interactLightsRefused);
        m_layer.mouseError = InputHookLayer::MouseNotRecorded;
        QVERIFY(!hooks->setMacroRecording(true));
        QVERIFY(!m_layer.keyboard && !hooks->isMacroRecording());
        QCOMPARE(hooks->refusal(), long(InputHookLayer::MouseNotRecorded));
        QCOMPARE(hooks->refusalReason(), QStringLiteral("the X server does not record clicks"));

        m_layer.keyboardError = InputHookLayer::NoRecordExtension;
        QVERIFY(!hooks->startCapture(RemapCapture));
        QCOMPARE(hooks->refusalReason(), QStringLiteral("the X server has no RECORD extension"));
        hooks->stopCapture();
        QCOMPARE(hooks->refusal(), long(InputHookLayer::NoError));
        QVERIFY(hooks->refusalReason().isEmpty());

        QVERIFY(!hooks->setInteractLights(true));
        QVERIFY(!hooks->setInteractLights(true)); // another mode that follows keys
        QVERIFY(hooks->isInteractLightsOn());
        QCOMPARE(lights.count(), 1);
        QCOMPARE(lights.at(0).at(0).toString(), QStringLiteral("the X server has no RECORD extension"));
        QVERIFY(hooks->setInteractLights(false));

        m_layer.keyboardError = m_layer.mouseError = 0;
        QVERIFY(hooks->setMacroRecording(true));
        QVERIFY(hooks->setInteractLights(true));
        m_layer.keyboardError = InputHookLayer::GrabRefused;
        QVERIFY(hooks->setMacroRecording(false));
        QCOMPARE(lights.count(), 2);
        QCOMPARE(lights.at(1).at(0).toString(), QStringLiteral("another program holds the keyboard"));
        QVERIFY(!m_layer.keyboard);

        // Installed: the refusal is gone.
        m_layer.keyboardError = 0;
        QVERIFY(hooks->setInteractLights(true));
        QCOMPARE(hooks->refusal(), long(InputHookLayer::NoError));
        QCOMPARE(lights.count(), 2);
    }

    void mouseEventCrossesQueuedConnections()
    {
        // The hook event travels by value, so a queued receiver still sees it.
        GlobalHooks *hooks = GlobalHooks::instance();
        MouseHookEvent received;
        MouseHookWParam message = 0;
        auto conn = connect(hooks, &GlobalHooks::macroMouse, this,
                            [&](int, MouseHookWParam w, MouseHookEvent e) { message = w; received = e; },
                            Qt::QueuedConnection);
        QVERIFY(hooks->setMacroRecording(true));
        QCOMPARE(m_layer.click(MouseHookMessage::MouseWheel, 12, 0, 0x780000), 0);
        QVERIFY(hooks->setMacroRecording(false));
        QTRY_COMPARE(message, MouseHookWParam(0x020A));
        QCOMPARE(received.x, 12);
        QCOMPARE(received.mouseData, quint32(0x780000));
        disconnect(conn);
    }

    void resetLeavesNothing()
    {
        GlobalHooks *hooks = GlobalHooks::instance();
        QVERIFY(hooks->setMacroRecording(true));
        hooks->setInteractLights(true);
        hooks->reset();
        QVERIFY(!m_layer.keyboard && !m_layer.mouse);
        QCOMPARE(hooks->mode(), int(NoHook));
        QVERIFY(!hooks->isMacroRecording() && !hooks->isInteractLightsOn());
        // No light request is left to apply at a later recording's end.
        QVERIFY(hooks->setMacroRecording(true));
        QVERIFY(hooks->setMacroRecording(false));
        QVERIFY(!m_layer.keyboard);
    }

private:
    DrivenLayer m_layer;
};

ZEBLIN_TEST_MAIN(GlobalHooksTest)
#include "tst_globalhooks.moc"
